#pragma once
// RVMainMenuConfirmWindow: the hub's yes-or-no question before a staged change of the player
// record. The scene fills it for each CONFIRM kind and gives it the OK action; OK runs the action
// and, when it answers true, saves with retry before closing with the OK event (nothing is saved
// otherwise); the close button closes with the close event. Every Open forgets the action and the
// argument arrays of the previous use.
#include "common/sound_id.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/confirm_window.h"
#include "framework/message_manager.h"
#include "menu/main_menu_types.h"

// The confirm window's layout: registered as kTemplate, widgets only.
struct RVConfirmLayout {
  static constexpr const char* kTemplate = "Layout/MainMenuConfirmWindow";
  static constexpr engine::Vec2 kSize{600, 340};
  static constexpr engine::Vec3 kTitlePosition{0, 128, 0};
  static constexpr engine::Vec3 kTextPosition{0, 25, 0};
  static constexpr engine::Vec2 kTextSize{520, 130};
  static constexpr engine::Vec3 kOkPosition{0, -108, 0};
  static constexpr engine::Vec3 kClosePosition{262, 132, 0};

  static void Build(engine::Object& root);
};

class RVMainMenuConfirmWindow final : public RVConfirmWindow<RVMainMenuEvent> {
 public:
  // A copy of the layout under `parent` with this window attached and its buttons wired.
  static RVMainMenuConfirmWindow& Create(engine::Object& parent);
  static RVMainMenuConfirmWindow& Attach(engine::Object& root);

  void Open(const RVMessageArg& title, const RVMessageArg& text, const RVMessageArg& okText, RVMainMenuEvent okEvent,
            RVMainMenuEvent closeEvent, SOUND okSoundId, RVCallbackR<bool> onClickOk = nullptr);
  void OnClickOkButton() override;
  // The save with retry after an OK action that asked for it.
  engine::Routine CSaveData();

  SOUND okSoundId() const { return _okSoundId; }

 private:
  SOUND _okSoundId = SOUND::SE_Common_01_Enter;
  RVCallbackR<bool> _onClickOk;
};
