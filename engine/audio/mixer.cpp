/*
 * Mixes the voices into the device's buffer on SDL's audio thread while the game starts, changes
 * and stops them. Both sides meet in one Shared object: its mutex guards the voice list, and the
 * group levels are atomics, so setting one needs no lock. Open installs HookCallback, which calls
 * Render for each buffer; Render resamples and sums the voices, applies the limiter and drops
 * voices that have ended. Close undoes Open and permits another attempt, while Abandon only
 * detaches the callback and leaves the device open.
 */
#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "engine/audio/limiter.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"

namespace engine::audio {
namespace {

constexpr int kDeviceRate = 44100;
constexpr int kGroups = 2;
// Both arrays share one index: group g takes its level from parameter g.
constexpr std::string_view kGroupNames[kGroups] = {"Bgm", "Se"};
constexpr std::string_view kParameterNames[kGroups] = {"BgmVolume", "SeVolume"};

struct Voice {
  std::uint64_t id;
  VoiceState state;
  double frame;  // read position in clip frames
};

// Process-wide state shared with the audio thread. Never destroyed: the device's thread may still
// run while the program's statics are torn down, so it must not point at freed memory.
struct Shared {
  std::mutex mutex;
  std::vector<Voice> voices;
  // Starts at 1 because channels use 0 for no voice.
  std::uint64_t nextId = 1;
  std::atomic<float> decibels[kGroups] = {0.0f, 0.0f};
  bool open = false;
  bool attempted = false;
  bool abandoned = false;  // left open for the end of the process
  std::vector<float> accum;
  Limiter limiter;
};
Shared& S() {
  static Shared* s = new Shared;
  return *s;
}

void HookCallback(void*, Uint8* stream, int len) {
  // A stereo 16-bit frame is 4 bytes, so 4096 bytes are 1024 frames.
  Mixer::instance().Render(reinterpret_cast<std::int16_t*>(stream), len / 4, kDeviceRate);
}

void CloseAtExit() {
  if (!S().abandoned) Mixer::instance().Close();
}

// nextId is left alone, so an id held from before the reset cannot match a new voice.
StaticReset s_reset([] {
  Mixer::instance().ResetParameters();
  std::lock_guard lock(S().mutex);
  S().voices.clear();
  S().limiter = {};
});

}  // namespace

float DecibelsToGain(float decibels) {
  // Written as a negation so that NaN is silence too. Above the threshold, -20 dB gives 0.1 and 20
  // dB gives 10.
  if (!(decibels > kSilentDecibels)) return 0.0f;
  return std::pow(10.0f, decibels / 20.0f);
}

Mixer& Mixer::instance() {
  static Mixer mixer;
  return mixer;
}

bool Mixer::Open() {
  Shared& s = S();
  if (s.open) return true;
  // Until Close clears the flag, a failed or headless attempt is answered here without touching
  // SDL again.
  if (s.attempted) return false;
  s.attempted = true;
  // Headless runs (tests, tools, checks) are heard by no one: they never open the device, whose
  // thread would mix for nothing and hold up their exit.
  if (app::headless()) return false;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    LogOnce("audio:device", LogLevel::Warning,
            std::string("no audio device (") + SDL_GetError() + "): the game runs silent");
    return false;
  }
  // Exactly this format: SDL converts to whatever the device wants.
  if (Mix_OpenAudioDevice(kDeviceRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
    LogOnce("audio:device", LogLevel::Warning,
            std::string("no audio device (") + Mix_GetError() + "): the game runs silent");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_HookMusic(HookCallback, nullptr);
  s.open = true;
  // Open can succeed again after Close, but the exit handler is to be registered once.
  static bool registered = false;
  if (!registered) {
    registered = true;
    std::atexit(CloseAtExit);
  }
  return true;
}

void Mixer::Close() {
  Shared& s = S();
  if (s.open || s.abandoned) {
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  s.open = false;
  s.abandoned = false;
  s.attempted = false;
}

bool Mixer::Abandon() {
  Shared& s = S();
  if (!s.open) return false;
  // Waits only for a callback under way, not for the device.
  Mix_HookMusic(nullptr, nullptr);
  // attempted stays set, so a later Open answers false rather than opening a second time over the
  // abandoned device.
  s.open = false;
  s.abandoned = true;
  return true;
}

bool Mixer::isOpen() const { return S().open; }

bool Mixer::SetFloat(std::string_view parameter, float decibels) {
  for (int g = 0; g < kGroups; ++g)
    if (kParameterNames[g] == parameter) {
      if (std::isnan(decibels)) decibels = kSilentDecibels;
      S().decibels[g] = std::clamp(decibels, kSilentDecibels, 20.0f);
      return true;
    }
  return false;
}

bool Mixer::GetFloat(std::string_view parameter, float& decibels) const {
  for (int g = 0; g < kGroups; ++g)
    if (kParameterNames[g] == parameter) {
      decibels = S().decibels[g];
      return true;
    }
  return false;
}

int Mixer::GroupIndex(std::string_view group) {
  for (int g = 0; g < kGroups; ++g)
    if (kGroupNames[g] == group) return g;
  return -1;
}

float Mixer::GroupGain(int group) const {
  if (group < 0 || group >= kGroups) return 1.0f;
  return DecibelsToGain(S().decibels[group]);
}

void Mixer::ResetParameters() {
  for (auto& d : S().decibels) d = 0.0f;
}

std::uint64_t Mixer::StartVoice(const VoiceState& state) {
  Shared& s = S();
  std::lock_guard lock(s.mutex);
  std::uint64_t id = s.nextId++;
  // 1.5 s into a 22050 Hz clip is frame 33075.
  if (state.clip) s.voices.push_back({id, state, state.cursor * state.clip->sampleRate()});
  return id;
}

void Mixer::UpdateVoice(std::uint64_t id, const VoiceState& state, bool restart) {
  Shared& s = S();
  std::lock_guard lock(s.mutex);
  for (auto& v : s.voices)
    if (v.id == id) {
      bool sameClip = v.state.clip == state.clip;
      v.state = state;
      // Without a restart the read position stays, so a volume or loop change does not make the
      // sound jump.
      if (restart || !sameClip) v.frame = state.clip ? state.cursor * state.clip->sampleRate() : 0;
      return;
    }
  // The voice ran out on the audio thread: only a restart brings it back under its id.
  if (restart && state.clip) s.voices.push_back({id, state, state.cursor * state.clip->sampleRate()});
}

void Mixer::StopVoice(std::uint64_t id) {
  Shared& s = S();
  std::lock_guard lock(s.mutex);
  std::erase_if(s.voices, [id](const Voice& v) { return v.id == id; });
}

int Mixer::voiceCount() const {
  Shared& s = S();
  std::lock_guard lock(s.mutex);
  return static_cast<int>(s.voices.size());
}

void Mixer::Render(std::int16_t* out, int frames, int rate) {
  Shared& s = S();
  std::lock_guard lock(s.mutex);
  s.accum.assign(static_cast<std::size_t>(frames) * 2, 0.0f);
  float gains[kGroups];
  for (int g = 0; g < kGroups; ++g) gains[g] = DecibelsToGain(s.decibels[g]);

  for (auto& v : s.voices) {
    const Clip& clip = *v.state.clip;
    const std::int64_t n = clip.frames();
    if (n <= 0) {
      v.state.clip = nullptr;
      continue;
    }
    const float gain = v.state.volume * (v.state.group >= 0 && v.state.group < kGroups ? gains[v.state.group] : 1.0f);
    // Clip frames per output frame: a 22050 Hz clip at 44100 Hz advances 0.5 each time, so
    // alternate output frames fall between two samples.
    const double step = static_cast<double>(clip.sampleRate()) / rate;
    const std::int16_t* pcm = clip.samples().data();
    const int ch = clip.channels();
    bool ended = false;
    for (int i = 0; i < frames; ++i) {
      if (v.frame >= static_cast<double>(n)) {
        if (!v.state.loop) {
          ended = true;
          break;
        }
        // fmod keeps the overshoot: 100.5 in a 100-frame loop becomes 0.5, so the timing holds
        // steady across the seam.
        v.frame = std::fmod(v.frame, static_cast<double>(n));
      }
      std::int64_t a = static_cast<std::int64_t>(v.frame);
      // The last frame blends into the first in a loop and into itself otherwise, so b stays
      // inside the samples.
      std::int64_t b = a + 1 < n ? a + 1 : (v.state.loop ? 0 : a);
      float t = static_cast<float>(v.frame - static_cast<double>(a));
      float l0 = pcm[a * ch], l1 = pcm[b * ch];
      // With one channel ch - 1 is 0, so mono feeds both sides.
      float r0 = pcm[a * ch + ch - 1], r1 = pcm[b * ch + ch - 1];
      s.accum[i * 2] += (l0 + (l1 - l0) * t) * gain;
      s.accum[i * 2 + 1] += (r0 + (r1 - r0) * t) * gain;
      v.frame += step;
    }
    // Only marked here; erasing inside the range loop would invalidate its iterators.
    if (ended) v.state.clip = nullptr;
  }
  std::erase_if(s.voices, [](const Voice& v) { return !v.state.clip; });
  // Runs on silent buffers too, which lets a lowered gain recover.
  s.limiter.Apply(s.accum, rate);
  for (std::size_t i = 0; i < s.accum.size(); ++i)
    out[i] = static_cast<std::int16_t>(std::clamp(s.accum[i], -32768.0f, 32767.0f));
}

}  // namespace engine::audio
