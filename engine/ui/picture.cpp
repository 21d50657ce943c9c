/*
 * Draws the uvRect part of the texture over the widget's local rectangle; with no texture, both
 * methods do nothing.
 */
#include "engine/ui/picture.h"

#include <cmath>

namespace engine::ui {

void Picture::MakePixelPerfect() {
  if (texture)
    size = {std::round(texture->width() * uvRect.width), std::round(texture->height() * uvRect.height)};
}

void Picture::Draw(const DrawContext& ctx) {
  if (!texture) return;
  const Rect r = localRect();
  DrawRects(ctx, *texture, &r, &uvRect, 1, FinalColor(ctx));
}

}  // namespace engine::ui
