#pragma once
// Pooled list rows over a scroll view. A window refills its list in one fill pass: PreUpdate, one
// Add per row, PostUpdate. Rows made in earlier passes are reused in order, surplus rows are hidden,
// and the scroll view's content widget is sized to the rows in use. The pool only grows: it holds as
// many rows as the largest pass needed.
//
// RVMultiLineListViewController lays the rows out in a grid of `_lineNum` rows or columns a line.
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"
#include "common/base.h"
#include "common/callback.h"
#include "common/callbacker.h"
#include "framework/list_item.h"

// The parent of a list's rows, and their pool.
class RVListItemContainer : public RVBase {
 public:
  const std::vector<engine::Weak<RVIListItem>>& list() const { return _list; }
  void Append(RVIListItem* item) { _list.emplace_back(item); }

 private:
  std::vector<engine::Weak<RVIListItem>> _list;
};

class RVListViewController : public engine::Component {
 public:
  // Set in the scene: the row template, the scroll view (or none), the content widget, the row
  // container, the first row's reference position, a row's size and the gaps between rows.
  std::string ItemTemplate;
  engine::Weak<engine::ui::ScrollView> _scrollView;
  engine::Weak<engine::ui::Widget> _empty;
  engine::Weak<RVListItemContainer> _container;
  engine::Vec3 _itemBasePos;
  engine::Vec2 _itemSize;
  engine::Vec2 _itemSpacing;

  // Once, at the owning window's first frame: keeps the row callback and the content's minimum
  // size.
  void Initialize(RVCallback<RVArgs> callback);
  void PreUpdate();
  RVIListItem* Add(RVArgs args);
  void PostUpdate(bool isReset);
  // Scrolls a horizontal list so that a row is fully in view (an index outside the used rows only
  // pulls the scroll back into range).
  void Focus(int index);
  void OnOpen();
  void OnClosed();
  // The pooled row at that index (hidden rows too), or null.
  RVIListItem* GetItemFromIndex(int index) const;
  // Every row's tap arrives here.
  void Callback(const RVArgs& args);

  int itemCount() const { return _index; }
  engine::ui::ScrollView* scrollView() const { return _scrollView.get(); }
  RVListItemContainer* container() const { return _container.get(); }
  engine::Vec2 baseEmptySize() const { return _baseEmptySize; }
  bool isParentChange() const { return _isParentChange; }

  virtual engine::Vec3 ItemPositionVertical(int index) const;
  virtual engine::Vec3 ItemPositionHorizontal(int index) const;
  virtual int EmptyHeight(int itemNum) const;
  virtual int EmptyWidth(int itemNum) const;

 protected:
  int _index = 0;
  engine::Vec2 _baseEmptySize;
  RVCallback<RVArgs> _callback;
  bool _isParentChange = false;

 private:
  void Place(RVIListItem& item) const;
  bool isVertical() const;
};

class RVMultiLineListViewController : public RVListViewController {
 public:
  // Rows or columns a line; below 2 acts as 1.
  int _lineNum = 1;

  engine::Vec3 ItemPositionVertical(int index) const override;
  engine::Vec3 ItemPositionHorizontal(int index) const override;
  int EmptyHeight(int itemNum) const override;
  int EmptyWidth(int itemNum) const override;

 private:
  int lines() const { return _lineNum < 2 ? 1 : _lineNum; }
};
