/*
 * Turns a sprite table's text into checked entries, pairs them with a picture, and keeps the
 * results by path for the whole program. Loading resolves the two files, parses the table, then
 * builds the atlas, which checks each rectangle against the picture and sorts an index for lookup
 * by name. Reading a table alone takes the same parser but its own cache, and looks first at the
 * atlas cache, so a loaded or registered atlas takes precedence. Both caches also hold null for a
 * failed path.
 */
#include "engine/gfx/atlas.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/gfx/missing.h"

namespace engine::gfx {
namespace {
std::unordered_map<std::string, std::shared_ptr<Atlas>>& Cache() {
  static std::unordered_map<std::string, std::shared_ptr<Atlas>> cache;
  return cache;
}
using Table = std::shared_ptr<const std::vector<AtlasSprite>>;
std::unordered_map<std::string, Table>& TableCache() {
  static std::unordered_map<std::string, Table> cache;
  return cache;
}
// Clearing drops only the caches' own references: an atlas or table that someone still holds lives
// on, while the next load of its path starts afresh, remembered failures included.
StaticReset s_reset([] {
  Cache().clear();
  TableCache().clear();
});

std::string ReadText(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The whole word has to be consumed: "12" passes, "12px" stops at the p and fails, and so does a
// number too large for int. A minus sign is accepted here, so the caller tests for negatives.
bool ReadInt(std::string_view word, int& out) {
  auto [p, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
  return ec == std::errc() && p == word.data() + word.size();
}
}  // namespace

std::optional<std::vector<AtlasSprite>> Atlas::ParseTable(std::string_view text, std::string* error) {
  std::vector<AtlasSprite> out;
  int lineNo = 0;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    // Counts skipped lines too, so the number in an error matches the line in a text editor.
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
      while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
      size_t j = i;
      while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
      if (j > i) words.push_back(line.substr(i, j - i));
      i = j;
    }
    if (words.empty() || words[0][0] == '#') {
      if (end == text.size()) break;
      continue;
    }
    auto fail = [&](const std::string& why) {
      if (error) *error = "line " + std::to_string(lineNo) + ": " + why;
      return std::nullopt;
    };
    // Either count keeps the index into the eight fields below in range. With 5 words only the
    // first four fields are filled and the borders stay 0.
    if (words.size() != 5 && words.size() != 9) return fail("want a name and 4 or 8 numbers");
    AtlasSprite s;
    // Copied, because the words are views into the caller's text, which may be a temporary.
    s.name = std::string(words[0]);
    int* fields[] = {&s.x, &s.y, &s.width, &s.height, &s.borderLeft, &s.borderRight, &s.borderTop, &s.borderBottom};
    for (size_t k = 1; k < words.size(); ++k)
      if (!ReadInt(words[k], *fields[k - 1]) || *fields[k - 1] < 0) return fail("'" + std::string(words[k]) + "' is not a whole number >= 0");
    if (s.width == 0 || s.height == 0) return fail("sprite " + s.name + " is empty");
    // Borders may meet but not overlap: on a width of 10, 5 and 5 pass, 6 and 5 do not.
    if (s.borderLeft + s.borderRight > s.width || s.borderTop + s.borderBottom > s.height)
      return fail("borders of " + s.name + " are wider than the sprite");
    out.push_back(std::move(s));
    if (end == text.size()) break;
  }
  return out;
}

std::string Atlas::FormatTable(const std::vector<AtlasSprite>& sprites) {
  std::ostringstream o;
  for (const auto& s : sprites) {
    o << s.name << ' ' << s.x << ' ' << s.y << ' ' << s.width << ' ' << s.height;
    // Borders are written all four or not at all, which gives the 5 or 9 words that ParseTable
    // accepts.
    if (s.hasBorder()) o << ' ' << s.borderLeft << ' ' << s.borderRight << ' ' << s.borderTop << ' ' << s.borderBottom;
    o << '\n';
  }
  return o.str();
}

std::shared_ptr<Atlas> Atlas::Create(std::string name, std::shared_ptr<Texture> texture,
                                     std::vector<AtlasSprite> sprites, std::string* error) {
  if (!texture) {
    if (error) *error = "no picture";
    return nullptr;
  }
  // A sprite may touch the far edge: x 48 with width 16 fits a picture 64 wide.
  for (const auto& s : sprites)
    if (s.x + s.width > texture->width() || s.y + s.height > texture->height()) {
      if (error) *error = "sprite " + s.name + " lies outside the picture";
      return nullptr;
    }
  // The constructor is private, so std::make_shared could not reach it.
  std::shared_ptr<Atlas> a(new Atlas());
  a->name_ = std::move(name);
  a->texture_ = std::move(texture);
  a->sprites_ = std::move(sprites);
  // Sorting indices leaves the sprites in table order. Sprites b, a give the index 1, 0.
  a->byName_.resize(a->sprites_.size());
  for (size_t i = 0; i < a->byName_.size(); ++i) a->byName_[i] = i;
  // Stable, so the first of two equal names is the one found.
  std::stable_sort(a->byName_.begin(), a->byName_.end(),
                   [&](size_t l, size_t r) { return a->sprites_[l].name < a->sprites_[r].name; });
  return a;
}

// Replaces whatever the path held, a remembered failure included.
void Atlas::Register(const std::string& path, std::shared_ptr<Atlas> atlas) { Cache()[path] = std::move(atlas); }

std::shared_ptr<Atlas> Atlas::Load(const std::string& path) {
  auto& cache = Cache();
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  std::shared_ptr<Atlas> atlas;
  const std::string tableFile = Texture::ResolvePath(path + ".atlas", nullptr);
  const std::string pngFile = Texture::ResolvePath(path, ".png");
  if (!tableFile.empty() && !pngFile.empty()) {
    std::string error;
    auto sprites = ParseTable(ReadText(tableFile), &error);
    if (!sprites) {
      LogError(tableFile + ": " + error);
    } else {
      atlas = Create(path, Texture::Load(pngFile), std::move(*sprites), &error);
      if (!atlas) LogError(tableFile + ": " + error);
    }
  }
  if (!atlas) ReportMissing("atlas", path);
  // Null is stored as well, so a repeated load of a bad path returns early without reading or
  // reporting again.
  cache[path] = atlas;
  return atlas;
}

std::shared_ptr<const std::vector<AtlasSprite>> Atlas::LoadTable(const std::string& path) {
  // A null atlas entry falls through, since the table may be readable even where the picture is
  // not. The pointer returned for a live atlas shares its ownership, so holding the table keeps
  // the whole atlas alive.
  if (auto it = Cache().find(path); it != Cache().end() && it->second)
    return Table(it->second, &it->second->sprites_);  // shares the atlas's own table
  auto& cache = TableCache();
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  Table table;
  const std::string tableFile = Texture::ResolvePath(path + ".atlas", nullptr);
  if (!tableFile.empty()) {
    std::string error;
    if (auto sprites = ParseTable(ReadText(tableFile), &error))
      table = std::make_shared<const std::vector<AtlasSprite>>(std::move(*sprites));
    else
      LogError(tableFile + ": " + error);
  }
  if (!table) ReportMissing("sprite table", path);
  cache[path] = table;
  return table;
}

std::vector<std::string> FrameNames(const std::vector<AtlasSprite>& table, std::string_view prefix) {
  std::vector<std::string> names;
  for (const auto& entry : table)
    if (entry.name.starts_with(prefix)) names.push_back(entry.name);
  // Plain character order: "run10" sorts before "run2", so frame numbers need the same number of
  // digits to play in order.
  std::sort(names.begin(), names.end());
  return names;
}

const AtlasSprite* Atlas::Find(std::string_view name) const {
  // Relies on the order Create built with the same comparison. The search gives the first name not
  // less than the wanted one, hence the equality test after it. The result points into the atlas
  // and must not outlive it.
  auto it = std::lower_bound(byName_.begin(), byName_.end(), name,
                             [&](size_t i, std::string_view n) { return sprites_[i].name < n; });
  if (it == byName_.end() || sprites_[*it].name != name) return nullptr;
  return &sprites_[*it];
}

}  // namespace engine::gfx
