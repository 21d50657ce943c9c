/*
 * Fills the widget's local rectangle with the white texture tinted by FinalColor.
 */
#include "engine/ui/block.h"

#include "engine/gfx/renderer.h"

namespace engine::ui {

void Block::Draw(const DrawContext& ctx) { DrawRect(ctx, ctx.renderer.white(), localRect(), {0, 0, 1, 1}, FinalColor(ctx)); }

}  // namespace engine::ui
