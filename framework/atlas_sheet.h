#pragma once
// Review sheets of the generated art: sprites of atlases drawn in a grid, each with its name
// under it, written as a PNG (the gallery test's pages, the art review sheet of rvtool).
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/atlas.h"

struct RVSheetEntry {
  std::shared_ptr<engine::gfx::Atlas> atlas;
  std::string sprite;
  std::string label;  // shown under the picture; the sprite name when empty
};

// Draws the entries in `columns` cells of `cell` pixels (pictures scaled down to fit) and writes
// the PNG. False (with `error`) when the file cannot be written.
bool RVWriteSheet(const std::string& path, const std::vector<RVSheetEntry>& entries, int columns, int cell, std::string* error);
