#pragma once
// RVPresentWindow: the present box, the gifts waiting for the player and, with the switch, the
// ones received. A row's button receives that gift, the batch button all of them; receiving adds
// the amounts to the record (and to the game manager's received sums, which the scene's summary
// reads), moves the entries to the history, saves with retry and closes with the summary notice.
//
//   view     title            switch shows        batch button
//   box      PresentTitle     HistoryButton       enabled while the box holds an entry
//   history  PresentHistory   BoxButton           disabled
//
// An entry is "type:num:message". One that does not read as a gift (not three parts, an unknown
// type) or that gives nothing (num 0 or less) gets no row and is logged; receiving all moves it
// to the history unchanged and unpaid, and logs that too. A row's message is an MSG name (or
// number) shown as that message, else its own text shown as it stands.
#include <string>

#include "data/main_info.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "framework/list_item.h"
#include "framework/list_view.h"
#include "menu/main_menu_roster.h"

struct RVPresentLayout {
  static constexpr const char* kTemplate = "Layout/MainMenuPresentWindow";
  static constexpr const char* kItemTemplate = "Layout/MainMenuPresentItem";
  static constexpr const char* kList = "List";
  static constexpr const char* kBatchButton = "BatchButton";
  static constexpr const char* kSwitchButton = "SwitchButton";

  // Inside the band between the header and the home bar (RVHubLook::FitsBand), its lower edge
  // above the top menu's last caption, which it would otherwise cut through.
  static constexpr engine::Vec2 kSize{780, 376};
  static constexpr engine::Vec3 kTitlePosition{0, 154, 0};
  static constexpr engine::Vec3 kClosePosition{352, 158, 0};
  static constexpr engine::Vec3 kListPosition{0, 4, 0};
  static constexpr engine::Vec2 kListSize{712, 216};
  static constexpr engine::Vec3 kBatchPosition{180, -152, 0};
  static constexpr engine::Vec3 kSwitchPosition{-180, -152, 0};
  static constexpr engine::Vec2 kFooterButtonSize{220, 60};
  // The switch's caption beside its icon, by the view it leads to.
  static constexpr engine::Vec3 kSwitchCaptionToBox{22, 0, 0};
  static constexpr engine::Vec3 kSwitchCaptionToHistory{12, 0, 0};
  static constexpr engine::Vec2 kSwitchCaptionSize{140, 44};

  // Rows: the first one's place in the list's space, their size and the gap between them.
  static constexpr engine::Vec2 kItemSize{690, 96};
  static constexpr engine::Vec2 kItemSpacing{0, 8};
  static constexpr engine::Vec3 kItemBase{0, kListSize.y / 2 - kItemSize.y / 2 - kItemSpacing.y / 2, 0};

  static void Build(engine::Object& root);
};

struct RVPresentItemLayout {
  static constexpr const char* kName = "Name";
  static constexpr const char* kLimitValue = "LimitValue";
  static constexpr const char* kLimitText = "LimitText";
  static constexpr const char* kDesc = "Desc";
  static constexpr const char* kGetButton = "GetButton";

  static constexpr engine::Vec3 kNamePosition{-140, 20, 0};
  static constexpr engine::Vec2 kNameSize{360, 38};
  static constexpr engine::Vec3 kDescPosition{-140, -20, 0};
  static constexpr engine::Vec2 kDescSize{360, 34};
  static constexpr engine::Vec3 kLimitValuePosition{132, 16, 0};
  static constexpr engine::Vec3 kLimitTextPosition{132, -18, 0};
  static constexpr engine::Vec2 kLimitSize{130, 30};
  static constexpr engine::Vec3 kGetPosition{262, 0, 0};
  static constexpr engine::Vec2 kGetSize{130, 64};

  static void Build(engine::Object& root);
};

// One gift's row. Arguments: [int32 index, PRESENT_TYPE, int32 num, string msg, bool isGet].
class RVPresentItem final : public RVIListItem {
 public:
  void Initialize(engine::ui::ScrollView* scrollView, RVCallback<RVArgs> callback, RVArgs args) override;

  bool isGet() const { return _isGet; }
  engine::ui::Label* nameLabel() const { return _nameLabel.get(); }
  engine::ui::Label* descLabel() const { return _descLabel.get(); }
  engine::ui::Label* limitValueLabel() const { return _limitValueLabel.get(); }
  engine::ui::Label* limitTextLabel() const { return _limitTextLabel.get(); }
  engine::ui::Button* getButton() const { return _getButton.get(); }

  engine::Weak<engine::ui::Sprite> _base;
  engine::Weak<engine::ui::Label> _nameLabel, _limitValueLabel, _limitTextLabel, _descLabel;
  engine::Weak<engine::ui::Button> _getButton;

 private:
  bool _isGet = false;
};

class RVPresentWindow final : public RVPresentWindowBase {
 public:
  static RVPresentWindow& Create(engine::Object& parent);
  static RVPresentWindow& Attach(engine::Object& root);

  // An entry a row shows and a receive pays: a known type and an amount above 0.
  static bool IsPayable(PRESENT_TYPE type, std::int32_t num) { return type != PRESENT_TYPE::None && num > 0; }

  void OnFirstFrame() override;
  void OnFrame() override {}
  engine::Vec3 from() const override { return {0.01f, 0.01f, 0.01f}; }

  void Open() override;
  // Fills the list from the box or the history and sets the buttons for that view.
  void Setup(bool isHistory);
  void OnClickSwitchButton();
  void OnClickBatchButton();
  void OnClickCloseButton();
  // A row's button: receives the entry of args[0].
  void Callback(const RVArgs& args);
  engine::Routine CSaveData();

  bool isHistory() const { return _isHistory; }
  RVListViewController* list() const { return _listViewController.get(); }
  RVPresentItem* row(int i) const;
  engine::ui::Button* batchButton() const { return _batchButton.get(); }
  engine::ui::Button* switchButton() const { return _switchButton.get(); }
  engine::ui::Label* titleLabel() const { return _titleLabel.get(); }

 private:
  void Receive(int index);
  void ShowList(bool shown);

  engine::Weak<engine::ui::Label> _titleLabel;
  engine::Weak<engine::ui::Button> _batchButton, _switchButton, _closeButton;
  engine::Weak<RVListViewController> _listViewController;
  bool _isHistory = false;
  bool _isSaving = false;
};
