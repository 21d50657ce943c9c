#include "engine/gfx/runner.h"

#include <SDL.h>

#include "engine/core/application.h"
#include "engine/ui/events.h"
#include "engine/ui/scene_walk.h"

namespace engine::gfx {

bool Runner::Start(const RendererOptions& options, std::string* error) {
  renderer_ = Renderer::Create(options, error);
  if (!renderer_) return false;
  app::SetScreenSize(renderer_->width(), renderer_->height());
  app::SetHeadless(options.headless);
  // The UI draws the scene's widgets and hears the mouse (the first touch) and the keyboard.
  uiDraw_ = [this] { ui::DrawScene(*renderer_); };
  AddEventListener([this](const SDL_Event& e) { ui::HandleEvent(e, renderer_->windowToPixels()); });
  world_.SetDrawHook([this] {
    renderer_->Clear(Color::black());
    if (uiDraw_) uiDraw_();
    world_.DrawOverlays();
  });
  return true;
}

void Runner::AddEventListener(std::function<void(const SDL_Event&)> listener) {
  listeners_.push_back(std::move(listener));
}

bool Runner::Frame(float deltaSeconds, float realSeconds) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) quit_ = true;
    for (auto& l : listeners_) l(e);
  }
  world_.Step(deltaSeconds, realSeconds);
  if (renderer_) renderer_->Present();
  return !quit_;
}

void Runner::RunWindowed() {
  Uint64 last = SDL_GetPerformanceCounter();
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  for (;;) {
    const Uint64 now = SDL_GetPerformanceCounter();
    float dt = static_cast<float>((now - last) / freq);
    last = now;
    const float real = dt;
    if (dt > 0.1f) dt = 0.1f;
    if (!Frame(dt, real)) break;
    // Without vsync, keep to the target frame rate.
    const int fps = app::targetFrameRate() > 0 ? app::targetFrameRate() : 60;
    const double spent = (SDL_GetPerformanceCounter() - now) / freq;
    const double budget = 1.0 / fps;
    if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
  }
}

void Runner::RunHeadless(int frames) {
  for (int i = 0; i < frames; ++i)
    if (!Frame(kFixedStep)) break;
}

}  // namespace engine::gfx
