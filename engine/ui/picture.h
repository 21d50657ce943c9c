#pragma once
// A picture widget: one whole texture (or the part `uvRect` names) drawn into the widget.
#include <memory>
#include <string>

#include "engine/gfx/texture.h"
#include "engine/ui/widget.h"

namespace engine::ui {

class Picture : public Widget {
 public:
  std::shared_ptr<gfx::Texture> texture;
  // The part drawn, in 0..1 with the origin at the texture's top left.
  Rect uvRect{0, 0, 1, 1};

  // Loads the texture by resource path (a missing one is reported once and drawn as nothing).
  void SetTexture(const std::string& path) { texture = gfx::Texture::Load(path); }
  // Size = the shown part's pixel size.
  void MakePixelPerfect() override;
  void Draw(const DrawContext& context) override;
};

}  // namespace engine::ui
