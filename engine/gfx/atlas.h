#pragma once
// Texture atlases: one PNG holding many sprites, and a sprite table naming their rectangles.
//
// An atlas at resource path P ("Textures/Common") is two files under the resource root:
// P.png, the picture, and P.atlas, the sprite table, a UTF-8 text of one sprite a line:
//
//   # lines starting with '#' and blank lines are skipped
//   <name> <x> <y> <width> <height> [<left> <right> <top> <bottom>]
//
// name: the sprite's name, without spaces; x, y: its top-left pixel in the picture (y down);
// width, height: its size in pixels; left, right, top, bottom (optional, default 0): the borders
// in pixels that a sliced sprite keeps unstretched. Every number is a whole number; a sprite must
// lie inside the picture and its borders inside the sprite. The table's order is kept (frame
// animations sort the names themselves).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/texture.h"

namespace engine::gfx {

struct AtlasSprite {
  std::string name;
  int x = 0, y = 0, width = 0, height = 0;
  int borderLeft = 0, borderRight = 0, borderTop = 0, borderBottom = 0;
  bool hasBorder() const { return borderLeft || borderRight || borderTop || borderBottom; }
};

class Atlas {
 public:
  // Loads an atlas by resource path; cached by path. Null, reported once, when either file is
  // missing or the table is damaged (the log line names the file and line).
  static std::shared_ptr<Atlas> Load(const std::string& path);
  // An atlas made in memory (tools, tests). Null when the texture is null or a sprite lies
  // outside it.
  static std::shared_ptr<Atlas> Create(std::string name, std::shared_ptr<Texture> texture,
                                       std::vector<AtlasSprite> sprites, std::string* error = nullptr);
  // Makes Load(path) answer this atlas (an atlas built in memory under a resource path).
  static void Register(const std::string& path, std::shared_ptr<Atlas> atlas);
  // Only the sprite table at a resource path, without its picture: the table of the atlas loaded
  // or registered there, or else P.atlas read alone. Cached by path; null, reported once, when the
  // table is missing or damaged. What needs only names and counts (the frames of an animation)
  // reads this, so it works the same where no picture is loaded.
  static std::shared_ptr<const std::vector<AtlasSprite>> LoadTable(const std::string& path);
  // Reads a sprite table; nullopt with `error` ("line N: ...") when it is damaged.
  static std::optional<std::vector<AtlasSprite>> ParseTable(std::string_view text, std::string* error);
  // Writes a sprite table in the form above.
  static std::string FormatTable(const std::vector<AtlasSprite>& sprites);

  const std::string& name() const { return name_; }
  Texture& texture() const { return *texture_; }
  const std::shared_ptr<Texture>& texturePtr() const { return texture_; }
  const std::vector<AtlasSprite>& sprites() const { return sprites_; }
  // The sprite of that name, or null (no report: callers decide whether that is a fault).
  const AtlasSprite* Find(std::string_view name) const;

 private:
  Atlas() = default;
  std::string name_;
  std::shared_ptr<Texture> texture_;
  std::vector<AtlasSprite> sprites_;
  std::vector<size_t> byName_;  // indices sorted by name
};

// The names in `table` that start with `prefix` (every name when it is empty), sorted: the frames
// of a frame animation in the order they play.
std::vector<std::string> FrameNames(const std::vector<AtlasSprite>& table, std::string_view prefix);

}  // namespace engine::gfx
