/*
 * Builds one engine world per test, drives it frame by frame and turns scripted taps, drags and
 * typing into engine input. Much of the setup (screen size, clock, random state, data path) is
 * process-wide, so the constructor sets it before it creates the world, and one instance should
 * live at a time. Touches are injected in screen coordinates and need a following Step to take
 * effect, while typed text and keys go straight to the UI's event handler.
 */
#include "support/headless.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/statics.h"
#include "engine/ui/events.h"
#include "engine/ui/root.h"
#include "engine/ui/scene_walk.h"

namespace engine::testing {

Headless::Headless() : Headless(Options{}) {}

Headless::Headless(const Options& options) {
  ResetStatics();
  ResetLogOnce();
  app::SetScreenSize(options.width, options.height);
  app::SetHeadless(true);
  app::SetResourcePath(RV_RESOURCE_DIR);
  SetLocalTicksForTesting(638000000000000000LL);  // a fixed day in 2022
  random::InitState(options.seed);
  // Process id plus object address keep test processes that run side by side out of each other's
  // folders.
  auto dir = std::filesystem::temp_directory_path() /
             ("rvtest-" + std::to_string(::getpid()) + "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
  std::filesystem::create_directories(dir);
  dataDir_ = dir.string();
  app::SetPersistentDataPath(dataDir_);
  drawEveryFrame_ = options.drawEveryFrame;
  if (options.renderer) {
    // SDL reads the driver name when video starts, so it is set before the renderer is created.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    gfx::RendererOptions ro;
    ro.width = options.width;
    ro.height = options.height;
    ro.headless = true;
    std::string error;
    renderer_ = gfx::Renderer::Create(ro, &error);
    if (!renderer_) ADD_FAILURE() << error;
  }
  world_ = std::make_unique<World>();
  if (renderer_)
    world_->SetDrawHook([this] {
      renderer_->Clear(Color::black());
      ui::DrawScene(*renderer_);
      world_->DrawOverlays();
    });
}

Headless::~Headless() {
  // The world's draw hook uses renderer_, so the world goes first.
  world_.reset();
  renderer_.reset();
  ResetStatics();
  SetLocalTicksForTesting(std::nullopt);
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(dataDir_, ec);
}

void Headless::Step(int frames) {
  for (int i = 0; i < frames; ++i) world_->Step(kStep, -1.0f, drawEveryFrame_);
}

bool Headless::RunRoutine(Routine routine, int maxFrames) {
  const int id = world_->StartRoutine(std::move(routine));
  // A routine that has already ended runs no frames; a limit of 600 allows ten seconds of game
  // time.
  for (int i = 0; i < maxFrames && world_->isRoutineRunning(id); ++i) Step();
  return !world_->isRoutineRunning(id);
}

void Headless::LoadScene(const std::string& name) {
  world_->LoadSceneAsync(name);
  Step();
}

Object& Headless::Instantiate(const std::string& path, Object* parent) {
  Object* o = world_->Instantiate(path, parent);
  if (!o) {
    // The failure is non-fatal and the function returns a reference, so the test carries on with
    // an empty placeholder object.
    ADD_FAILURE() << "no template " << path;
    return world_->CreateObject("missing " + path);
  }
  return *o;
}

Vec2 Headless::ScreenFromUi(Vec2 uiPos) const {
  const Affine m = ui::Root::ScreenMatrixFor(ui::Root::first());
  return ui::FlipScreenY(m.Apply(uiPos));
}

void Headless::Touch(int finger, ui::TouchPhase phase, Vec2 uiPos) {
  ui::TouchInput::Inject(finger, phase, ScreenFromUi(uiPos));
}

void Headless::Tap(Vec2 uiPos, int finger) {
  Press(uiPos, finger);
  // Without this frame, press and release would arrive in the same one.
  Step();
  Release(uiPos, finger);
  Step();
}

void Headless::Drag(Vec2 from, Vec2 to, int frames, int finger) {
  Press(from, finger);
  Step();
  for (int i = 1; i <= frames; ++i) {
    // From x 0 to 100 in 10 frames, the moves land on 10, 20, up to 100; the whole drag takes
    // frames + 2 steps.
    MoveTo(from + (to - from) * (static_cast<float>(i) / frames), finger);
    Step();
  }
  Release(to, finger);
  Step();
}

void Headless::Type(const std::string& text) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  // The event holds a fixed-size buffer, so longer text is cut to fit.
  SDL_strlcpy(e.text.text, text.c_str(), sizeof(e.text.text));
  ui::HandleEvent(e);
}

void Headless::Key(int keycode, int modifiers) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = keycode;
  e.key.keysym.mod = static_cast<Uint16>(modifiers);
  ui::HandleEvent(e);
}

bool Headless::SaveScreen(const std::string& path) {
  if (!renderer_) {
    ADD_FAILURE() << "SaveScreen needs Options::renderer";
    return false;
  }
  // The software renderer's surface keeps the frame it drew last.
  world_->Step(kStep);
  const bool ok = renderer_->SavePng(path);
  if (!ok) ADD_FAILURE() << "cannot write " << path;
  return ok;
}

}  // namespace engine::testing
