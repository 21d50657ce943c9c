#pragma once
// RVDeckDetailWindow: the chosen deck's 14 cards (RVGameManager::deckIndex) as card faces in two
// lines of seven, the deck's name as title. The info button turns what every card shows below its
// face (nothing, level, status, rarity, spare copies), Edit opens the deck editor on this deck and
// the three share buttons post a screenshot of the window. A share holds one touch-lock hold from
// the capture until the sharing service has answered, whatever it answers.
#include "data/network_result.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/game_manager.h"
#include "menu/cards/deck_edit_item.h"
#include "menu/main_menu_roster.h"

class RVListViewController;

struct RVDeckDetailLayout {
  static constexpr const char* kTemplate = "Layout/MainMenuDeckDetail";
  static constexpr const char* kCloseButton = "CloseButton";
  static constexpr const char* kInfoChangeButton = "InfoChangeButton";
  static constexpr const char* kDetailEditButton = "DetailEditButton";
  static constexpr const char* kShareButtons[3] = {"TwitterButton", "FacebookButton", "InstagramButton"};
  static constexpr const char* kRows = "Rows";
  static constexpr int kRowsPanelDepth = 41;
  // The hub's card list row, drawn smaller so that seven stand side by side 96 units apart.
  static constexpr float kRowScale = 0.78f;
  // Inside the band between the header and the home bar (RVHubLook::FitsBand).
  static constexpr engine::Vec2 kSize{760, 404};
  static constexpr engine::Vec3 kTitlePosition{0, 168, 0};
  static constexpr engine::Vec3 kClosePosition{352, 174, 0};
  static constexpr engine::Vec3 kInfoChangePosition{-250, -162, 0};
  static constexpr engine::Vec3 kDetailEditPosition{-30, -162, 0};
  static constexpr engine::Vec2 kButtonSize{200, 56};
  static constexpr float kShareLeft = 170;
  static constexpr float kShareStep = 76;
  static constexpr float kShareY = -162;
  static constexpr engine::Vec2 kShareSize{60, 60};

  // Where the row of slot i stands.
  static engine::Vec3 RowPosition(int i);
  static void Build(engine::Object& root);
};

class RVDeckDetailWindow final : public RVDeckDetailWindowBase {
 public:
  using INFO = RVDeckEditItem::INFO;
  static constexpr int kCardNum = 14;

  static RVDeckDetailWindow& Create(engine::Object& parent);
  static RVDeckDetailWindow& Attach(engine::Object& root);

  void OnFirstFrame() override;
  void OnFrame() override {}
  void OnClosed() override;

  void Open() override;
  void SetInfo(INFO info);
  void OnClickInfoChangeButton();
  void OnClickDetailEditButton();
  void OnClickCloseButton();
  void OnClickTwitterButton();
  void OnClickFacebookButton();
  void OnClickInstagramButton();
  void Callback(const RVArgs& args) {}
  engine::Routine Share(SNS sns);

  INFO currentInfo() const { return _info.current(); }
  RVListViewController* list() const { return _listViewController.get(); }
  RVDeckEditItem* row(int i) const;
  engine::ui::Label* titleLabel() const { return _titleLabel.get(); }
  engine::ui::Button* infoChangeButton() const { return _infoChangeButton.get(); }
  engine::ui::Button* detailEditButton() const { return _detailEditButton.get(); }

 private:
  engine::Weak<engine::ui::Label> _titleLabel;
  engine::Weak<RVListViewController> _listViewController;
  engine::Weak<engine::ui::Button> _detailEditButton, _infoChangeButton, _closeButton;
  RVRowInfo _info;
};
