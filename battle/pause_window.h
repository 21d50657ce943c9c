#pragma once
// The battle scene's own windows, all reporting to the scene with RVMainGameEvent values:
//   RVPauseWindow             opened by the option button while the battle is paused: the stage's
//                             title and level, its mana rates and the enemies its script can spawn
//                             (each at the highest level the script gives it), with a detail page
//                             of one; OK leaves and Again restarts (both through the confirm
//                             dialog), Close resumes
//   RVMainGameConfirmWindow   the question before leaving (style Back) or restarting (Again)
//   RVMainGameNoticeWindow    the save-error notices of the battle
//
// The enemy list is the stage's, in the hub's enemy rows (RVStageEnemies and RVStageInfoItem, drawn
// larger here): a card's picture and "Lv." with its level + 1; a tap hands (DATA card, int level)
// to the window.
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "battle/main_game_types.h"
#include "data/data_id.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "framework/label_holder.h"
#include "framework/list_item.h"
#include "framework/list_view.h"
#include "framework/notice_window.h"

class RVcardDBDataCommand;
class RVstageDBDataSubset;

struct RVPauseWindowLayout {
  static constexpr const char* kTemplate = "Layout/PauseWindow";
  static constexpr const char* kObjectName = "PauseWindow";
  static constexpr engine::Vec2 kSize{860, 500};
  static constexpr const char* kStageTitle = "StageTitle";
  static constexpr const char* kRankTitle = "RankTitle";
  static constexpr const char* kManaTitle = "ManaTitle";
  static constexpr const char* kManaParams[4] = {"ManaR", "ManaB", "ManaG", "ManaY"};
  static constexpr const char* kEnemyListBase = "EnemyListBase";
  static constexpr const char* kMainTitle = "MainTitle";
  static constexpr const char* kScrollView = "ScrollView";
  static constexpr const char* kEnemyInfoBase = "EnemyInfoBase";
  static constexpr const char* kEnemyName = "EnemyName";
  static constexpr const char* kEnemyImage = "EnemyImage";
  static constexpr const char* kEnemyDesc = "EnemyDesc";
  static constexpr const char* kEnemyLv = "EnemyLv";
  static constexpr const char* kEnemyBackButton = "EnemyBackButton";
  static constexpr const char* kDescButton = "DescButton";
  static constexpr const char* kOkButton = "OkButton";
  static constexpr const char* kAgainButton = "AgainButton";
  static constexpr const char* kCloseButton = "CloseButton";

  static constexpr engine::Vec3 kCloseButtonPosition{396, 216, 0};
  static constexpr engine::Vec3 kStageTitlePosition{-140, 196, 0};
  static constexpr engine::Vec3 kRankTitlePosition{236, 196, 0};
  static constexpr engine::Vec3 kManaTitlePosition{-310, 134, 0};
  static constexpr std::array<engine::Vec3, 4> kManaPositions{engine::Vec3{-160, 134, 0}, engine::Vec3{-40, 134, 0},
                                                              engine::Vec3{80, 134, 0}, engine::Vec3{200, 134, 0}};
  // Both pages fill the middle band.
  static constexpr engine::Vec3 kPagePosition{0, -18, 0};
  static constexpr engine::Vec2 kPageSize{800, 250};
  static constexpr engine::Vec3 kMainTitlePosition{-310, 96, 0};
  static constexpr engine::Vec3 kScrollViewPosition{0, -20, 0};
  static constexpr engine::Vec2 kScrollViewSize{780, 190};
  // The hub's rows at kRowScale, from the view's left edge, one every kRowSize.x + kRowSpacing.x.
  static constexpr float kRowScale = 1.5f;
  static constexpr engine::Vec2 kRowSize{96 * kRowScale, 96 * kRowScale};
  static constexpr engine::Vec3 kRowBasePosition{-390 + 4 + kRowSize.x / 2, 0, 0};
  static constexpr engine::Vec2 kRowSpacing{8, 0};
  static constexpr engine::Vec3 kEnemyImagePosition{-300, 0, 0};
  static constexpr engine::Vec2 kPictureFrameSize{170, 230};
  static constexpr engine::Vec3 kEnemyNamePosition{20, 90, 0};
  static constexpr engine::Vec3 kEnemyLvPosition{-300, -96, 0};
  static constexpr engine::Vec3 kEnemyDescPosition{40, -10, 0};
  static constexpr engine::Vec2 kEnemyDescSize{520, 150};
  static constexpr engine::Vec3 kEnemyBackPosition{300, 90, 0};
  static constexpr engine::Vec3 kDescButtonPosition{340, -96, 0};
  static constexpr engine::Vec2 kSmallButtonSize{150, 52};
  static constexpr engine::Vec3 kOkPosition{-150, -196, 0};
  static constexpr engine::Vec3 kAgainPosition{150, -196, 0};
  // The enemy picture's share of the card's own placement on the detail page.
  static constexpr float kDetailPictureRate = 1.25f;
  static constexpr int kFontSize = 22;

  static void Build(engine::Object& root);
};

class RVPauseWindow final : public RVMainGameWindow {
 public:
  static RVPauseWindow& Create(engine::Object& parent);

  void OnFirstFrame() override;
  void OnFrame() override {}
  void OnClosed() override;
  engine::Vec3 from() const override { return {0.01f, 0.01f, 0.01f}; }
  // Open, it stands between the HUD's header and the hand, as large as that band lets it.
  engine::Vec3 to() const override;
  bool hasScrollView() const override { return true; }

  // Fills the list page from the battle's stage and opens.
  void Open();
  // A row was tapped: the detail page of (DATA card, int level).
  void Callback(const RVArgs& args);
  void OnClickDescButton();
  void OnClickEnemyBackButton();
  void OnClickOkButton();
  void OnClickAgainButton();
  void OnClickCloseButton();

  bool isDetailShown() const;
  bool isDesc() const { return _isDesc; }
  const RVcardDBDataCommand* current() const { return _current; }
  int currentLv() const { return _currentLv; }
  RVListViewController* list() const { return _listViewController.get(); }
  engine::ui::Label* descLabel() const { return _enemyDescLabel.get(); }
  engine::ui::Label* lvLabel() const { return _enemyLvLabel.get(); }
  engine::ui::Label* nameLabel() const { return _enemyNameLabel.get(); }
  engine::ui::Label* manaLabel(int i) const { return _manaParams[static_cast<std::size_t>(i)].get(); }
  RVLabelPair* stageTitle() const { return _stageTitleParam.get(); }
  RVLabelPair* rankTitle() const { return _rankTitleParam.get(); }
  engine::ui::Button* okButton() const { return _okButton.get(); }
  engine::ui::Button* againButton() const { return _againButton.get(); }
  engine::ui::Button* closeButton() const { return _closeButton.get(); }
  engine::ui::Button* descButton() const { return _descButton.get(); }
  engine::ui::Button* enemyBackButton() const { return _enemyBackButton.get(); }

 private:
  void ShowPage(bool detail);
  // The stage's title, level and mana rates.
  void ShowStage();
  void ShowAbility();

  engine::Weak<RVListViewController> _listViewController;
  engine::Weak<RVLabelPair> _stageTitleParam, _rankTitleParam;
  engine::Weak<engine::ui::Label> _manaTileLabel;
  std::array<engine::Weak<engine::ui::Label>, 4> _manaParams;
  engine::Weak<engine::Object> _enemyListBase;
  engine::Weak<engine::ui::Label> _mainTitleLabel;
  engine::Weak<engine::Object> _enemyInfoBase;
  engine::Weak<engine::ui::Label> _enemyNameLabel;
  engine::Weak<engine::ui::Sprite> _enemyImage;
  engine::Weak<engine::ui::Label> _enemyDescLabel;
  engine::Weak<engine::ui::Label> _enemyLvLabel;
  engine::Weak<engine::ui::Button> _enemyBackButton, _descButton, _okButton, _againButton, _closeButton;
  const RVcardDBDataCommand* _current = nullptr;
  int _currentLv = 0;
  bool _isDesc = false;
};

struct RVMainGameConfirmLayout {
  static constexpr const char* kTemplate = "Layout/MainGameConfirmWindow";
  static constexpr const char* kObjectName = "MainGameConfirmWindow";
  static constexpr engine::Vec2 kSize{680, 300};
  static constexpr const char* kText = "Text";
  static constexpr const char* kOkButton = "OkButton";
  static constexpr const char* kCancelButton = "CancelButton";
  static constexpr engine::Vec3 kTextPosition{0, 40, 0};
  static constexpr engine::Vec2 kTextSize{600, 140};
  static constexpr engine::Vec3 kOkPosition{-170, -84, 0};
  static constexpr engine::Vec3 kCancelPosition{170, -84, 0};

  static void Build(engine::Object& root);
};

class RVMainGameConfirmWindow final : public RVMainGameWindow {
 public:
  enum class STYLE : std::int32_t { Back = 0, Again = 1 };

  static RVMainGameConfirmWindow& Create(engine::Object& parent);

  void OnFirstFrame() override { RVMainGameWindow::OnFirstFrame(); }
  void OnFrame() override {}

  void Open(STYLE style);
  void OnClickOkButton();
  void OnClickCancelButton();

  STYLE style() const { return _style; }
  engine::ui::Label* textLabel() const { return _textLabel.get(); }
  engine::ui::Button* okButton() const { return _okButton.get(); }
  engine::ui::Button* cancelButton() const { return _cancelButton.get(); }

 private:
  engine::Weak<engine::ui::Label> _textLabel;
  engine::Weak<engine::ui::Button> _okButton, _cancelButton;
  STYLE _style = STYLE::Back;
};

class RVMainGameNoticeWindow final : public RVNoticeWindow<RVMainGameEvent> {};
