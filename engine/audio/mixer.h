#pragma once
// The audio mixer: the output device (through SDL2_mixer), the mixer groups with their exposed
// decibel parameters, and the voices the channels play on it.
//
// Groups: "Bgm" (music) follows the parameter "BgmVolume", "Se" (effects) follows "SeVolume". A
// level of -80 dB or less is silence; 0 dB is full volume. The sum of the voices passes a master
// limiter, so no mix reaches full scale however many loud voices meet.
//
// Headless, the device is never opened. When no audio device can be opened the game runs silent: every channel keeps its state (clip,
// position, playing) on the start-up clock as if it were heard, and the failure is logged once.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/audio/clip.h"

namespace engine::audio {

inline constexpr float kSilentDecibels = -80.0f;

// A voice as the audio thread sees it. `cursor` is where it starts (seconds into the clip).
struct VoiceState {
  ClipRef clip;
  double cursor = 0;
  bool loop = false;
  float volume = 1;
  int group = 0;
};

class Mixer {
 public:
  static Mixer& instance();

  // Opens the output device once (SDL's audio driver as the environment chooses it; none
  // headless). Answers whether sound is heard; a failure is logged once and is not retried until
  // Close().
  bool Open();
  void Close();
  bool isOpen() const;
  // The program's end: the voices stop and the device is left to the end of the process, which
  // closes it without waiting, as closing it here would, for its thread to hand back a buffer.
  // Answers whether a device was open.
  bool Abandon();

  // Exposed parameters, in decibels; false for an unknown name.
  bool SetFloat(std::string_view parameter, float decibels);
  bool GetFloat(std::string_view parameter, float& decibels) const;
  // Group index by name ("Bgm", "Se"); -1 for an unknown one.
  static int GroupIndex(std::string_view group);
  // The linear gain of a group now.
  float GroupGain(int group) const;

  // Voices (used by the channels). Voice ids are never 0.
  std::uint64_t StartVoice(const VoiceState& state);
  // Replaces a running voice's state; `restart` also moves its cursor to state.cursor.
  void UpdateVoice(std::uint64_t id, const VoiceState& state, bool restart);
  void StopVoice(std::uint64_t id);
  int voiceCount() const;

  // Back to 0 dB on every parameter (between tests).
  void ResetParameters();

  // Fills a buffer of interleaved stereo 16-bit frames at `rate` from the voices, through the
  // limiter (the device's callback; tests call it directly).
  void Render(std::int16_t* out, int frames, int rate);

 private:
  Mixer() = default;
};

// Decibels to a linear gain (-80 dB or less is 0).
float DecibelsToGain(float decibels);

}  // namespace engine::audio
