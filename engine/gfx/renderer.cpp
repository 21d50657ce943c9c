#include "engine/gfx/renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>

#include "engine/core/log.h"
#include "engine/gfx/picture_cache.h"
#include "engine/gfx/png.h"
#include "engine/gfx/texture.h"

namespace engine::gfx {
namespace {
Renderer* g_current = nullptr;
int g_videoUsers = 0;
std::uint64_t g_nextSerial = 1;
std::set<std::uint64_t>& LiveSerials() {
  static std::set<std::uint64_t> live;
  return live;
}

Uint8 Byte(float v) { return static_cast<Uint8>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.0f + 0.5f); }
SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }
bool Near(float a, float b) { return std::fabs(a - b) < 0.01f; }

// A quad as SDL copies it: a source rectangle of the texture into a screen rectangle (float, as
// handed to SDL, and in the whole pixels the software renderer cuts it to), mirrored or not.
enum class QuadShape { Skewed, Empty, Straight };
struct StraightQuad {
  Blit blit;
  SDL_FRect screen;
};

QuadShape Straighten(const Vertex v[4], int tw, int th, StraightQuad& out) {
  const Vec2 p0 = v[0].position, p1 = v[1].position, p2 = v[2].position, p3 = v[3].position;
  const Vec2 t0 = v[0].uv, t1 = v[1].uv, t2 = v[2].uv, t3 = v[3].uv;
  const bool axisAligned = Near(p0.x, p1.x) && Near(p2.x, p3.x) && Near(p1.y, p2.y) && Near(p0.y, p3.y) &&
                           t0.x == t1.x && t2.x == t3.x && t1.y == t2.y && t0.y == t3.y;
  const bool oneColour = v[0].color == v[1].color && v[0].color == v[2].color && v[0].color == v[3].color;
  if (!axisAligned || !oneColour) return QuadShape::Skewed;
  const float x0 = std::min(p0.x, p2.x), x1 = std::max(p0.x, p2.x);
  const float y0 = std::min(p0.y, p1.y), y1 = std::max(p0.y, p1.y);
  if (x1 - x0 <= 0 || y1 - y0 <= 0) return QuadShape::Empty;
  const float su0 = std::min(t0.x, t2.x), su1 = std::max(t0.x, t2.x);
  const float sv0 = std::min(t0.y, t1.y), sv1 = std::max(t0.y, t1.y);
  SDL_Rect& src = out.blit.source;
  src = {static_cast<int>(std::lround(su0 * tw)), static_cast<int>(std::lround(sv0 * th)), 0, 0};
  src.w = static_cast<int>(std::lround(su1 * tw)) - src.x;
  src.h = static_cast<int>(std::lround(sv1 * th)) - src.y;
  if (src.w <= 0 || src.h <= 0) return QuadShape::Empty;
  out.blit.flipX = (p2.x < p0.x) != (t2.x < t0.x);
  out.blit.flipY = (p0.y > p1.y) != (t0.y > t1.y);
  out.screen = {x0, y0, x1 - x0, y1 - y0};
  // In whole pixels each edge goes to the pixel it lies in, so two parts that share an edge (the
  // slices of a stretched sliced sprite) meet without a column or row between them.
  const int px0 = static_cast<int>(std::floor(x0)), py0 = static_cast<int>(std::floor(y0));
  out.blit.screen = {px0, py0, static_cast<int>(std::floor(x1)) - px0, static_cast<int>(std::floor(y1)) - py0};
  return QuadShape::Straight;
}

SDL_Color Modulate(std::uint32_t pixel, SDL_Color tint) {
  Uint8 p[4];
  std::memcpy(p, &pixel, 4);
  return {static_cast<Uint8>(p[0] * tint.r / 255), static_cast<Uint8>(p[1] * tint.g / 255), static_cast<Uint8>(p[2] * tint.b / 255),
          static_cast<Uint8>(p[3] * tint.a / 255)};
}

// One row of a blended fill: each byte times keep / 255, rounded down, plus the byte of `added`
// (one run of kBlendRun bytes, repeated). Built for the wider vector units too where the compiler
// and the processor have them.
constexpr int kBlendRun = 64;  // bytes: 16 pixels
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
void BlendRow(Uint8* __restrict p, int bytes, const Uint8* __restrict added, std::uint16_t keep) {
  auto blend = [keep](Uint8* __restrict q, const Uint8* __restrict add, int n) {
    for (int i = 0; i < n; ++i) {
      const std::uint16_t x = static_cast<std::uint16_t>(q[i] * keep);
      q[i] = static_cast<Uint8>(add[i] + ((x + 1 + (x >> 8)) >> 8));
    }
  };
  int i = 0;
  for (; i + kBlendRun <= bytes; i += kBlendRun) blend(p + i, added, kBlendRun);
  blend(p + i, added, bytes - i);
}

bool StartVideo(std::string* error) {
  if (g_videoUsers++ > 0) return true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    --g_videoUsers;
    if (error) *error = std::string("cannot start video: ") + SDL_GetError();
    return false;
  }
  return true;
}

void StopVideo() {
  if (--g_videoUsers == 0) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
}  // namespace

std::unique_ptr<Renderer> Renderer::Create(const RendererOptions& options, std::string* error) {
  if (options.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  if (!StartVideo(error)) return nullptr;
  std::unique_ptr<Renderer> r(new Renderer());
  r->width_ = options.width;
  r->height_ = options.height;
  if (options.headless) {
    r->surface_ = SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (r->surface_) r->renderer_ = SDL_CreateSoftwareRenderer(r->surface_);
  } else {
    Uint32 flags = SDL_WINDOW_SHOWN | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    r->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.width, options.height, flags);
    if (r->window_) {
      r->renderer_ = SDL_CreateRenderer(r->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
      if (!r->renderer_) r->renderer_ = SDL_CreateRenderer(r->window_, -1, SDL_RENDERER_SOFTWARE);
      if (r->renderer_) SDL_GetRendererOutputSize(r->renderer_, &r->width_, &r->height_);
    }
  }
  if (!r->renderer_) {
    if (error) *error = std::string("cannot make a renderer: ") + SDL_GetError();
    return nullptr;  // the destructor releases what was made
  }
  SDL_SetRenderDrawBlendMode(r->renderer_, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info;
  r->software_ = SDL_GetRendererInfo(r->renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  r->SetShortcuts(r->software_);
  r->serial_ = g_nextSerial++;
  LiveSerials().insert(r->serial_);
  g_current = r.get();
  return r;
}

Renderer::~Renderer() {
  if (g_current == this) g_current = nullptr;
  LiveSerials().erase(serial_);
  pictures_.reset();  // its textures belong to the renderer
  if (white_) SDL_DestroyTexture(white_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) SDL_DestroyWindow(window_);
  StopVideo();
}

Renderer* Renderer::current() { return g_current; }

Vec2 Renderer::windowToPixels() const {
  if (!window_) return {1, 1};
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  if (w <= 0 || h <= 0) return {1, 1};
  return {static_cast<float>(width_) / w, static_cast<float>(height_) / h};
}

bool Renderer::IsLive(std::uint64_t serial) { return LiveSerials().count(serial) != 0; }

void Renderer::Clear(Color c) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
  SDL_RenderClear(renderer_);
  clipped_ = false;
  drawCount_ = 0;
  if (pictures_) pictures_->NextFrame();
}

void Renderer::SetShortcuts(bool on) {
  shortcuts_ = on && software_;
  if (shortcuts_ && !pictures_) pictures_ = std::make_unique<PictureCache>();
  if (!shortcuts_) pictures_.reset();
}

SDL_Texture* Renderer::white() {
  if (!white_) {
    white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (!white_) return nullptr;
    const Uint32 pixel = 0xFFFFFFFFu;
    SDL_UpdateTexture(white_, nullptr, &pixel, 4);
    SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
  }
  return white_;
}

void Renderer::DrawTexture(Texture& texture, Rect screen) { DrawTexture(texture, screen, {0, 0, 1, 1}); }

void Renderer::DrawTexture(Texture& texture, Rect s, Rect t) {
  // Lower-left texture origin to SDL's upper-left one.
  const float u0 = t.x, u1 = t.x + t.width, vTop = 1 - (t.y + t.height), vBottom = 1 - t.y;
  const Vertex q[4] = {{{s.x, s.y + s.height}, {u0, vBottom}, tint_},
                       {{s.x, s.y}, {u0, vTop}, tint_},
                       {{s.x + s.width, s.y}, {u1, vTop}, tint_},
                       {{s.x + s.width, s.y + s.height}, {u1, vBottom}, tint_}};
  DrawQuads(texture, q, 1);
}

void Renderer::FillRect(Rect s) {
  if (s.width <= 0 || s.height <= 0) return;
  const SDL_Color c = ToSdl(tint_);
  if (software_) {
    Fill({static_cast<int>(s.x), static_cast<int>(s.y), static_cast<int>(s.width), static_cast<int>(s.height)}, c);
    return;
  }
  if (c.a == 0) return;
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  const SDL_FRect r{s.x, s.y, s.width, s.height};
  SDL_RenderFillRectF(renderer_, &r);
  ++drawCount_;
}

void Renderer::Fill(const SDL_Rect& screen, const SDL_Color& c) {
  if (c.a == 0) return;
  SDL_Rect area = screen, bounds{0, 0, width_, height_};
  if (clipped_) {
    const SDL_Rect clip{clip_[0], clip_[1], clip_[2], clip_[3]};
    if (!SDL_IntersectRect(&bounds, &clip, &bounds)) return;
  }
  if (!SDL_IntersectRect(&screen, &bounds, &area)) return;
  ++drawCount_;
  if (!surface_) {
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(renderer_, &area);
    return;
  }
  // SDL blends a fill pixel by pixel through its general path; the same sums in one pass over
  // the headless screen, once what is queued before it has been drawn.
  SDL_RenderFlush(renderer_);
  auto row = [&](int y) {
    return static_cast<Uint8*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch + area.x * 4;
  };
  if (c.a == 255) {
    const Uint8 bytes[4] = {c.r, c.g, c.b, 255};
    Uint32 pixel = 0;
    std::memcpy(&pixel, bytes, 4);
    for (int y = area.y; y < area.y + area.h; ++y) {
      Uint32* p = reinterpret_cast<Uint32*>(row(y));
      std::fill(p, p + area.w, pixel);
    }
    return;
  }
  // SDL's blend of a fill: the colour premultiplied by its alpha, plus what lies below times
  // (255 - alpha) / 255, each channel rounded down; x / 255 rounded down is
  // (x + 1 + (x >> 8)) >> 8 for every x up to 255 * 255, which stays within 16 bits. Byte by
  // byte over a run of whole pixels, a loop the compiler turns into vector code.
  const std::uint16_t keep = static_cast<std::uint16_t>(255u - c.a);
  Uint8 added[kBlendRun];
  for (int i = 0; i < kBlendRun; i += 4) {
    added[i] = static_cast<Uint8>(c.r * c.a / 255u);
    added[i + 1] = static_cast<Uint8>(c.g * c.a / 255u);
    added[i + 2] = static_cast<Uint8>(c.b * c.a / 255u);
    added[i + 3] = c.a;
  }
  for (int y = area.y; y < area.y + area.h; ++y) BlendRow(row(y), area.w * 4, added, keep);
}

void Renderer::Copy(SDL_Texture* texture, const Blit& part, const SDL_Color& c) {
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  const int flip = (part.flipX ? SDL_FLIP_HORIZONTAL : 0) | (part.flipY ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyEx(renderer_, texture, &part.source, &part.screen, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
  ++drawCount_;
}

void Renderer::DrawQuads(Texture& texture, const Vertex* v, int quads) {
  SDL_Texture* tex = texture.Bind(*this);
  if (!tex || quads <= 0) return;
  auto direct = [&] {
    for (int i = 0; i < quads; ++i) DrawQuad(tex, v + 4 * i);
  };
  if (!shortcuts_ || quads > PictureCache::kMaxParts) return direct();
  Blit parts[PictureCache::kMaxParts];
  int n = 0;
  for (int i = 0; i < quads; ++i) {
    StraightQuad q;
    const QuadShape shape = Straighten(v + 4 * i, texture.width(), texture.height(), q);
    if (shape == QuadShape::Skewed || v[4 * i].color != v[0].color) return direct();
    if (shape == QuadShape::Straight) parts[n++] = q.blit;
  }
  const SDL_Color c = ToSdl(v[0].color);
  if (n == 0 || c.a == 0) return;
  // Parts of one colour (a plain overlay, a backdrop) are fills of that colour under the tint.
  SDL_Color plain[PictureCache::kMaxParts];
  bool allPlain = true;
  for (int i = 0; i < n && allPlain; ++i) {
    const SDL_Rect& s = parts[i].source;
    const auto pixel = texture.UniformPixel(s.x, s.y, s.w, s.h);
    if (pixel) plain[i] = Modulate(*pixel, c);
    else allPlain = false;
  }
  if (allPlain) {
    for (int i = 0; i < n; ++i) Fill(parts[i].screen, plain[i]);
    return;
  }
  // A picture copied as it is already takes SDL's fast path. One that the clip cuts is left to
  // SDL too: it samples what is left of a stretched part in steps of its own.
  const Blit& first = parts[0];
  const bool asItIs = n == 1 && first.source.w == first.screen.w && first.source.h == first.screen.h && !first.flipX &&
                      !first.flipY && c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
  const SDL_Rect screen{0, 0, width_, height_};
  bool cut = false;
  if (clipped_) {
    SDL_Rect whole = parts[0].screen, shown, kept;
    for (int i = 1; i < n; ++i) SDL_UnionRect(&whole, &parts[i].screen, &whole);
    const SDL_Rect clip{clip_[0], clip_[1], clip_[2], clip_[3]};
    if (!SDL_IntersectRect(&whole, &screen, &shown) || !SDL_IntersectRect(&shown, &clip, &kept)) return;  // nothing shows
    cut = !SDL_RectEquals(&shown, &kept);
  }
  if (!asItIs && !cut && pictures_->Draw(renderer_, texture, parts, n, c, screen)) {
    drawCount_ += n;
    return;
  }
  for (int i = 0; i < n; ++i) Copy(tex, parts[i], c);
}

void Renderer::DrawQuad(SDL_Texture* texture, const Vertex v[4]) {
  if (!texture) return;
  int tw = 0, th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  StraightQuad q;
  const QuadShape shape = Straighten(v, tw, th, q);
  if (shape == QuadShape::Skewed) {
    const Vertex tri[6] = {v[0], v[1], v[2], v[0], v[2], v[3]};
    DrawTriangles(texture, tri, 6);
    return;
  }
  const SDL_Color c = ToSdl(v[0].color);
  if (shape == QuadShape::Empty || c.a == 0) return;
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  const int flip = (q.blit.flipX ? SDL_FLIP_HORIZONTAL : 0) | (q.blit.flipY ? SDL_FLIP_VERTICAL : 0);
  // The software renderer draws whole pixels (and would cut a corner and a size apart): it is
  // given the edges' pixels; a GPU draws the rectangle where it lies.
  if (software_)
    SDL_RenderCopyEx(renderer_, texture, &q.blit.source, &q.blit.screen, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
  else
    SDL_RenderCopyExF(renderer_, texture, &q.blit.source, &q.screen, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
  ++drawCount_;
}

void Renderer::DrawTriangles(SDL_Texture* texture, const Vertex* v, int count) {
  if (!texture || count < 3) return;
  SDL_Vertex buffer[96];
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  for (int start = 0; start < count; start += 96) {
    const int n = std::min(96, count - start) / 3 * 3;
    for (int i = 0; i < n; ++i) {
      const Vertex& s = v[start + i];
      // SDL refuses texture coordinates a rounding error outside 0..1.
      buffer[i] = {{s.position.x, s.position.y}, ToSdl(s.color), {std::clamp(s.uv.x, 0.0f, 1.0f), std::clamp(s.uv.y, 0.0f, 1.0f)}};
    }
    if (SDL_RenderGeometry(renderer_, texture, buffer, n, nullptr, 0) != 0)
      LogOnce("render geometry", LogLevel::Warning, std::string("cannot draw triangles: ") + SDL_GetError());
  }
  ++drawCount_;
}

void Renderer::SetClip(const std::optional<Rect>& clip) {
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipped_ = false;
    return;
  }
  SDL_Rect r{static_cast<int>(std::floor(clip->x)), static_cast<int>(std::floor(clip->y)), 0, 0};
  r.w = std::max(0, static_cast<int>(std::ceil(clip->x + clip->width)) - r.x);
  r.h = std::max(0, static_cast<int>(std::ceil(clip->y + clip->height)) - r.y);
  if (r.w == 0 || r.h == 0) r = {-10, -10, 1, 1};  // nothing visible; SDL takes an empty rect as no clip
  SDL_RenderSetClipRect(renderer_, &r);
  clipped_ = true;
  clip_[0] = r.x, clip_[1] = r.y, clip_[2] = r.w, clip_[3] = r.h;
}

void Renderer::Present() { SDL_RenderPresent(renderer_); }

SDL_Surface* Renderer::Capture() const {
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
  if (!out) return nullptr;
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out->pixels, out->pitch) != 0) {
    SDL_FreeSurface(out);
    return nullptr;
  }
  return out;
}

bool Renderer::SavePng(const std::string& path) const {
  SDL_Surface* shot = Capture();
  if (!shot) {
    LogError(std::string("cannot read the screen: ") + SDL_GetError());
    return false;
  }
  std::string error;
  const bool ok = WritePng(*shot, path, &error);
  if (!ok) LogError("cannot write " + path + ": " + error);
  SDL_FreeSurface(shot);
  return ok;
}

}  // namespace engine::gfx
