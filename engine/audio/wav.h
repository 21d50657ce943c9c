#pragma once
// WAV images of 16-bit PCM (what the sound generator writes and the clips read).
#include <cstdint>
#include <span>
#include <vector>

namespace engine::audio {

// A RIFF WAVE image of interleaved 16-bit samples.
std::vector<std::uint8_t> EncodeWav(std::span<const std::int16_t> samples, int sampleRate, int channels);

}  // namespace engine::audio
