#pragma once
// A picture: the pixels in memory (so sizes are known without a renderer) and, once it is drawn,
// the renderer's copy of them, made again whenever a new renderer draws it.
//
// A picture loaded from a PNG file knows its size from the file's header and decodes its pixels
// the first time they are asked for (drawn, read, sampled): what is never drawn (a battle fought
// headless by a tool) reads no pixels. A file whose pixels turn out unreadable then is reported
// missing as at loading, and draws nothing.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

struct SDL_Surface;
struct SDL_Texture;

namespace engine::gfx {

class Renderer;

class Texture {
 public:
  // Takes ownership of `surface` (converted to 32-bit RGBA). Null when the surface is null.
  static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface, std::string name);
  // A PNG by resource path ("Textures/Fade" -> <resource root>/Textures/Fade.png; an absolute
  // path or one with an extension is taken as it is). Cached by path; null, reported once, when
  // the file is missing or unreadable.
  static std::shared_ptr<Texture> Load(const std::string& path);
  // The file a resource path names, or "" when there is none.
  static std::string ResolvePath(const std::string& path, const char* extension);
  // Keeps the pixels decoded from each file for the rest of the process, across ResetStatics (a
  // test program that opens the same pictures case after case); a file that changed on disk is
  // decoded again. Off by default.
  static void KeepDecodedFiles(bool keep);

  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  const std::string& name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // The pixels (decoded now when they were not yet); null when they cannot be read.
  SDL_Surface* surface() const;
  // Whether the pixels are in memory (for tests of what is decoded when).
  bool decoded() const { return file_.empty(); }

  // A number no other picture of this process has had: new when the texture is made and each time
  // its pixels are replaced, so that what is cached from the pixels can tell when they change.
  std::uint64_t stamp() const { return stamp_; }
  // When every pixel of a part (pixels, origin top left, inside the picture) has one colour, that
  // pixel as it lies in memory (the bytes R, G, B, A); remembered until the pixels change.
  std::optional<std::uint32_t> UniformPixel(int x, int y, int w, int h) const;

  // Puts new pixels in place of the old ones (takes ownership; null is ignored).
  void Replace(SDL_Surface* surface);
  // The renderer's copy, made or refreshed on demand. Null when it cannot be made.
  SDL_Texture* Bind(Renderer& renderer);

 private:
  Texture() = default;
  // Decodes file_ into surface_ when it has not been yet.
  void Decode() const;
  std::string name_;
  mutable std::string file_;  // the PNG whose pixels are still to be decoded, "" once they are
  mutable SDL_Surface* surface_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  std::uint64_t rendererSerial_ = 0;
  int width_ = 0, height_ = 0;
  int textureWidth_ = 0, textureHeight_ = 0;
  bool dirty_ = true;
  std::uint64_t stamp_ = 0;
  mutable std::unordered_map<std::uint64_t, std::optional<std::uint32_t>> uniform_;
};

}  // namespace engine::gfx
