// The framework's screens in the gallery: the managers, the fade and dimming overlays, the card
// face, the notice window and the developer aids; the start scene and the debug scene.
#include "framework/card_base.h"
#include "framework/debug_field.h"
#include "framework/debug_manager.h"
#include "framework/fade_manager.h"
#include "framework/filter.h"
#include "framework/notice_window.h"
#include "gallery/gallery.h"

namespace rvgallery {
namespace {

bool IsWide() {
  return static_cast<float>(engine::app::screenHeight()) / static_cast<float>(engine::app::screenWidth()) < 0.5590062f;
}

enum class GalleryEvent : std::int32_t { None = 0, Ok = 1, Cancel = 2 };
class GalleryNotice final : public RVNoticeWindow<GalleryEvent> {};

RVcardDBDataCommand GalleryCard(int r, int b, int g, int y, int unique, ACTION_TYPE action) {
  RVcardDBDataCommand c;
  c._charCostR = r;
  c._charCostB = b;
  c._charCostG = g;
  c._charCostY = y;
  c._uniqueness = unique;
  c._actionType = action;
  return c;
}

void ShowNotice(rvtest::ScreenHost& host, bool two) {
  host.AddBackdrop();
  auto& notice = RVNoticeWindow<GalleryEvent>::Create<GalleryNotice>(*host.panel, 20);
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
                                                   RVFadeManager::Load();
                                                   RVFadeManager* fade = RVFadeManager::instance();
                                                   fade->SetBlackBelt(IsWide());
                                                   fade->FadeOut(0, /*isLoading=*/true);
                                                   fade->ShowIndicator();
                                                   // Far enough into the loading animation to show a
                                                   // later frame.
                                                   host.game.Step(20);
                                                 }}}});

Add filter({"framework", RVFilter::kDefaultTemplate, {{"", [](rvtest::ScreenHost& host) {
                                                         host.AddBackdrop();
                                                         engine::Object& sender = host.panel->AddChild("Sender");
                                                         auto& box = sender.AddComponent<engine::ui::Sprite>();
                                                         box.SetAtlas(engine::gfx::Atlas::Load(RVNoticeLayout::kAtlas));
                                                         box.spriteName = RVNoticeLayout::kOneButtonSprite;
                                                         box.type = engine::ui::Sprite::Type::Sliced;
                                                         box.size = {400, 200};
                                                         box.depth = 20;
                                                         host.game.Step();
                                                         host.filter->FadeIn(sender, 0.2f, {0, 0, 0, 0.5f}, nullptr);
                                                         Settle(host.game);
                                                       }}}});

Add card({"framework", RVCardLayout::kTemplate, {{"", [](rvtest::ScreenHost& host) {
                                                    host.AddBackdrop();
                                                    static const RVcardDBDataCommand cards[] = {
                                                        GalleryCard(2, 0, 0, 0, 0, ACTION_TYPE::NearAttack),
                                                        GalleryCard(0, 3, 0, 0, 1, ACTION_TYPE::FarAttack),
                                                        GalleryCard(0, 0, 4, 0, 0, ACTION_TYPE::Support),
                                                        GalleryCard(0, 0, 0, 5, 1, ACTION_TYPE::Mana),
                                                        GalleryCard(1, 1, 0, 0, 0, ACTION_TYPE::Summon),
                                                        GalleryCard(1, 2, 3, 4, 1, ACTION_TYPE::NearAttack)};
                                                    int i = 0;
                                                    for (const auto& row : cards) {
                                                      engine::Object* o = host.game.world().Instantiate(RVCardLayout::kTemplate, host.panel);
                                                      o->transform().localPosition = {-375.0f + 150 * static_cast<float>(i), 0, 0};
                                                      o->transform().localScale = {1.3f, 1.3f, 1.3f};
                                                      o->GetComponent<RVCardBase>()->Setup(row);
                                                      ++i;
                                                    }
                                                    host.game.Step(2);
                                                  }}}});

Add debugManager({"framework", RVDebugManager::kTemplate, {{"", [](rvtest::ScreenHost& host) {
                                                              host.AddBackdrop();
                                                              RVDebugManager::Load(host.root);
                                                              host.game.Step();
                                                              RVDebugManager* m = RVDebugManager::instance();
                                                              for (const char* line : {"save: 0", "load: 0", "tutorial: GameStart"})
                                                                m->DebugLog(line);
                                                              m->OnClickDebugButton();
                                                              Settle(host.game);
                                                            }}}});

Add debugField({"framework", RVMainGameDebugField::kTemplate, {{"", [](rvtest::ScreenHost& host) {
                                                                  host.AddBackdrop();
                                                                  RVMainGameDebugField::Load(host.root);
                                                                  host.game.Step(2);
                                                                }}}});

Add notice({"framework", RVNoticeLayout::kTemplate,
            {{"", [](rvtest::ScreenHost& host) { ShowNotice(host, false); }},
             {"TwoButtons", [](rvtest::ScreenHost& host) { ShowNotice(host, true); }}}});

Add title({"framework", "Scene/Title", {{"", [](rvtest::ScreenHost& host) { ShowScene(host, "Title"); }}}});
Add debug({"framework", "Scene/Debug", {{"", [](rvtest::ScreenHost& host) { ShowScene(host, "Debug"); }}}});

}  // namespace

RV_GALLERY_SHOTS(Framework, "framework");

}  // namespace rvgallery
