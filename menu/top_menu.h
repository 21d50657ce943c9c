#pragma once
// RVMainMenu: the hub's top menu, five buttons on a plate that slides in from the left whenever
// the hub is at the top (mode Run). War, Collection, PowerUp and CardGet close it with the event
// that opens their menu; Option opens the option window over it.
//
// Once it has slid in, while the last tutorial is not clear it starts the next script of the
// hub's tutorial chain (first matching row):
//
//   TUTORIAL_ID flags of the record              script
//   MainMenu not clear                           MainMenuA
//   DeckSelect not clear                         MainMenuB
//   CardGet not clear                            MainMenuC
//   DeckEdit clear, MainMenu2 not clear          MainMenuE
//   DeckEdit clear, PowerUp not clear            MainMenuF
//   DeckEdit clear                               MainMenuG
//   DeckEdit not clear, first visit of the run   the pending draw's notice, else MainMenuD
//   DeckEdit not clear                           MainMenuD
//
// and when a script ends it leaves only the button the next script needs enabled. After the last
// tutorial it shows the info and present buttons, on the first visit of a run the notices (or a
// pending draw's notice), and once, after stage_0110 is first cleared, the review prompt.
#include <array>
#include <optional>

#include "common/message_id.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "menu/main_menu_types.h"
#include "title/tutorial/tutorial_api.h"

struct RVTopMenuLayout {
  static constexpr const char* kTemplate = "Layout/MainMenuTop";
  // The names the tutorial scripts lift.
  static constexpr const char* kWarButton = "WarButton";
  static constexpr const char* kCollectionButton = "CollectionButton";
  static constexpr const char* kPowerUpButton = "PowerUpButton";
  static constexpr const char* kCardGetButton = "CardGetButton";
  static constexpr const char* kOptionButton = "OptionButton";
  static constexpr engine::Vec3 kFrom{-712, -58, 0};
  static constexpr engine::Vec3 kTo{-248, -58, 0};
  static constexpr engine::Vec2 kPlateSize{420, 410};
  static constexpr engine::Vec2 kButtonSize{380, 68};
  static constexpr float kButtonTop = 152;
  static constexpr float kButtonSpacing = 76;
  static constexpr engine::Vec3 kCaptionPosition{30, 0, 0};

  static void Build(engine::Object& root);
};

class RVMainMenu final : public RVMainMenuWindow {
 public:
  enum class BUTTON { War, Collection, PowerUp, CardGet, Option };

  static RVMainMenu& Create(engine::Object& parent);
  static RVMainMenu& Attach(engine::Object& root);

  void OnFirstFrame() override;
  void OnFrame() override {}
  void OnOpened() override;
  void Close(RVMainMenuEvent ev, RVArgs args) override;
  TYPE type() const override { return TYPE::Slide; }
  bool isFilter() const override { return false; }
  engine::Vec3 from() const override { return RVTopMenuLayout::kFrom; }
  engine::Vec3 to() const override { return RVTopMenuLayout::kTo; }

  void Open();
  void OnClickWarButton();
  void OnClickCollectionButton();
  void OnClickPowerUpButton();
  void OnClickCardGetButton();
  void OnClickOptionButton();
  void OnTutorialEnd();
  // The top menu's guide line.
  static MSG LotteryMessage();
  // The script the chain starts for the record's flags now (none: a pending draw's notice).
  static std::optional<TUTORIAL> ChainScript(bool isFirstMenu, bool hasPendingDraw);
  engine::Routine CSaveData();

  engine::ui::Button* button(BUTTON b) const { return _buttons[static_cast<int>(b)].get(); }

 private:
  void SetEnabled(bool war, bool collection, bool powerUp, bool cardGet, bool option);
  // The notices of the first visit, once per run: "viewed" is written the first time.
  void OpenInformation();
  void Send(RVMainMenuEvent ev, RVArgs args = {}) { ExecCallback(ev, args); }

  std::array<engine::Weak<engine::ui::Button>, 5> _buttons;
};
