#pragma once
// Fonts through SDL2_ttf: faces opened once per file and pixel size and kept.
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace engine::gfx {

// The font used when nothing else was set: DejaVu Sans of Debian's fonts-dejavu-core.
inline constexpr const char* kFallbackFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class Font {
 public:
  // The face of a font file at a pixel size. `path` is a file path or a resource path
  // ("Font/GenEiGothicM-Regular", tried as it is and with .ttf and .otf); empty means the default.
  // Null, reported once, when the file cannot be opened.
  static TTF_Font* Get(const std::string& path, int pixelSize);
  // The font of labels that name none (the game sets its own at start-up).
  static void SetDefaultPath(std::string path);
  static const std::string& defaultPath();
  // The file a font path names, or "" when there is none.
  static std::string Resolve(const std::string& path);
};

}  // namespace engine::gfx
