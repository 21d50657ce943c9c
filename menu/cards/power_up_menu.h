#pragma once
// RVPowerUpMenu: the side menu behind the top menu's power-up entry. Card opens the card edit
// list in its PowerUp style, Circle the circle menu. Before the power-up tutorial's flag is set it
// shows no guide line and no back button and runs the PowerUp script, whose end disables Circle
// so that the tutorial goes on by the card side; the menu enables it again when it closes while
// the flag is still unset.
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "menu/cards/card_menu_layout.h"
#include "menu/main_menu_roster.h"

struct RVPowerUpMenuLayout {
  static constexpr const char* kTemplate = "Layout/MainMenuPowerUp";
  // The names the PowerUp script lifts.
  static constexpr const char* kCardButton = "CardButton";
  static constexpr const char* kCircleButton = "CircleButton";
  static constexpr engine::Vec3 kFrom = RVCardMenuLayout::kMenuFrom;
  static constexpr engine::Vec3 kTo = RVCardMenuLayout::kMenuTo;

  static void Build(engine::Object& root);
};

class RVPowerUpMenu final : public RVPowerUpMenuBase {
 public:
  static RVPowerUpMenu& Create(engine::Object& parent);
  static RVPowerUpMenu& Attach(engine::Object& root);

  void OnFirstFrame() override;
  void OnFrame() override {}
  void OnOpened() override;
  void Close(RVMainMenuEvent ev, RVArgs args) override;
  void OnClosed() override;
  TYPE type() const override { return TYPE::Slide; }
  bool isFilter() const override { return false; }
  engine::Vec3 from() const override { return RVPowerUpMenuLayout::kFrom; }
  engine::Vec3 to() const override { return RVPowerUpMenuLayout::kTo; }

  void Open() override;
  void OnTutorialEnd() override;
  void OnClickCardButton();
  void OnClickCircleButton();

  engine::ui::Button* cardButton() const { return _cardButton.get(); }
  engine::ui::Button* circleButton() const { return _circleButton.get(); }

 private:
  engine::Weak<engine::ui::Button> _cardButton, _circleButton;
};
