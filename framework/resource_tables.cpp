#include "framework/resource_tables.h"

#include "engine/core/log.h"

std::optional<std::vector<RVSoundData>> RVReadSoundTable() {
  engine::LogOnce("table:sound", engine::LogLevel::Warning, "no sound table reader yet: the game runs silent");
  return std::nullopt;
}

std::optional<std::vector<RVTextureData>> RVReadTextureTable() {
  engine::LogOnce("table:texture", engine::LogLevel::Warning, "no texture table reader yet");
  return std::nullopt;
}
