/*
 * Turns WAV files into Clip objects and shares them between users. LoadClip looks in a cache of
 * weak references, then reads the file and hands its bytes to DecodeWav, which has SDL convert
 * them to 16-bit samples. The cache owns no clip: when the last ClipRef goes, the samples are
 * freed and the next request reads the file again.
 */
#include "engine/audio/clip.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <unordered_map>

#include "engine/core/application.h"
#include "engine/core/log.h"

namespace engine::audio {

// Members initialise in declaration order, so samples is counted before samples_ takes it over.
// 88200 stereo samples at 44100 Hz give 44100 frames and a length of 1 s. A rate of zero or less
// becomes 1, which keeps the division defined.
Clip::Clip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples)
    : name_(std::move(name)),
      sampleRate_(sampleRate > 0 ? sampleRate : 1),
      channels_(channels == 2 ? 2 : 1),
      frames_(static_cast<std::int64_t>(samples.size()) / channels_),
      length_(static_cast<float>(static_cast<double>(frames_) / sampleRate_)),
      samples_(std::move(samples)) {}

namespace {

std::mutex g_cacheMutex;
std::unordered_map<std::string, std::weak_ptr<const Clip>> g_cache;

std::string ClipNameOf(std::string_view path) {
  std::string name(path);
  if (auto slash = name.find_last_of('/'); slash != std::string::npos) name = name.substr(slash + 1);
  if (auto dot = name.find_last_of('.'); dot != std::string::npos && dot > 0) name = name.substr(0, dot);
  return name;
}

}  // namespace

ClipRef DecodeWav(std::string name, const void* bytes, std::size_t size) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes, static_cast<int>(size));
  if (!rw) return nullptr;
  SDL_AudioSpec spec{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  // The 1 makes SDL close rw, on failure too.
  if (!SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) return nullptr;

  // Everything plays as signed 16-bit, mono or stereo, at the file's own rate.
  const Uint8 outChannels = spec.channels >= 2 ? 2 : 1;
  std::vector<std::int16_t> samples;
  SDL_AudioCVT cvt;
  int built = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, outChannels, spec.freq);
  if (built < 0) {
    SDL_FreeWAV(buffer);
    return nullptr;
  }
  if (built == 0) {
    samples.resize(length / sizeof(std::int16_t));
    SDL_memcpy(samples.data(), buffer, samples.size() * sizeof(std::int16_t));
  } else {
    // SDL converts in place, so the buffer needs room for the largest intermediate size, len_mult
    // times the input; len_cvt then gives the bytes really produced.
    std::vector<Uint8> work(static_cast<std::size_t>(length) * static_cast<std::size_t>(cvt.len_mult));
    SDL_memcpy(work.data(), buffer, length);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&cvt) != 0) {
      SDL_FreeWAV(buffer);
      return nullptr;
    }
    samples.resize(static_cast<std::size_t>(cvt.len_cvt) / sizeof(std::int16_t));
    SDL_memcpy(samples.data(), work.data(), samples.size() * sizeof(std::int16_t));
  }
  SDL_FreeWAV(buffer);
  // An odd trailing sample in stereo is cut: 7 samples become 6, three whole frames.
  samples.resize(samples.size() - samples.size() % outChannels);
  return std::make_shared<Clip>(std::move(name), spec.freq, outChannels, std::move(samples));
}

ClipRef LoadClip(std::string_view resourcePath) {
  std::string key(resourcePath);
  {
    // The lock is released before the file is read, so a slow load does not block others; two
    // threads may then decode the same clip, and the later one stays cached.
    std::lock_guard lock(g_cacheMutex);
    if (auto it = g_cache.find(key); it != g_cache.end())
      if (auto live = it->second.lock()) return live;
  }
  namespace fs = std::filesystem;
  fs::path base = fs::path(app::resourcePath()) / key;
  fs::path file = base;
  std::error_code ec;
  // The extension is appended, not replaced, so a dot within the name survives.
  if (!fs::is_regular_file(file, ec)) file = base.string() + ".wav";
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) {
    LogOnce("clip:" + key, LogLevel::Warning, "no sound clip at " + key);
    return nullptr;
  }
  // In one read: the clips of a scene are loaded as it starts.
  std::vector<char> bytes(static_cast<std::size_t>(std::max<std::streamoff>(0, in.tellg())));
  in.seekg(0);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(0, in.gcount())));
  ClipRef clip = DecodeWav(ClipNameOf(key), bytes.data(), bytes.size());
  if (!clip) {
    LogOnce("clip:" + key, LogLevel::Warning, "sound clip " + key + " does not decode: " + SDL_GetError());
    return nullptr;
  }
  std::lock_guard lock(g_cacheMutex);
  g_cache[key] = clip;
  return clip;
}

}  // namespace engine::audio
