#pragma once
// A popup list: a tap opens its items in a column just below it, above the rest of its panel; a
// tap on an item chooses it and closes the list, and the change callbacks run when the choice
// changed; a tap anywhere else, or on the list itself, closes it unchanged. One list is open at a
// time. The chosen item shows in the list's label, literally (never as markup).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/touch_area.h"

namespace engine::ui {

class Label;

class PopupList : public Component, public TouchReceiver {
 public:
  std::vector<std::string> items;
  // The label that shows the chosen item (the first label on this object or below it when unset).
  Weak<Label> label;
  // The rows: their size, text size and colours. They stand `depthAbove` over the list's own
  // widget, so that they cover what lies below them in the same panel.
  Vec2 itemSize{160, 28};
  int fontSize = 18;
  Color itemColor{0.12f, 0.12f, 0.16f, 1};
  Color chosenColor{0.3f, 0.36f, 0.6f, 1};
  Color textColor = Color::white();
  int depthAbove = 10;

  // The chosen item's index, -1 for none.
  int selectedIndex() const { return selected_; }
  // The chosen item ("" for none).
  const std::string& value() const;
  // Chooses an item (an index outside the items chooses none); the change callbacks run when the
  // choice changed.
  void SetSelectedIndex(int index);
  void AddOnChange(std::function<void()> callback) { onChange_.push_back(std::move(callback)); }

  bool isOpen() const;
  // Shows the rows (closing any other open list).
  void Open();
  void Close();
  // The open list, if any.
  static PopupList* openList();
  // The UI camera tells the lists what a touch went down on: a touch outside the open list and
  // its rows closes it.
  static void NotifyPress(Object* hit);
  // An item's row while the list is open, else null.
  Object* itemObject(int index) const;

  void OnFirstFrame() override;
  void OnClick() override;
  void OnDisable() override;
  void OnRemove() override;

 private:
  void UpdateLabel();
  Label* shownLabel();
  bool IsOwnPart(const Object* o) const;
  int selected_ = -1;
  std::vector<std::function<void()>> onChange_;
  Weak<Object> rows_;
};

}  // namespace engine::ui
