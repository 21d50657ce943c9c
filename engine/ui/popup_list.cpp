/*
 * Shows the items as a column of row objects and keeps the choice. g_open is the one shared record
 * of the open list: Open closes the previous holder before taking it, Close acts only for the
 * holder, and NotifyPress closes it when a press lands outside. Rows are made on first need and
 * kept for later openings.
 */
#include "engine/ui/popup_list.h"

#include <string>

#include "engine/core/statics.h"
#include "engine/ui/block.h"
#include "engine/ui/callbacks.h"
#include "engine/ui/label.h"

namespace engine::ui {
namespace {

Weak<PopupList> g_open;
StaticReset s_reset([] { g_open.reset(); });

// One row of an open list: a tap chooses its item.
class PopupRow final : public Component, public TouchReceiver {
 public:
  Weak<PopupList> list;
  int index = 0;
  void OnClick() override {
    PopupList* l = list.get();
    if (!l) return;
    // Closing comes first, so the change callbacks run with the list already shut and may open
    // another.
    l->Close();
    l->SetSelectedIndex(index);
  }
};

// value() returns a reference, so the empty answer must outlive the call.
const std::string kNone;

}  // namespace

PopupList* PopupList::openList() { return g_open.get(); }
bool PopupList::isOpen() const { return g_open.get() == this; }

const std::string& PopupList::value() const {
  // The range is checked on every read because items is public and may shrink after the choice.
  return selected_ >= 0 && selected_ < static_cast<int>(items.size()) ? items[selected_] : kNone;
}

void PopupList::SetSelectedIndex(int index) {
  if (index < 0 || index >= static_cast<int>(items.size())) index = -1;
  if (index == selected_) {
    // The same index may now hold different text, so the label is written again, without
    // callbacks.
    UpdateLabel();
    return;
  }
  selected_ = index;
  UpdateLabel();
  RunCallbacks(*this, onChange_);
}

// The list's own object counts as a part. A press on it is left to OnClick; closing here first
// would make that click open the list again.
bool PopupList::IsOwnPart(const Object* o) const {
  for (; o; o = o->parent())
    if (o == &object()) return true;
  return false;
}

Label* PopupList::shownLabel() {
  if (!label) {
    // Before the first opening this is null, so each walk up ends at null and the first label
    // found is taken.
    const Object* rows = rows_.get();
    for (Label* l : object().GetComponentsInChildren<Label>(true)) {
      const Object* o = &l->object();
      while (o && o != rows) o = o->parent();
      if (o) continue;  // a row's own label
      label = l;
      break;
    }
  }
  return label.get();
}

void PopupList::UpdateLabel() {
  if (Label* l = shownLabel()) {
    l->supportEncoding = false;
    l->SetText(value());
  }
}

void PopupList::Open() {
  if (isOpen()) return;
  if (PopupList* other = g_open.get()) other->Close();
  Label* shown = shownLabel();
  if (!rows_) rows_ = &object().AddChild("Items");
  Object& rows = *rows_;
  const Widget* own = object().GetComponent<Widget>();
  const TouchArea* area = object().GetComponent<TouchArea>();
  const int depth = (own ? own->depth : 0) + depthAbove;
  const float top = area ? area->localRect().y : 0.0f;  // the list's lower edge
  const auto& made = rows.children();
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    // Row i is child i of the Items object, so nothing else may be added there.
    Object* row = i < static_cast<int>(made.size()) ? made[i].get() : nullptr;
    if (!row) {
      row = &rows.AddChild("Item" + std::to_string(i));
      row->AddComponent<Block>();
      row->AddComponent<TouchArea>().fitWidget = true;
      row->AddComponent<PopupRow>();
      row->AddChild("Label").AddComponent<Label>();
    }
    row->SetActive(true);
    // With top -14 and rows 28 high, row 0 stands at -28 and row 1 at -56.
    row->transform().localPosition = {0, top - itemSize.y * (static_cast<float>(i) + 0.5f), 0};
    auto* block = row->GetComponent<Block>();
    block->size = itemSize;
    block->depth = depth;
    block->color = i == selected_ ? chosenColor : itemColor;
    auto* receiver = row->GetComponent<PopupRow>();
    receiver->list = this;
    receiver->index = i;
    auto* text = row->GetComponentInChildren<Label>(true);
    if (shown) text->font = shown->font;
    text->fontSize = fontSize;
    text->color = textColor;
    text->depth = depth + 1;
    text->supportEncoding = false;
    text->SetText(items[i]);
  }
  // Rows left from a longer item list are hidden for reuse.
  for (std::size_t i = items.size(); i < made.size(); ++i) made[i]->SetActive(false);
  rows.SetActive(true);
  g_open = this;
}

void PopupList::Close() {
  if (!isOpen()) return;
  g_open.reset();
  if (Object* rows = rows_.get()) rows->SetActive(false);
}

Object* PopupList::itemObject(int index) const {
  const Object* rows = rows_.get();
  // Items added since opening have no row yet, hence the second bound.
  if (!isOpen() || !rows || index < 0 || index >= static_cast<int>(items.size()) ||
      index >= static_cast<int>(rows->children().size()))
    return nullptr;
  return rows->children()[index].get();
}

void PopupList::NotifyPress(Object* hit) {
  PopupList* list = g_open.get();
  if (list && !list->IsOwnPart(hit)) list->Close();
}

void PopupList::OnFirstFrame() { UpdateLabel(); }
void PopupList::OnClick() { isOpen() ? Close() : Open(); }
void PopupList::OnDisable() { Close(); }
void PopupList::OnRemove() { Close(); }

}  // namespace engine::ui
