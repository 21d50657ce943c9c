#pragma once
// RVShuffleMenu: the draw screen, where the player buys card draws and receives them. Two styles:
// a shuffle draw (nine cards dealt face up, turned over, shuffled on a 3 x 3 board, one picked) and
// a random draw (all nine dealt cards received); each with a normal grade paid in crumbs and a
// special one paid in diamonds.
//
// The screen never spends or rolls anything before the hub's payment window has: the payment takes
// the price, rolls the nine cards and saves the pending-draw record (RVMainInfo cgList) before a
// card shows. From then on every change of the draw is written into the record and saved before
// it shows (a commit), and the cards reach the collection only when the draw ends, from the saved
// record; so a draw interrupted anywhere is resumed from the record with the same cards and marks
// (Resume), and no card is received twice.
//
//   phase               _mode        start button               entered by
//   Menu                None         (board hidden)             Open; the end of a draw
//   Dealing             None         (touch held)               ShuffleBegin, the random one more
//   Ready (shuffle)     Info         Start: the shuffle         the deal
//   Shuffling, picking  None/Select  (info field slid away)     Start, the shuffle one more
//   Decided             Info         Next: the one-more offer   the deal (random), the shuffle's
//                                                               end, Resume
//   Decided, one more   Info         Next: ends the draw        as above after the one more
//   Ending              None         (touch held)               CShuffleEnd
//
//   depths   menu field below 1049 (the screen's own dim overlay while a draw is on the board),
//            board plate and info field 1050..1060, the shuffle's black overlay 1080, the cards
//            1100 and above, the countdown 1110. The board draws in a panel of its own above the
//            hub's guide and below the popups, so the player sees every card; while the guide speaks
//            during the shuffle its balloon stands right of the board (in the info field's place).
//
//   sizes    the buy buttons sit on the menus' column plate, clear of the guide's balloon; the
//            board and the info field shrink on a screen whose band between the header and the
//            home bar is lower than they are (16:9: 412 units), so nothing reaches under either
#include <array>

#include "data/network_result.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "framework/label_holder.h"
#include "menu/draw/shuffle_card.h"
#include "menu/main_menu_roster.h"

class RVGuide;

struct RVShuffleLayout {
  static constexpr const char* kTemplate = "Layout/MainMenuShuffle";
  // The names the tutorial scripts lift.
  static constexpr const char* kNormalButton = "NormalButton";
  static constexpr const char* kSpecialButton = "SpecialButton";
  static constexpr const char* kMenuField = "MenuField";
  static constexpr const char* kShuffleField = "ShuffleField";
  static constexpr const char* kInfoField = "InfoField";
  static constexpr const char* kStartButton = "StartButton";
  static constexpr const char* kRestTime = "RestTime";
  static constexpr const char* kNameParam = "NameParam";
  static constexpr const char* kStatusParam = "StatusParam";

  static constexpr engine::Vec3 kFrom{-960, 0, 0};
  static constexpr engine::Vec3 kTo{0, 0, 0};
  static constexpr engine::Vec3 kMenuFieldHidden{-728, -58, 0};
  static constexpr engine::Vec3 kMenuFieldShown{-248, -58, 0};
  static constexpr engine::Vec2 kBuySize{300, 170};
  static constexpr engine::Vec3 kNormalPosition{-59, 126, 0};
  static constexpr engine::Vec3 kSpecialPosition{-59, -50, 0};
  static constexpr engine::Vec3 kBoardHidden{-712, 0, 0};
  static constexpr engine::Vec3 kBoardShown{-252, 0, 0};
  static constexpr engine::Vec3 kBoardMore{-248, 0, 0};
  static constexpr engine::Vec2 kBoardSize{430, 540};
  static constexpr engine::Vec3 kInfoHidden{730, 0, 0};
  static constexpr engine::Vec3 kInfoShown{220, 0, 0};
  static constexpr engine::Vec2 kInfoSize{400, 480};
  // The hub's guide stands in front of the info field's lower right quarter: the texts keep
  // above the field's middle and the start button to its lower left.
  static constexpr engine::Vec3 kStartPosition{-85, -150, 0};
  static constexpr engine::Vec2 kStartSize{200, 64};
  // Below the header, above the guide's balloon.
  static constexpr engine::Vec3 kRestPosition{370, 160, 0};
  // During a shuffle (the info field slid away), the guide's balloon from the guide: right of the
  // board, below the countdown.
  static constexpr engine::Vec3 kShuffleBaloonPosition{-130, 190, 0};
  // The band between the header's lower edge and the home bar's upper edge on a 16:9 screen (a
  // taller screen adds its over height on both sides), less a margin.
  static constexpr float kBandHalf = 206;
  static constexpr float kBandMargin = 4;
  static constexpr int kBoardPanelDepth = 35;
  // A shrunk board keeps its plate this wide on the screen, so that it still covers the buy
  // buttons' column behind it.
  static constexpr float kBoardCoverWidth = 440;
  static constexpr int kFilterDepth = 1049;
  static constexpr int kFieldDepth = 1050;
  static constexpr int kShuffleFilterDepth = 1080;
  static constexpr int kRestDepth = 1110;

  static void Build(engine::Object& root);
  // The scale that fits a field of that height into the band of the screen (at most 1).
  static float FitScale(float height, float gameAreaOverHeight);
};

// One buy button of the draw screen: the draw's name and grade, the currency, the price and the
// icon of its kind; enabled only while the player's currency covers the price (UpdateEnabled).
class RVCardGetButton final : public engine::Component {
 public:
  enum class STYLE : std::int32_t { ShuffleNormal = 0, ShuffleSpecial = 1, RandomNormal = 2, RandomSpecial = 3 };

  void OnFirstFrame() override;
  void OnFrame() override {}

  void Setup(STYLE style);
  void UpdateEnabled();
  void SetEnabled(bool value);

  STYLE style() const { return _style; }
  // The price of a style and whether it is paid in diamonds.
  static int Price(STYLE style);
  static bool IsDiamond(STYLE style);
  engine::ui::Button* button() const { return object().GetComponent<engine::ui::Button>(); }

  // Set in the template.
  engine::Weak<RVLabelPair> _textLabel;
  engine::Weak<RVLabelTrio> _diamondLabel;
  engine::Weak<engine::ui::Sprite> _icon;

 private:
  STYLE _style = STYLE::ShuffleNormal;
};

class RVShuffleMenu final : public RVShuffleMenuBase {
 public:
  enum class MODE : std::int32_t { None = 0, Info = 1, Select = 2 };
  static constexpr int kCardNum = 9;
  static constexpr float kPickSeconds = 10;

  static RVShuffleMenu& Create(engine::Object& parent);
  static RVShuffleMenu& Attach(engine::Object& root);

  void OnFirstFrame() override;
  void OnFrame() override {}
  void OnOpened() override;
  void Close(RVMainMenuEvent ev, RVArgs args) override;
  TYPE type() const override { return TYPE::Slide; }
  bool isFilter() const override { return false; }
  engine::Vec3 from() const override { return RVShuffleLayout::kFrom; }
  engine::Vec3 to() const override { return RVShuffleLayout::kTo; }

  void Open(STYLE style) override;
  void ShuffleBegin() override;
  void ShuffleMore() override;
  void ShuffleEnd() override;
  void Resume() override;
  void OnTutorialEnd() override;

  void OnClickNormalButton();
  void OnClickSpecialButton();
  void OnClickStartButton();
  void Callback(int index);
  void ClearInfo();

  // The stepped routines: the commit of a record change under save with retry, the end of a
  // draw; the board's deal and shell game (shuffle_board.cpp); the one more (draw_resume.cpp).
  engine::Routine CCommit();
  engine::Routine CShuffleEnd();
  engine::Routine CCardIn();
  engine::Routine CShuffle();
  // The shell game's steps: the board to the middle and the cards face down; the plan of moves;
  // the moves; the player's pick (or the void's); the reveal; the board back to its place.
  engine::Routine CShuffleIn();
  void PlanShuffle();
  engine::Routine CShuffleMoves();
  engine::Routine CPick();
  engine::Routine CReveal(int pick);
  engine::Routine CShuffleOut();
  // Starts `step` on every card `take` accepts (by index, given `pick`) and waits until each has
  // reported back.
  engine::Routine CEveryCard(bool (*take)(int index, int pick), int pick, void (*step)(RVShuffleCard&, RVCallback<>));
  engine::Routine CShuffleMore();
  engine::Routine CRandomMore();

  STYLE style() const { return _style; }
  MODE mode() const { return _mode; }
  int selectIndex() const { return _selectIndex; }
  bool isCompleted() const { return _isCompleted; }
  bool isOneMore() const { return _isOneMore; }
  bool isSpecial() const { return _isSpecial; }
  RVShuffleCard* card(int i) const { return _shuffleCards[static_cast<std::size_t>(i)].get(); }
  // The card standing in a slot now (null when none).
  RVShuffleCard* cardAt(int slot) const;
  RVCardGetButton* normalButton() const { return _normalButton.get(); }
  RVCardGetButton* specialButton() const { return _specialButton.get(); }
  engine::ui::Button* startButton() const { return _startButton.get(); }
  engine::Object* menuField() const { return _menuField.get(); }
  engine::Object* shuffleField() const { return _shuffleField.get(); }
  engine::Object* infoField() const { return _infoField.get(); }
  RVLabelPair* nameParam() const { return _nameParam.get(); }
  RVLabelPair* statusParam() const { return _statusParam.get(); }
  RVLabelTrio* restTime() const { return _restTime.get(); }
  RVGuide* guide() const;

 private:
  void Send(RVMainMenuEvent ev, RVArgs args = {}) { ExecCallback(ev, args); }
  void SetupButtons();
  void SetStartText(MSG text);
  void ShowCardInfo(int index);
  void ShowRestTime(bool shown);
  // The record of the draw on the board: the cards in slot order, `marked` the marked slot (-1:
  // every slot).
  void RecordDraw(int marked);
  // Starts a fill of the screen's dim overlay, black at half alpha, at depth 1049.
  void DimScreen(bool dim);
  // The rest of ShuffleBegin and of Resume, once the fields are in place.
  engine::Routine CBegin();
  engine::Routine CResumed();
  void Resumed();

  engine::Weak<engine::Object> _menuField;
  engine::Weak<RVCardGetButton> _normalButton, _specialButton;
  engine::Weak<engine::Object> _shuffleField;
  std::array<engine::Weak<RVShuffleCard>, kCardNum> _shuffleCards;
  engine::Weak<engine::Object> _infoField;
  engine::Weak<RVLabelPair> _nameParam, _statusParam;
  engine::Weak<engine::ui::Button> _startButton;
  engine::Weak<RVLabelTrio> _restTime;
  STYLE _style = STYLE::Shuffle;
  MODE _mode = MODE::None;
  int _selectIndex = -1;
  bool _isCompleted = false;
  bool _isOneMore = false;
  bool _isSpecial = false;
  bool _isNetworkOk = false;
  bool _isNetworkRetry = false;
};
