/*
 * Draws the listed sprites into a grid of labelled cells and saves it as a PNG. Entries fill the
 * rows from left to right; one whose sprite or atlas surface is not found keeps its background and
 * label.
 */
#include "framework/atlas_sheet.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>

#include "engine/gfx/font.h"

bool RVWriteSheet(const std::string& path, const std::vector<RVSheetEntry>& entries, int columns, int cell, std::string* error) {
  // At least one column, since the count divides below.
  columns = std::max(1, columns);
  const int label = 18;
  // Rounds up: 10 entries in 4 columns give (10 + 3) / 4 = 3 rows. An empty list still gets one
  // blank row.
  const int rows = std::max(1, (static_cast<int>(entries.size()) + columns - 1) / columns);
  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, columns * cell, rows * (cell + label), 32, SDL_PIXELFORMAT_RGBA32);
  if (!sheet) {
    if (error) *error = SDL_GetError();
    return false;
  }
  SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 48, 44, 60, 255));
  TTF_Font* font = engine::gfx::Font::Get("", 11);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const RVSheetEntry& e = entries[i];
    const int x = static_cast<int>(i % static_cast<std::size_t>(columns)) * cell;
    const int y = static_cast<int>(i / static_cast<std::size_t>(columns)) * (cell + label);
    SDL_Rect back{x + 2, y + 2, cell - 4, cell - 4};
    SDL_FillRect(sheet, &back, SDL_MapRGBA(sheet->format, (i % 2) ? 70 : 78, (i % 2) ? 66 : 72, 88, 255));
    const engine::gfx::AtlasSprite* s = e.atlas ? e.atlas->Find(e.sprite) : nullptr;
    if (s && e.atlas->texture().surface()) {
      SDL_Rect src{s->x, s->y, s->width, s->height};
      // Shrinks to fit with a margin of 4 pixels but never enlarges: in a cell of 96, a 176 by 88
      // sprite gets k = 88 / 176 = 0.5 and is drawn 88 by 44, centred.
      const float k = std::min(1.0f, static_cast<float>(cell - 8) / static_cast<float>(std::max(s->width, s->height)));
      SDL_Rect dst{x + (cell - static_cast<int>(s->width * k)) / 2, y + (cell - static_cast<int>(s->height * k)) / 2,
                   std::max(1, static_cast<int>(s->width * k)), std::max(1, static_cast<int>(s->height * k))};
      SDL_Surface* from = e.atlas->texture().surface();
      SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_BLEND);
      if (k < 1) SDL_BlitScaled(from, &src, sheet, &dst);
      else SDL_BlitSurface(from, &src, sheet, &dst);
    }
    if (font) {
      const std::string text = e.label.empty() ? e.sprite : e.label;
      if (SDL_Surface* t = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{240, 236, 250, 255})) {
        SDL_Rect dst{x + 3, y + cell + 1, std::min(t->w, cell - 6), t->h};
        // A long label is cut at the cell's edge, not squeezed; the source width does this, as a
        // plain blit ignores the target's size.
        SDL_Rect src{0, 0, dst.w, t->h};
        SDL_BlitSurface(t, &src, sheet, &dst);
        SDL_FreeSurface(t);
      }
    }
  }
  std::error_code ec;
  // An error here is not reported by itself; if the folder cannot be used, the save below fails
  // and gives the message.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  const bool ok = IMG_SavePNG(sheet, path.c_str()) == 0;
  if (!ok && error) *error = IMG_GetError();
  SDL_FreeSurface(sheet);
  return ok;
}
