#pragma once
// The frame loop around a world: SDL events, fixed steps headless or measured steps in a window,
// drawing and presenting.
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
  // Makes the renderer; `error` says why when it answers false.
  bool Start(const RendererOptions& options, std::string* error);

  World& world() { return world_; }
  Renderer* renderer() { return renderer_.get(); }

  // Whatever wants SDL's events (input, text entry) listens here.
  void AddEventListener(std::function<void(const SDL_Event&)> listener);
  // Draws the frame's UI (by default every widget of the world); the runner clears before and
  // calls the overlay hooks after.
  void SetUiDraw(std::function<void()> draw) { uiDraw_ = std::move(draw); }

  // One frame: events, then the world's step. Answers false once the window was closed.
  bool Frame(float deltaSeconds, float realSeconds = -1.0f);
  // Runs until the window is closed (frame time measured, at most 0.1 s a frame).
  void RunWindowed();
  // Runs `frames` fixed steps of 1/60 s.
  void RunHeadless(int frames);

  static constexpr float kFixedStep = 1.0f / 60.0f;

 private:
  World world_;
  std::unique_ptr<Renderer> renderer_;
  std::vector<std::function<void(const SDL_Event&)>> listeners_;
  std::function<void()> uiDraw_;
  bool quit_ = false;
};

}  // namespace engine::gfx
