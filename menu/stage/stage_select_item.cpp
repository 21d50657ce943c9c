/*
 * Builds and fills the rows of the world list and the stage list, which share one tablet. Tablet
 * and ButtonLabel lay out the parts for both templates; each row's Initialize then reads its
 * arguments, sets the texts, passes its number to ApplyLook for one of four looks and shows or
 * hides the clear mark by the record from RVHubRecord. The world row takes a world pointer, the
 * stage row [world number, stage number, stage pointer].
 */
#include "menu/stage/stage_select_item.h"

#include <any>

#include "data/game_data.h"
#include "data/main_info.h"
#include "engine/core/world.h"
#include "framework/button_interaction.h"
#include "framework/game_manager.h"
#include "framework/message_manager.h"
#include "menu/hub_common.h"
#include "menu/hub_look.h"
#include "menu/main_menu_args.h"
#include "menu/stage/stage_art.h"

namespace {

engine::TemplateRegistration s_world(RVStageRowLayout::kWorldTemplate, RVStageRowLayout::BuildWorld);
engine::TemplateRegistration s_stage(RVStageRowLayout::kStageTemplate, RVStageRowLayout::BuildStage);

namespace Args = RVMainMenuArgs;
// Turns channels of 0 to 255 into 0 to 1 with full opacity; Rgb(0, 54, 84) gives about 0, 0.21 and
// 0.33.
constexpr engine::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

// The tablet, its touch area and button, the drag relay and the clear mark, on a row's root; the
// row's component is bound to them.
template <class Item>
Item& Tablet(engine::Object& root) {
  RVHubLook::kStage.Sprite(root, RVStageArt::kStageButtonB, RVStageRowLayout::kSize, 0);
  root.AddComponent<engine::ui::TouchArea>().fitWidget = true;
  auto& button = root.AddComponent<engine::ui::Button>();
  // The locked sprite is the same for all four looks, so ApplyLook leaves it alone.
  button.disabledSprite = RVStageArt::kStageButtonLocked;
  root.AddComponent<engine::ui::ScrollDragRelay>();
  engine::Object& mark = root.AddChild(RVStageRowLayout::kClearMark);
  mark.transform().localPosition = RVStageRowLayout::kClearMarkPosition;
  RVHubLook::kStage.Sprite(mark, RVStageArt::kStageClearMark, RVStageRowLayout::kClearMarkSize, 3);
  mark.SetActive(false);
  auto& item = root.AddComponent<Item>();
  // The button is bound here, before BuildWorld and BuildStage ask the item for it to make their
  // labels.
  item._target = &button;
  item._clearMark = &mark;
  RVLayout::OnClick(&button, item, &Item::OnClickButton);
  return item;
}

// A label of the row whose tint follows the row's button.
template <class Tint>
engine::ui::Label& ButtonLabel(engine::Object& row, const char* name, engine::Vec3 at, engine::Vec2 size, int fontSize,
                               engine::ui::Button& button) {
  engine::ui::Label& text = RVHubLook::kMain.Text(row, name, at, size, fontSize, 2);
  text.object().AddComponent<Tint>()._target = &button;
  return text;
}

// The look by n % 4 on the row's tablet and the given labels' edges.
template <class... Labels>
void ApplyLook(engine::ui::Button* button, int n, Labels*... labels) {
  const std::optional<RVStageButtonLook> look = RVStageButtonLook::For(n);
  // A number without a look leaves the sprites and label edges as they are.
  if (!look) return;
  if (button) {
    if (auto* sprite = button->object().GetComponent<engine::ui::Sprite>()) sprite->spriteName = look->normal;
    button->normalSprite = look->normal;
    button->hoverSprite = look->normal;
    button->pressedSprite = look->pressed;
    button->UpdateColor();
  }
  auto edge = [&](engine::ui::Label* label) {
    if (!label) return;
    label->effectColor = look->effectColor;
    if (auto* keep = label->object().GetComponent<RVButtonLabel>()) keep->SetEffectColor(look->effectColor);
  };
  (edge(labels), ...);
}

}  // namespace

// The looks repeat every four numbers: 5 gives 5 % 4 = 1, the O look. In C++ the remainder keeps
// the sign of n, so -1 gives -1 and no look, while -4 gives 0 and the B look.
std::optional<RVStageButtonLook> RVStageButtonLook::For(int n) {
  switch (n % 4) {
    case 0: return RVStageButtonLook{RVStageArt::kStageButtonB, RVStageArt::kStageButtonBA, Rgb(0, 54, 84)};
    case 1: return RVStageButtonLook{RVStageArt::kStageButtonO, RVStageArt::kStageButtonOA, Rgb(108, 38, 0)};
    case 2: return RVStageButtonLook{RVStageArt::kStageButtonY, RVStageArt::kStageButtonYA, Rgb(104, 98, 0)};
    case 3: return RVStageButtonLook{RVStageArt::kStageButtonG, RVStageArt::kStageButtonGA, Rgb(32, 98, 0)};
    default: return std::nullopt;
  }
}

// Puts the given text in place of each "<N>" marker. The next search starts behind the inserted
// text, so a replacement is not searched itself: "A<N>B" with a line break goes on at index 2.
std::string RVStageNameText(MSG name, std::string_view with) {
  std::string text = RVMessageManager::instance().GetMessage(name);
  static constexpr std::string_view kMarker = "<N>";
  for (std::size_t at = text.find(kMarker); at != std::string::npos; at = text.find(kMarker, at + with.size()))
    text.replace(at, kMarker.size(), with);
  return text;
}

// ---- the world row ------------------------------------------------------------------------------

void RVStageRowLayout::BuildWorld(engine::Object& root) {
  auto& item = Tablet<RVWorldSelectItem>(root);
  item._label = &ButtonLabel<RVButtonLabel>(root, kLabel, kWorldLabelPosition, kWorldLabelSize, 28, *item.button());
}

void RVWorldSelectItem::Initialize(engine::ui::ScrollView* scrollView, RVCallback<RVArgs> callback, RVArgs args) {
  RVIListItem::Initialize(scrollView, std::move(callback), std::move(args));
  const RVworldDBDataSubset* world = Args::Pointer<RVworldDBDataSubset>(_args, 0);
  // Without a world or its head the row's label, look and mark stay untouched.
  if (!world || !world->head()) return;
  if (engine::ui::Label* l = _label.get()) RVMessageManager::instance().SetMessage(*l, world->head()->name());
  ApplyLook(_target.get(), world->head()->worldNo(), _label.get());
  // Every stage of the world cleared: the world carries the mark too.
  const RVMainInfo* info = RVHubRecord();
  // An empty world does not count as cleared. Once allClear is false the && skips IsStageClear,
  // which also keeps a null info from being used.
  bool allClear = info && !world->data().empty();
  for (const auto& row : world->data()) allClear = allClear && info->IsStageClear(row->stageData());
  if (engine::Object* mark = _clearMark.get()) mark->SetActive(allClear);
}

// ---- the stage row ------------------------------------------------------------------------------

void RVStageRowLayout::BuildStage(engine::Object& root) {
  auto& item = Tablet<RVStageSelectItem>(root);
  item._label = &ButtonLabel<RVButtonLabelFixEffectColor>(root, kLabel, kStageLabelPosition, kStageLabelSize, 26, *item.button());
  item._no = &ButtonLabel<RVButtonLabelFixEffectColor>(root, kNo, kNoPosition, kNoSize, 24, *item.button());
}

void RVStageSelectItem::Initialize(engine::ui::ScrollView* scrollView, RVCallback<RVArgs> callback, RVArgs args) {
  RVIListItem::Initialize(scrollView, std::move(callback), std::move(args));
  const int worldNo = Args::Enum<int>(_args, 0).value_or(0);
  const int stageNo = Args::Enum<int>(_args, 1).value_or(0);
  // The pointer is kept after this call, so the stage data has to stay valid for as long as the
  // row uses it.
  _stage = Args::Pointer<RVstageDBDataSubset>(_args, 2);
  RVMessageManager& messages = RVMessageManager::instance();
  // The markers are replaced by nothing, so the name carries no forced line break in the row.
  if (_stage && _stage->head())
    if (engine::ui::Label* l = _label.get()) messages.SetMessage(*l, RVStageNameText(_stage->head()->name(), ""));
  if (engine::ui::Label* n = _no.get()) messages.SetMessage(*n, std::to_string(worldNo) + "-" + std::to_string(stageNo + 1));
  // The tutorial scripts lift the rows by these names.
  object().SetName(RVStageRowLayout::kStageRowName + std::to_string(stageNo));
  // The look follows the number counted from 0, so the stage shown as 5 has stageNo 4 and gets the
  // first look again.
  ApplyLook(_target.get(), stageNo, _label.get(), _no.get());
  const RVMainInfo* info = RVHubRecord();
  if (engine::Object* mark = _clearMark.get())
    mark->SetActive(info && _stage && _stage->head() && info->IsStageClear(_stage->head()->id()));
}

// A disabled button has the locked sprite that Tablet gave it as its look.
void RVStageSelectItem::SetEnabled(bool value) {
  if (engine::ui::Button* b = _target.get()) b->SetIsEnabled(value);
}
