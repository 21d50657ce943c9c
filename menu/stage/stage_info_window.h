#pragma once
// RVStageInfoWindow: the popup between the stage choice and the deck choice. It shows the staged
// stage (RVGameManager worldNo, stageNo, stageData): its number and name, its rank, the weights of
// the four mana colours and the enemies its script can spawn, each at the highest level it comes
// at. A tap on an enemy turns the enemy block into that card's page (picture, name, level, and a
// text that turns between the card's battle text and its lore); OK asks for the deck select window
// in its stage-select style; close goes back to the stage list, which stays open underneath.
//
// While MainMenu, DeckSelect or BattleC is not clear the close button stays disabled, so the way
// on is OK; the first visits start the StageInfoA and StageInfoB scripts, which lift the objects
// "StageInfoOkButton", "StageInfoManaBase" and "StageInfoMainBase" (the enemy block).
#include <array>

#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "framework/label_holder.h"
#include "menu/card_art.h"
#include "menu/main_menu_roster.h"

class RVListViewController;
class RVcardDBDataCommand;

struct RVStageInfoLayout {
  static constexpr const char* kTemplate = "Layout/MainMenuStageInfo";
  // The names the tutorial scripts lift.
  static constexpr const char* kOkButton = "StageInfoOkButton";
  static constexpr const char* kManaBase = "StageInfoManaBase";
  static constexpr const char* kMainBase = "StageInfoMainBase";
  static constexpr const char* kStageTitle = "StageTitle";
  static constexpr const char* kRankBase = "RankBase";
  static constexpr const char* kEnemyListBase = "EnemyListBase";
  static constexpr const char* kEnemyInfoBase = "EnemyInfoBase";
  static constexpr const char* kCloseButton = "CloseButton";
  static constexpr const char* kEnemyBackButton = "EnemyBackButton";
  static constexpr const char* kDescButton = "DescButton";

  // The whole band between the header and the home bar (RVHubLook::FitsBand), and as wide as the
  // stage list's column under it, so that its edge cuts through none of the list's numbers.
  static constexpr engine::Vec2 kSize{940, 412};
  static constexpr engine::Vec3 kTitlePosition{50, 172, 0};
  static constexpr engine::Vec2 kTitleSize{560, 52};
  static constexpr engine::Vec3 kNumberPosition{-320, 172, 0};
  static constexpr engine::Vec3 kClosePosition{442, 178, 0};
  static constexpr engine::Vec3 kRankPosition{-300, 108, 0};
  static constexpr engine::Vec2 kRankSize{280, 68};
  static constexpr engine::Vec3 kManaPosition{-300, -36, 0};
  static constexpr engine::Vec2 kManaSize{280, 200};
  static constexpr float kManaRowTop = 36;
  static constexpr float kManaRowSpacing = 36;
  static constexpr engine::Vec3 kOkPosition{-300, -170, 0};
  static constexpr engine::Vec2 kOkSize{240, 60};
  static constexpr engine::Vec3 kMainPosition{190, -28, 0};
  static constexpr engine::Vec2 kMainSize{470, 340};
  static constexpr engine::Vec3 kListPosition{0, -20, 0};
  static constexpr engine::Vec2 kListView{450, 290};
  // The enemy's page in the enemy block: its picture, name, level, text and the two buttons.
  static constexpr engine::Vec3 kEnemyFramePosition{-140, 50, 0};
  static constexpr engine::Vec3 kEnemyNamePosition{84, 100, 0};
  static constexpr engine::Vec3 kEnemyLvPosition{84, 56, 0};
  static constexpr engine::Vec3 kEnemyDescPosition{0, -66, 0};
  static constexpr engine::Vec2 kEnemyDescSize{kMainSize.x - 40, 96};
  static constexpr float kEnemyButtonY = -143;
  static constexpr engine::Vec2 kItemSpacing{16, 12};
  static constexpr int kItemsALine = 4;
  // The list's clipping panel lies just above the popups' panel.
  static constexpr int kListPanelDepth = 41;
  static constexpr float kEnemyArtScale = 1.25f;

  static void Build(engine::Object& root);
};

class RVStageInfoWindow final : public RVStageInfoWindowBase {
 public:
  static RVStageInfoWindow& Create(engine::Object& parent);
  static RVStageInfoWindow& Attach(engine::Object& root);

  void OnFirstFrame() override;
  void OnFrame() override {}
  void OnOpened() override;
  void OnClosed() override;
  engine::Vec3 from() const override { return {0.01f, 0.01f, 0.01f}; }

  void Open() override;
  void OnClickOkButton();
  void OnClickCloseButton();
  void Callback(const RVArgs& args);
  void OnClickDescButton();
  void OnClickBackButton();

  RVListViewController* list() const { return _listViewController.get(); }
  RVLabelPair* stageTitle() const { return _stageTitleParam.get(); }
  RVLabelPair* rankTitle() const { return _rankTitleParam.get(); }
  engine::ui::Label* manaParam(int i) const { return _manaParams[static_cast<std::size_t>(i)].get(); }
  engine::Object* enemyListBase() const { return _enemyListBase.get(); }
  engine::Object* enemyInfoBase() const { return _enemyInfoBase.get(); }
  engine::ui::Label* enemyNameLabel() const { return _enemyNameLabel.get(); }
  engine::ui::Label* enemyDescLabel() const { return _enemyDescLabel.get(); }
  engine::ui::Label* enemyLvLabel() const { return _enemyLvLabel.get(); }
  engine::ui::Sprite* enemyImage() const { return _enemyImage.get(); }
  engine::ui::Button* okButton() const { return _okButton.get(); }
  engine::ui::Button* closeButton() const { return _closeButton.get(); }
  const RVcardDBDataCommand* current() const { return _current; }
  int currentLv() const { return _currentLv; }
  bool isDesc() const { return _isDesc; }

 private:
  void Send(RVMainMenuEvent ev, RVArgs args = {}) { ExecCallback(ev, args); }
  void ShowList(bool list);
  // The card's battle text at the shown level, its numbers filled in.
  std::string AbilityText() const;

  engine::Weak<RVListViewController> _listViewController;
  engine::Weak<RVLabelPair> _stageTitleParam, _rankTitleParam;
  engine::Weak<engine::ui::Label> _manaTileLabel;
  std::array<engine::Weak<engine::ui::Label>, 4> _manaParams;
  engine::Weak<engine::Object> _enemyListBase;
  engine::Weak<engine::ui::Label> _mainTitleLabel;
  engine::Weak<engine::Object> _enemyInfoBase;
  engine::Weak<engine::ui::Label> _enemyNameLabel, _enemyDescLabel, _enemyLvLabel;
  engine::Weak<engine::ui::Sprite> _enemyImage;
  engine::Weak<engine::ui::Button> _enemyBackButton, _okButton, _closeButton, _descButton;
  const RVcardDBDataCommand* _current = nullptr;
  int _currentLv = 0;
  bool _isDesc = false;
  RVCardArt _art;
};
