/*
 * Steps a frame clock and writes the name of the current frame into the sprite beside it. The name
 * list is a snapshot of the atlas, so a change of atlas needs RebuildSpriteList.
 */
#include "engine/ui/sprite_animation.h"

#include "engine/core/world.h"
#include "engine/ui/sprite.h"

namespace engine::ui {

Sprite* SpriteAnimation::sprite() { return object().GetComponent<Sprite>(); }

void SpriteAnimation::SetNamePrefix(std::string prefix) {
  // An empty list is built again even for the same prefix, since the sprite or its atlas may have
  // been absent before.
  if (prefix == prefix_ && !names_.empty()) return;
  prefix_ = std::move(prefix);
  RebuildSpriteList();
}

void SpriteAnimation::RebuildSpriteList() {
  Sprite* s = sprite();
  names_ = s && s->atlas() ? gfx::FrameNames(s->atlas()->sprites(), prefix_) : std::vector<std::string>{};
  Configure();
}

void SpriteAnimation::Configure() {
  clock_.frames = frames();
  clock_.framesPerSecond = framesPerSecond;
  clock_.loop = loop;
}

void SpriteAnimation::ResetToBeginning() {
  if (names_.empty()) RebuildSpriteList();
  Configure();
  clock_.Reset();
  Show();
}

void SpriteAnimation::Show() {
  Sprite* s = sprite();
  const int index = clock_.frameIndex();
  if (!s || index < 0 || index >= frames()) return;
  s->spriteName = names_[static_cast<std::size_t>(index)];
  if (snap) s->MakePixelPerfect();
}

void SpriteAnimation::OnFrame() {
  // Copies the public settings to the clock before it advances, so changes to them count from this
  // frame.
  Configure();
  if (clock_.Advance(world().deltaTime())) Show();
}

}  // namespace engine::ui
