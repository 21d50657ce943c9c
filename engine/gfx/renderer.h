#pragma once
// The SDL2 renderer: a window with an accelerated renderer, or (headless) the software renderer
// drawing into a surface of the same size.
//
// Screen pixels here have their origin at the top left and y going down. Quads whose corners lie
// on the pixel axes (the usual sprite) go through SDL's copy; turned, squashed or shaded ones
// through its triangle geometry.
//
// The software renderer (headless runs, tests, a window without a GPU) is slow wherever SDL
// stretches, tints or mirrors a picture and where it blends a fill. There the renderer takes
// shortcuts that draw the same pixels: quads of a one-colour part of a texture are drawn as
// fills, a fill on the headless screen is blended here in one pass, and a picture drawn the same
// way frame after frame comes from a finished copy (PictureCache).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_Color;

namespace engine::gfx {

class PictureCache;
class Texture;
struct Blit;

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
  // The tint over a screen rectangle: a fill, blended by the tint's alpha.
  void FillRect(Rect screen);

  // --- shapes (the UI draws through these) -------------------------------------------------
  // A quad; corners in order bottom-left, top-left, top-right, bottom-right of the picture.
  void DrawQuad(SDL_Texture* texture, const Vertex corners[4]);
  // Quads of one texture that make one picture (a sprite, or the slices of a sliced one), four
  // corners a quad as in DrawQuad: the way the software renderer's shortcuts apply.
  void DrawQuads(Texture& texture, const Vertex* corners, int quads);
  // The software renderer's shortcuts (on by default there, off on a GPU, where SDL is fast at
  // all of it). Off, everything is drawn through SDL's own copies: tests compare the two.
  void SetShortcuts(bool on);
  bool shortcuts() const { return shortcuts_; }
  // The finished pictures of the shortcuts (null without the software renderer).
  const PictureCache* pictureCache() const { return pictures_.get(); }
  // Triangles: `count` vertices, three a triangle.
  void DrawTriangles(SDL_Texture* texture, const Vertex* vertices, int count);
  // Drawing is cut to this rectangle (nullopt: the whole screen).
  void SetClip(const std::optional<Rect>& clip);
  // A 1 x 1 white texture, for plain colour.
  SDL_Texture* white();
  // Quads and fills drawn since the last Clear (for benchmarks and tests of the cache).
  int drawCount() const { return drawCount_; }
  // The pixels drawn so far this frame, as a new RGBA surface (null on failure).
  SDL_Surface* Capture() const;
  // Writes what Capture() gives as a PNG; answers false (and logs) on failure.
  bool SavePng(const std::string& path) const;

 private:
  Renderer() = default;
  // The copy SDL makes of one part.
  void Copy(SDL_Texture* texture, const Blit& part, const SDL_Color& colour);
  // A fill of whole pixels in one colour, blended by its alpha, within the clip.
  void Fill(const SDL_Rect& screen, const SDL_Color& colour);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // headless target
  SDL_Texture* white_ = nullptr;
  int width_ = 0, height_ = 0;
  std::uint64_t serial_ = 0;
  Color tint_ = Color::white();
  int drawCount_ = 0;
  bool software_ = false;
  bool shortcuts_ = false;
  std::unique_ptr<PictureCache> pictures_;
  bool clipped_ = false;
  int clip_[4] = {0, 0, 0, 0};  // x, y, w, h of the clip in whole pixels while clipped_
};

}  // namespace engine::gfx
