#pragma once
// One row of the sound table ("Data/sound"): a SOUND id, where its clip lives and its file name.
#include <string>
#include <string_view>

#include "common/sound_id.h"

class RVSoundData {
 public:
  RVSoundData() = default;
  RVSoundData(std::int32_t id, SOUND_TYPE type, std::string fileName, bool isPack)
      : _id(id), _type(type), _fileName(std::move(fileName)), _isPack(isPack) {}

  std::int32_t id() const { return _id; }
  SOUND_TYPE type() const { return _type; }
  const std::string& fileName() const { return _fileName; }
  bool isPack() const { return _isPack; }

  // Whether the last path component of the file name is `name` (a clip's name).
  bool isEquals(std::string_view name) const {
    std::string_view f = _fileName;
    if (auto slash = f.find_last_of('/'); slash != std::string_view::npos) f = f.substr(slash + 1);
    return f == name;
  }

  // Serialised members, in this order and under these names.
  std::int32_t _id = 0;
  SOUND_TYPE _type = SOUND_TYPE::Bgm;
  std::string _fileName;
  bool _isPack = false;
};
