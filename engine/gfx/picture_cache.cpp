/*
 * Draws repeated pictures from textures composed on the CPU. Draw reduces a request to a key that
 * does not depend on screen position, notes it on first sight and has Make compose the texture on
 * the next request, even within the same frame. NextFrame advances the frame count that Draw
 * stamps on entries and drops the stale ones. Whenever Draw answers false nothing has been drawn,
 * and the caller has to draw the parts itself.
 */
#include "engine/gfx/picture_cache.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/gfx/texture.h"

namespace engine::gfx {
namespace {

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

void Mix(std::size_t& h, std::uint64_t v) { h ^= std::hash<std::uint64_t>{}(v) + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2); }

void MixRect(std::size_t& h, const SDL_Rect& r) {
  // Going through 32 bits first keeps a negative y out of x's half: x = 2, y = -1 packs to
  // 0x2FFFFFFFF, where a sign-extended y would set all the upper bits.
  Mix(h, (static_cast<std::uint64_t>(static_cast<std::uint32_t>(r.x)) << 32) | static_cast<std::uint32_t>(r.y));
  Mix(h, (static_cast<std::uint64_t>(static_cast<std::uint32_t>(r.w)) << 32) | static_cast<std::uint32_t>(r.h));
}

}  // namespace

bool PictureCache::Key::operator==(const Key& o) const {
  if (stamp != o.stamp || count != o.count || !SameRect(visible, o.visible)) return false;
  if (tint.r != o.tint.r || tint.g != o.tint.g || tint.b != o.tint.b || tint.a != o.tint.a) return false;
  for (int i = 0; i < count; ++i) {
    const Blit& a = parts[static_cast<std::size_t>(i)];
    const Blit& b = o.parts[static_cast<std::size_t>(i)];
    if (!SameRect(a.source, b.source) || !SameRect(a.screen, b.screen) || a.flipX != b.flipX || a.flipY != b.flipY) return false;
  }
  return true;
}

// Hashes just the fields that operator== compares, and only the first count parts, so equal keys
// get equal hashes. A field added to one belongs in the other.
std::size_t PictureCache::KeyHash::operator()(const Key& k) const {
  std::size_t h = 0;
  Mix(h, k.stamp);
  Mix(h, (static_cast<std::uint64_t>(k.tint.r) << 24) | (k.tint.g << 16) | (k.tint.b << 8) | k.tint.a);
  MixRect(h, k.visible);
  for (int i = 0; i < k.count; ++i) {
    const Blit& b = k.parts[static_cast<std::size_t>(i)];
    MixRect(h, b.source);
    MixRect(h, b.screen);
    Mix(h, (b.flipX ? 1u : 0u) | (b.flipY ? 2u : 0u));
  }
  return h;
}

// Has to run while the SDL renderer still exists, as destroying a renderer frees its textures too.
PictureCache::~PictureCache() { Clear(); }

void PictureCache::Clear() {
  for (auto& [key, entry] : entries_)
    if (entry.picture) SDL_DestroyTexture(entry.picture);
  entries_.clear();
  bytes_ = 0;
}

int PictureCache::pictures() const {
  int n = 0;
  for (const auto& [key, entry] : entries_) n += entry.picture ? 1 : 0;
  return n;
}

void PictureCache::NextFrame() {
  ++frame_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    // An entry drawn in frame 5 survives the step to 6 (5 + 1 >= 6); if frame 6 does not ask for
    // it, the step to 7 drops it.
    if (it->second.lastFrame + 1 >= frame_) {
      ++it;
      continue;
    }
    if (it->second.picture) SDL_DestroyTexture(it->second.picture);
    // Entries that never got a picture have 0 bytes, so the total stays right.
    bytes_ -= it->second.bytes;
    it = entries_.erase(it);
  }
}

bool PictureCache::Draw(SDL_Renderer* renderer, const Texture& texture, const Blit* parts, int count, SDL_Color tint,
                        SDL_Rect bounds) {
  if (count <= 0 || count > kMaxParts || !texture.surface()) return false;
  // The picture's rectangle on the screen: all of its parts.
  int x0 = parts[0].screen.x, y0 = parts[0].screen.y, x1 = x0, y1 = y0;
  for (int i = 0; i < count; ++i) {
    const SDL_Rect& s = parts[i].screen;
    // Make divides by the screen sizes, so empty parts must not get past here.
    if (s.w <= 0 || s.h <= 0 || parts[i].source.w <= 0 || parts[i].source.h <= 0) return false;
    x0 = std::min(x0, s.x), y0 = std::min(y0, s.y);
    x1 = std::max(x1, s.x + s.w), y1 = std::max(y1, s.y + s.h);
  }
  Key key;
  key.stamp = texture.stamp();
  key.tint = tint;
  key.count = count;
  for (int i = 0; i < count; ++i) {
    Blit b = parts[i];
    // Relative positions let a moving sprite keep its key: at (100, 50) and then (101, 50) it is
    // the same picture, as long as the bounds cut it alike.
    b.screen.x -= x0;
    b.screen.y -= y0;
    key.parts[static_cast<std::size_t>(i)] = b;
  }
  // Only what the screen shows is made (a picture far larger than the screen costs no more).
  const SDL_Rect whole{x0, y0, x1 - x0, y1 - y0};
  SDL_Rect shown;
  if (!SDL_IntersectRect(&whole, &bounds, &shown)) return true;  // nothing of it is on the screen
  key.visible = {shown.x - x0, shown.y - y0, shown.w, shown.h};

  auto [it, added] = entries_.try_emplace(key);
  Entry& entry = it->second;
  // Stamped before the early returns, so a picture that is still drawn directly also stays known
  // for the next frame.
  entry.lastFrame = frame_;
  if (added) return false;  // the first time: drawn directly
  if (!entry.picture) {
    const std::size_t bytes = static_cast<std::size_t>(shown.w) * static_cast<std::size_t>(shown.h) * 4;
    // A 2048 x 1536 picture takes 12 MiB, so five fit in the 64 MiB and a sixth is refused. Its
    // entry stays without a picture and tries again on the next request.
    if (bytes_ + bytes > kMaxBytes) return false;
    entry.picture = Make(renderer, texture, key);
    if (!entry.picture) return false;
    entry.bytes = bytes;
    bytes_ += bytes;
  }
  return SDL_RenderCopy(renderer, entry.picture, nullptr, &shown) == 0;
}

SDL_Texture* PictureCache::Make(SDL_Renderer* renderer, const Texture& texture, const Key& key) {
  const SDL_Rect v = key.visible;
  // Starts fully transparent, so gaps between parts and parts skipped below show what lies behind
  // the picture.
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(v.w) * static_cast<std::size_t>(v.h) * 4, 0);
  const SDL_Surface* src = texture.surface();
  const bool plainTint = key.tint.r == 255 && key.tint.g == 255 && key.tint.b == 255 && key.tint.a == 255;
  for (int i = 0; i < key.count; ++i) {
    const Blit& b = key.parts[static_cast<std::size_t>(i)];
    const SDL_Rect s = b.source, d = b.screen;
    if (s.x < 0 || s.y < 0 || s.x + s.w > src->w || s.y + s.h > src->h) continue;
    // SDL's nearest-pixel stretch: steps of source / screen in 16.16 fixed point, sampled at the
    // middle of each step.
    const std::int64_t stepX = (static_cast<std::int64_t>(s.w) << 16) / d.w;
    // For 4 source pixels over 8 screen pixels the step is 32768, half a pixel. Index 1 gives
    // (32768 + 16384) >> 16 = 0, index 2 gives 81920 >> 16 = 1 and index 7 gives 3, the last
    // source pixel. The 64-bit type keeps the shift from overflowing for large sources.
    const std::int64_t stepY = (static_cast<std::int64_t>(s.h) << 16) / d.h;
    const int fromX = std::max(d.x, v.x), toX = std::min(d.x + d.w, v.x + v.w);
    const int fromY = std::max(d.y, v.y), toY = std::min(d.y + d.h, v.y + v.h);
    for (int y = fromY; y < toY; ++y) {
      // Mirroring counts from the part's full height, not its visible piece, so a cut picture
      // still samples the right rows.
      const int row = b.flipY ? d.h - 1 - (y - d.y) : y - d.y;
      const int sy = s.y + static_cast<int>((row * stepY + stepY / 2) >> 16);
      const std::uint8_t* in = static_cast<const std::uint8_t*>(src->pixels) + static_cast<std::ptrdiff_t>(sy) * src->pitch;
      std::uint8_t* out = pixels.data() + (static_cast<std::size_t>(y - v.y) * static_cast<std::size_t>(v.w) + static_cast<std::size_t>(fromX - v.x)) * 4;
      for (int x = fromX; x < toX; ++x, out += 4) {
        const int column = b.flipX ? d.w - 1 - (x - d.x) : x - d.x;
        const std::uint8_t* p = in + (s.x + static_cast<int>((column * stepX + stepX / 2) >> 16)) * 4;
        if (plainTint) {
          std::memcpy(out, p, 4);
        } else {
          // Rounds down: 200 under a tint of 128 becomes 25600 / 255 = 100.
          out[0] = static_cast<std::uint8_t>(p[0] * key.tint.r / 255);
          out[1] = static_cast<std::uint8_t>(p[1] * key.tint.g / 255);
          out[2] = static_cast<std::uint8_t>(p[2] * key.tint.b / 255);
          out[3] = static_cast<std::uint8_t>(p[3] * key.tint.a / 255);
        }
      }
    }
  }
  SDL_Texture* picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, v.w, v.h);
  if (!picture) return nullptr;
  SDL_UpdateTexture(picture, nullptr, pixels.data(), v.w * 4);
  // Without blending, the transparent pixels would overwrite the screen.
  SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
  return picture;
}

}  // namespace engine::gfx
