#pragma once
// The frame loop around a world: SDL events, steps of game logic, drawing and presenting. The game
// logic always steps kFixedStep, headless and in a window alike, so a battle plays the same in
// both; a window turns its measured frame times into whole steps and draws once a frame.
#include <SDL_events.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/gfx/renderer.h"

namespace engine::gfx {

class Runner {
 public:
  static constexpr float kFixedStep = 1.0f / 60.0f;
  // A frame that took longer than this many steps runs this many and drops the rest, so that a
  // long stall costs a jump in game time, never a spiral of catching up.
  static constexpr int kMaxStepsPerFrame = 4;

  // The window's clock: measured frame times in, whole steps of game logic out, the remainder
  // carried into the next frame.
  class StepClock {
   public:
    // Runs on `world` the steps a frame of `measuredSeconds` brings, only the last of them drawn;
    // the start-up clock takes the real time measured. Answers how many steps ran (0 when the
    // frame was shorter than what was left of a step: nothing changed, nothing to draw).
    int Advance(World& world, double measuredSeconds);
    // Time gathered towards the next step, in seconds.
    double carried() const { return carried_; }

   private:
    double carried_ = 0;
    double real_ = 0;  // measured, not yet handed to the start-up clock
  };

  // Makes the renderer; `error` says why when it answers false.
  bool Start(const RendererOptions& options, std::string* error);

  World& world() { return world_; }
  Renderer* renderer() { return renderer_.get(); }

  // Whatever wants SDL's events (input, text entry) listens here.
  void AddEventListener(std::function<void(const SDL_Event&)> listener);
  // Draws the frame's UI (by default every widget of the world); the runner clears before and
  // calls the overlay hooks after.
  void SetUiDraw(std::function<void()> draw) { uiDraw_ = std::move(draw); }

  // One headless frame: events, one fixed step, drawing. Answers false once the window was closed.
  bool Frame();
  // One frame of the window that took `measuredSeconds`: events, the steps it brings, drawing
  // and presenting when any ran. Answers false once the window was closed.
  bool WindowedFrame(double measuredSeconds);
  // Runs until the window is closed (or, with `until`, until it answers true after a frame that
  // ran a step). The first frame runs its step at once.
  void RunWindowed(const std::function<bool()>& until = nullptr);
  // Runs `frames` fixed steps.
  void RunHeadless(int frames);

 private:
  void PollEvents();
  StepClock clock_;
  World world_;
  std::unique_ptr<Renderer> renderer_;
  std::vector<std::function<void(const SDL_Event&)>> listeners_;
  std::function<void()> uiDraw_;
  bool quit_ = false;
};

// The end of the program: everything the game kept for the whole run (fonts, atlases, the
// managers' state) is given back, then the libraries under it close; an audio device that is
// open is left to the end of the process (see audio::Mixer::Abandon).
void QuitLibraries();

}  // namespace engine::gfx
