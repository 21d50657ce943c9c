/*
 * Refills a list from a pool of rows, with _index as the cursor of the pass: PreUpdate sets it to
 * 0, Add fills the row there and moves it on, and PostUpdate hides what lies beyond it. Between
 * passes it is the count of rows in use, which Focus checks against. Placement and content size
 * are virtual, so the multi-line subclass changes only the geometry.
 */
#include "framework/list_view.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/ui/panel.h"

void RVListViewController::Initialize(RVCallback<RVArgs> callback) {
  _callback = std::move(callback);
  // The size measured here is the floor in EmptyHeight and EmptyWidth, so this has to run before
  // PostUpdate first resizes the widget.
  if (engine::ui::Widget* empty = _empty.get()) _baseEmptySize = {empty->width(), empty->height()};
}

bool RVListViewController::isVertical() const {
  engine::ui::ScrollView* sv = _scrollView.get();
  return sv && sv->movement == engine::ui::ScrollView::Movement::Vertical;
}

void RVListViewController::PreUpdate() {
  _index = 0;
  RVListItemContainer* container = _container.get();
  if (!container) return;
  engine::Object& c = container->object();
  engine::Object* parent = _scrollView ? &_scrollView->object() : &object();
  // Kept for the whole pass, because Add moves reused rows only when the container changed parent.
  _isParentChange = c.parent() != parent;
  if (_isParentChange) c.SetParent(parent);
  c.transform().localPosition = {0, 0, 0};
  c.transform().localScale = engine::Vec3::one();
}

void RVListViewController::Place(RVIListItem& item) const {
  item.object().transform().localPosition = isVertical() ? ItemPositionVertical(_index) : ItemPositionHorizontal(_index);
}

RVIListItem* RVListViewController::Add(RVArgs args) {
  RVListItemContainer* container = _container.get();
  if (!container) return nullptr;
  RVIListItem* item = GetItemFromIndex(_index);
  if (item) {
    if (_isParentChange && _scrollView) Place(*item);
  } else {
    engine::Object* row = world().Instantiate(ItemTemplate, &container->object());
    if (!row) return nullptr;
    item = row->GetComponent<RVIListItem>();
    if (!item) {
      world().Destroy(*row);
      return nullptr;
    }
    row->transform().localScale = engine::Vec3::one();
    if (_scrollView) Place(*item);
    container->Append(item);
  }
  // Weak, so a tap on a row that outlives the list does nothing.
  engine::Weak<RVListViewController> self(this);
  item->Initialize(_scrollView.get(),
                   [self](const RVArgs& a) {
                     if (RVListViewController* list = self.get()) list->Callback(a);
                   },
                   std::move(args));
  // Place reads _index, so it moves on only now; a failed Add leaves it unchanged.
  ++_index;
  item->SetIsEnabled(true);
  item->object().SetActive(true);
  return item;
}

void RVListViewController::PostUpdate(bool isReset) {
  if (RVListItemContainer* container = _container.get()) {
    const auto& list = container->list();
    // With 5 pooled rows and 3 added, rows 3 and 4 are switched off but stay in the pool.
    for (std::size_t i = static_cast<std::size_t>(_index); i < list.size(); ++i)
      if (RVIListItem* item = list[i].get()) {
        item->SetIsEnabled(false);
        item->object().SetActive(false);
      }
  }
  engine::ui::ScrollView* sv = _scrollView.get();
  if (!sv) return;
  if (engine::ui::Widget* empty = _empty.get()) {
    if (isVertical()) empty->size.y = static_cast<float>(EmptyHeight(_index));
    else empty->size.x = static_cast<float>(EmptyWidth(_index));
  }
  if (isReset) {
    sv->MoveRelative(engine::Vec3{} - sv->object().transform().localPosition);
    sv->ResetPosition();
    sv->UpdateScrollbars();
  }
}

void RVListViewController::Focus(int index) {
  engine::ui::ScrollView* sv = _scrollView.get();
  if (!sv || sv->movement == engine::ui::ScrollView::Movement::Vertical) return;
  const float sx = sv->object().transform().localPosition.x;
  const engine::ui::Panel* panel = sv->panel();
  const float vw = panel ? panel->clipSize.x : 0;
  const engine::ui::Widget* empty = _empty.get();
  const float cw = empty ? empty->width() : 0;
  auto move = [sv](float dx) { sv->MoveRelative({dx, 0, 0}); };
  // The offset sx belongs between vw - cw and 0: for a view of 400 over content of 1000, -700 is
  // moved by 100 to -600.
  if (index < 0 || index >= _index) {
    if (vw >= cw || sx > 0) move(-sx);
    else if (sx < vw - cw) move((vw - cw) - sx);
    return;
  }
  if (vw >= cw) {
    move(-sx);
    return;
  }
  RVIListItem* item = GetItemFromIndex(index);
  if (!item) return;
  // p is the row's place in the view and m the margin it needs at either side. With vw 400, sx
  // -100, a row at 250, size 100 and gap 10, p is 350 and m is 60, so the list moves by 340 - 350
  // = -10.
  const float p = sx + vw / 2 + item->object().transform().localPosition.x;
  const float m = _itemSize.x / 2 + _itemSpacing.x;
  if (p < m) move(m - p);
  else if (p >= vw - m) move((vw - m) - p);
}

void RVListViewController::OnOpen() {
  if (RVListItemContainer* c = _container.get()) c->object().SetActive(true);
}

void RVListViewController::OnClosed() {
  if (RVListItemContainer* c = _container.get()) c->object().SetActive(false);
}

// Bounded by the pool and not by _index, so Add can find rows an earlier pass hid.
RVIListItem* RVListViewController::GetItemFromIndex(int index) const {
  RVListItemContainer* container = _container.get();
  if (!container || index < 0 || index >= static_cast<int>(container->list().size())) return nullptr;
  return container->list()[static_cast<std::size_t>(index)].get();
}

void RVListViewController::Callback(const RVArgs& args) {
  if (_callback) {
    auto callback = _callback;
    callback(args);
  }
}

// A gap comes before the first row: with base 0, height 100 and gap 10, rows 0 and 1 sit at y -10
// and -120.
engine::Vec3 RVListViewController::ItemPositionVertical(int i) const {
  const float fi = static_cast<float>(i);
  return {_itemBasePos.x, _itemBasePos.y - (_itemSize.y + _itemSpacing.y) * fi - _itemSpacing.y, _itemBasePos.z};
}

engine::Vec3 RVListViewController::ItemPositionHorizontal(int i) const {
  const float fi = static_cast<float>(i);
  return {_itemBasePos.x + (_itemSize.x + _itemSpacing.x) * fi + _itemSpacing.x, _itemBasePos.y, _itemBasePos.z};
}

// n rows have n + 1 gaps: 3 rows of 100 with gap 10 need 330, but a base of 500 wins.
int RVListViewController::EmptyHeight(int n) const {
  const float fn = static_cast<float>(n);
  return static_cast<int>(std::max(_baseEmptySize.y, _itemSize.y * fn + _itemSpacing.y * (fn + 1)));
}

int RVListViewController::EmptyWidth(int n) const {
  const float fn = static_cast<float>(n);
  return static_cast<int>(std::max(_baseEmptySize.x, _itemSize.x * fn + _itemSpacing.x * (fn + 1)));
}

engine::Vec3 RVMultiLineListViewController::ItemPositionVertical(int i) const {
  const int L = lines();
  return {_itemBasePos.x + (_itemSize.x + _itemSpacing.x) * static_cast<float>(i % L) + _itemSpacing.x,
          _itemBasePos.y - (_itemSize.y + _itemSpacing.y) * static_cast<float>(i / L) - _itemSpacing.y, _itemBasePos.z};
}

// Fills down, then across: with 3 a line, index 7 is in column 2, second from the top.
engine::Vec3 RVMultiLineListViewController::ItemPositionHorizontal(int i) const {
  const int L = lines();
  return {_itemBasePos.x + (_itemSize.x + _itemSpacing.x) * static_cast<float>(i / L) + _itemSpacing.x,
          _itemBasePos.y - (_itemSize.y + _itemSpacing.y) * static_cast<float>(i % L) - _itemSpacing.y, _itemBasePos.z};
}

// Rounds up to whole lines: 7 rows at 3 a line give (7 + 2) / 3 = 3 lines, and 0 rows give 0.
int RVMultiLineListViewController::EmptyHeight(int n) const {
  const int L = lines();
  const float k = static_cast<float>((n + L - 1) / L);
  return static_cast<int>(std::max(_baseEmptySize.y, _itemSize.y * k + _itemSpacing.y * (k + 1)));
}

int RVMultiLineListViewController::EmptyWidth(int n) const {
  const int L = lines();
  const float k = static_cast<float>((n + L - 1) / L);
  return static_cast<int>(std::max(_baseEmptySize.x, _itemSize.x * k + _itemSpacing.x * (k + 1)));
}
