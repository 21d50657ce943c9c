#include "engine/ui/picture.h"

#include <cmath>

namespace engine::ui {

void Picture::MakePixelPerfect() {
  if (texture)
    size = {std::round(texture->width() * uvRect.width), std::round(texture->height() * uvRect.height)};
}

void Picture::Draw(const DrawContext& ctx) {
  if (!texture) return;
  if (SDL_Texture* tex = texture->Bind(ctx.renderer)) DrawRect(ctx, tex, localRect(), uvRect, FinalColor(ctx));
}

}  // namespace engine::ui
