#include "engine/ui/sprite_animation.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/ui/sprite.h"

namespace engine::ui {

Sprite* SpriteAnimation::sprite() { return object().GetComponent<Sprite>(); }

void SpriteAnimation::SetNamePrefix(std::string prefix) {
  if (prefix == prefix_ && !names_.empty()) return;
  prefix_ = std::move(prefix);
  RebuildSpriteList();
}

void SpriteAnimation::RebuildSpriteList() {
  names_.clear();
  Sprite* s = sprite();
  if (!s || !s->atlas()) return;
  for (const auto& entry : s->atlas()->sprites())
    if (entry.name.starts_with(prefix_)) names_.push_back(entry.name);
  std::sort(names_.begin(), names_.end());
}

void SpriteAnimation::ResetToBeginning() {
  active_ = true;
  index_ = 0;
  delta_ = 0;
  if (names_.empty()) RebuildSpriteList();
  Show();
}

void SpriteAnimation::Show() {
  Sprite* s = sprite();
  if (!s || index_ < 0 || index_ >= frames()) return;
  s->spriteName = names_[index_];
  if (snap) s->MakePixelPerfect();
}

void SpriteAnimation::OnFrame() {
  if (!active_ || frames() < 2 || framesPerSecond <= 0) return;
  delta_ += std::min(world().deltaTime(), 1.0f);
  const float step = 1.0f / framesPerSecond;
  while (delta_ >= step - 1e-6f && active_) {
    delta_ -= step;
    if (++index_ >= frames()) {
      if (!loop) {
        index_ = frames() - 1;
        active_ = false;
        break;
      }
      index_ = 0;
    }
    Show();
  }
}

}  // namespace engine::ui
