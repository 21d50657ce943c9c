#pragma once
// RVCreditWindow: the credits on three tabs (developers, content, the libraries and the font),
// or the link page, as the option window's button asked. The selected tab's button is disabled
// to mark it; each credits open starts on the first tab. The link page's text carries
// RVURLInteraction: a tap on a link in it opens that link in the browser, only http and https
// links, never through a shell. Closes with Back.
#include <array>

#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/label_holder.h"
#include "menu/main_menu_roster.h"

struct RVCreditLayout {
  static constexpr const char* kTemplate = "Layout/MainMenuCreditWindow";
  static constexpr const char* kStaff1Button = "Staff1Button";
  static constexpr const char* kStaff2Button = "Staff2Button";
  static constexpr const char* kCoopButton = "CoopButton";
  static constexpr const char* kStaff1Base = "Staff1Base";
  static constexpr const char* kStaff2Base = "Staff2Base";
  static constexpr const char* kCoopBase = "CoopBase";
  static constexpr const char* kCommentBase = "CommentBase";
  static constexpr const char* kLinkText = "LinkText";
  static constexpr const char* kRowTitle = "RowTitle";
  static constexpr const char* kRowValue = "RowValue";
  static constexpr const char* kRowUnit = "RowUnit";

  // Inside the band between the header and the home bar (RVHubLook::FitsBand), its lower edge
  // above the top menu's last caption, which it would otherwise cut through.
  static constexpr engine::Vec2 kSize{880, 376};
  static constexpr engine::Vec3 kTitlePosition{0, 154, 0};
  static constexpr engine::Vec3 kClosePosition{402, 158, 0};
  static constexpr engine::Vec3 kPagePosition{0, -62, 0};
  static constexpr engine::Vec2 kPageSize{800, 228};
  static constexpr float kTabRow = 96;
  static constexpr float kTabSpacing = 250;
  static constexpr engine::Vec2 kTabSize{236, 56};
  // A staff row: its title above its value, three rows to a page.
  static constexpr float kStaffTop = 76;
  static constexpr float kStaffStep = 76;
  static constexpr engine::Vec3 kStaffTitleOffset{0, 18, 0};
  static constexpr engine::Vec3 kStaffValueOffset{0, -18, 0};
  static constexpr engine::Vec2 kStaffLineSize{700, 36};
  // The libraries row (title over two columns) and the font row.
  static constexpr engine::Vec3 kCoop0Position{0, 30, 0};
  static constexpr engine::Vec3 kCoopTitleOffset{0, 66, 0};
  static constexpr engine::Vec3 kCoopValueOffset{-196, 0, 0};
  static constexpr engine::Vec3 kCoopUnitOffset{196, 0, 0};
  static constexpr engine::Vec2 kCoopColumnSize{380, 92};
  static constexpr engine::Vec3 kCoop1Position{0, -68, 0};
  static constexpr engine::Vec3 kCoop1TitleOffset{0, 26, 0};
  static constexpr engine::Vec3 kCoop1ValueOffset{0, -22, 0};
  static constexpr engine::Vec2 kCoop1ValueSize{760, 48};
  static constexpr engine::Vec2 kLinkSize{760, kPageSize.y};

  static void Build(engine::Object& root);
};

class RVCreditWindow final : public RVCreditWindowBase {
 public:
  static constexpr int kStaff1Rows = 3;
  static constexpr int kStaff2Rows = 2;

  static RVCreditWindow& Create(engine::Object& parent);
  static RVCreditWindow& Attach(engine::Object& root);

  void OnFirstFrame() override;
  void OnFrame() override {}

  void Open(bool isCredit) override;
  // The tabs' click handler, told which tab was tapped.
  void OnClickButton(engine::ui::Button* sender);
  void OnClickCloseButton();

  engine::ui::Button* tab(int i) const { return _tabs[static_cast<std::size_t>(i)].get(); }
  engine::Object* page(int i) const { return _pages[static_cast<std::size_t>(i)].get(); }
  engine::Object* commentBase() const { return _commentBase.get(); }
  engine::ui::Label* titleLabel() const { return _titleLabel.get(); }
  engine::ui::Label* textLabel() const { return _textLabel.get(); }

 private:
  engine::Weak<engine::ui::Label> _titleLabel, _textLabel;
  // Staff1, Staff2 and the cooperation tab: their buttons and pages.
  std::array<engine::Weak<engine::ui::Button>, 3> _tabs;
  std::array<engine::Weak<engine::Object>, 3> _pages;
  std::array<engine::Weak<RVLabelPair>, kStaff1Rows> _staff1Params;
  std::array<engine::Weak<RVLabelPair>, kStaff2Rows> _staff2Params;
  engine::Weak<RVLabelTrio> _coopParam0;
  engine::Weak<RVLabelPair> _coopParam1;
  engine::Weak<engine::Object> _commentBase;
  engine::Weak<engine::ui::Button> _closeButton;
};
