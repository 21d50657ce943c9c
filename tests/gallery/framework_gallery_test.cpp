// The framework's screens in the gallery: the managers, the fade and dimming overlays, the card
// face, the notice window and the developer aids (the overlay with its debug panel, the battle's
// debug field). The preview scene "Debug" is the battle's: debug_scene_gallery_test.cpp.
#include <algorithm>
#include <set>
#include <vector>

#include "data/game_data.h"
#include "framework/card_base.h"
#include "framework/debug_field.h"
#include "framework/debug_manager.h"
#include "framework/fade_manager.h"
#include "framework/filter.h"
#include "framework/notice_window.h"
#include "framework/resource_manager.h"
#include "framework/texture_manager.h"
#include "gallery/gallery.h"

namespace rvgallery {
namespace {

// Registers the framework's entries through static Add objects, which at start-up only store a
// name and the functions that show its states. Each function runs later, once for a shot, on a
// fresh host: it puts up a backdrop, loads or creates the piece to show, brings it into the wanted
// state and steps frames until it is fit to be drawn. The Show helpers hold the steps that several
// states share or that are too long for a lambda. The same functions serve the drawn shots and the
// reach check, so they must not rely on rendering.
bool IsWide() {
  // Of the gallery's sizes, 960x720 and 2048x1536 give 0.75 and only 2400x1080, at 0.45, counts as
  // wide.
  return static_cast<float>(engine::app::screenHeight()) / static_cast<float>(engine::app::screenWidth()) < 0.5590062f;
}

enum class GalleryEvent : std::int32_t { None = 0, Ok = 1, Cancel = 2 };
// The window is a template over its event type, so the gallery needs an enum and a concrete class
// of its own. No button is pressed here, so the event values only fill the parameters of Open.
class GalleryNotice final : public RVNoticeWindow<GalleryEvent> {};

void ShowNotice(rvtest::ScreenHost& host, bool two) {
  host.AddBackdrop();
  auto& notice = RVNoticeWindow<GalleryEvent>::Create<GalleryNotice>(*host.panel, 20);
  // The new window gets one frame of its own before it is opened; Settle then waits for the
  // opening to finish, for at most 120 frames.
  host.game.Step();
  if (two) notice.Open(MSG::Network_Error, MSG::Network_ErrorRetry, MSG::Network_ErrorBack, GalleryEvent::Ok, GalleryEvent::Cancel);
  else notice.Open(MSG::Network_ServerMaintenance, MSG::Network_ServerMaintenanceOk, GalleryEvent::Ok);
  Settle(host.game);
}

// Managers: components without widgets.
Add adManager({"framework", "Templates/AdManager", {}});
Add inputManager({"framework", "Templates/InputManager", {}});
Add networkManager({"framework", "Templates/NetworkManager", {}});
Add sharePlugin({"framework", "Templates/SharePlugin", {}});
Add soundManager({"framework", "Templates/SoundManager", {}});
Add textureManager({"framework", "Templates/TextureManager", {}});

Add fade({"framework", "Templates/FadeManager", {{"", [](rvtest::ScreenHost& host) {
                                                   host.AddBackdrop();
                                                   // Load has to come first, as the instance is used
                                                   // below without a null check.
                                                   RVFadeManager::Load();
                                                   RVFadeManager* fade = RVFadeManager::instance();
                                                   // Side bars belong only to wide screens: at
                                                   // 2400x1080 a 16:9 middle is 1920 wide, which leaves
                                                   // 240 on each side.
                                                   fade->SetBlackBelt(IsWide());
                                                   fade->FadeOut(0, /*isLoading=*/true);
                                                   fade->ShowIndicator();
                                                   // Far enough into the loading animation to show a
                                                   // later frame.
                                                   host.game.Step(20);
                                                 }}}});

Add filter({"framework", RVFilter::kDefaultTemplate, {{"", [](rvtest::ScreenHost& host) {
                                                         host.AddBackdrop();
                                                         // Stands in for a window that asks for dimming. It
                                                         // has a sprite of its own so that the picture shows
                                                         // the overlay between the backdrop and the window.
                                                         engine::Object& sender = host.panel->AddChild("Sender");
                                                         auto& box = sender.AddComponent<engine::ui::Sprite>();
                                                         box.SetAtlas(engine::gfx::Atlas::Load(RVNoticeLayout::kAtlas));
                                                         box.spriteName = RVNoticeLayout::kOneButtonSprite;
                                                         box.type = engine::ui::Sprite::Type::Sliced;
                                                         box.size = {400, 200};
                                                         box.depth = 20;
                                                         host.game.Step();
                                                         // The colour is half transparent black, so the
                                                         // backdrop should still show through; Settle waits
                                                         // until the fade has ended.
                                                         host.filter->FadeIn(sender, 0.2f, {0, 0, 0, 0.5f}, nullptr);
                                                         Settle(host.game);
                                                       }}}});

// Six cards of the authored table with their generated art: one of each action and several cost
// badges.
void ShowCards(rvtest::ScreenHost& host) {
  host.AddBackdrop();
  static RVGameData data;
  // Both statics live as long as the process, so the table is read once however many shots run,
  // and the row pointers kept below stay valid. A failed load is remembered too, and fails each
  // later shot at the assertion.
  static const bool loaded = data.Initialize();
  ASSERT_TRUE(loaded) << data.error();
  RVResourceManager::Initialize();
  RVTextureManager::Load();
  std::vector<const RVcardDBDataCommand*> shown;
  std::set<ACTION_TYPE> actions;
  std::set<int> costs;
  for (const auto& row : data.GetSubset<RVcardDBDataSubset>()->data()) {
    // Counts the colours a card costs, not the amount: a cost of 3 red and 1 blue gives 2.
    const int colours = (row->charCostR() > 0) + (row->charCostB() > 0) + (row->charCostG() > 0) + (row->charCostY() > 0);
    // Rows without a picture are left out because the wait below needs one on each card. Once six
    // are chosen, the rest of the table is passed over.
    if (row->image() == TEXTURE::none || shown.size() == 6) continue;
    // The count is tried only when the action has been seen before. Of three rows with the same
    // action and count, the first enters by its action, the second by its count, and the third is
    // dropped.
    if (actions.insert(row->actionType()).second || costs.insert(colours).second) shown.push_back(row.get());
  }
  std::vector<RVCardBase*> faces;
  for (const RVcardDBDataCommand* row : shown) {
    engine::Object* o = host.game.world().Instantiate(RVCardLayout::kTemplate, host.panel);
    // The number of faces so far is the card's index, so this must run before the push_back. Six
    // cards land at -375, -225, -75, 75, 225 and 375, centred on the panel; fewer would leave the
    // right side empty.
    o->transform().localPosition = {-375.0f + 150 * static_cast<float>(faces.size()), 0, 0};
    o->transform().localScale = {1.3f, 1.3f, 1.3f};
    faces.push_back(o->GetComponent<RVCardBase>());
    faces.back()->Setup(*row);
  }
  // The pictures arrive through the texture manager.
  const auto arrived = [&] {
    return std::all_of(faces.begin(), faces.end(), [](RVCardBase* f) { return f->image()->object().activeSelf(); });
  };
  // Tests before each step, so it stops as soon as the last picture is up and gives up after 60
  // frames.
  for (int frame = 0; frame < 60 && !arrived(); ++frame) host.game.Step();
  EXPECT_TRUE(arrived()) << "a card's picture never arrived";
}
Add card({"framework", RVCardLayout::kTemplate, {{"", ShowCards}}});

// The overlay with its debug panel open, its console holding a few lines.
RVDebugManager& ShowDebugPanel(rvtest::ScreenHost& host) {
  host.AddBackdrop();
  RVDebugManager::Load(host.root);
  host.game.Step();
  RVDebugManager* m = RVDebugManager::instance();
  // Written before the panel is opened, so the console has its lines by the time the picture is
  // taken.
  for (const char* line : {"save: 0", "load: 0", "tutorial: GameStart"}) m->DebugLog(line);
  m->OnClickDebugButton();
  Settle(host.game);
  return *m;
}

Add debugManager({"framework", RVDebugManager::kTemplate,
                  {{"", [](rvtest::ScreenHost& host) { ShowDebugPanel(host); }},
                   {"Choosing", [](rvtest::ScreenHost& host) {
                      // A toggle on, an amount typed, and the tutorial flags' list open.
                      using L = RVCommonDebugFieldLayout;
                      // The helper returns the manager with its panel already open; the controls
                      // are then found by their paths below the common field's object.
                      engine::Object& panel = ShowDebugPanel(host).common()->object();
                      panel.Find(L::kHitArea)->GetComponent<engine::ui::Toggle>()->SetValue(true);
                      auto* diamonds = panel.Find(L::kDiamond)->GetComponent<engine::ui::InputField>();
                      // Typed text goes to the selected field, so this must come before Type.
                      diamonds->Select();
                      host.game.Type("1500");
                      // Opened last, after the typing is done, so that the list is still open in
                      // the frame that is shown.
                      panel.Find(L::kTutorialFlag)->GetComponent<engine::ui::PopupList>()->Open();
                      host.game.Step();
                    }}}});

Add debugField({"framework", RVMainGameDebugField::kTemplate, {{"", [](rvtest::ScreenHost& host) {
                                                                  host.AddBackdrop();
                                                                  RVMainGameDebugField::Load(host.root);
                                                                  host.game.Step(2);
                                                                }}}});

Add notice({"framework", RVNoticeLayout::kTemplate,
            {{"", [](rvtest::ScreenHost& host) { ShowNotice(host, false); }},
             {"TwoButtons", [](rvtest::ScreenHost& host) { ShowNotice(host, true); }}}});

}  // namespace

// googletest calls the generator when it registers parameterized tests during its initialisation,
// after the static Add objects above have been built, so their order against this line does not
// matter. The string must match the subsystem given in the entries.
RV_GALLERY_SHOTS(Framework, "framework");

}  // namespace rvgallery
