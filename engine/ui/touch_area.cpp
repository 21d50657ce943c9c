/*
 * Gives a touch area's rectangle, from its widget or its own fields.
 */
#include "engine/ui/touch_area.h"

#include "engine/ui/widget.h"

namespace engine::ui {

Rect TouchArea::localRect() const {
  // Without a widget, fitWidget falls back to center and size.
  if (fitWidget)
    if (const Widget* w = object().GetComponent<Widget>()) return w->localRect();
  return {center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
}

}  // namespace engine::ui
