#pragma once
// RVSpriteAnimation: a sprite cycles through the sprites of its atlas whose names share a prefix,
// sorted by name, at a frame rate; it can run backwards, keeps the share of a run played, rescales
// the sprite on every frame change and by default advances on the battle's game clock, so battle
// animations pause and speed up with the battle.
//
// RVAnimationController: plays one animation row of the master data on a sprite: its atlas from
// the animation atlas cache, its frame rate and prefix, and the sprite placed so that the row's
// foot point sits at the controller's origin.
#include <string>
#include <vector>

#include "data/data_id.h"
#include "engine/core/handle.h"
#include "engine/ui/sprite.h"
#include "common/base.h"

class RVanimationDBDataCommand;

class RVSpriteAnimation : public engine::Component {
 public:
  int frames() const { return static_cast<int>(mSpriteNames.size()); }
  int framesPerSecond() const { return mFPS; }
  void SetFramesPerSecond(int fps) { mFPS = fps; }
  const std::string& namePrefix() const { return mPrefix; }
  // A different prefix rebuilds the name list.
  void SetNamePrefix(const std::string& prefix);
  bool loop() const { return mLoop; }
  void SetLoop(bool loop) { mLoop = loop; }
  bool isPlaying() const { return mActive; }
  float baseScale() const { return mBaseScale; }
  void SetBaseScale(float scale) { mBaseScale = scale; }
  bool invert() const { return mInvert; }
  void SetInvert(bool invert) { mInvert = invert; }
  bool isNetworkTime() const { return mIsNetworkTime; }
  void SetNetworkTime(bool networkTime) { mIsNetworkTime = networkTime; }
  bool snap() const { return mSnap; }
  void SetSnap(bool snap) { mSnap = snap; }
  // The share of one run already played, 0 to 1 (0 when there is nothing to play).
  float rate() const;
  int frameIndex() const { return frameIndex_; }
  const std::vector<std::string>& spriteNames() const { return mSpriteNames; }
  engine::ui::Sprite* sprite();

  void RebuildSpriteList();
  void Play() { mActive = true; }
  void Pause() { mActive = false; }
  void ResetToBeginning();

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void Show();

  int frameIndex_ = 0;
  int mFPS = 30;
  std::string mPrefix;
  bool mLoop = true;
  bool mSnap = true;
  engine::Weak<engine::ui::Sprite> mSprite;
  float mDelta = 0;
  bool mActive = true;
  std::vector<std::string> mSpriteNames;
  float mTotal = 0;
  float mBaseScale = 1;
  bool mInvert = false;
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
