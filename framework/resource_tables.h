#pragma once
// The two resource tables read from the built-in text resources: "Data/texture" (texture table)
// and "Data/sound" (sound table), each a scrambled serialised list of rows.
#include <optional>
#include <string>
#include <vector>

#include "framework/sound_data.h"
#include "framework/texture_data.h"

// The rows, or nullopt (logged once) when the resource is missing or does not read.
std::optional<std::vector<RVSoundData>> RVReadSoundTable();
std::optional<std::vector<RVTextureData>> RVReadTextureTable();

// Writes a table as the game reads it (the content tools). True on success.
bool RVWriteSoundTable(const std::string& path, const std::vector<RVSoundData>& rows);
bool RVWriteTextureTable(const std::string& path, const std::vector<RVTextureData>& rows);
