#pragma once
// RVCardGetMenu: the entry to the card draws, two buttons on a plate that slides in from the left:
// the shuffle draw and the random draw. A choice closes the menu with OpenShuffle and its kind;
// the hub then opens the draw screen. The first visit (CardGet not clear) runs the CardGetA
// script, which lifts "ShuffleButton" and "RandomButton"; when it ends the random button stays
// disabled for the rest of the visit, so the guided draw is a shuffle draw.
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "menu/main_menu_roster.h"

struct RVCardGetLayout {
  static constexpr const char* kTemplate = "Layout/MainMenuCardGet";
  // The names the tutorial scripts lift.
  static constexpr const char* kShuffleButton = "ShuffleButton";
  static constexpr const char* kRandomButton = "RandomButton";
  static constexpr engine::Vec3 kFrom{-712, -58, 0};
  static constexpr engine::Vec3 kTo{-248, -58, 0};
  // On the column's plate (RVHubLook::kColumnCentre); the art is drawn at this size, its
  // glyph left of x 118 and the caption right of it.
  static constexpr engine::Vec2 kButtonSize{300, 120};
  static constexpr engine::Vec3 kShufflePosition{-59, 118, 0};
  static constexpr engine::Vec3 kRandomPosition{-59, -42, 0};
  static constexpr engine::Vec3 kCaptionPosition{58, 0, 0};
  static constexpr engine::Vec2 kCaptionSize{164, 90};

  static void Build(engine::Object& root);
};

class RVCardGetMenu final : public RVCardGetMenuBase {
 public:
  static RVCardGetMenu& Create(engine::Object& parent);
  static RVCardGetMenu& Attach(engine::Object& root);

  void OnFirstFrame() override;
  void OnFrame() override {}
  void OnOpened() override;
  void Close(RVMainMenuEvent ev, RVArgs args) override;
  TYPE type() const override { return TYPE::Slide; }
  bool isFilter() const override { return false; }
  engine::Vec3 from() const override { return RVCardGetLayout::kFrom; }
  engine::Vec3 to() const override { return RVCardGetLayout::kTo; }

  void Open() override;
  void OnTutorialEnd() override;
  void OnClickShuffleButton();
  void OnClickRandomButton();

  engine::ui::Button* shuffleButton() const { return _shuffleButton.get(); }
  engine::ui::Button* randomButton() const { return _randomButton.get(); }

 private:
  void Send(RVMainMenuEvent ev, RVArgs args = {}) { ExecCallback(ev, args); }

  engine::Weak<engine::ui::Button> _shuffleButton, _randomButton;
};
