#pragma once
// The SDL2 renderer: a window with an accelerated renderer, or (headless) the software renderer
// drawing into a surface of the same size.
//
// Screen pixels here have their origin at the top left and y going down. Quads whose corners lie
// on the pixel axes (the usual sprite) go through SDL's copy; turned, squashed or shaded ones
// through its triangle geometry.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine::gfx {

class Texture;

// One corner of a drawn shape: a screen position, a texture coordinate (0..1, origin at the
// texture's top left) and a colour multiplied into the texture.
struct Vertex {
  Vec2 position;
  Vec2 uv;
  Color color;
};

struct RendererOptions {
  int width = 1280;
  int height = 720;
  bool headless = false;
  bool fullscreen = false;
  std::string title = "rvgame";
};

class Renderer {
 public:
  // Null with `error` filled when SDL's video cannot be started.
  static std::unique_ptr<Renderer> Create(const RendererOptions& options, std::string* error);
  ~Renderer();

  // The renderer of the running program, if any.
  static Renderer* current();

  SDL_Renderer* sdl() const { return renderer_; }
  int width() const { return width_; }
  int height() const { return height_; }
  bool headless() const { return surface_ != nullptr; }
  // Renderer pixels per window coordinate (above 1 on high-density screens).
  Vec2 windowToPixels() const;

  // A number no other renderer of this process has (textures remember who made their copy).
  std::uint64_t serial() const { return serial_; }
  static bool IsLive(std::uint64_t serial);

  void Clear(Color color);
  void Present();

  // --- immediate drawing in screen pixels (the overlay hook) -------------------------------
  // The colour multiplied into what the next calls draw (white: as it is).
  void SetTint(Color tint) { tint_ = tint; }
  Color tint() const { return tint_; }
  // A whole texture into a screen rectangle.
  void DrawTexture(Texture& texture, Rect screen);
  // Part of a texture into a screen rectangle; `texCoords` is in 0..1 with its origin at the
  // texture's LOWER left (x, y the lower-left corner of the part).
  void DrawTexture(Texture& texture, Rect screen, Rect texCoords);
  // The tint over a screen rectangle.
  void FillRect(Rect screen);

  // --- shapes (the UI draws through these) -------------------------------------------------
  // A quad; corners in order bottom-left, top-left, top-right, bottom-right of the picture.
  void DrawQuad(SDL_Texture* texture, const Vertex corners[4]);
  // Triangles: `count` vertices, three a triangle.
  void DrawTriangles(SDL_Texture* texture, const Vertex* vertices, int count);
  // Drawing is cut to this rectangle (nullopt: the whole screen).
  void SetClip(const std::optional<Rect>& clip);
  // A 1 x 1 white texture, for plain colour.
  SDL_Texture* white();
  // Quads drawn since the last Clear (for benchmarks and tests of the cache).
  int drawCount() const { return drawCount_; }
  // The pixels drawn so far this frame, as a new RGBA surface (null on failure).
  SDL_Surface* Capture() const;
  // Writes what Capture() gives as a PNG; answers false (and logs) on failure.
  bool SavePng(const std::string& path) const;

 private:
  Renderer() = default;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // headless target
  SDL_Texture* white_ = nullptr;
  int width_ = 0, height_ = 0;
  std::uint64_t serial_ = 0;
  Color tint_ = Color::white();
  int drawCount_ = 0;
};

}  // namespace engine::gfx
