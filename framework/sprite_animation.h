#pragma once
// RVSpriteAnimation: a sprite cycles through the sprites of its atlas whose names share a prefix,
// sorted by name, at a frame rate; it can run backwards, keeps the share of a run played, rescales
// the sprite on every frame change and by default advances on the battle's game clock, so battle
// animations pause and speed up with the battle. The stepping is the frame clock's
// (engine/core/frame_clock.h), which the battle's rules read through rate.
//
// RVAnimationController: plays one animation row of the master data on a sprite: its atlas from
// the animation atlas cache, its frame rate and prefix, and the sprite placed so that the row's
// foot point sits at the controller's origin.
#include <memory>
#include <string>
#include <vector>

#include "data/data_id.h"
#include "engine/core/frame_clock.h"
#include "engine/core/handle.h"
#include "engine/ui/sprite.h"
#include "common/base.h"

class RVanimationDBDataCommand;

class RVSpriteAnimation : public engine::Component {
 public:
  int frames() const { return static_cast<int>(mSpriteNames.size()); }
  int framesPerSecond() const { return mClock.framesPerSecond; }
  void SetFramesPerSecond(int fps) { mClock.framesPerSecond = fps; }
  const std::string& namePrefix() const { return mPrefix; }
  // A different prefix rebuilds the name list.
  void SetNamePrefix(const std::string& prefix);
  bool loop() const { return mClock.loop; }
  void SetLoop(bool loop) { mClock.loop = loop; }
  bool isPlaying() const { return mClock.isPlaying(); }
  float baseScale() const { return mBaseScale; }
  void SetBaseScale(float scale) { mBaseScale = scale; }
  bool invert() const { return mClock.invert; }
  void SetInvert(bool invert) { mClock.invert = invert; }
  bool isNetworkTime() const { return mIsNetworkTime; }
  void SetNetworkTime(bool networkTime) { mIsNetworkTime = networkTime; }
  bool snap() const { return mSnap; }
  void SetSnap(bool snap) { mSnap = snap; }
  // The share of one run already played, 0 to 1 (0 when there is nothing to play).
  float rate() const { return mClock.progress(); }
  int frameIndex() const { return mClock.frameIndex(); }
  const std::vector<std::string>& spriteNames() const { return mSpriteNames; }
  engine::ui::Sprite* sprite();
  // The sprite table the names come from while the sprite has no atlas (its picture is not
  // loaded): the animation, and what waits on it, runs the same without the picture.
  void SetFrameTable(std::shared_ptr<const std::vector<engine::gfx::AtlasSprite>> table) { mFrameTable = std::move(table); }

  void RebuildSpriteList();
  void Play() { mClock.Play(); }
  void Pause() { mClock.Pause(); }
  void ResetToBeginning();

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void Show();

  // The frame shown, the frame rate, loop, the direction, the time gathered and the share of
  // the run played.
  engine::FrameClock mClock;
  std::string mPrefix;
  bool mSnap = true;
  engine::Weak<engine::ui::Sprite> mSprite;
  std::vector<std::string> mSpriteNames;
  std::shared_ptr<const std::vector<engine::gfx::AtlasSprite>> mFrameTable;
  float mBaseScale = 1;
  bool mIsNetworkTime = true;
};

class RVAnimationController : public engine::Component {
 public:
  void SetParts(engine::ui::Sprite* sprite, RVSpriteAnimation* animation) {
    _sprite = sprite;
    _spriteAnimation = animation;
  }
  engine::ui::Sprite* sprite() const { return _sprite.get(); }
  RVSpriteAnimation* spriteAnimation() const { return _spriteAnimation.get(); }

  // Plays the animation row `id`; an id without a row leaves the sprite as it was.
  void Play(DATA id, bool loop);
  // Plays a row at hand (null: nothing).
  void Play(const RVanimationDBDataCommand* row, bool loop);
  void SetFlip(bool flip);
  void SetBaseScale(float scale);
  void Stop() {}

  const RVanimationDBDataCommand* data() const { return _data; }
  bool isPlaying() const;
  float rate() const;

 private:
  engine::Weak<engine::ui::Sprite> _sprite;
  engine::Weak<RVSpriteAnimation> _spriteAnimation;
  const RVanimationDBDataCommand* _data = nullptr;
};
