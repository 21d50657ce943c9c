#pragma once
// Sound clips: decoded 16-bit PCM in memory, named after their file (without folder or extension).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::audio {

class Clip {
 public:
  Clip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples);

  const std::string& name() const { return name_; }
  int sampleRate() const { return sampleRate_; }
  int channels() const { return channels_; }  // 1 or 2
  // Sample frames (one value per channel each).
  std::int64_t frames() const { return frames_; }
  float length() const { return length_; }
  const std::vector<std::int16_t>& samples() const { return samples_; }

 private:
  std::string name_;
  int sampleRate_;
  int channels_;
  std::int64_t frames_;
  float length_;
  std::vector<std::int16_t> samples_;
};

using ClipRef = std::shared_ptr<const Clip>;

// Loads the clip at a resource path ("Sound/SE/SE_Common_01_Enter"), relative to the resource
// root; a path without an extension finds "<path>.wav". A clip that is still in use somewhere is
// handed back at once without reading the file again. Null (and one log line per path) when there
// is no such file or it does not decode. Needs no audio device.
ClipRef LoadClip(std::string_view resourcePath);

// Decodes a WAV image held in memory (tests, tools).
ClipRef DecodeWav(std::string name, const void* bytes, std::size_t size);

}  // namespace engine::audio
