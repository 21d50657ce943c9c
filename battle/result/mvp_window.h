#pragma once
// RVMVPWindow: the first window after a won battle. It names up to three most valuable cards of
// the battle, each for one of the ten statistics the actor registry keeps per player card:
// categories whose best card reached the stage's threshold come first, in random order, and
// categories under their threshold fill the places left, also shuffled. The places pop in one
// after another (0.2 s each, after 0.5 s); a touch shows them all at once. The player can share a
// screenshot of the window (the touch lock is held from the capture until the sharing service
// has answered), and goes on with Next (the event Exp).
//
//   mode      left when
//   None      opened: Wait
//   Wait      0.5 s: In when place 0 has its picture, else Complete
//   In        each place popped in turn (or a touch): Complete
//   Complete  Next closes
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "battle/field/actor.h"
#include "battle/main_game_types.h"
#include "common/message_id.h"
#include "data/data_id.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/game_manager.h"
#include "framework/label_holder.h"

class RVstageDBHeadCommand;

struct RVMVPWindowLayout {
  static constexpr const char* kTemplate = "Layout/MVPWindow";
  static constexpr const char* kObjectName = "MVPWindow";
  static constexpr engine::Vec2 kSize{820, 500};
  static constexpr const char* kStageTitle = "StageTitle";
  static constexpr const char* kRankTitle = "RankTitle";
  static constexpr const char* kImages[3] = {"MVPImage0", "MVPImage1", "MVPImage2"};
  static constexpr const char* kParams[3] = {"MVPParam0", "MVPParam1", "MVPParam2"};
  static constexpr const char* kNextButton = "NextButton";
  static constexpr const char* kSnsText = "SnsText";
  static constexpr const char* kShareButtons[3] = {"TwitterButton", "FacebookButton", "InstagramButton"};
  // From the top: the stage's and rank's titles, the "MVP" band, then each place's card name on a
  // line of its own over its picture (a monster stands on the picture's floor and may reach its
  // top: no word is printed across it), the category plate under the picture, and the share row
  // with Next along the bottom.
  static constexpr engine::Vec3 kStageTitlePosition{-110, 212, 0};
  static constexpr engine::Vec3 kRankTitlePosition{250, 212, 0};
  static constexpr engine::Vec3 kTitlePosition{0, 154, 0};
  static constexpr float kTitleWidth = 300;
  static constexpr std::array<float, 3> kPlaceX{-260, 0, 260};
  static constexpr float kImageY = -7;
  static constexpr float kParamY = -132;
  static constexpr engine::Vec2 kCardPlaceSize{230, 190};
  static constexpr engine::Vec2 kParamSize{236, 64};
  // The name's line, in its place: just above the picture's top edge.
  static constexpr engine::Vec2 kNameSize{kCardPlaceSize.x - 20, 32};
  static constexpr engine::Vec3 kNamePosition{0, kCardPlaceSize.y / 2 + 2 + kNameSize.y / 2, 0};
  static constexpr float kBottomRowY = -200;
  static constexpr engine::Vec3 kSnsTextPosition{-326, kBottomRowY, 0};
  static constexpr std::array<engine::Vec3, 3> kSharePositions{
      engine::Vec3{-226, kBottomRowY, 0}, engine::Vec3{-156, kBottomRowY, 0}, engine::Vec3{-86, kBottomRowY, 0}};
  static constexpr engine::Vec2 kShareSize{60, 60};
  static constexpr engine::Vec3 kNextPosition{260, kBottomRowY, 0};
  static constexpr int kFontSize = 22;

  static void Build(engine::Object& root);
};

class RVMVPWindow final : public RVGameClearWindow {
 public:
  enum class MODE : std::int32_t { None = 0, Wait = 1, In = 2, Complete = 3 };
  static constexpr float kWait = 0.5f;
  static constexpr float kPop = 0.2f;
  static constexpr int kPlaces = 3;
  static constexpr int kCategories = 10;

  // One category of the table: the stage's threshold column, its title, base plate and colour.
  struct Category {
    RECORD_TYPE type;
    MSG title;
    const char* base;
    engine::Color color;
  };
  static const std::array<Category, kCategories>& Categories();
  // The stage's threshold of each category, in RECORD_TYPE order.
  static std::array<std::int32_t, kCategories> Thresholds(const RVstageDBHeadCommand& stage);

  // One shown place: the category, its best card and that card's total.
  struct Place {
    RECORD_TYPE type;
    DATA card;
    std::int32_t value;
    bool operator==(const Place&) const = default;
  };
  // The places from the registry's records (a tie keeps the card met first): the categories at or
  // over their thresholds shuffled, then those under them shuffled, three at most. Draws from the
  // global generator for each shuffle.
  static std::vector<Place> ChoosePlaces(const std::map<DATA, std::map<RECORD_TYPE, std::int32_t>>& records,
                                         const std::array<std::int32_t, kCategories>& thresholds);

  static RVMVPWindow& Create(engine::Object& parent);

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnOpened() override;

  // Setup, then open over 0.2 s.
  void Open();
  // Chooses the places and fills the window.
  void Setup();
  void OnClickNextButton();
  void OnClickTwitterButton() { OnShare(SNS::Twitter); }
  void OnClickFacebookButton() { OnShare(SNS::Facebook); }
  void OnClickInstagramButton() { OnShare(SNS::Instagram); }
  // Captures the window and hands it to the sharing service under one touch-lock hold.
  engine::Routine Share(SNS sns);

  MODE mode() const { return _mode; }
  int index() const { return _index; }
  const std::vector<Place>& places() const { return _places; }
  // A place counts as filled once its picture has arrived.
  bool isFilled(int place) const;
  RVLabelIcon* image(int i) const { return _mvpImages[static_cast<std::size_t>(i)].get(); }
  RVLabelPair* param(int i) const { return _mvpParams[static_cast<std::size_t>(i)].get(); }
  engine::ui::Button* nextButton() const { return _nextButton.get(); }
  engine::ui::Button* shareButton(int i) const { return _shareButtons[static_cast<std::size_t>(i)].get(); }

 private:
  void OnShare(SNS sns);
  void SetPlaceScale(int place, float scale);
  void Complete();

  engine::Weak<RVLabelPair> _stageTitleParam, _rankTitleParam;
  engine::Weak<engine::ui::Label> _mainTitleLabel;
  std::array<engine::Weak<RVLabelIcon>, kPlaces> _mvpImages;
  std::array<engine::Weak<RVLabelPair>, kPlaces> _mvpParams;
  engine::Weak<engine::ui::Button> _nextButton;
  engine::Weak<engine::ui::Label> _snsTextLabel;
  std::array<engine::Weak<engine::ui::Button>, 3> _shareButtons;
  MODE _mode = MODE::None;
  int _index = -1;
  float _counter = 0;
  std::vector<Place> _places;
};
