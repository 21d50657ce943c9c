#pragma once
// The clock of a frame animation: which of `frames` frames is showing at `framesPerSecond`,
// forwards or backwards, looping or ending on the last frame of its run, and how much of the run
// has played. It is plain state stepped by a time delta, so a sprite shows its frame and a rule
// that waits on an animation (the moment an attack lands) reads its progress from the same clock,
// whether or not a picture is loaded; the frame count comes from the atlas's sprite table.
//
// Stepping, in single precision: the delta (at most 1 s of it) is gathered, and each time a whole
// frame's time (1 / framesPerSecond) has gathered it is taken off and the next frame comes. The
// moment a frame's time is complete belongs to the next frame, to within a microsecond, as for
// engine::WaitSeconds: 1/60 s is not exact in a float, and comparing the sums strictly would make
// frames of one animation last 3, 1, 2, 2 ... steps where every one should last 2. So 30 frames a
// second at 1/60 s change frame on the 2nd, 4th, 6th ... step, and a run of 10 frames at 30 a
// second ends after 20 steps (1/3 s), the step where its progress reaches 1. The end of a run
// wraps to the first frame (the last one inverted) when looping; without loop the clock stops and
// the run's last frame stays.
//
// A clock of fewer than two frames, or of no frame rate, stands still (its progress stays 0). A
// step changes frame at most kMaxChanges times, so an absurd frame rate from the data cannot hang
// the game.
namespace engine {

class FrameClock {
 public:
  static constexpr int kMaxChanges = 1000;

  int frames = 0;  // frames of one run
  int framesPerSecond = 30;
  bool loop = true;
  bool invert = false;  // run from the last frame to the first

  // Starts the run again: playing, on its first frame, nothing gathered.
  void Reset();
  // Neither moves the frame.
  void Play() { playing_ = true; }
  void Pause() { playing_ = false; }
  // Steps `seconds` of the clock; answers whether the frame shown changed.
  bool Advance(float seconds);

  // The frame shown, 0 to frames - 1.
  int frameIndex() const { return index_; }
  bool isPlaying() const { return playing_; }
  // The share of the current run played, 0 to 1; 0 when there is nothing to play.
  float progress() const;

 private:
  int index_ = 0;
  float gathered_ = 0;  // towards the next frame change
  float total_ = 0;     // since the start of the run
  bool playing_ = true;
};

}  // namespace engine
