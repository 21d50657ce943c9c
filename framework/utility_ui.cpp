// RVUtility: what it does to widgets and positions.
#include <vector>

#include "engine/ui/root.h"
#include "engine/ui/widget.h"
#include "framework/button_interaction.h"
#include "framework/utility.h"

namespace {

// Carries p through one object's local transform.
engine::Vec3 Through(const engine::Transform& t, engine::Vec3 p) {
  const engine::Vec2 xy = t.LocalMatrix().Apply({p.x, p.y});
  // The matrix covers only x and y, so z is scaled and shifted by hand: z 3 under scale 2 and
  // position 5 becomes 11, and Back returns (11 - 5) / 2 = 3.
  return {xy.x, xy.y, p.z * t.localScale.z + t.localPosition.z};
}

// The inverse of Through (a transform that flattens an axis to nothing leaves p as it is).
engine::Vec3 Back(const engine::Transform& t, engine::Vec3 p) {
  engine::Affine inv;
  if (!t.LocalMatrix().Invert(inv)) return p;
  const engine::Vec2 xy = inv.Apply({p.x, p.y});
  const float z = t.localScale.z != 0 ? (p.z - t.localPosition.z) / t.localScale.z : p.z;
  return {xy.x, xy.y, z};
}

bool IsUiRoot(const engine::Object& o) { return o.GetComponent<engine::ui::Root>() != nullptr; }

void ForEachWidget(engine::Object& o, const std::function<void(engine::ui::Widget&)>& fn) {
  o.Walk(true, [&](const engine::Object& x) {
    // An object may carry several widgets and each is passed to fn, while SetDepth sets only the
    // one that GetComponent returns.
    for (auto* w : x.GetComponents<engine::ui::Widget>()) fn(*w);
    return true;
  });
}

}  // namespace

void RVUtility::SetDepth(engine::Object& o, int depth) {
  if (auto* w = o.GetComponent<engine::ui::Widget>()) w->depth = depth;
  // Depth counts levels of objects, not of widgets: starting at 10, a child without a widget still
  // uses up 11 and its own children get 12.
  for (auto& child : o.children()) SetDepth(*child, depth + 1);
}

void RVUtility::SetEnabled(engine::Object& o, bool enabled) {
  ForEachWidget(o, [enabled](engine::ui::Widget& w) { w.SetEnabled(enabled); });
}

void RVUtility::SetColor(engine::Object& o, engine::Color color) {
  ForEachWidget(o, [color](engine::ui::Widget& w) { w.color = color; });
}

void RVUtility::SetButtonColor(engine::Object& o, engine::Color normal, engine::Color pressed, engine::Color disabled) {
  for (RVButtonInteraction* b : o.GetComponentsInChildren<RVButtonInteraction>(true)) {
    b->SetNormalColor(normal);
    b->SetPressedColor(pressed);
    b->SetDisabledColor(disabled);
  }
}

engine::Vec3 RVUtility::GetWorldPosition(const engine::Object& o) {
  return GetWorldPosition(o, [](const engine::Object&) { return false; });
}

engine::Vec3 RVUtility::GetWorldPosition(const engine::Object& o, const std::function<bool(const engine::Object&)>& skip) {
  engine::Vec3 p = o.transform().localPosition;
  // The walk starts at the parent, so the object's own scale and rotation play no part, and
  // neither skip test is applied to the object itself. With x 1 under a parent at 10 with scale 2,
  // itself under a grandparent at 100 with scale 1, x becomes 12 and then 112.
  for (const engine::Object* a = o.parent(); a; a = a->parent())
    if (!IsUiRoot(*a) && !skip(*a)) p = Through(a->transform(), p);
  return p;
}

engine::Vec3 RVUtility::GetLocalPosition(const engine::Object& o, engine::Vec3 p) {
  // Undo the outermost transform first, so that scaled or turned parents give the right point.
  std::vector<const engine::Object*> chain;
  // The chain begins with `o` itself because the result lies in the space of its children, and it
  // is gathered from the inside out, hence the reversed walk below. For a parent at 10 with scale
  // 2 under a grandparent at 100, x 112 goes to 12 and then to 1.
  for (const engine::Object* a = &o; a; a = a->parent())
    if (!IsUiRoot(*a)) chain.push_back(a);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) p = Back((*it)->transform(), p);
  return p;
}
