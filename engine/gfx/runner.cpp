/*
 * Drives a world from SDL: a frame hands the waiting events to the listeners, steps the world and
 * presents the picture when there is a renderer. Drawing happens inside World::Step, through the
 * hook that Start installs, so Present has to come after the step. Headless frames run one fixed
 * step each, while windowed frames go through StepClock, which may run none. PollEvents sets
 * quit_, and the frame functions pass it to the loops as their answer.
 */
#include "engine/gfx/runner.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>

#include "engine/audio/mixer.h"
#include "engine/core/application.h"
#include "engine/core/statics.h"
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
    // Looked up at each draw, so a SetUiDraw made after Start takes effect, and an empty function
    // leaves just the overlays.
    if (uiDraw_) uiDraw_();
    world_.DrawOverlays();
  });
  return true;
}

void Runner::AddEventListener(std::function<void(const SDL_Event&)> listener) {
  listeners_.push_back(std::move(listener));
}

// With steps of 1/60 s, a frame of 0.04 s runs two and carries about 0.0067 s. A frame of 0.1 s
// runs four, and the 0.033 s left is still a whole step or more, so it is dropped.
int Runner::StepClock::Advance(World& world, double measuredSeconds) {
  if (measuredSeconds < 0) measuredSeconds = 0;
  carried_ += measuredSeconds;
  real_ += measuredSeconds;
  int steps = 0;
  while (carried_ >= kFixedStep && steps < kMaxStepsPerFrame) {
    carried_ -= kFixedStep;
    ++steps;
  }
  if (carried_ >= kFixedStep) carried_ = 0;  // a stall: its excess is dropped
  for (int i = 0; i < steps; ++i) {
    // The first step takes all the real time gathered, including that of earlier frames too short
    // for a step; the others get 0 so that none is counted twice.
    const float real = i == 0 ? static_cast<float>(real_) : 0.0f;
    world.Step(kFixedStep, real, /*draw=*/i == steps - 1);
  }
  if (steps > 0) real_ = 0;
  return steps;
}

void Runner::PollEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) quit_ = true;
    for (auto& l : listeners_) l(e);
  }
}

bool Runner::Frame() {
  PollEvents();
  world_.Step(kFixedStep);
  if (renderer_) renderer_->Present();
  return !quit_;
}

bool Runner::WindowedFrame(double measuredSeconds) {
  PollEvents();
  if (clock_.Advance(world_, measuredSeconds) > 0 && renderer_) renderer_->Present();
  return !quit_;
}

void Runner::RunWindowed(const std::function<bool()>& until) {
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  // As if a step's time had passed already: the first picture shows without waiting for one.
  Uint64 last = SDL_GetPerformanceCounter() - static_cast<Uint64>(std::ceil(freq * kFixedStep));
  for (;;) {
    const Uint64 now = SDL_GetPerformanceCounter();
    const double measured = static_cast<double>(now - last) / freq;
    // Taken at the start of the frame, so the delay below counts in the next measurement.
    last = now;
    const std::uint64_t before = world_.frameCount();
    if (!WindowedFrame(measured)) break;
    if (until && world_.frameCount() != before && until()) break;
    // Without vsync, keep to the target frame rate.
    const int fps = app::targetFrameRate() > 0 ? app::targetFrameRate() : 60;
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / freq;
    const double budget = 1.0 / fps;
    // The cast cuts to whole milliseconds: at 60 frames a second with 5 ms spent, 11.67 becomes
    // 11.
    if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
  }
}

void Runner::RunHeadless(int frames) {
  for (int i = 0; i < frames; ++i)
    if (!Frame()) break;
}

void QuitLibraries() {
  // Comes first because what the statics hold, cached textures among it, gives back SDL objects
  // while SDL is still up.
  ResetStatics();
  IMG_Quit();
  // SDL_Quit would close audio too, so when the device is abandoned the other running subsystems
  // are quit by mask instead.
  if (!audio::Mixer::instance().Abandon()) {
    SDL_Quit();
    return;
  }
  // The audio device goes with the process.
  SDL_QuitSubSystem(SDL_WasInit(SDL_INIT_EVERYTHING) & ~static_cast<Uint32>(SDL_INIT_AUDIO));
}

}  // namespace engine::gfx
