/*
 * Builds and runs a card level-up screen. Build lays out named widgets and Attach finds them again
 * by the same names, keeping weak handles that are tested before use. Open stores the card and its
 * list, then Setup reads the card's row and the player's record and picks a starting count of
 * levels. Refresh turns that count into costs, colours, button states and before-and-after values;
 * the step buttons change the count and pass through Refresh again. Execute changes no record
 * here: it copies the card, costs and target level into the game manager and then raises the
 * confirm event.
 */
#include "menu/cards/enhance_menu.h"

#include <algorithm>
#include <functional>

#include "data/game_data.h"
#include "data/main_info.h"
#include "data/master_tables.h"
#include "engine/core/world.h"
#include "engine/ui/touch_area.h"
#include "framework/game_manager.h"
#include "framework/message_manager.h"
#include "framework/utility.h"
#include "menu/cards/card_costs.h"
#include "menu/cards/card_menu_layout.h"
#include "menu/cards/cards_art.h"
#include "menu/hub_common.h"
#include "menu/hub_look.h"
#include "menu/main_menu_art.h"
#include "title/tutorial/tutorial_api.h"

namespace {

using L = RVEnhanceMenuLayout;
using EVENT = RVMainMenuEvent;

// Both registrations run during static initialisation. The first ties the template name to Build,
// which Create relies on when it instantiates by that name; the second gives the hub's roster a
// factory for this screen.
engine::TemplateRegistration s_layout(L::kTemplate, L::Build);
RVMainMenuRoster::Registration s_slot(RVMainMenuRoster::SLOT::EnhanceMenu, [](engine::Object& layer) -> RVMainMenuCallbacker* {
  return &RVEnhanceMenu::Create(layer);
});

// Accepts a null label, so callers can pass a trio's or pair's labels on without testing each one.
void Title(engine::ui::Label* l, MSG id) {
  if (l) RVMessageManager::instance().SetMessage(*l, id);
}

}  // namespace

void RVEnhanceMenuLayout::Build(engine::Object& root) {
  root.transform().localPosition = kFrom;
  RVHubLook::kCards.Sprite(root, RVCardsArt::kScreenPlate, kSize, kDepth, /*sliced=*/true);
  root.AddComponent<engine::ui::TouchArea>().fitWidget = true;
  RVCardDisplay::Build(root, {-260, 178, 0}, 400, {-330, 0, 0}, {-420, 140, 0}, {-250, 140, 0}, kDepth);
  RVHubLook::kCards.Button(root, kAreaButton, {-200, 80, 0}, RVCardsArt::kAreaButton, {44, 44},
                           {.caption = false, .sliced = false});
  RVHubLook::kCards.Button(root, kNextLvButton, {0, 124, 0}, RVCardsArt::kCountButton, {200, 54});
  // The copies row stands at y 64 and the powder row at y 22, otherwise alike. Each trio is a
  // child named "Param", so Attach looks up the base by name first and then searches below it for
  // the trio.
  for (const char* base : {kCardBase, kCrumbBase}) {
    engine::Object& o = root.AddChild(base);
    o.transform().localPosition = {0, base == kCardBase ? 64.0f : 22.0f, 0};
    RVHubLook::kCards.Sprite(o, RVCardsArt::kCostPlate, {250, 38}, kDepth + 1, /*sliced=*/true);
    RVHubLook::kCards.Trio(o, "Param", {0, 0, 0}, 230, kDepth + 3);
  }
  RVHubLook::kCards.Button(root, kExecButton, {0, -50, 0}, RVCardsArt::kExecButton, {220, 60});
  // Depth 830 keeps the step buttons above the level button even while that one is lifted to 826.
  RVCardMenuLayout::StepButtons(root, kNextLvAddButtons, {0, -120, 0}, kStepDepth);
  RVPowerUpFrameLayout::Build(root, kHpFrame, kHpFramePosition, kDepth + 1);
  RVPowerUpFrameLayout::Build(root, kActionFrame, kActionFramePosition, kDepth + 1);
  auto& desc = RVHubLook::kCards.Text(root, kDesc, kDescPosition, kDescSize, 16, kDepth + 3,
                                      engine::ui::Label::Alignment::Left);
  // Card texts differ in length; a long one shrinks to stay inside the 260 by 80 box instead of
  // running into its neighbours.
  desc.overflow = engine::ui::Label::Overflow::ShrinkContent;
  RVHubLook::kCards.Button(root, kPrevButton, {-150, -50, 0}, RVCardsArt::kPrevButton, {56, 56},
                           {.caption = false, .sliced = false});
  RVHubLook::kCards.Button(root, kNextButton, {150, -50, 0}, RVCardsArt::kNextButton, {56, 56},
                           {.caption = false, .sliced = false});
  // The screen's own back and home, where the hub's bar stands.
  engine::Object& home = root.AddChild(kHomeBase);
  home.transform().localPosition = {-300, -180, 0};
  RVHubLook::kMain.Sprite(home, RVMainMenuArt::kHomeBar, {380, 60}, kDepth + 1, /*sliced=*/true);
  auto& pair = home.AddComponent<RVLabelPair>();
  auto& back =
      RVHubLook::kMain.Button(home, kBackButton, {-90, 0, 0}, RVMainMenuArt::kBackButton, {168, 50}, {.sliced = false});
  auto& top =
      RVHubLook::kMain.Button(home, kTopButton, {90, 0, 0}, RVMainMenuArt::kTopButton, {168, 50}, {.sliced = false});
  // The pair borrows the captions of the two buttons: title is back, value is home. OnFirstFrame
  // writes the texts through these two, so swapping them would swap the captions.
  pair._titleLabel = RVLayout::FindLabel(back.object(), RVLayout::kCaption);
  pair._valueLabel = RVLayout::FindLabel(top.object(), RVLayout::kCaption);
  // Runs after the widgets exist, since it finds them by name. The level button goes to 310, the
  // same resting depth that _count is constructed with; the others go to 301, just over the plate
  // at 300. The comparison is between pointers, which works because the list holds the very
  // constants it is compared with.
  for (const char* name : {kNextLvButton, kExecButton, kPrevButton, kNextButton, kAreaButton, kHomeBase})
    if (engine::Object* o = root.FindInDescendants(name)) RVUtility::SetDepth(*o, name == kNextLvButton ? kNextLvDepth : kDepth + 1);
}

RVEnhanceMenu& RVEnhanceMenu::Create(engine::Object& parent) {
  return Attach(*parent.world().Instantiate(L::kTemplate, &parent));
}

RVEnhanceMenu& RVEnhanceMenu::Attach(engine::Object& root) {
  auto& w = root.AddComponent<RVEnhanceMenu>();
  w._display.Attach(root);
  w._nextLvButton = RVLayout::FindButton(root, L::kNextLvButton);
  w._nextLvAddButtons = root.FindInDescendants(L::kNextLvAddButtons);
  w._execButton = RVLayout::FindButton(root, L::kExecButton);
  w._prevButton = RVLayout::FindButton(root, L::kPrevButton);
  w._nextButton = RVLayout::FindButton(root, L::kNextButton);
  w._areaButton = RVLayout::FindButton(root, L::kAreaButton);
  // Searches inactive children too, and gives null when the base or its trio is absent.
  auto trio = [&root](const char* base) -> RVLabelTrio* {
    engine::Object* o = root.FindInDescendants(base);
    return o ? o->GetComponentInChildren<RVLabelTrio>(true) : nullptr;
  };
  w._cardNumParam = trio(L::kCardBase);
  w._crumbNumParam = trio(L::kCrumbBase);
  if (engine::Object* f = root.FindInDescendants(L::kHpFrame)) w._hpFrame = f->GetComponent<RVPowerUpFrame>();
  if (engine::Object* f = root.FindInDescendants(L::kActionFrame)) w._actionFrame = f->GetComponent<RVPowerUpFrame>();
  w._descLabel = RVLayout::FindLabel(root, L::kDesc);
  engine::Object* home = root.FindInDescendants(L::kHomeBase);
  if (home) w._homeBase = home->GetComponent<RVLabelPair>();
  RVLayout::OnClick(w._nextLvButton.get(), w, &RVEnhanceMenu::OnClickNumButton);
  RVLayout::OnClick(w._execButton.get(), w, &RVEnhanceMenu::OnClickExecButton);
  RVLayout::OnClick(w._prevButton.get(), w, &RVEnhanceMenu::OnClickPrevButton);
  RVLayout::OnClick(w._nextButton.get(), w, &RVEnhanceMenu::OnClickNextButton);
  RVLayout::OnClick(w._areaButton.get(), w, &RVEnhanceMenu::OnClickAreaButton);
  if (home) {
    // Back and home are looked up below the home base rather than the root, and raise their events
    // directly without going through Close.
    RVLayout::OnClick(RVLayout::FindButton(*home, L::kBackButton), w, [](RVEnhanceMenu& m) {
      RVPlaySe(SOUND::SE_Common_02_Cancel);
      m.ExecCallback(EVENT::Back, {});
    });
    RVLayout::OnClick(RVLayout::FindButton(*home, L::kTopButton), w, [](RVEnhanceMenu& m) {
      RVPlaySe(SOUND::SE_Common_01_Enter);
      m.ExecCallback(EVENT::Top, {});
    });
  }
  // One handler serves all the step buttons, so each binding carries a reference to its own
  // button; OnClickAddButton reads the step from that button's name.
  if (engine::Object* steps = w._nextLvAddButtons.get())
    for (engine::ui::Button* b : steps->GetComponentsInChildren<engine::ui::Button>(/*includeInactive=*/true))
      RVLayout::OnClick(b, w, &RVEnhanceMenu::OnClickAddButton, std::ref(*b));
  return w;
}

void RVEnhanceMenu::OnFirstFrame() {
  RVEnhanceMenuBase::OnFirstFrame();
  SetupFilter();
  RVMessageManager& m = RVMessageManager::instance();
  if (RVLabelTrio* t = _cardNumParam.get()) Title(t->titleLabel(), MSG::System_Card), Title(t->unitLabel(), MSG::System_Sheet);
  if (RVLabelTrio* t = _crumbNumParam.get()) Title(t->titleLabel(), MSG::System_Powder), Title(t->unitLabel(), MSG::System_Gram);
  if (auto* b = _execButton.get()) m.SetMessage(*b, MSG::MainMenu_EnhanceExec);
  if (RVLabelPair* home = _homeBase.get()) Title(home->titleLabel(), MSG::MainMenu_Back), Title(home->valueLabel(), MSG::MainMenu_Home);
  if (engine::Object* steps = _nextLvAddButtons.get())
    for (auto* l : steps->GetComponentsInChildren<engine::ui::Label>(/*includeInactive=*/true)) m.ApplyFont(*l);
  if (RVPowerUpFrame* f = _hpFrame.get()) f->Initialize(MSG::System_Hp);
  // Attack is only the starting title; Refresh replaces it to suit the effect type of the card
  // shown.
  if (RVPowerUpFrame* f = _actionFrame.get()) f->Initialize(MSG::System_Attack);
}

// The card and list must be stored before Setup, which reads _cardId. The list is copied, so
// previous and next don't depend on the caller's vector staying alive.
void RVEnhanceMenu::Open(DATA cardId, const std::vector<DATA>& cardList) {
  _cardId = cardId;
  _refCardList = cardList;
  OnOpen(RVWindowStyle::kDuration);
  Setup();
}

void RVEnhanceMenu::OnOpened() {
  if (!RVHubTutorialClear(TUTORIAL_ID::PowerUp)) RVTutorial::Begin(TUTORIAL::EnhanceA, false);
  ExecCallback(EVENT::SetTitle, {MSG::MainMenu_MenuPowerUp});
}

void RVEnhanceMenu::Setup() {
  RVGameManager& gm = RVGameManager::instance();
  const RVGameData* data = gm.gameData();
  const RVMainInfo* info = RVHubRecord();
  const RVcardDBDataCommand* row = data ? data->GetData<RVcardDBDataCommand>(_cardId) : nullptr;
  // -1 marks a missing record or row. Zero passes the test below, so a card with no spare copies
  // is still set up and shown, with its cost compared against 0.
  const int spare = info && row ? info->GetCardNum(_cardId) : -1;
  const int level = info && row ? info->GetCardLevel(_cardId) : -1;
  _isSetup = row && spare >= 0 && level >= 0;
  if (_isSetup) {
    gm.SetCurrentCard(row, -1);
    if (_display.Show(*row, spare, level)) StartRoutine(_display.preview.LoadLoop(this));
    // Each set-up asks for one level again, so a count chosen for the previous card is not carried
    // over. The cap can bring it down to 0, which disables both the level button and execute.
    _lvUpNum = RVCardCosts::CapLevels(level, info->lv(), 1);
    Refresh(*row, /*setEnabled=*/true);
    if (auto* l = _descLabel.get()) {
      RVMessageManager& m = RVMessageManager::instance();
      m.SetMessage(*l, gm.ReflectCardParam(m.GetMessage(row->desc())));
    }
  } else {
    // Nothing to stage for a card that is not there.
    _lvUpNum = _useCardNum = _usePowderNum = 0;
    if (auto* b = _execButton.get()) b->SetIsEnabled(false);
  }
  // Reached on every set-up, including previous and next, but it starts the script only between
  // the two flags: PowerUp already cleared and Last not yet.
  if (RVHubTutorialClear(TUTORIAL_ID::PowerUp) && !RVHubTutorialClear(TUTORIAL_ID::Last))
    RVTutorial::Begin(TUTORIAL::EnhanceB, false);
}

// Recomputes everything that depends on _lvUpNum. setEnabled is true from Setup, where the card
// may have changed, and false from Step, which leaves the level button's enabled state and the
// attack frame's visibility alone.
void RVEnhanceMenu::Refresh(const RVcardDBDataCommand& row, bool setEnabled) {
  const RVGameManager& gm = RVGameManager::instance();
  const RVMainInfo* info = RVHubRecord();
  if (!info) return;
  const int spare = info->GetCardNum(_cardId), level = info->GetCardLevel(_cardId), n = _lvUpNum;
  _useCardNum = RVCardCosts::SumPowerUp(row.powerUpCardId(), level, n);
  _usePowderNum = RVCardCosts::SumPowerUp(row.powerUpCrumbId(), level, n);
  // The two costs are judged separately: with 3 spare copies against a cost of 4 and enough
  // powder, only the copies figure turns red, yet execute is disabled.
  const bool copies = spare >= _useCardNum, powder = info->powder() >= _usePowderNum;
  RVMessageManager& m = RVMessageManager::instance();
  if (RVLabelTrio* t = _cardNumParam.get(); t && t->valueLabel())
    m.SetMessage(*t->valueLabel(), std::to_string(_useCardNum), copies ? engine::Color::white() : kShort);
  if (RVLabelTrio* t = _crumbNumParam.get(); t && t->valueLabel())
    m.SetMessage(*t->valueLabel(), std::to_string(_usePowderNum), powder ? engine::Color::white() : kShort);
  if (engine::ui::Button* b = _nextLvButton.get()) {
    // Stored levels count from 0 and the caption from 1: stored level 4 with 2 added reads "Lv.7",
    // while the frames below compare the values at 4 and 6.
    m.SetMessage(*b, "Lv." + std::to_string(level + n + 1));
    if (setEnabled) b->SetIsEnabled(n != 0);
  }
  if (engine::ui::Button* b = _execButton.get()) b->SetIsEnabled(n != 0 && copies && powder);
  if (RVPowerUpFrame* f = _hpFrame.get()) f->SetValue(gm.CalculateParameter(row.hpId(), level), gm.CalculateParameter(row.hpId(), level + n));
  RVPowerUpFrame* action = _actionFrame.get();
  if (!action) return;
  // Used without a null test below: both callers got `row` from this same game data, so it exists
  // by now.
  const RVGameData* data = gm.gameData();
  DATA value = DATA::none;
  bool shown = false;
  switch (row.effectType()) {
    case EFFECT_TYPE::Attack:
    case EFFECT_TYPE::Azathoth:
    case EFFECT_TYPE::Hastalyk:
      shown = true;
      action->SetTitle(MSG::System_Attack);
      if (const auto* attack = data->GetData<RVattackDBDataCommand>(row.effectId())) value = attack->damageId();
      break;
    case EFFECT_TYPE::Support:
    case EFFECT_TYPE::Cthylla:
      action->SetTitle(MSG::System_Healing);
      // A support card without a healing value leaves `shown` false, so set-up hides the frame
      // instead of showing an empty healing value. Effect types outside the listed cases are
      // hidden the same way.
      if (const auto* support = data->GetData<RVsupportDBDataCommand>(row.effectId()); support && support->healingId() != DATA::none) {
        shown = true;
        value = support->healingId();
      }
      break;
    default: break;
  }
  // Step buttons write the values without changing whether the frame shows.
  if (setEnabled) action->object().SetActive(shown);
  if (shown && value != DATA::none) action->SetValue(gm.CalculateParameter(value, level), gm.CalculateParameter(value, level + n));
}

// The request is raised to at least 1 before the cap is applied: a count of 3 with a step of -10
// gives -7, then 1. A large positive step is cut by CapLevels instead.
void RVEnhanceMenu::Step(int delta) {
  const RVGameData* data = RVGameManager::instance().gameData();
  const RVMainInfo* info = RVHubRecord();
  const RVcardDBDataCommand* row = data ? data->GetData<RVcardDBDataCommand>(_cardId) : nullptr;
  if (!row || !info || !info->ContainsCard(_cardId)) return;
  _lvUpNum = RVCardCosts::CapLevels(info->GetCardLevel(_cardId), info->lv(), std::max(_lvUpNum + delta, 1));
  Refresh(*row, /*setEnabled=*/false);
}

void RVEnhanceMenu::OnClickNumButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  // Opens or closes the step buttons around the level button; _count holds the fade time and the
  // lifted and resting depths.
  _count.Toggle(object(), filter(), _nextLvButton ? &_nextLvButton->object() : nullptr, _nextLvAddButtons.get());
}

void RVEnhanceMenu::OnClickAddButton(engine::ui::Button& sender) {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  // A name that yields step 0 changes nothing beyond the sound.
  if (const int step = RVCardCosts::StepOf(sender.object().name())) Step(step);
}

void RVEnhanceMenu::OnClickPrevButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  // When the list offers no card to step to, the current card and its chosen count stay as they
  // are.
  if (const DATA card = RVStepCard(_refCardList, _cardId, -1); card != DATA::none) {
    _cardId = card;
    Setup();
  }
}

void RVEnhanceMenu::OnClickNextButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  if (const DATA card = RVStepCard(_refCardList, _cardId, 1); card != DATA::none) {
    _cardId = card;
    Setup();
  }
}

void RVEnhanceMenu::OnClickExecButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  const RVMainInfo* info = RVHubRecord();
  // Repeats the set-up and count conditions in the handler itself, so a card that failed Setup,
  // whose count is 0, is never staged.
  if (!_isSetup || !info || _lvUpNum <= 0) return;
  RVGameManager& gm = RVGameManager::instance();
  gm.SetUseCardId(_cardId);
  gm.SetUseCardNum(_useCardNum);
  gm.SetUsePowder(_usePowderNum);
  // Stages the stored level to reach, not the number of levels added: level 4 with 2 added passes
  // 6. All four values must be in place before the event below opens the confirm.
  gm.SetLvUpNum(info->GetCardLevel(_cardId) + _lvUpNum);
  ExecCallback(EVENT::OpenConfirm, {RVMainMenuConfirm::PowerUpCard});
}

void RVEnhanceMenu::OnClickAreaButton() {
  RVPlaySe(SOUND::SE_Common_01_Enter);
  ExecCallback(EVENT::OpenAreaWindow, {_cardId});
}

void RVEnhanceMenu::Close(RVMainMenuEvent ev, RVArgs args) {
  ExecCallback(EVENT::CloseGuideMessage, {});
  // Drops the row pointer that Setup handed to the game manager, before the base class carries out
  // the close.
  RVGameManager::instance().SetCurrentCard(nullptr, -1);
  RVEnhanceMenuBase::Close(ev, std::move(args));
}

void RVEnhanceMenu::OnClosed() {
  // Undoes the disabling done at the end of EnhanceA, so that back and home work again the next
  // time the screen opens during the tutorial.
  if (!RVHubTutorialClear(TUTORIAL_ID::Last)) SetHomeEnabled(true);
}

void RVEnhanceMenu::SetHomeEnabled(bool enabled) {
  if (RVLabelPair* home = _homeBase.get())
    for (engine::ui::Button* b : home->object().GetComponentsInChildren<engine::ui::Button>(/*includeInactive=*/true))
      b->SetIsEnabled(enabled);
}

void RVEnhanceMenu::OnTutorialEnd() {
  // The id is optional; with no script set it equals neither value and nothing happens.
  const std::optional<TUTORIAL> id = RVTutorial::id();
  if (id == TUTORIAL::EnhanceA) SetHomeEnabled(false);
  else if (id == TUTORIAL::EnhanceB) Close(EVENT::OpenMain, {});
}
