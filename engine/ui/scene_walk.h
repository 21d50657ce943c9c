#pragma once
// One walk over the live scene that finds every drawn widget and every touch area with its screen
// map, its panel and its place in the draw order. Drawing and touch dispatch both use it, so
// what is drawn on top is what a touch reaches first.
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace engine::gfx {
class Renderer;
}

namespace engine::ui {

class Panel;
class Widget;
class TouchArea;

struct SceneList {
  struct PanelEntry {
    const Panel* panel = nullptr;
    int depth = 0;
    float alpha = 1;
    std::optional<Rect> clip;  // screen pixels, top-left origin; nullopt: the whole screen
  };
  struct WidgetEntry {
    Widget* widget;
    Affine toScreen;
    float rootPixelsPerUnit;
    int panel;  // index into panels, -1 for none
  };
  struct AreaEntry {
    TouchArea* area;
    Affine toScreen;
    int panel;
    int depth;
  };
  std::vector<PanelEntry> panels;
  std::vector<WidgetEntry> widgets;  // in draw order
  std::vector<AreaEntry> areas;      // top-most first

  int PanelDepth(int index) const { return index < 0 ? 0 : panels[index].depth; }
  const std::optional<Rect>* Clip(int index) const { return index < 0 ? nullptr : &panels[index].clip; }
};

// Walks the current world.
void CollectScene(SceneList& out, bool widgets, bool areas);
// Draws every active widget of the current world in draw order.
void DrawScene(gfx::Renderer& renderer);

}  // namespace engine::ui
