#pragma once
// A panel groups the widgets below it (down to the next panel): they are drawn together in the
// order of the panel's depth, take its alpha, and with clipping on are cut to its view rectangle.
#include "engine/core/object.h"

namespace engine::ui {

class Panel : public Component {
 public:
  int depth = 0;
  float alpha = 1;
  bool clipping = false;
  // The view rectangle in the panel's local units: its centre and size. The offset moves the view
  // (a scroll view moves the panel one way and the offset the other, so the view stays put).
  Vec2 clipCenter{0, 0};
  Vec2 clipSize{960, 720};
  Vec2 clipOffset{0, 0};

  // The view in local units (x, y its lower-left corner).
  Rect viewRect() const {
    return {clipCenter.x + clipOffset.x - clipSize.x * 0.5f, clipCenter.y + clipOffset.y - clipSize.y * 0.5f,
            clipSize.x, clipSize.y};
  }
  // Alpha with the panels above multiplied in.
  float finalAlpha() const;
  Panel* parentPanel() const;
};

}  // namespace engine::ui
