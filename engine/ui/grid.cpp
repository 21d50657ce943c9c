/*
 * Places an object's children in fixed-size cells, counted by index.
 */
#include "engine/ui/grid.h"

namespace engine::ui {

void Grid::Reposition() {
  repositionNow = false;
  int i = 0;
  for (const auto& child : object().children()) {
    if (hideInactive && !child->activeSelf()) continue;
    const int line = maxPerLine > 0 ? i / maxPerLine : 0;
    const int along = maxPerLine > 0 ? i % maxPerLine : i;
    Vec3& p = child->transform().localPosition;
    if (arrangement == Arrangement::Horizontal) p = {along * cellWidth, -line * cellHeight, p.z};
    else p = {line * cellWidth, -along * cellHeight, p.z};
    ++i;
  }
}

}  // namespace engine::ui
