#pragma once
// A sprite frame animation: the sprite on the same object shows, in turn, the sprites of its
// atlas whose names start with the prefix (sorted by name), framesPerSecond a second, on frame
// time, stepped by the frame clock (engine/core/frame_clock.h). Without loop it stops on the last
// frame.
#include <string>
#include <vector>

#include "engine/core/frame_clock.h"
#include "engine/core/object.h"

namespace engine::ui {

class Sprite;

class SpriteAnimation : public Component {
 public:
  int framesPerSecond = 30;
  bool loop = true;
  bool snap = true;  // make the sprite pixel-perfect on every frame

  const std::string& namePrefix() const { return prefix_; }
  // A different prefix rebuilds the frame list.
  void SetNamePrefix(std::string prefix);
  int frames() const { return static_cast<int>(names_.size()); }
  int frameIndex() const { return clock_.frameIndex(); }
  bool isPlaying() const { return clock_.isPlaying(); }
  const std::vector<std::string>& frameNames() const { return names_; }

  void Play() { clock_.Play(); }
  void Pause() { clock_.Pause(); }
  // Restarts from the first frame (and shows it).
  void ResetToBeginning();
  void RebuildSpriteList();

  void OnFirstFrame() override { RebuildSpriteList(); }
  void OnFrame() override;

 private:
  void Show();
  void Configure();
  Sprite* sprite();
  std::string prefix_;
  std::vector<std::string> names_;
  FrameClock clock_;
};

}  // namespace engine::ui
