#include "framework/sprite_animation.h"

#include <algorithm>

#include "data/game_data.h"
#include "data/network_manager.h"
#include "engine/core/world.h"
#include "framework/animation_manager.h"
#include "framework/game_manager.h"

engine::ui::Sprite* RVSpriteAnimation::sprite() {
  if (!mSprite) mSprite = object().GetComponent<engine::ui::Sprite>();
  return mSprite.get();
}

void RVSpriteAnimation::SetNamePrefix(const std::string& prefix) {
  if (prefix == mPrefix) return;
  mPrefix = prefix;
  RebuildSpriteList();
}

void RVSpriteAnimation::RebuildSpriteList() {
  engine::ui::Sprite* s = sprite();
  mSpriteNames.clear();
  if (!s || !s->atlas()) return;
  for (const auto& entry : s->atlas()->sprites())
    if (mPrefix.empty() || entry.name.starts_with(mPrefix)) mSpriteNames.push_back(entry.name);
  std::sort(mSpriteNames.begin(), mSpriteNames.end());
}

void RVSpriteAnimation::OnFirstFrame() { RebuildSpriteList(); }

float RVSpriteAnimation::rate() const {
  if (mSpriteNames.empty() || mFPS <= 0) return 0;
  return std::min(mTotal / (static_cast<float>(mSpriteNames.size()) / static_cast<float>(mFPS)), 1.0f);
}

void RVSpriteAnimation::Show() {
  engine::ui::Sprite* s = sprite();
  if (!s || frameIndex_ < 0 || frameIndex_ >= frames()) return;
  s->spriteName = mSpriteNames[static_cast<std::size_t>(frameIndex_)];
  if (mSnap) s->MakePixelPerfect();
  s->transform().localScale = {mBaseScale, mBaseScale, mBaseScale};
}

void RVSpriteAnimation::ResetToBeginning() {
  mActive = true;
  frameIndex_ = mInvert ? std::max(frames() - 1, 0) : 0;
  mDelta = 0;
  mTotal = 0;
  if (sprite() && !mSpriteNames.empty()) Show();
}

void RVSpriteAnimation::OnFrame() {
  if (!mActive || mSpriteNames.size() <= 1 || mFPS <= 0) return;
  float dt = engine::World::current().deltaTime();
  if (mIsNetworkTime) {
    RVNetworkManager* clock = RVNetworkManager::instance();
    dt = clock ? clock->deltaTime() : 0.0f;
  }
  dt = std::min(dt, 1.0f);
  mDelta += dt;
  mTotal += dt;
  const float step = 1.0f / static_cast<float>(mFPS);
  const int last = frames() - 1;
  while (mDelta > step) {
    mDelta -= step;
    bool wrapped = false;
    if (mInvert) {
      if (--frameIndex_ < 0) {
        frameIndex_ = last;
        wrapped = true;
      }
    } else if (++frameIndex_ > last) {
      frameIndex_ = 0;
      wrapped = true;
    }
    if (wrapped) {
      mActive = mLoop;
      if (mLoop) mTotal = 0;
    }
    // After the end of a run without loop nothing more is shown: its last frame stays on screen.
    if (!mActive) break;
    Show();
  }
}

void RVAnimationController::Play(DATA id, bool loop) {
  RVGameData* gameData = RVGameManager::instance().gameData();
  Play(gameData ? gameData->GetData<RVanimationDBDataCommand>(id) : nullptr, loop);
}

void RVAnimationController::Play(const RVanimationDBDataCommand* row, bool loop) {
  _data = row;
  if (!_data) return;
  engine::ui::Sprite* s = _sprite.get();
  RVSpriteAnimation* anim = _spriteAnimation.get();
  if (!s || !anim) return;
  RVAnimationManager* manager = RVAnimationManager::instance();
  s->SetAtlas(manager ? manager->GetAtlas(_data->atlasName()) : nullptr);
  anim->SetEnabled(true);
  anim->SetFramesPerSecond(_data->framerate());
  anim->SetNamePrefix(_data->prefixName());
  anim->SetLoop(loop);
  anim->ResetToBeginning();
  const float k = anim->baseScale();
  const engine::Vec3 foot = _data->foot();
  float x = k * s->width() * (foot.x - 0.5f);
  const float y = k * s->height() * (foot.y - 0.5f);
  if (s->flip != engine::ui::Sprite::Flip::Horizontally && s->flip != engine::ui::Sprite::Flip::Both) x = -x;
  transform().localPosition = {x, y, 0};
}

void RVAnimationController::SetFlip(bool flip) {
  if (engine::ui::Sprite* s = _sprite.get()) s->flip = flip ? engine::ui::Sprite::Flip::Horizontally : engine::ui::Sprite::Flip::Nothing;
}

void RVAnimationController::SetBaseScale(float scale) {
  if (RVSpriteAnimation* a = _spriteAnimation.get()) a->SetBaseScale(scale);
}

bool RVAnimationController::isPlaying() const {
  RVSpriteAnimation* a = _spriteAnimation.get();
  return a && a->isPlaying();
}

float RVAnimationController::rate() const {
  RVSpriteAnimation* a = _spriteAnimation.get();
  return a ? a->rate() : 0.0f;
}
