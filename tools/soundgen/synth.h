#pragma once
// The sound generator's synthesiser: chiptune-style music composed from a seed and a few words of
// mood, and effects built from layers of tones, noise and arpeggios. Everything is deterministic:
// the same recipe gives the same samples on every machine.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace soundgen {

inline constexpr int kRate = 22050;

enum class Wave { Square, Triangle, Saw, Sine, Noise };

// One layer of an effect.
struct Layer {
  enum class Kind { Tone, Noise, Arp } kind = Kind::Tone;
  Wave wave = Wave::Square;
  float start = 0;     // seconds
  float length = 0.1f;  // seconds (per note for an arpeggio)
  float from = 440, to = 440;  // Hz: pitch sweep of a tone, filter sweep of noise
  float gain = 0.5f;
  float duty = 0.5f;
  float attack = 0.004f;
  bool flat = false;  // hold the level and release at the end, instead of decaying
  float vibrato = 0;  // depth in semitones (6 Hz)
  float highpass = 0;  // Hz: a noise layer's high-pass (0: none)
  std::vector<float> notes;  // arpeggio pitches in Hz
};

struct EffectRecipe {
  std::string kind;  // which loudness target levels it: impact, interface or jingle
  std::vector<Layer> layers;
  float echo = 0;  // feedback of a short echo (0: none)
};

struct MusicRecipe {
  int key = 0;            // pitch class of the tonic, C = 0
  std::string mode = "minor";
  float tempo = 120;      // beats a minute
  std::string style = "battle";
  std::uint32_t seed = 1;
  Wave lead = Wave::Square;
  float minSeconds = 30;
  // How its four blocks of eight bars follow: "arch" theme, variation, contrast and a bridge that
  // drops and swells back; "drop" theme, the bridge at once (a drop and a drum build, no swell),
  // variation, contrast; "intro" a quiet opening that the drums build from, theme, contrast,
  // variation.
  std::string form = "arch";
};

// Mono samples at kRate, before levelling.
std::vector<float> RenderEffect(const EffectRecipe& recipe);
// A loop: its end runs seamlessly into its start.
std::vector<float> RenderMusic(const MusicRecipe& recipe);
// The same piece as its melody and the rest apart (they sum to RenderMusic): how the lead stands
// over the band.
struct MusicStems {
  std::vector<float> lead, band;
};
MusicStems RenderMusicStems(const MusicRecipe& recipe);

// How loud a kind of sound is made: its loudness (LUFS; integrated for music, the loudest
// momentary window for an effect) under a ceiling on its sample peak (dBFS).
struct LevelTarget {
  float loudness = -20;
  float peak = -1;
};
struct Level {
  double measured = 0;  // loudness before
  double heldBy = 0;     // LU it still falls short of its loudness (0: none)
};
// Brings the samples to the target's loudness under its ceiling (in place).
Level LevelTo(std::vector<float>& samples, bool loop, const LevelTarget& target);
// 16-bit samples.
std::vector<std::int16_t> ToPcm(const std::vector<float>& samples);

// A note name ("C5", "F#4", "Bb3") as Hz; 0 when it is not one.
float NoteFrequency(const std::string& name);

}  // namespace soundgen
