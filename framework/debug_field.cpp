/*
 * Assembles developer controls from small layers: Plain and Text each add one widget, Box and
 * Captioned combine them, and the RVMakeDebug functions put the interactive component on top.
 * Layout walks constant tables that pair a control's name and caption with a member function, and
 * binds each control's changes to the field it is given. The battle panel takes another path: its
 * builder is registered as a template, and Load instantiates that template by name. The drawing
 * order rests on the depth handed down, with the panel's back at 8990, the boxes at 9000 and their
 * texts and check marks at 9001.
 */
#include "framework/debug_field.h"

#include "data/tutorial_id.h"
#include "engine/core/world.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/touch_area.h"
#include "framework/filter.h"
#include "framework/layout.h"
#include "framework/message_manager.h"

namespace {

using L = RVCommonDebugFieldLayout;

constexpr engine::Vec2 kButtonSize{110, 40};
constexpr float kToggleSide = 32;
constexpr float kCheckSide = 20;
constexpr int kCaptionFontSize = 16;
constexpr int kValueFontSize = 18;
// A caption's middle stands this far above the top of its control.
constexpr float kCaptionGap = 12;
constexpr engine::Color kBoxColor{0.15f, 0.15f, 0.2f, 0.85f};
constexpr engine::Color kCheckColor{0.45f, 0.85f, 0.45f, 1};

engine::ui::Sprite& Plain(engine::Object& o, engine::Vec2 size, int depth, engine::Color color) {
  auto& s = o.AddComponent<engine::ui::Sprite>();
  s.SetAtlas(RVFilter::PlainAtlas());
  s.spriteName = "Filter";
  s.size = size;
  s.depth = depth;
  s.color = color;
  return s;
}

// The text goes through the message manager, never straight to the label. An empty string is a
// normal input here: lists and input fields start their value labels that way. The position is
// relative to the parent.
engine::ui::Label& Text(engine::Object& parent, const char* name, const std::string& text, engine::Vec3 at, int size,
                        int depth) {
  engine::Object& o = parent.AddChild(name);
  o.transform().localPosition = at;
  auto& label = o.AddComponent<engine::ui::Label>();
  label.depth = depth;
  label.fontSize = size;
  RVMessageManager::instance().SetMessage(label, text);
  return label;
}

// A dark box that takes touches.
engine::Object& Box(engine::Object& parent, const char* name, engine::Vec3 at, engine::Vec2 size, int depth) {
  engine::Object& o = parent.AddChild(name);
  o.transform().localPosition = at;
  Plain(o, size, depth, kBoxColor);
  o.AddComponent<engine::ui::TouchArea>().fitWidget = true;
  return o;
}

// A box with its caption above it.
engine::Object& Captioned(engine::Object& parent, const char* name, const char* caption, engine::Vec3 at,
                          engine::Vec2 size, int depth) {
  engine::Object& o = Box(parent, name, at, size, depth);
  // The offset is measured from the middle of the box: a box 32 high puts its caption at 16 + 12 =
  // 28. With controls 70 apart in the left-hand column, that leaves the caption's middle 26 units
  // below the lower edge of the control above it.
  Text(o, "Caption", caption, {0, size.y * 0.5f + kCaptionGap, 0}, kCaptionFontSize, depth + 1);
  return o;
}

// Puts the "Off" entry in front, which moves every other item up by one index. CardOpenings, for
// example, has "N" at index 1 and "UR" at index 5, so code that reads a selected index must
// subtract one before using it as a position in the original names.
std::vector<std::string> WithOff(std::vector<std::string> items) {
  items.insert(items.begin(), L::kOff);
  return items;
}

// Builds the template's contents on a root that already exists. The field is added first because
// both buttons bind their clicks to it. The buttons are 110 wide and their middles 120 apart,
// which leaves a gap of 10.
void BuildMainGameDebugField(engine::Object& root) {
  auto& field = root.AddComponent<RVMainGameDebugField>();
  RVLayout::OnClick(&RVMakeDebugButton(root, "WinButton", "Win", {-400, -200, 0}, 9000), field,
                    &RVMainGameDebugField::OnClickWin);
  RVLayout::OnClick(&RVMakeDebugButton(root, "LoseButton", "Lose", {-280, -200, 0}, 9000), field,
                    &RVMainGameDebugField::OnClickLose);
}

// Ties the template's name to its builder during static initialisation, before Load can ask for
// it; both use the same kTemplate constant, so the names cannot drift apart.
engine::TemplateRegistration s_template(RVMainGameDebugField::kTemplate, BuildMainGameDebugField);

// The i-th place of the left-hand column.
engine::Vec3 ControlAt(int i) {
  using L = RVCommonDebugFieldLayout;
  // Places run downwards from 130 in steps of 70: place 0 is at 130, place 2 at -10 and place 5 at
  // -220. A box 32 high in place 5 ends at -236, just inside the panel's lower edge at -250, so
  // there is no room for a seventh place.
  return {L::kControlColumnX, L::kControlTopY - L::kControlStepY * static_cast<float>(i), 0};
}

}  // namespace

engine::ui::Button& RVMakeDebugButton(engine::Object& parent, const char* name, const char* caption, engine::Vec3 at,
                                      int depth) {
  engine::Object& o = Box(parent, name, at, kButtonSize, depth);
  auto& button = o.AddComponent<engine::ui::Button>();
  Text(o, "Label", caption, {0, 0, 0}, kValueFontSize, depth + 1);
  return button;
}

engine::ui::Toggle& RVMakeDebugToggle(engine::Object& parent, const char* name, const char* caption, engine::Vec3 at,
                                      int depth) {
  engine::Object& o = Captioned(parent, name, caption, at, {kToggleSide, kToggleSide}, depth);
  auto& toggle = o.AddComponent<engine::ui::Toggle>();
  // The check mark is a child one depth above the box, and the toggle keeps a pointer to its
  // sprite. At 20 units in a box of 32 it leaves a border of 6 on each side.
  toggle.checkmark = &Plain(o.AddChild("Check"), {kCheckSide, kCheckSide}, depth + 1, kCheckColor);
  toggle.optionCanBeNone = true;
  return toggle;
}

engine::ui::PopupList& RVMakeDebugList(engine::Object& parent, const char* name, const char* caption,
                                       std::vector<std::string> items, engine::Vec3 at, engine::Vec2 size,
                                       engine::Vec2 itemSize, int depth) {
  engine::Object& o = Captioned(parent, name, caption, at, size, depth);
  auto& list = o.AddComponent<engine::ui::PopupList>();
  list.items = std::move(items);
  list.itemSize = itemSize;
  list.fontSize = kCaptionFontSize;
  list.label = &Text(o, "Label", "", {0, 0, 0}, kValueFontSize, depth + 1);
  // Selecting comes last, once the items and the label are in place. Callers can attach their
  // change handlers only after this function returns, so the initial choice is made before they
  // listen.
  list.SetSelectedIndex(0);
  return list;
}

engine::ui::InputField& RVMakeDebugInput(engine::Object& parent, const char* name, const char* caption, engine::Vec3 at,
                                         engine::Vec2 size, int depth) {
  engine::Object& o = Captioned(parent, name, caption, at, size, depth);
  auto& input = o.AddComponent<engine::ui::InputField>();
  input.label = &Text(o, "Label", "", {0, 0, 0}, kValueFontSize, depth + 1);
  return input;
}

// Leaves everything as it was when the template cannot be instantiated. There is no loaded flag as
// in RVDebugManager::Load, so each successful call makes another field.
void RVMainGameDebugField::Load(engine::Object* parent) {
  engine::Object* o = engine::World::current().Instantiate(kTemplate, parent);
  if (!o) return;
  o->SetName("MainGameDebugField");
  if (parent) o->transform().localScale = engine::Vec3::one();
}

std::vector<engine::ui::Button*> RVMainGameDebugField::buttons() const {
  // Inactive buttons must be included: the debug manager's toggle switches these very buttons off
  // and has to find them again to switch them back on.
  return object().GetComponentsInChildren<engine::ui::Button>(/*includeInactive=*/true);
}

std::vector<std::string> RVCommonDebugFieldLayout::NetworkResults() {
  // These names are written out by hand, so a change to the results has to be repeated here in the
  // same order. Behind "Off", "None" is at index 1 and "LogInError" at index 8.
  return WithOff({"None", "Error", "RequestTimedOut", "NotFound", "SessionTokenError", "VersionDifference",
                  "ServerMaintenance", "LogInError"});
}

std::vector<std::string> RVCommonDebugFieldLayout::TutorialFlags() {
  std::vector<std::string> names;
  // Reading the enum's table lets new flags appear by themselves, but each one lengthens the open
  // list by 28 units. Twelve rows take 336, so counted from the box's lower edge at 114 they end
  // at -222; a thirteenth would reach the panel's edge at -250.
  for (const auto& e : RVEnumTable<TUTORIAL_ID>::entries()) names.emplace_back(e.name);
  return WithOff(std::move(names));
}

std::vector<std::string> RVCommonDebugFieldLayout::CardOpenings() { return WithOff({"N", "HN", "R", "SR", "UR"}); }

RVCommonDebugField& RVCommonDebugField::Build(engine::Object& root) {
  auto& field = root.AddComponent<RVCommonDebugField>();
  Layout(root, field);
  return field;
}

// The field is passed separately from the root because the handlers are virtual: a pointer to a
// virtual member still calls the override, so a field of a derived class receives the changes in
// its own methods.
void RVCommonDebugField::Layout(engine::Object& root, RVCommonDebugField& field) {
  root.transform().localPosition = L::kPosition;
  Plain(root, L::kSize, L::kBackDepth, {0, 0, 0, 0.75f});
  root.AddComponent<engine::ui::TouchArea>().fitWidget = true;

  struct Control {
    const char* name;
    const char* caption;
    void (RVCommonDebugField::*handler)();
  };
  static constexpr Control kToggles[] = {
      {L::kHitArea, "Hit areas", &RVCommonDebugField::OnToggleHitArea},
      {L::kSummon, "Summon", &RVCommonDebugField::OnToggleSummon},
      {L::kOpenStage, "Open stages", &RVCommonDebugField::OnToggleOpenStage},
  };
  // The bound is written as a number here and in the two loops below, so a row added to a table
  // also needs its loop changed.
  for (int i = 0; i < 3; ++i)
    RVMakeDebugToggle(root, kToggles[i].name, kToggles[i].caption, ControlAt(i), L::kDepth)
        .AddOnChange(RVLayout::Bind(field, kToggles[i].handler));

  // The items are held as a function pointer because a constexpr table cannot hold the vectors
  // themselves; the function is called when its list is built.
  struct List {
    const char* name;
    const char* caption;
    std::vector<std::string> (*items)();
    void (RVCommonDebugField::*handler)();
  };
  static constexpr List kLists[] = {
      {L::kNetworkResult, "Network result", &L::NetworkResults, &RVCommonDebugField::OnSelectNetworkResult},
      {L::kTutorialFlag, "Tutorial flag", &L::TutorialFlags, &RVCommonDebugField::OnSelectTutorialFlag},
      {L::kCardOpen, "Card opening", &L::CardOpenings, &RVCommonDebugField::OnSelectCardOpen},
  };
  // Each list also takes its column from kListColumnX, which has exactly three entries, so a
  // fourth list needs a fourth column.
  for (int i = 0; i < 3; ++i)
    RVMakeDebugList(root, kLists[i].name, kLists[i].caption, kLists[i].items(), {L::kListColumnX[i], L::kListRowY, 0},
                    L::kBoxSize, L::kListItemSize, L::kDepth)
        .AddOnChange(RVLayout::Bind(field, kLists[i].handler));

  static constexpr Control kAmounts[] = {
      {L::kDiamond, "Diamonds", &RVCommonDebugField::OnChangeDiamond},
      {L::kCrumb, "Crumbs", &RVCommonDebugField::OnChangeCrumb},
      {L::kPowder, "Powder", &RVCommonDebugField::OnChangePowder},
  };
  for (int i = 0; i < 3; ++i) {
    // The amounts continue the toggles' column: 3 + i gives places 3 to 5, at -80, -150 and -220.
    // More toggles would mean raising this offset.
    auto& input = RVMakeDebugInput(root, kAmounts[i].name, kAmounts[i].caption, ControlAt(3 + i), L::kBoxSize, L::kDepth);
    input.validation = engine::ui::InputField::Validation::Integer;
    // Nine digits keep the largest amount at 999,999,999, which fits a 32-bit int; ten digits
    // could overflow one.
    input.characterLimit = L::kAmountDigits;
    input.defaultText = "0";
    input.AddOnChange(RVLayout::Bind(field, kAmounts[i].handler));
  }
}
