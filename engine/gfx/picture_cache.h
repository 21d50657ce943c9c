#pragma once
// Finished copies of stretched, tinted and mirrored pictures, for SDL's software renderer.
//
// The software renderer copies a picture 1:1 with its alpha quickly, but stretching, tinting or
// mirroring one goes through its general blitter at many times the cost a pixel (a full-screen
// stretch at 2048 x 1536 takes tens of milliseconds). A sprite drawn the same way frame after
// frame (the same pixels, the same parts at the same sizes, the same tint) is cheaper made once
// and copied. The cache makes the finished picture the second time it is asked for, so a picture
// that changes every frame (under a tween) is never made; it keeps what was drawn in the frame
// before and forgets the rest when a frame starts.
//
// A finished picture samples its texture as SDL's stretch does (nearest pixel, the same steps) and
// multiplies in the tint as SDL's tinted copy does, so it draws the same pixels as the direct
// path, up to a rounding step of the final blend.
#include <SDL.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace engine::gfx {

class Texture;

// One part of a picture as SDL copies it: the texture's pixels in `source` into the screen's
// pixels in `screen`, mirrored on the axes asked for.
struct Blit {
  SDL_Rect source;
  SDL_Rect screen;
  bool flipX = false, flipY = false;
};

class PictureCache {
 public:
  static constexpr int kMaxParts = 9;  // a sliced sprite
  // What the finished pictures may hold at most; beyond it pictures are drawn directly.
  static constexpr std::size_t kMaxBytes = 64u << 20;

  PictureCache() = default;
  ~PictureCache();
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  // Draws the parts (at most kMaxParts) of `texture` under `tint` from a finished copy, made
  // now when the same picture was asked for before; only what lies within `bounds` (the
  // screen) is made. False when the caller is to draw the parts itself.
  bool Draw(SDL_Renderer* renderer, const Texture& texture, const Blit* parts, int count, SDL_Color tint, SDL_Rect bounds);
  // A frame starts: the pictures not asked for in the frame before are forgotten.
  void NextFrame();
  void Clear();

  int pictures() const;
  std::size_t bytes() const { return bytes_; }

 private:
  struct Key {
    std::uint64_t stamp = 0;
    SDL_Color tint{};
    int count = 0;
    std::array<Blit, kMaxParts> parts{};  // screens relative to the picture's top left
    SDL_Rect visible{};                   // the part that is made, relative likewise
    bool operator==(const Key& other) const;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  struct Entry {
    SDL_Texture* picture = nullptr;  // null until asked for twice
    std::size_t bytes = 0;
    std::uint64_t lastFrame = 0;
  };
  static SDL_Texture* Make(SDL_Renderer* renderer, const Texture& texture, const Key& key);

  std::unordered_map<Key, Entry, KeyHash> entries_;
  std::uint64_t frame_ = 0;
  std::size_t bytes_ = 0;
};

}  // namespace engine::gfx
