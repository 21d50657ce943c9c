#pragma once
// The headless test bed: a fresh world and fresh game statics, a screen size, fixed 1/60 s frames,
// a fixed clock and a seeded generator; optionally the software renderer.
#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/gfx/renderer.h"
#include "engine/ui/touch_input.h"

namespace engine::testing {

class Headless {
 public:
  struct Options {
    int width = 960;
    int height = 720;
    bool renderer = false;  // draw frames with the software renderer
    std::uint32_t seed = 12345;
    // With the renderer: false draws only the frame a picture is taken of (SaveScreen), for
    // tests that look at one picture at the end of a long run.
    bool drawEveryFrame = true;
  };
  Headless();
  explicit Headless(const Options& options);
  ~Headless();

  World& world() { return *world_; }
  gfx::Renderer* renderer() { return renderer_.get(); }

  // Runs n frames of 1/60 s.
  void Step(int frames = 1);
  // Starts a routine of the world and runs frames until it ends (at most maxFrames); answers
  // whether it ended.
  bool RunRoutine(Routine routine, int maxFrames = 60);
  // Loads a registered scene and runs the frame that applies it.
  void LoadScene(const std::string& name);
  // Instantiates a registered template at the top of the scene; fails the test when unknown.
  Object& Instantiate(const std::string& path, Object* parent = nullptr);
  // A temporary folder (removed afterwards) that serves as the persistent data folder.
  const std::string& dataDir() const { return dataDir_; }

  // --- touches and keys ------------------------------------------------------------------
  // Positions in UI units (origin at the screen centre, y up) through the first UI root, or
  // the screen metrics when there is none. A touch takes effect in the next Step.
  Vec2 ScreenFromUi(Vec2 ui) const;
  void Touch(int finger, ui::TouchPhase phase, Vec2 uiPosition);
  void Press(Vec2 ui, int finger = 0) { Touch(finger, ui::TouchPhase::Began, ui); }
  void MoveTo(Vec2 ui, int finger = 0) { Touch(finger, ui::TouchPhase::Moved, ui); }
  void Release(Vec2 ui, int finger = 0) { Touch(finger, ui::TouchPhase::Ended, ui); }
  // Press, a frame, release, a frame.
  void Tap(Vec2 ui, int finger = 0);
  // Press at `from`, `frames` frames of even moves to `to`, release there, a frame.
  void Drag(Vec2 from, Vec2 to, int frames = 10, int finger = 0);
  // Text typed on the keyboard (an SDL text-input event) and a key press.
  void Type(const std::string& text);
  void Key(int keycode, int modifiers = 0);

  // --- pictures (with the renderer) ------------------------------------------------------
  // Runs one frame and writes what it drew as a PNG; false (and a test failure) when it cannot.
  bool SaveScreen(const std::string& path);

  static constexpr float kStep = 1.0f / 60.0f;

 private:
  std::unique_ptr<gfx::Renderer> renderer_;
  std::unique_ptr<World> world_;
  std::string dataDir_;
  bool drawEveryFrame_ = true;
};

}  // namespace engine::testing
