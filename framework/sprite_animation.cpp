/*
 * Plays rows of sprite animation data by stepping a frame clock over a sorted list of sprite
 * names. The controller sets the atlas, rate, prefix and loop, restarts the clock and then places
 * itself from the row's foot point. From then on the animation's OnFrame advances the clock and
 * changes the sprite when the clock reports a new frame.
 */
#include "framework/sprite_animation.h"

#include "data/game_data.h"
#include "data/network_manager.h"
#include "engine/core/world.h"
#include "framework/animation_manager.h"
#include "framework/game_manager.h"
#include "framework/resource_manager.h"

engine::ui::Sprite* RVSpriteAnimation::sprite() {
  // Looked up on first use and again if the weak handle has lost its sprite.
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
  const std::vector<engine::gfx::AtlasSprite>* table = s && s->atlas() ? &s->atlas()->sprites() : mFrameTable.get();
  mSpriteNames = table ? engine::gfx::FrameNames(*table, mPrefix) : std::vector<std::string>{};
  // The clock's frame count must match the name list, because Show uses the clock's index to read
  // it. With neither an atlas nor a table both are 0.
  mClock.frames = frames();
}

void RVSpriteAnimation::OnFirstFrame() { RebuildSpriteList(); }

void RVSpriteAnimation::Show() {
  engine::ui::Sprite* s = sprite();
  const int index = mClock.frameIndex();
  // Without an atlas only the drawing is skipped; the clock goes on counting.
  if (!s || !s->atlas() || index < 0 || index >= frames()) return;
  s->spriteName = mSpriteNames[static_cast<std::size_t>(index)];
  if (mSnap) s->MakePixelPerfect();
  // Written on each shown frame, so a new base scale takes effect at the next frame change or
  // reset.
  s->transform().localScale = {mBaseScale, mBaseScale, mBaseScale};
}

void RVSpriteAnimation::ResetToBeginning() {
  mClock.Reset();
  Show();
}

void RVSpriteAnimation::OnFrame() {
  float dt = engine::World::current().deltaTime();
  if (mIsNetworkTime) {
    RVNetworkManager* clock = RVNetworkManager::instance();
    // Without a network manager the step is 0 and the animation stands still.
    dt = clock ? clock->deltaTime() : 0.0f;
  }
  if (mClock.Advance(dt)) Show();
}

void RVAnimationController::Play(DATA id, bool loop) {
  RVGameData* gameData = RVGameManager::instance().gameData();
  Play(gameData ? gameData->GetData<RVanimationDBDataCommand>(id) : nullptr, loop);
}

void RVAnimationController::Play(const RVanimationDBDataCommand* row, bool loop) {
  // Replaced even by null, so data() then returns null while the sprite keeps its last look. The
  // row is not owned and must outlive its use here.
  _data = row;
  if (!_data) return;
  engine::ui::Sprite* s = _sprite.get();
  RVSpriteAnimation* anim = _spriteAnimation.get();
  if (!s || !anim) return;
  RVAnimationManager* manager = RVAnimationManager::instance();
  std::shared_ptr<engine::gfx::Atlas> atlas = manager ? manager->GetAtlas(_data->atlasName()) : nullptr;
  // The atlas and the frame table are set before the prefix, since a changed prefix rebuilds the
  // names from them at once.
  s->SetAtlas(atlas);
  // Without its picture the animation still counts the frames of the atlas's table, so what
  // waits on it (the moment an attack lands, the end of an action) goes on the same.
  anim->SetFrameTable(atlas ? nullptr : RVResourceManager::LoadAnimationTable(_data->atlasName()));
  anim->SetEnabled(true);
  anim->SetFramesPerSecond(_data->framerate());
  anim->SetNamePrefix(_data->prefixName());
  anim->SetLoop(loop);
  anim->ResetToBeginning();
  const float k = anim->baseScale();
  const engine::Vec3 foot = _data->foot();
  // Offset of the foot from the sprite's centre. With scale 2, width 100 and foot.x 0.7 it is 40,
  // which becomes -40 below unless the sprite is mirrored. Flip and base scale must therefore be
  // set before Play, as changing them later does not move the controller.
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
