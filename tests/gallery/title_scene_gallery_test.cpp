// The title scene in the gallery: the logo, the tap screen, each of its five windows in its
// states and each of its notices, and the download panel in its looks, all as the scene shows
// them over its own screen.
#include <memory>
#include <string>
#include <utility>

#include "data/main_info.h"
#include "gallery/gallery.h"
#include "title/download_panel.h"
#include "title/title_fixture.h"
#include "title/title_windows.h"

namespace rvgallery {
namespace {

using EVENT = RVTitleEvent;

RVTitleScene& StartTitle(rvtest::ScreenHost& host) {
  RVTitleScene* scene = rvtest::LoadTitle(host.game);
  EXPECT_NE(scene, nullptr);
  EXPECT_TRUE(rvtest::RunToTapScreen(host.game, *scene));
  return *scene;
}

// A state that runs the title to its tap screen, then `show`, then lets it come to rest.
State OnTitle(std::string name, std::function<void(RVTitleScene&)> show) {
  return {std::move(name), [show](rvtest::ScreenHost& host) {
            RVTitleScene& scene = StartTitle(host);
            show(scene);
            Settle(host.game);
          }};
}

// The takeover window with both fields filled (the password masked) and OK lit.
void FillTakeover(RVTitleScene& scene) {
  RVTakeoverWindow& w = *scene.takeoverWindow();
  w.userIdInput()->SetValue("a1B2c3D4e5F6g7H8");
  w.OnChangeUserIdInput();
  w.passwordInput()->SetValue("hunter22");
  w.OnChangePasswordInput();
}

std::vector<State> SceneStates() {
  std::vector<State> states;
  states.push_back({"Logo", [](rvtest::ScreenHost& host) {
                      RVTitleScene* scene = rvtest::LoadTitle(host.game);
                      ASSERT_NE(scene, nullptr);
                      for (int i = 0; i < 300 && !(scene->mode() == RVTitleScene::MODE::Logo && scene->logoState() == 1); ++i)
                        host.game.Step();
                    }});
  states.push_back(OnTitle("", [](RVTitleScene&) {}));
#define RV_GALLERY_NOTICE(n, v) \
  states.push_back(OnTitle("Notice" #n, [](RVTitleScene& s) { s.EventCallback(EVENT::OpenNotice, {RVTitleNotice::n}); }));
  RV_TITLE_NOTICES(RV_GALLERY_NOTICE)
#undef RV_GALLERY_NOTICE
  return states;
}

Add scene({"title-scene", "Scene/" + std::string(RVTitleSceneLayout::kScene), SceneStates()});

Add policy({"title-scene", RVPolicyLayout::kTemplate, {OnTitle("", [](RVTitleScene& s) { s.OnClick(); })}});

Add initialize({"title-scene", RVInitializeLayout::kTemplate,
                {OnTitle("", [](RVTitleScene& s) { s.EventCallback(EVENT::PolicyOk, {}); }),
                 OnTitle("Empty", [](RVTitleScene& s) {
                   s.EventCallback(EVENT::PolicyOk, {});
                   s.initializeWindow()->nameInput()->SetValue("");
                 })}});

Add takeover({"title-scene", RVTakeoverLayout::kTemplate,
              {OnTitle("", [](RVTitleScene& s) { s.OnClickTakeoverButton(); }),
               OnTitle("Filled", [](RVTitleScene& s) {
                 s.OnClickTakeoverButton();
                 FillTakeover(s);
               })}});

Add confirm({"title-scene", RVTitleConfirmLayout::kTemplate,
             {OnTitle("", [](RVTitleScene& s) {
               auto record = std::make_shared<RVMainInfo>();
               record->SetPlayerName("[ff0000]Far Summoner[-]");
               record->SetLv(41);
               s.EventCallback(EVENT::Confirm, {record});
             })}});

// The panel's looks, called as a download that needs doing would call them.
Add download({"title-scene", RVDownloadLayout::kTemplate,
              {OnTitle("", [](RVTitleScene& s) { s.download()->Begin(); }),
               OnTitle("Progress", [](RVTitleScene& s) {
                 s.download()->Begin();
                 s.download()->Progress(0.4213f);
               }),
               OnTitle("Complete", [](RVTitleScene& s) {
                 s.download()->Begin();
                 s.download()->Progress(1);
                 s.download()->Complete();
               }),
               OnTitle("Error", [](RVTitleScene& s) {
                 s.download()->Begin();
                 s.download()->Progress(0.62f);
                 s.download()->Error();
               })}});

}  // namespace

RV_GALLERY_SHOTS(TitleScene, "title-scene");

}  // namespace rvgallery
