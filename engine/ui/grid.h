#pragma once
// A grid places the active children of its object in cells, in sibling order: row by row
// (Horizontal) or column by column (Vertical), maxPerLine to a line (0: one line), the first
// cell's centre at the object's origin, rows going down and columns to the right.
#include "engine/core/object.h"

namespace engine::ui {

class Grid : public Component {
 public:
  enum class Arrangement { Horizontal, Vertical };
  Arrangement arrangement = Arrangement::Horizontal;
  float cellWidth = 200, cellHeight = 200;
  int maxPerLine = 0;
  bool hideInactive = true;  // inactive children take no cell
  // Placed again at the next frame.
  bool repositionNow = false;

  void Reposition();
  void OnFirstFrame() override { Reposition(); }
  void OnFrame() override {
    if (repositionNow) Reposition();
  }
};

}  // namespace engine::ui
