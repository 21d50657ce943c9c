#pragma once
// RVUtility's widget and position helpers (utility_ui.cpp), beside the byte readers, scrambler,
// save codec and generators of common/utility.h.
#include <functional>

#include "common/utility.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace RVUtility {

  // The widget of `o` gets `depth`, its children's depth + 1, their children's + 2, ...
  void SetDepth(engine::Object& o, int depth);
  // Enables or disables every widget on `o` and below it.
  void SetEnabled(engine::Object& o, bool enabled);
  // Sets the colour of every widget on `o` and below it.
  void SetColor(engine::Object& o, engine::Color color);
  // Stores the three colours on every button tint on `o` and below it (nothing is retinted now).
  void SetButtonColor(engine::Object& o, engine::Color normal, engine::Color pressed, engine::Color disabled);
  // The object's position in UI-root units: its local position carried through each ancestor's
  // local transform, skipping objects that carry a UI root.
  engine::Vec3 GetWorldPosition(const engine::Object& o);
  // The same, also skipping the ancestors `skip` answers true for.
  engine::Vec3 GetWorldPosition(const engine::Object& o, const std::function<bool(const engine::Object&)>& skip);
  // The same, also skipping every ancestor that carries the battle field's view (the component
  // type Field, which framework/ does not know), so the result leaves out the field's pan and zoom.
  template <class Field>
  engine::Vec3 GetGameFieldPosition(const engine::Object& o) {
    return GetWorldPosition(o, [](const engine::Object& a) { return a.GetComponent<Field>() != nullptr; });
  }
  // The inverse: a point in UI-root units as a local position in the space of `o`'s children
  // (through `o` and its ancestors, UI roots skipped).
  engine::Vec3 GetLocalPosition(const engine::Object& o, engine::Vec3 p);

}  // namespace RVUtility
