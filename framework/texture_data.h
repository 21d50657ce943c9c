#pragma once
// One row of the texture table ("Data/texture"): a TEXTURE id, the file under "Textures/" that
// holds the picture and the sprite inside it.
#include <cstdint>
#include <string>

#include "common/texture_id.h"

enum class TEXTURE_TYPE : std::int32_t { Texture = 0, Atlas = 1 };

class RVTextureData {
 public:
  RVTextureData() = default;
  RVTextureData(std::int32_t id, TEXTURE_TYPE textureType, std::string packName, std::string fileName,
                std::string spriteName, std::int32_t width, std::int32_t height)
      : _id(id),
        _textureType(textureType),
        _packName(std::move(packName)),
        _fileName(std::move(fileName)),
        _spriteName(std::move(spriteName)),
        _width(width),
        _height(height) {}

  std::int32_t id() const { return _id; }
  TEXTURE_TYPE textureType() const { return _textureType; }
  const std::string& packName() const { return _packName; }
  const std::string& fileName() const { return _fileName; }
  const std::string& spriteName() const { return _spriteName; }
  std::int32_t width() const { return _width; }
  std::int32_t height() const { return _height; }

  // Serialised members, in this order and under these names.
  std::int32_t _id = 0;
  TEXTURE_TYPE _textureType = TEXTURE_TYPE::Texture;
  std::string _packName;
  std::string _fileName;
  std::string _spriteName;
  std::int32_t _width = 0;
  std::int32_t _height = 0;
};
