/*
 * Registers the confirm dialog's layout and its roster slot during static initialisation, then
 * runs one question at a time. Open stores the sound and the action and hands the rest to the base
 * class; the OK tap plays that sound, takes the action out and runs it. The answer picks the path:
 * with no action or a false answer the window closes at once, while true starts the save routine,
 * whose callback does the closing instead.
 */
#include "menu/confirm_window.h"

#include "engine/core/world.h"
#include "framework/notice_window.h"
#include "framework/sound_manager.h"
#include "menu/hub_common.h"
#include "menu/hub_look.h"
#include "menu/main_menu_art.h"
#include "menu/main_menu_roster.h"
#include "menu/save_retry.h"

namespace {

engine::TemplateRegistration s_layout(RVConfirmLayout::kTemplate, RVConfirmLayout::Build);
RVMainMenuRoster::Registration s_slot(RVMainMenuRoster::SLOT::ConfirmWindow,
                                      [](engine::Object& layer) -> RVMainMenuCallbacker* {
                                        return &RVMainMenuConfirmWindow::Create(layer);
                                      });


}  // namespace

void RVConfirmLayout::Build(engine::Object& root) {
  RVHubLook::kMain.Frame(root, kSize);
  RVHubLook::kMain.Band(root, kTitlePosition);
  RVHubLook::kMain.Text(root, RVLayout::kText, kTextPosition, kTextSize, RVHubLook::kTextFontSize,
                        RVHubLook::kTextDepth);
  RVHubLook::kMain.Button(root, RVLayout::kOkButton, kOkPosition, RVMainMenuArt::kDialogOkButton,
                          RVHubLook::kButtonSize);
  RVHubLook::kMain.Button(root, RVLayout::kCloseButton, kClosePosition, RVMainMenuArt::kDialogCloseButton,
                          RVHubLook::kCloseSize, {.caption = false});
}

RVMainMenuConfirmWindow& RVMainMenuConfirmWindow::Create(engine::Object& parent) {
  return Attach(*parent.world().Instantiate(RVConfirmLayout::kTemplate, &parent));
}

RVMainMenuConfirmWindow& RVMainMenuConfirmWindow::Attach(engine::Object& root) {
  auto& w = root.AddComponent<RVMainMenuConfirmWindow>();
  Wire(w, root);
  return w;
}

void RVMainMenuConfirmWindow::Open(const RVMessageArg& title, const RVMessageArg& text, const RVMessageArg& okText,
                                   RVMainMenuEvent okEvent, RVMainMenuEvent closeEvent, SOUND okSoundId,
                                   RVCallbackR<bool> onClickOk) {
  _okSoundId = okSoundId;
  // Replaces whatever the previous question left, so the default nullptr gives a dialog whose OK
  // tap runs nothing and closes straight away.
  _onClickOk = std::move(onClickOk);
  RVConfirmWindow::Open(title, text, okText, okEvent, closeEvent);
}

void RVMainMenuConfirmWindow::OnClickOkButton() {
  RVPlaySe(_okSoundId);
  // The action is taken before it runs: a second tap during the save cannot apply it again.
  RVCallbackR<bool> action = std::move(_onClickOk);
  // A moved-from callback is not guaranteed to be empty, so it is emptied explicitly.
  _onClickOk = nullptr;
  if (action && action()) {
    StartRoutine(CSaveData());
    return;
  }
  Close(_okEvent, _okArgs);
}

engine::Routine RVMainMenuConfirmWindow::CSaveData() {
  return CStandardSaveWithRetry(*this, [this] {
    // The flag goes up before Close, so whatever the OK event starts already finds it set.
    RVGameManager::instance().SetIsUpdateGold(true);
    Close(_okEvent, _okArgs);
  });
}
