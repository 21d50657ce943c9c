#pragma once
// A sprite: a picture from a texture atlas by sprite name, drawn simple (stretched to the
// widget), sliced (the sprite's borders keep their size, the middle stretches), or filled (a part
// of it shown: from the left, from the bottom, or clockwise from the top), optionally flipped.
// A sprite with a name that its atlas lacks, or a name and no atlas, draws nothing and is
// reported once (gfx::MissingResources); a sprite without a name draws nothing silently.
#include <memory>
#include <string>

#include "engine/gfx/atlas.h"
#include "engine/ui/widget.h"

namespace engine::ui {

class Sprite : public Widget {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillDirection { Horizontal, Vertical, Radial360 };
  enum class Flip { Nothing, Horizontally, Vertically, Both };

  Type type = Type::Simple;
  FillDirection fillDirection = FillDirection::Horizontal;
  float fillAmount = 1;  // 0..1
  bool invert = false;   // fill from the right, from the top, or anticlockwise
  bool fillCenter = true;  // a sliced sprite draws its middle
  Flip flip = Flip::Nothing;
  std::string spriteName;

  void SetAtlas(std::shared_ptr<gfx::Atlas> atlas) { atlas_ = std::move(atlas); }
  const std::shared_ptr<gfx::Atlas>& atlas() const { return atlas_; }
  // The atlas entry of spriteName, or null.
  const gfx::AtlasSprite* sprite() const;
  // Size = the sprite's own pixel size (one pixel a unit).
  void MakePixelPerfect() override;
  void Draw(const DrawContext& context) override;

 private:
  std::shared_ptr<gfx::Atlas> atlas_;
};

}  // namespace engine::ui
