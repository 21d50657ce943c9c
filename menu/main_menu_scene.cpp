/*
 * Builds the hub's object tree and drives its life cycle from loading to the change of scene. The
 * builder creates the panels, gives the controller handles to the parts it needs and fills the
 * roster from the window factories. On the first frame the windows are bound to one callback and
 * the load routine starts. After that _mode carries control: the load ends in In, which OnFrame
 * polls until the fade is over before it opens the menu, and Exit sets Out, which OnFrame polls
 * until it can clean up and change scene. Each polled step ends by setting another mode, so it
 * runs once.
 */
#include "menu/main_menu_scene.h"

#include <any>

#include "data/main_info.h"
#include "data/network_manager.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/gfx/atlas.h"
#include "engine/ui/camera.h"
#include "engine/ui/panel.h"
#include "engine/ui/root.h"
#include "engine/ui/touch_area.h"
#include "engine/ui/widget.h"
#include "framework/animation_manager.h"
#include "framework/fade_manager.h"
#include "framework/filter.h"
#include "framework/game_manager.h"
#include "framework/message_manager.h"
#include "framework/sound_manager.h"
#include "framework/texture_manager.h"
#include "menu/ad_window.h"
#include "menu/cards/item_manager.h"
#include "menu/confirm_window.h"
#include "menu/guide/guide_api.h"
#include "menu/guide/hub_guide_places.h"
#include "menu/header.h"
#include "menu/hub_common.h"
#include "menu/hub_look.h"
#include "menu/main_menu_art.h"
#include "menu/notice_window.h"
#include "menu/payment_window.h"
#include "menu/top_menu.h"

namespace {

// A namespace-scope object, so its constructor pairs the scene's name with the builder during
// static initialisation.
engine::SceneRegistration s_scene(RVMainMenuSceneLayout::kScene, RVBuildMainMenuScene);
// The bar's upper edge is -238 + 60 / 2 = -208. Moving or resizing the bar without changing the
// band to match stops the build.
static_assert(RVHubLook::kBandBottom ==
                  RVMainMenuSceneLayout::kHomeBasePosition.y + RVMainMenuSceneLayout::kHomeBaseSize.y / 2,
              "the hub's band ends where the home bar begins");

// Accepts null, so callers can pass on a part that is absent without a test of their own.
void SetActive(engine::Object* o, bool active) {
  if (o) o->SetActive(active);
}

// Goes from a component's weak handle to the object carrying it, or to null when the handle is
// empty; SetActive above takes either.
template <class T>
engine::Object* ObjectOf(const engine::Weak<T>& w) {
  T* t = w.get();
  return t ? &t->object() : nullptr;
}

}  // namespace

// ---- the scene's objects ----------------------------------------------------------------------------

void RVBuildMainMenuScene(engine::World& world) {
  using L = RVMainMenuSceneLayout;
  using Roster = RVMainMenuRoster;
  engine::Object& root = world.CreateObject(L::kRoot);
  root.AddComponent<engine::ui::Root>();
  auto& scene = root.AddComponent<RVMainMenuScene>();
  root.AddComponent<RVAnimationManager>();
  // The card lists' filter and sort and the monster atlases' queue, for this visit of the hub.
  root.AddComponent<RVItemManager>();
  root.AddChild(L::kCamera).AddComponent<engine::ui::Camera>();

  // The layer depths rise from 0 for the backdrop through 10, 20 and 30 to 40 for the popups, so a
  // popup lies over the menus, the header and the guide.
  engine::Object& back = RVLayout::Layer(root, L::kBackPanel, L::kBackPanelDepth);
  RVHubLook::kMain.Sprite(back.AddChild(L::kBackground), RVMainMenuArt::kBackground, L::kBackgroundSize, 0);

  engine::Object& menus = RVLayout::Layer(root, L::kMenuPanel, L::kMenuPanelDepth);
  menus.AddChild(L::kFilter).AddComponent<RVFilter>();

  engine::Object& top = RVLayout::Layer(root, L::kHeaderPanel, L::kHeaderPanelDepth);
  scene._header = &RVMainMenuHeader::Create(top);
  engine::Object& bar = top.AddChild(L::kHomeBase);
  bar.transform().localPosition = L::kHomeBasePosition;
  RVHubLook::kMain.Sprite(bar, RVMainMenuArt::kHomeBar, L::kHomeBaseSize, 0, /*sliced=*/true);
  auto& pair = bar.AddComponent<RVLabelPair>();
  auto& backButton = RVHubLook::kMain.Button(bar, L::kBackButton, L::kBackButtonPosition, RVMainMenuArt::kBackButton,
                                             L::kHomeButtonSize, {.sliced = false});
  auto& topButton = RVHubLook::kMain.Button(bar, L::kTopButton, L::kTopButtonPosition, RVMainMenuArt::kTopButton,
                                            L::kHomeButtonSize, {.sliced = false});
  for (engine::ui::Button* b : {&backButton, &topButton}) {
    if (auto* caption = RVLayout::FindLabel(b->object(), RVLayout::kCaption)) {
      caption->object().transform().localPosition = {18, 0, 0};
      // The caption box becomes 168 - 60 = 108 by 50 - 10 = 40, set 18 to the right of the
      // button's origin.
      caption->size = {L::kHomeButtonSize.x - 60, L::kHomeButtonSize.y - 10};
    }
  }
  // The pair's title is the back button's caption and its value the top button's; OnFirstFrame
  // writes both texts through these two handles.
  pair._titleLabel = RVLayout::FindLabel(backButton.object(), RVLayout::kCaption);
  pair._valueLabel = RVLayout::FindLabel(topButton.object(), RVLayout::kCaption);
  RVLayout::OnClick(&backButton, scene, &RVMainMenuScene::OnClickBackButton);
  RVLayout::OnClick(&topButton, scene, &RVMainMenuScene::OnClickTopButton);
  scene._homeBase = &pair;

  auto& info = RVHubLook::kMain.Button(top, L::kInfoButton, L::kInfoButtonPosition, RVMainMenuArt::kInfoButton,
                                       L::kRoundButtonSize, {.caption = false, .sliced = false});
  auto& present =
      RVHubLook::kMain.Button(top, L::kPresentButton, L::kPresentButtonPosition, RVMainMenuArt::kPresentButton,
                              L::kRoundButtonSize, {.caption = false, .sliced = false});
  engine::Object& badge = present.object().AddChild(L::kPresentIcon);
  badge.transform().localPosition = L::kPresentIconPosition;
  scene._presentIcon = &RVHubLook::kMain.Sprite(badge, RVMainMenuArt::kPresentBadge, L::kPresentIconSize, 3);
  badge.SetActive(false);  // shown by the top menu when presents wait
  RVLayout::OnClick(&info, scene, &RVMainMenuScene::OnClickInfoButton);
  RVLayout::OnClick(&present, scene, &RVMainMenuScene::OnClickPresentButton);
  scene._infoButton = &info;
  scene._presentButton = &present;

  engine::Object& guides = RVLayout::Layer(root, L::kGuidePanel, L::kGuidePanelDepth);
  scene._nyarlathotep = RVGuide::Create(guides);

  engine::Object& popups = RVLayout::Layer(root, L::kPopupPanel, L::kPopupPanelDepth);
  popups.AddChild(L::kFilter).AddComponent<RVFilter>();

  for (const Roster::Slot& slot : Roster::kSlots) {
    const Roster::Factory& make = Roster::factory(slot.slot);
    // Factories come from the windows' own static registrations. A slot without one is skipped and
    // its roster entry stays an empty handle.
    if (!make) continue;
    RVMainMenuCallbacker* window = make(slot.layer == Roster::LAYER::Popups ? popups : menus);
    if (!window) continue;
    // The band lifts the whole popup: in a band of 100, a widget at depth 3 goes to 103. Inactive
    // widgets are included, or parts shown later would turn up behind the rest of their window.
    // Widgets created after this loop do not get the shift.
    if (slot.layer == Roster::LAYER::Popups && slot.depthBand != 0)
      for (engine::ui::Widget* w : window->object().GetComponentsInChildren<engine::ui::Widget>(/*includeInactive=*/true))
        w->depth += slot.depthBand;
    // The slot's numeric value is the array index, so slot values must stay within 0 to kSlotCount
    // - 1.
    scene._roster[static_cast<int>(slot.slot)] = window;
  }
  RVScene::AddPartition(root);
}

// ---- life cycle -------------------------------------------------------------------------------------

RVMainMenuScene::RVMainMenuScene() {
  OnMessage(RVTutorial::kOnTutorialEnd, [this](const engine::Args&) { OnTutorialEnd(); });
  OnMessage(RVTutorial::kOnTutorialEvent, [this](const engine::Args& args) {
    if (args.empty()) return;
    // The pointer form of any_cast gives null for another type instead of throwing, so a message
    // with an unexpected argument is ignored.
    if (const auto* arg = std::any_cast<TUTORIAL_EVENT_ARG>(&args[0])) OnTutorialEvent(*arg);
  });
}

// These typed lookups end in a dynamic_cast: the result is null when the slot is empty and also
// when it holds another type, so callers test it.
RVMainMenu* RVMainMenuScene::mainMenu() const { return Window<RVMainMenu>(SLOT::MainMenu); }
RVMainMenuAdWindow* RVMainMenuScene::adWindow() const { return Window<RVMainMenuAdWindow>(SLOT::AdWindow); }
RVMainMenuPaymentWindow* RVMainMenuScene::paymentWindow() const {
  return Window<RVMainMenuPaymentWindow>(SLOT::PaymentWindow);
}
RVMainMenuConfirmWindow* RVMainMenuScene::confirmWindow() const {
  return Window<RVMainMenuConfirmWindow>(SLOT::ConfirmWindow);
}
RVMainMenuNoticeWindow* RVMainMenuScene::noticeWindow() const {
  return Window<RVMainMenuNoticeWindow>(SLOT::NoticeWindow);
}

// Replaces the play-area positions given by the builder with ones anchored to the screen's edges.
// A part whose handle is empty is skipped.
void RVMainMenuScene::OnCreate() {
  RVScene::OnCreate();
  // The header and the buttons above keep to the top of the screen, the bar to its bottom.
  RVGameManager& gm = RVGameManager::instance();
  if (engine::Object* h = ObjectOf(_header)) h->transform().localPosition = gm.AnchorPositionTop(RVHeaderLayout::kPosition);
  if (engine::Object* b = ObjectOf(_homeBase))
    b->transform().localPosition = gm.AnchorPositionBottom(RVMainMenuSceneLayout::kHomeBasePosition);
  if (engine::Object* i = ObjectOf(_infoButton))
    i->transform().localPosition = gm.AnchorPositionTop(RVMainMenuSceneLayout::kInfoButtonPosition);
  if (engine::Object* p = ObjectOf(_presentButton))
    p->transform().localPosition = gm.AnchorPositionTop(RVMainMenuSceneLayout::kPresentButtonPosition);
}

void RVMainMenuScene::OnFirstFrame() {
  RVScene::OnFirstFrame();
  for (auto& w : _roster)
    if (RVMainMenuCallbacker* window = w.get())
      window->SetCallback(RVLayout::Bind(*this, &RVMainMenuScene::EventCallback));
  if (RVLabelPair* bar = _homeBase.get()) {
    RVMessageManager& messages = RVMessageManager::instance();
    if (bar->titleLabel()) messages.SetMessage(*bar->titleLabel(), MSG::MainMenu_Back);
    if (bar->valueLabel()) messages.SetMessage(*bar->valueLabel(), MSG::MainMenu_Home);
  }
  ShowHomeBase(false);
  // The mode is set before the routine starts. Set afterwards, it could overwrite the In that Load
  // sets at its end, and the menu would never open.
  SetMode(MODE::Load);
  StartRoutine(Load());
}

// Only the two fades need polling; the other modes have no work per frame. The else keeps In and
// Out from both running in one frame.
void RVMainMenuScene::OnFrame() {
  if (_mode == MODE::Out) ModeOut();
  else if (_mode == MODE::In) ModeIn();
}

// Remembers one step only. From StageSelect to StageInfo, _prevMode is StageSelect; setting
// StageInfo a second time makes both fields StageInfo. The guide is placed last because StandGuide
// reads the new _mode.
void RVMainMenuScene::SetMode(MODE mode) {
  _prevMode = _mode;
  _mode = mode;
  StandGuide();
}

// A mode without a place of its own leaves the guide where it stands.
void RVMainMenuScene::StandGuide() {
  if (RVGuide* guide = _nyarlathotep.get())
    if (const std::optional<RVGuidePlace> place = RVHubGuidePlaces::Of(_mode)) guide->Stand(*place);
}

engine::Routine RVMainMenuScene::Load() {
  co_await CommonLoad();
  co_await RVAdManager::Load();
  if (RVTextureManager* textures = RVTextureManager::instance()) {
    co_await textures->CommonLoad(TEXTURE::_1_sotonarujusyaA_card);
    co_await textures->CommonLoad(TEXTURE::_108_sinozogurisu_card);
  }
  const RVMainInfo* info = RVHubRecord();
  // A missing record counts as an unfinished tutorial: the info and present buttons are hidden and
  // the tutorial layer is loaded before the fade-in.
  if (!info || !info->IsTutorialClear(TUTORIAL_ID::Last)) {
    SetActive(ObjectOf(_infoButton), false);
    SetActive(ObjectOf(_presentButton), false);
    SetActive(ObjectOf(_presentIcon), false);
    co_await RVTutorial::Load(RVTutorial::kMainMenu, object());
  }
  if (RVFadeManager* fade = RVFadeManager::instance()) fade->FadeIn(0.5f);
  if (RVSoundManager* sound = RVSoundManager::instance()) sound->PlayBgm(SOUND::BGM_MainMenu, 0.5f);
  // Comes after FadeIn because ModeIn waits only while a fade is running; without one it would
  // open the menu on its first poll.
  SetMode(MODE::In);
}

// Runs its body once, since it leaves In at the end; a second pass would release the touch hold
// twice. Without a fade manager there is no wait.
void RVMainMenuScene::ModeIn() {
  if (RVFadeManager* fade = RVFadeManager::instance(); fade && fade->isFading()) return;
  RVGameManager::instance().releaseDisableTouch();
  if (RVMainMenu* menu = mainMenu()) menu->Open();
  if (RVGuide* guide = _nyarlathotep.get()) guide->Open();
  SetMode(MODE::Run);
}

// Waits for the fade-out before clearing, because the sprites on screen still use the atlases
// until then.
void RVMainMenuScene::ModeOut() {
  if (RVFadeManager* fade = RVFadeManager::instance(); fade && fade->isFading()) return;
  RVTutorial::Unload();
  if (RVAnimationManager* animations = RVAnimationManager::instance()) animations->Clear();
  if (RVTextureManager* textures = RVTextureManager::instance()) textures->Clear();
  ChangeScene(_nextScene);
  // Leaving Out keeps the next frame from asking for the scene change again, and Exit refuses a
  // new exit in Wait.
  SetMode(MODE::Wait);
}

void RVMainMenuScene::Exit(SCENE next) {
  // A second exit while the first fades out would take a second hold for nothing.
  if (_mode == MODE::Out || _mode == MODE::Wait) return;
  RVGameManager::instance().retainDisableTouch();
  if (RVSoundManager* sound = RVSoundManager::instance()) sound->StopBgm(0.5f);
  if (RVFadeManager* fade = RVFadeManager::instance()) fade->FadeOut(0.5f, /*isLoading=*/true);
  // Stored before the mode becomes Out, since ModeOut reads it when the fade is over.
  _nextScene = next;
  SetMode(MODE::Out);
}

void RVMainMenuScene::ShowHomeBase(bool shown) { SetActive(ObjectOf(_homeBase), shown); }

// Does nothing, for showing and hiding alike, until the four listed tutorials are clear: with
// CardGet still open, a call with true leaves the buttons as Load left them.
void RVMainMenuScene::ToggleInfoButtons(bool show) {
  const RVMainInfo* info = RVHubRecord();
  if (!info) return;
  for (TUTORIAL_ID id : {TUTORIAL_ID::MainMenu, TUTORIAL_ID::DeckSelect, TUTORIAL_ID::CardGet, TUTORIAL_ID::DeckEdit})
    if (!info->IsTutorialClear(id)) return;
  SetActive(ObjectOf(_infoButton), show);
  SetActive(ObjectOf(_presentButton), show);
  // The badge is a child of the present button, so it disappears with it and needs setting only on
  // show: with 0 presents it is off, with 3 it is on.
  if (show) SetActive(ObjectOf(_presentIcon), info->GetPresentNum() > 0);
}
