#pragma once
// RVInformationWindow: the notices the network manager holds, one a page, with arrows and a page
// counter. Every open starts on the first notice; with none it says so and counts "0 / 0". A
// notice's title and body are shown as they stand (they come from outside the game's texts).
// A body wider than kBodyWidth is scaled down to it, and the scroll view's spacer takes the
// body's height, so the body scrolls when it is long. Closes with CloseInformation.
#include <vector>

#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "menu/main_menu_roster.h"

struct RVInformationLayout {
  static constexpr const char* kTemplate = "Layout/MainMenuInformationWindow";
  static constexpr const char* kBody = "Body";
  static constexpr const char* kBodyText = "BodyText";
  static constexpr const char* kEmpty = "Empty";
  static constexpr const char* kCounter = "Counter";
  static constexpr const char* kLeftButton = "LeftButton";
  static constexpr const char* kRightButton = "RightButton";

  // Inside the band between the header and the home bar (RVHubLook::FitsBand), its lower edge
  // above the top menu's last caption, which it would otherwise cut through.
  static constexpr engine::Vec2 kSize{880, 376};
  static constexpr engine::Vec3 kTitlePosition{0, 154, 0};
  static constexpr engine::Vec3 kClosePosition{402, 158, 0};
  static constexpr engine::Vec3 kBodyPosition{0, 10, 0};
  static constexpr engine::Vec2 kBodySize{800, 220};
  static constexpr float kBodyMargin = 10;
  static constexpr engine::Vec3 kCounterPosition{0, -146, 0};
  static constexpr engine::Vec2 kCounterSize{160, 44};
  static constexpr engine::Vec3 kLeftPosition{-130, -146, 0};
  static constexpr engine::Vec3 kRightPosition{130, -146, 0};
  static constexpr engine::Vec2 kArrowSize{64, 64};

  static void Build(engine::Object& root);
};

class RVInformationWindow final : public RVInformationWindowBase {
 public:
  // The widest a body is shown, and the least height its spacer keeps.
  static constexpr float kBodyWidth = 780;
  static constexpr float kMinSpacer = 260;
  static constexpr float kSpacerMargin = 40;

  // How a body of a printed size is shown: the uniform scale that fits its width into kBodyWidth,
  // and the spacer's height, s x max(height + 40, 260), truncated.
  struct PageMetrics {
    float scale;
    int spacerHeight;
  };
  static PageMetrics Metrics(engine::Vec2 printedSize);

  static RVInformationWindow& Create(engine::Object& parent);
  static RVInformationWindow& Attach(engine::Object& root);

  void OnFrame() override {}
  engine::Vec3 from() const override { return {0.01f, 0.01f, 0.01f}; }

  void Open() override;
  void OnClickLeftButton();
  void OnClickRightButton();
  void OnClickCloseButton();

  int index() const { return _index; }
  engine::ui::Label* titleLabel() const { return _titleLabel.get(); }
  engine::ui::Label* textLabel() const { return _textLabel.get(); }
  engine::ui::Label* numLabel() const { return _numLabel.get(); }
  engine::ui::Widget* empty() const { return _empty.get(); }
  engine::ui::ScrollView* scrollView() const { return _scrollView.get(); }
  engine::ui::Button* leftButton() const { return _leftButton.get(); }
  engine::ui::Button* rightButton() const { return _rightButton.get(); }

 private:
  void ShowPage();
  void ShowBody(float scale, int spacerHeight);
  int Count() const;

  engine::Weak<engine::ui::Label> _titleLabel, _textLabel, _numLabel;
  engine::Weak<engine::ui::Widget> _empty;
  engine::Weak<engine::ui::ScrollView> _scrollView;
  engine::Weak<engine::ui::Button> _leftButton, _rightButton, _closeButton;
  int _index = -1;
};
