#pragma once
// The headless test bed: a fresh world and fresh game statics, a screen size, fixed 1/60 s frames,
// a fixed clock and a seeded generator; optionally the software renderer.
#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/gfx/renderer.h"

namespace engine::testing {

class Headless {
 public:
  struct Options {
    int width = 960;
    int height = 720;
    bool renderer = false;  // draw frames with the software renderer
    std::uint32_t seed = 12345;
  };
  Headless();
  explicit Headless(const Options& options);
  ~Headless();

  World& world() { return *world_; }
  gfx::Renderer* renderer() { return renderer_.get(); }

  // Runs n frames of 1/60 s.
  void Step(int frames = 1);
  // Loads a registered scene and runs the frame that applies it.
  void LoadScene(const std::string& name);
  // Instantiates a registered template at the top of the scene; fails the test when unknown.
  Object& Instantiate(const std::string& path, Object* parent = nullptr);
  // A temporary folder (removed afterwards) that serves as the persistent data folder.
  const std::string& dataDir() const { return dataDir_; }

  static constexpr float kStep = 1.0f / 60.0f;

 private:
  std::unique_ptr<gfx::Renderer> renderer_;
  std::unique_ptr<World> world_;
  std::string dataDir_;
};

}  // namespace engine::testing
