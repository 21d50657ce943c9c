/*
 * Flattens the object tree into panels, widgets and touch areas, then sorts them. Walker hands the
 * screen map, panel index and root scale down the tree, so a nested panel builds on its parent's
 * finished alpha and clip. Widgets are sorted back to front and areas front to back by the same
 * keys: panel depth, panel index, own depth. DrawScene collects afresh on each call, then
 * refreshes and draws in that order.
 */
#include "engine/ui/scene_walk.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/world.h"
#include "engine/gfx/renderer.h"
#include "engine/ui/panel.h"
#include "engine/ui/root.h"
#include "engine/ui/touch_area.h"
#include "engine/ui/widget.h"

namespace engine::ui {
namespace {

std::optional<Rect> Intersect(const std::optional<Rect>& a, Rect b) {
  if (!a) return b;
  const float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
  const float x1 = std::min(a->x + a->width, b.x + b.width), y1 = std::min(a->y + a->height, b.y + b.height);
  return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// All four corners are mapped because the map flips y and may rotate. The result is the enclosing
// upright box, so a rotated panel clips to more than its view.
Rect ScreenBounds(const Affine& m, Rect r) {
  const Vec2 p[4] = {m.Apply({r.x, r.y}), m.Apply({r.x, r.y + r.height}), m.Apply({r.x + r.width, r.y}),
                     m.Apply({r.x + r.width, r.y + r.height})};
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (const Vec2& q : p) {
    x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

struct Walker {
  SceneList& out;
  bool widgets, areas;

  void Visit(const Object& o, const Affine& parent, int panel, float rootPpu) {
    Affine m;
    if (const Root* root = o.GetComponent<Root>()) {
      // A root starts the map afresh; its own transform and those above it are dropped.
      m = root->ScreenMatrix();
      rootPpu = root->pixelsPerUnit();
    } else {
      m = parent * o.transform().LocalMatrix();
    }
    // Panels get a pass of their own, so a widget listed before the panel on the same object still
    // belongs to it. A disabled panel adds no entry, and its widgets go to the panel above.
    for (const auto& c : o.components()) {
      if (!c->enabled()) continue;
      if (auto* p = dynamic_cast<Panel*>(c.get())) {
        SceneList::PanelEntry e;
        e.panel = p;
        e.depth = p->depth;
        e.alpha = p->alpha * (panel >= 0 ? out.panels[panel].alpha : 1.0f);
        e.clip = panel >= 0 ? out.panels[panel].clip : std::nullopt;
        if (p->clipping) e.clip = Intersect(e.clip, ScreenBounds(m, p->viewRect()));
        out.panels.push_back(e);
        // An index stays valid when the vector grows; a pointer to the entry would not.
        panel = static_cast<int>(out.panels.size()) - 1;
      }
    }
    for (const auto& c : o.components()) {
      if (!c->enabled()) continue;
      if (auto* w = dynamic_cast<Widget*>(c.get())) {
        if (widgets) out.widgets.push_back({w, m, rootPpu, panel});
      } else if (auto* a = dynamic_cast<TouchArea*>(c.get()); a && areas) {
        out.areas.push_back({a, m, panel, 0});
      }
    }
    for (const auto& child : o.children())
      if (child->activeSelf()) Visit(*child, m, panel, rootPpu);
  }
};

// An area is as high as the widget on its object, else the highest widget below it.
int AreaDepth(const TouchArea& area) {
  if (area.depthOverride) return *area.depthOverride;
  if (const Widget* w = area.object().GetComponent<Widget>()) return w->depth;
  int best = 0;
  // Without this flag the starting 0 would beat negative depths; widgets at -5 and -3 must give
  // -3.
  bool found = false;
  area.object().Walk(false, [&](const Object& o) {
    for (const Widget* w : o.GetComponents<Widget>())
      if (w->enabled() && (!found || w->depth > best)) best = w->depth, found = true;
    return true;
  });
  return best;
}

}  // namespace

void CollectScene(SceneList& out, bool widgets, bool areas) {
  out.panels.clear();
  out.widgets.clear();
  out.areas.clear();
  if (!World::exists()) return;
  Walker walker{out, widgets, areas};
  const Affine base = Root::ScreenMatrixFor(nullptr);
  const float ppu = Root::DefaultPixelsPerUnit();
  for (Object* root : World::current().roots())
    if (root->activeSelf()) walker.Visit(*root, base, -1, ppu);
  if (widgets) {
    std::stable_sort(out.widgets.begin(), out.widgets.end(), [&](const auto& l, const auto& r) {
      const int pl = out.PanelDepth(l.panel), pr = out.PanelDepth(r.panel);
      if (pl != pr) return pl < pr;
      // Panels of equal depth are kept apart by index, so their widgets do not interleave. The
      // stable sort leaves remaining ties in scene order.
      if (l.panel != r.panel) return l.panel < r.panel;
      return l.widget->depth < r.widget->depth;
    });
  }
  if (areas) {
    // Depths must be filled in before the sort below reads them.
    for (auto& a : out.areas) a.depth = AreaDepth(*a.area);
    // Top-most first: the reverse of the draw order, later in the scene winning a tie.
    std::vector<SceneList::AreaEntry> sorted(out.areas.rbegin(), out.areas.rend());
    std::stable_sort(sorted.begin(), sorted.end(), [&](const auto& l, const auto& r) {
      const int pl = out.PanelDepth(l.panel), pr = out.PanelDepth(r.panel);
      if (pl != pr) return pl > pr;
      if (l.panel != r.panel) return l.panel > r.panel;
      return l.depth > r.depth;
    });
    out.areas = std::move(sorted);
  }
}

void DrawScene(gfx::Renderer& renderer) {
  static SceneList list;  // reused between frames: no allocation once warm
  CollectScene(list, true, false);
  // -2 matches no index, not even -1 for no panel, so the first widget drawn sets the clip
  // whatever the renderer held before.
  int clipPanel = -2;
  std::optional<Rect> clip;
  for (const auto& e : list.widgets) {
    Widget& w = *e.widget;
    const float panelAlpha = e.panel >= 0 ? list.panels[e.panel].alpha : 1.0f;
    if (panelAlpha * w.color.a <= 0.0f) continue;
    const std::optional<Rect>* c = list.Clip(e.panel);
    if (c && *c && ((*c)->width <= 0 || (*c)->height <= 0)) continue;
    if (e.panel != clipPanel) {
      const std::optional<Rect> want = c ? *c : std::nullopt;
      // Neighbouring panels with equal clips cost no renderer call.
      if (want != clip || clipPanel == -2) renderer.SetClip(want);
      clip = want;
      clipPanel = e.panel;
    }
    // Widgets skipped above are not refreshed in this pass.
    w.Refresh();
    DrawContext ctx{renderer, e.toScreen, panelAlpha, e.rootPixelsPerUnit};
    w.Draw(ctx);
  }
  renderer.SetClip(std::nullopt);
}

}  // namespace engine::ui
