#pragma once
// A resource root for tests of the game's screens: every entry of the built resources, plus
// stand-in pictures for the generated art that the build has not produced yet (the fade overlay's
// textures, the window, card and guide atlases). Where the build has the real file, the real one
// is used, so a sprite missing from a generated atlas still shows up as missing.
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/gfx/atlas.h"
#include "framework/card_base.h"
#include "framework/fade_manager.h"
#include "framework/notice_window.h"
#include "menu/guide/nyarlathotep.h"
#include "menu/cards/cards_art.h"
#include "menu/main_menu_art.h"

namespace rvtest {

// Sprite names of the stand-in atlases.
inline const std::vector<std::string>& WindowSprites() {
  static const std::vector<std::string> names{RVNoticeLayout::kOneButtonSprite, RVNoticeLayout::kTwoButtonSprite,
                                              RVNoticeLayout::kButtonSprite};
  return names;
}
inline const std::vector<std::string>& CardSprites() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const char* c : {"R", "B", "G", "Y", "M"}) {
      n.push_back(std::string("CardBase") + c);
      n.push_back(std::string("CardFrame") + c);
      n.push_back(std::string("CardFrame") + c + "U");
    }
    for (const char* i : {"CardIconAttack", "CardIconFar", "CardIconSupport"}) n.push_back(i);
    for (const char* i : RVCardLayout::kCostIcons) n.push_back(i);
    return n;
  }();
  return names;
}

// The hub's atlas (menu/main_menu_art.h).
inline std::vector<std::string> HubSprites() {
  std::vector<std::string> names;
  for (std::string_view n : RVMainMenuArt::kSprites) names.emplace_back(n);
  return names;
}

// The card menus' atlas (menu/cards/cards_art.h).
inline std::vector<std::string> CardMenuSprites() {
  std::vector<std::string> names;
  for (std::string_view n : RVCardsArt::kSprites) names.emplace_back(n);
  return names;
}

// The guide's figure and balloon (menu/guide).
inline const std::vector<std::string>& GuideSprites() {
  static const std::vector<std::string> names{RVNyarlathotepLayout::kFigureSprite, RVNyarlathotepLayout::kBaloonSprite};
  return names;
}

class FixtureResources {
 public:
  // Makes the root under `dir` and points the game's resource path at it.
  // With `standInsOnly` the stand-ins replace the generated files too (tests of the drawing code
  // that must not depend on how the generated pictures look).
  explicit FixtureResources(const std::filesystem::path& dir, bool standInsOnly = false)
      : root_(dir / "resources"), standInsOnly_(standInsOnly) {
    namespace fs = std::filesystem;
    const fs::path built(RV_RESOURCE_DIR);
    fs::create_directories(root_);
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(built, ec)) {
      if (e.path().filename() == "Textures") continue;
      fs::create_directory_symlink(e.path(), root_ / e.path().filename(), ec);
    }
    // Where the build has every picture a stand-in would replace, its folder serves as it is.
    bool whole = !standInsOnly_;
    for (const char* f : {"Fade.png", "Common.png", "Indicator.png", "NowLoading.png", "UI.png", "UI.atlas", "Guide.png",
                          "Guide.atlas", "MainMenu.png", "MainMenu.atlas", "Cards.png", "Cards.atlas"})
      whole = whole && fs::exists(built / "Textures" / f);
    if (whole) {
      fs::create_directory_symlink(built / "Textures", root_ / "Textures", ec);
      engine::app::SetResourcePath(root_.string());
      return;
    }
    fs::create_directories(root_ / "Textures");
    if (fs::is_directory(built / "Textures"))
      for (const auto& e : fs::recursive_directory_iterator(built / "Textures", ec)) {
        const fs::path rel = fs::relative(e.path(), built / "Textures");
        if (e.is_directory()) fs::create_directories(root_ / "Textures" / rel);
        else fs::create_symlink(e.path(), root_ / "Textures" / rel, ec);
      }
    Picture("Fade", 4, 4, {255, 255, 255, 255});
    LoadingSheet();
    Picture("Indicator", 8, 8, {255, 255, 255, 255});
    Picture("NowLoading", 250, 50, {230, 230, 240, 255});
    std::vector<std::string> ui = WindowSprites();
    ui.insert(ui.end(), CardSprites().begin(), CardSprites().end());
    Sheet("UI", ui, 64, 64, {70, 90, 150, 255});
    Sheet("Guide", GuideSprites(), 64, 64, {150, 90, 170, 255});
    Sheet("MainMenu", HubSprites(), 64, 64, {90, 70, 140, 255});
    Sheet("Cards", CardMenuSprites(), 64, 64, {110, 80, 120, 255});
    engine::app::SetResourcePath(root_.string());
  }
  // The stand-ins written because the build had no such file.
  const std::vector<std::string>& standIns() const { return standIns_; }

 private:
  bool Exists(const std::string& file) const {
    const std::filesystem::path p = root_ / "Textures" / file;
    if (!standInsOnly_) return std::filesystem::exists(p);
    std::error_code ec;
    std::filesystem::remove(p, ec);
    return false;
  }
  static void Fill(SDL_Surface* s, SDL_Color c) { SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a)); }
  void Save(SDL_Surface* s, const std::string& name) {
    IMG_SavePNG(s, (root_ / "Textures" / (name + ".png")).string().c_str());
    SDL_FreeSurface(s);
    standIns_.push_back("Textures/" + name);
  }
  void Picture(const std::string& name, int w, int h, SDL_Color c) {
    if (Exists(name + ".png")) return;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    Fill(s, c);
    Save(s, name);
  }
  // Seven frames of 128 x 156, four a row from the top, each a different shade.
  void LoadingSheet() {
    if (Exists("Common.png")) return;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 512, 512, 32, SDL_PIXELFORMAT_RGBA32);
    Fill(s, {0, 0, 0, 0});
    for (int f = 0; f < RVFadeManager::kLoadFrames; ++f) {
      SDL_Rect r{(f % 4) * 128 + 24, (f / 4) * 156 + 30, 80, 96};
      const Uint8 v = static_cast<Uint8>(90 + 20 * f);
      SDL_FillRect(s, &r, SDL_MapRGBA(s->format, v, static_cast<Uint8>(255 - v), 200, 255));
    }
    Save(s, "Common");
  }
  void Sheet(const std::string& name, const std::vector<std::string>& sprites, int w, int h, SDL_Color c) {
    if (Exists(name + ".png") | Exists(name + ".atlas")) return;
    const int n = static_cast<int>(sprites.size());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w * n, h, 32, SDL_PIXELFORMAT_RGBA32);
    std::vector<engine::gfx::AtlasSprite> table;
    for (int i = 0; i < n; ++i) {
      SDL_Rect outer{i * w, 0, w, h}, inner{i * w + 3, 3, w - 6, h - 6};
      SDL_FillRect(s, &outer, SDL_MapRGBA(s->format, 20, 20, 30, 255));
      const Uint8 k = static_cast<Uint8>(40 + (i * 37) % 120);
      SDL_FillRect(s, &inner, SDL_MapRGBA(s->format, static_cast<Uint8>((c.r + k) % 256), c.g, static_cast<Uint8>((c.b + k) % 256), c.a));
      engine::gfx::AtlasSprite a;
      a.name = sprites[static_cast<std::size_t>(i)];
      a.x = i * w;
      a.width = w;
      a.height = h;
      a.borderLeft = a.borderRight = a.borderTop = a.borderBottom = 8;
      table.push_back(a);
    }
    std::FILE* f = std::fopen((root_ / "Textures" / (name + ".atlas")).string().c_str(), "wb");
    const std::string text = engine::gfx::Atlas::FormatTable(table);
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    Save(s, name);
  }

  std::filesystem::path root_;
  bool standInsOnly_ = false;
  std::vector<std::string> standIns_;
};

}  // namespace rvtest
