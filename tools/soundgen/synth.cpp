#include "tools/soundgen/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "tools/soundgen/loudness.h"

namespace soundgen {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// A small deterministic generator (xorshift32), independent of the platform's.
class Rng {
 public:
  explicit Rng(std::uint32_t seed) : s_(seed ? seed * 2654435761u : 0x9E3779B9u) {
    for (int i = 0; i < 4; ++i) Next();
  }
  std::uint32_t Next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return s_;
  }
  int Int(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }
  float Unit() { return static_cast<float>(Next() & 0xFFFFFF) / static_cast<float>(0x1000000); }
  float Signed() { return Unit() * 2.0f - 1.0f; }
  bool Chance(float p) { return Unit() < p; }

 private:
  std::uint32_t s_;
};

// The band-limited corrections of a wave's corners (polynomial approximations of the ideal ones,
// two samples wide): a jump of 2 at phase 0 (PolyBLEP) and a change of slope (its integral).
// `p` is the phase in [0, 1), `dt` the phase advanced per sample.
double StepResidual(double p, double dt) {
  if (p < dt) {
    const double x = p / dt;
    return x + x - x * x - 1.0;
  }
  if (p > 1.0 - dt) {
    const double x = (p - 1.0) / dt;
    return x * x + x + x + 1.0;
  }
  return 0.0;
}

double CornerResidual(double p, double dt) {
  double x;
  if (p < dt) x = p / dt;
  else if (p > 1.0 - dt) x = (1.0 - p) / dt;
  else return 0.0;
  return (1.0 - x) * (1.0 - x) * (1.0 - x) / 6.0;
}

double Wrap(double p) { return p - std::floor(p); }

// One sample of a wave: band-limited and centred on zero (a square of any duty has no DC).
// `held` is the current value of the pitched noise.
float Osc(Wave w, double phase, double dt, float duty, float held) {
  const double p = Wrap(phase);
  dt = std::clamp(dt, 1e-9, 0.5);
  switch (w) {
    case Wave::Square: {
      double v = (p < duty ? 1.0 : -1.0) + StepResidual(p, dt) - StepResidual(Wrap(p - duty), dt);
      return static_cast<float>((v - (2.0 * duty - 1.0)) * 0.8);
    }
    case Wave::Triangle: {
      double v = p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
      v += 8 * dt * (CornerResidual(p, dt) - CornerResidual(Wrap(p + 0.5), dt));
      return static_cast<float>(v);
    }
    case Wave::Saw: return static_cast<float>((2 * p - 1 - StepResidual(p, dt)) * 0.7);
    case Wave::Sine: return static_cast<float>(std::sin(kTwoPi * p));
    case Wave::Noise: return held;
  }
  return 0;
}

float MidiToHz(float midi) { return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f); }

// A buffer that notes are written into; with `wrap` a note running past the end continues at the
// start, so a piece of music loops without a seam.
struct Track {
  std::vector<float> data;
  bool wrap = false;
  void Add(std::int64_t i, float v) {
    const auto n = static_cast<std::int64_t>(data.size());
    if (wrap) {
      data[static_cast<std::size_t>(((i % n) + n) % n)] += v;
    } else if (i >= 0 && i < n) {
      data[static_cast<std::size_t>(i)] += v;
    }
  }
};

struct Envelope {
  float attack = 0.005f, decay = 0.08f, sustain = 0.6f, release = 0.04f;
};

// A pitched note: `length` seconds held, then the release.
void Note(Track& t, double start, double length, float hz, Wave wave, float gain, const Envelope& env,
          float duty = 0.5f, float vibrato = 0, Rng* rng = nullptr) {
  const std::int64_t n0 = std::llround(start * kRate);
  const std::int64_t held = std::max<std::int64_t>(1, std::llround(length * kRate));
  const std::int64_t rel = std::llround(env.release * kRate);
  double phase = 0;
  Rng local(static_cast<std::uint32_t>(n0 * 7919 + static_cast<std::int64_t>(hz)));
  Rng& noise = rng ? *rng : local;
  float heldNoise = 0;
  double noisePhase = 0;
  float level = 0;
  for (std::int64_t i = 0; i < held + rel; ++i) {
    const float s = static_cast<float>(i) / kRate;
    if (i < held) {
      if (s < env.attack)
        level = s / env.attack;
      else if (s < env.attack + env.decay)
        level = 1.0f - (1.0f - env.sustain) * (s - env.attack) / env.decay;
      else
        level = env.sustain;
    } else {
      level *= 1.0f - 1.0f / static_cast<float>(rel + 1);
    }
    float f = hz;
    if (vibrato > 0 && s > 0.12f) f *= std::pow(2.0f, vibrato * std::sin(static_cast<float>(kTwoPi) * 5.5f * s) / 12.0f);
    const double dt = f / kRate;
    phase += dt;
    if (wave == Wave::Noise) {
      noisePhase += dt;
      if (noisePhase >= 1) {
        noisePhase -= std::floor(noisePhase);
        heldNoise = noise.Signed() * 0.7f;
      }
    }
    t.Add(n0 + i, Osc(wave, phase, dt, duty, heldNoise) * level * gain);
  }
}

// Drums: a kick (a short falling sine with a click on top, light enough to leave the bass its
// room), a snare (noise and a short tone), a hat (bright noise), a crash (a long bright wash).
void Kick(Track& t, double start, float gain, Rng& rng) {
  const std::int64_t n0 = std::llround(start * kRate);
  double phase = 0;
  float prev = 0;
  for (int i = 0; i < kRate / 8; ++i) {
    const float s = static_cast<float>(i) / kRate;
    const float f = 58.0f + 150.0f * std::exp(-s * 38.0f);
    phase += f / kRate;
    const float body = static_cast<float>(std::sin(kTwoPi * phase)) * std::exp(-s * 26.0f);
    const float white = rng.Signed();
    const float click = (white - prev) * std::exp(-s * 700.0f) * 0.35f;
    prev = white;
    t.Add(n0 + i, (body + click) * gain);
  }
}

void Snare(Track& t, double start, float gain, Rng& rng) {
  const std::int64_t n0 = std::llround(start * kRate);
  float lp = 0;
  double phase = 0;
  for (int i = 0; i < kRate / 6; ++i) {
    float s = static_cast<float>(i) / kRate;
    float white = rng.Signed();
    lp += (white - lp) * 0.5f;
    float noise = white - lp * 0.6f;
    phase += 185.0 / kRate;
    float tone = static_cast<float>(std::sin(kTwoPi * phase)) * std::exp(-s * 40.0f);
    t.Add(n0 + i, (noise * std::exp(-s * 22.0f) * 0.7f + tone * 0.5f) * gain);
  }
}

// High-passed noise decaying at `decay` a second.
void BrightNoise(Track& t, double start, float seconds, float decay, float gain, Rng& rng) {
  const std::int64_t n0 = std::llround(start * kRate);
  float prev = 0;
  const int n = static_cast<int>(seconds * kRate);
  for (int i = 0; i < n; ++i) {
    float s = static_cast<float>(i) / kRate;
    float white = rng.Signed();
    float high = white - prev;  // a crude high-pass
    prev = white;
    t.Add(n0 + i, high * std::exp(-s * decay) * gain * 0.5f);
  }
}

void Hat(Track& t, double start, float gain, bool open, Rng& rng) {
  BrightNoise(t, start, open ? 0.25f : 0.0625f, open ? 14.0f : 60.0f, gain, rng);
}

void Crash(Track& t, double start, float gain, Rng& rng) { BrightNoise(t, start, 1.6f, 3.2f, gain, rng); }

// Noise through a low-pass that opens from `fromHz` to `toHz` while it swells: the riser of a
// build-up.
void Riser(Track& t, double start, double seconds, float fromHz, float toHz, float gain, Rng& rng) {
  const std::int64_t n0 = std::llround(start * kRate);
  const auto n = static_cast<std::int64_t>(seconds * kRate);
  float lp = 0;
  for (std::int64_t i = 0; i < n; ++i) {
    const float u = static_cast<float>(i) / static_cast<float>(n);
    const float f = fromHz * std::pow(toHz / fromHz, u);
    const float a = 1.0f - std::exp(-static_cast<float>(kTwoPi) * f / kRate);
    lp += (rng.Signed() - lp) * a;
    t.Add(n0 + i, lp * u * u * gain);
  }
}

// One-pole filters run over a whole clip in place. With `warmUp` samples the filter first hears the
// clip's end, so a loop's start follows on from its end.
void LowPass(std::vector<float>& x, float hz, std::size_t warmUp) {
  const float a = 1.0f - std::exp(-static_cast<float>(kTwoPi) * hz / kRate);
  float y = 0;
  for (std::size_t i = x.size() - std::min(warmUp, x.size()); i < x.size(); ++i) y += (x[i] - y) * a;
  for (float& v : x) {
    y += (v - y) * a;
    v = y;
  }
}

struct OnePoleHighPass {
  float a, in = 0, out = 0;
  explicit OnePoleHighPass(float hz) : a(std::exp(-static_cast<float>(kTwoPi) * hz / kRate)) {}
  float Step(float v) {
    out = a * (out + v - in);
    in = v;
    return out;
  }
};

void HighPass(std::vector<float>& x, float hz, std::size_t warmUp) {
  OnePoleHighPass f(hz);
  for (std::size_t i = x.size() - std::min(warmUp, x.size()); i < x.size(); ++i) f.Step(x[i]);
  for (float& v : x) v = f.Step(v);
}

struct Mode {
  const char* name;
  int steps[7];
};
constexpr Mode kModes[] = {
    {"major", {0, 2, 4, 5, 7, 9, 11}},    {"minor", {0, 2, 3, 5, 7, 8, 10}},
    {"dorian", {0, 2, 3, 5, 7, 9, 10}},   {"phrygian", {0, 1, 3, 5, 7, 8, 10}},
    {"harmonic", {0, 2, 3, 5, 7, 8, 11}}, {"mixolydian", {0, 2, 4, 5, 7, 9, 10}},
    {"lydian", {0, 2, 4, 6, 7, 9, 11}},
};

const Mode& FindMode(const std::string& name) {
  for (const Mode& m : kModes)
    if (name == m.name) return m;
  return kModes[1];
}

// Chord progressions by scale degree (0 = tonic), one chord a bar; a piece draws three of its
// mode's list.
using Progression = std::array<int, 4>;
const std::vector<Progression> kMajorProgressions = {
    {0, 4, 5, 3}, {0, 3, 4, 0}, {5, 3, 0, 4}, {0, 5, 3, 4}, {3, 4, 2, 5}, {0, 2, 3, 4}, {0, 3, 5, 4},
    {0, 4, 3, 4}, {5, 4, 3, 4}, {0, 1, 3, 4}, {3, 0, 4, 5}, {0, 5, 1, 4}, {0, 2, 5, 4}, {3, 2, 1, 4}};
const std::vector<Progression> kMinorProgressions = {
    {0, 5, 2, 6}, {0, 3, 4, 0}, {0, 6, 5, 4}, {0, 5, 3, 4}, {5, 6, 0, 0}, {0, 3, 6, 2}, {0, 6, 3, 4},
    {0, 2, 5, 4}, {0, 3, 0, 4}, {5, 3, 0, 4}, {0, 4, 5, 3}, {3, 4, 0, 0}, {0, 1, 0, 4}, {0, 5, 1, 4}};
// The boss pieces dwell on the tonic and lean on the leading note's chord.
const std::vector<Progression> kBossProgressions = {
    {0, 0, 5, 4}, {0, 1, 0, 4}, {0, 6, 5, 4}, {0, 5, 1, 4}, {0, 3, 1, 4}, {0, 0, 3, 4}, {5, 4, 0, 4}, {0, 2, 1, 4}};

struct Style {
  const char* name;
  const char* kick;   // 16 steps, 'x' = hit
  const char* snare;
  const char* hat;    // 'x' closed, 'o' open
  const char* bass;   // 'r' root, 'o' octave, 'f' fifth, '-' hold
  bool arp;
  bool pad;
  float density;      // share of melody onsets
};
constexpr Style kStyles[] = {
    {"battle", "x.......x.x.....", "....x.......x...", "x.x.x.x.x.x.x.x.", "r.r.o.r.r.r.o.r.", true, false, 0.55f},
    {"boss", "x.x...x.x.x...x.", "....x.......x..x", "xxxxxxxxxxxxxxxx", "rrorrrorrrorfrfo", true, false, 0.6f},
    {"eerie", "x.........x.....", "............x...", "..x...x...x...x.", "r-------f-------", true, true, 0.3f},
    {"calm", "x.......x.......", "....x.......x...", "x...x...x...x...", "r---f---o---f---", true, true, 0.4f},
    {"cheerful", "x...x...x...x...", "....x.......x...", "..x...x...x...x.", "r.f.o.f.r.f.o.f.", true, false, 0.5f},
    {"fanfare", "x.....x.x.......", "....x..x....x.xx", "x.x.x.x.x.x.x.x.", "r---r-f-o---f---", false, true, 0.45f},
    {"tense", "x...x...x...x...", "....x.......x...", "xoxxxoxxxoxxxoxx", "rrrrrrrrffffoooo", true, false, 0.5f},
    {"title", "x...............", "................", "....x.......x...", "r-------r---f---", true, true, 0.28f},
};

const Style& FindStyle(const std::string& name) {
  for (const Style& s : kStyles)
    if (name == s.name) return s;
  return kStyles[0];
}

// Midi note of a scale degree counted from the tonic at `baseMidi` (degrees may pass octaves).
int DegreeToMidi(const Mode& m, int key, int baseOctaveMidi, int degree) {
  int oct = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
  int d = degree - oct * 7;
  return baseOctaveMidi + key + m.steps[d] + 12 * oct;
}

struct MelodyNote {
  int step;    // within the phrase (32 steps: two bars)
  int length;  // steps
  int degree;
};
using Motif = std::vector<MelodyNote>;

// A two-bar motif: a rhythm and a contour, landing on chord tones on the strong beats.
Motif MakeMotif(Rng& rng, float density, int startDegree) {
  std::vector<int> onsets;
  for (int s = 0; s < 32; ++s) {
    float p = density;
    if (s % 8 == 0) p = 0.95f;
    else if (s % 4 == 0) p = density + 0.25f;
    else if (s % 2 == 1) p = density * 0.35f;
    if (s >= 28) p *= 0.3f;  // breathe at the phrase's end
    if (rng.Chance(p)) onsets.push_back(s);
  }
  if (onsets.empty() || onsets[0] != 0) onsets.insert(onsets.begin(), 0);
  Motif notes;
  int degree = startDegree;
  for (std::size_t i = 0; i < onsets.size(); ++i) {
    int next = i + 1 < onsets.size() ? onsets[i + 1] : 32;
    int len = std::min(next - onsets[i], 8);
    int move = rng.Int(10);
    if (move < 3) degree += 1;
    else if (move < 6) degree -= 1;
    else if (move < 7) degree += 2;
    else if (move < 8) degree -= 2;
    else if (move < 9) degree += rng.Chance(0.5f) ? 4 : -3;
    degree = std::clamp(degree, 3, 13);
    notes.push_back({onsets[i], len, degree});
  }
  return notes;
}

// The motif with its long notes broken into two (the second a step away): the same line, busier.
Motif Ornamented(const Motif& m, Rng& rng) {
  Motif out;
  for (const MelodyNote& n : m) {
    if (n.length >= 4 && n.step + n.length <= 32) {
      const int half = n.length / 2;
      out.push_back({n.step, half, n.degree});
      out.push_back({n.step + half, n.length - half, n.degree + (rng.Chance(0.5f) ? 1 : -1)});
    } else {
      out.push_back(n);
    }
  }
  return out;
}

// The chord tone of `chordRoot` nearest to `degree`.
int SnapToChord(int degree, int chordRoot) {
  int best = degree, bestDist = 99;
  for (int d = degree - 3; d <= degree + 3; ++d) {
    int rel = ((d - chordRoot) % 7 + 7) % 7;
    if (rel == 0 || rel == 2 || rel == 4) {
      int dist = std::abs(d - degree);
      if (dist < bestDist) {
        best = d;
        bestDist = dist;
      }
    }
  }
  return best;
}

// The level a lead of a wave (and duty) is played at so that every lead is heard equally loud: a
// held note measured with the loudness meter, brought to the loudness of a square at 0.2.
float LeadGain(Wave wave, float duty) {
  auto loudness = [](Wave w, float d) {
    Track t;
    t.data.assign(kRate, 0.0f);
    Note(t, 0, 1.0, MidiToHz(72), w, 1.0f, Envelope{0.001f, 0.001f, 1.0f, 0.001f}, d);
    return IntegratedLoudness(t.data, kRate);
  };
  static const double reference = loudness(Wave::Square, 0.5f) + 20 * std::log10(0.2);
  return static_cast<float>(std::pow(10.0, (reference - loudness(wave, duty)) / 20.0));
}

// --- The form of a piece -------------------------------------------------------------------
//
// A piece is 32 bars in four blocks of eight, then loops. The blocks:
//   theme      the main progression and motif, the style's groove
//   variation  the theme again, changed throughout: the motif a third higher and ornamented, a
//              new answer, a second voice under it, another arpeggio and a busier groove
//   contrast   a second progression with its own motif, other bass and drums
//   bridge     four bars of breakdown (drums out, pad and a slow melody) and four of build-up (a
//              snare roll doubling bar by bar, the arpeggio climbing), in the arch form under a
//              riser that swells into the theme
//   intro      the bridge's shape on the theme's harmony, opening the piece: the drums build in
// The form orders them: arch theme, variation, contrast, bridge; drop theme, bridge, variation,
// contrast; intro intro, theme, contrast, variation. A longer piece (seconds=) goes on with the
// form's last three blocks again, each a step higher.
enum class Part { Theme, Variation, Contrast, Breakdown, BuildUp };
enum class Block { Theme, Variation, Contrast, Bridge, Intro };

struct Bar {
  Part part;
  int chord;      // scale degree of the bar's chord
  int inBlock;    // 0..7
  int round;      // how many times the form has come round (0 on the first pass)
  bool swell = false;  // a build-up under a riser
};

std::array<Block, 4> FormBlocks(const std::string& form) {
  if (form == "drop") return {Block::Theme, Block::Bridge, Block::Variation, Block::Contrast};
  if (form == "intro") return {Block::Intro, Block::Theme, Block::Contrast, Block::Variation};
  return {Block::Theme, Block::Variation, Block::Contrast, Block::Bridge};
}

// A groove: one bar of kick, snare and hats.
struct Groove {
  std::string kick, snare, hat;
};

Groove VariedGroove(const Style& style, Rng& rng) {
  Groove g{style.kick, style.snare, style.hat};
  // Two more kicks on free eighths, an open hat before each half bar, a ghost note on the snare.
  for (int added = 0, tries = 0; added < 2 && tries < 16; ++tries) {
    const int s = 2 * rng.Int(8);
    if (g.kick[static_cast<std::size_t>(s)] == '.' && g.snare[static_cast<std::size_t>(s)] == '.') {
      g.kick[static_cast<std::size_t>(s)] = 'x';
      ++added;
    }
  }
  g.hat[6] = 'o';
  g.hat[14] = 'o';
  g.snare[rng.Chance(0.5f) ? 7 : 15] = 'g';
  return g;
}

Groove ContrastGroove(const Style& style) {
  Groove g{style.kick, style.snare, style.hat};
  // The kick on every beat and the hats on the off-beats, open: the floor of the B section.
  for (int s = 0; s < 16; ++s) {
    g.kick[static_cast<std::size_t>(s)] = s % 4 == 0 ? 'x' : g.kick[static_cast<std::size_t>(s)];
    g.hat[static_cast<std::size_t>(s)] = s % 4 == 2 ? 'o' : (s % 2 == 0 ? '.' : 'x');
  }
  return g;
}

constexpr std::array<std::array<int, 4>, 7> kArpPatterns = {{
    {0, 2, 4, 7}, {7, 4, 2, 0}, {0, 4, 2, 4}, {0, 2, 4, 2}, {0, 4, 7, 4}, {4, 2, 0, 2}, {0, 7, 4, 2}}};

struct Composer {
  const MusicRecipe& r;
  const Mode& mode;
  double step;        // a sixteenth, seconds
  double barSeconds;
  Track& lead;        // the melody
  Track& band;        // everything else
  Rng drumRng;
  float leadDuty;
  float leadGain;     // every lead wave at one loudness
  float secondGain;   // the second voice under the variation's melody
  std::vector<Bar> bars;

  double At(int bar, double steps) const { return bar * barSeconds + steps * step; }
  int Midi(int base, int degree) const { return DegreeToMidi(mode, r.key, base, degree); }
  float Hz(int base, int degree) const { return MidiToHz(static_cast<float>(Midi(base, degree))); }

  void Bass(int b, const char* pattern, float gain) {
    const Envelope env{0.004f, 0.1f, 0.7f, 0.03f};
    const int root = bars[static_cast<std::size_t>(b)].chord;
    for (int s = 0; s < 16; ++s) {
      const char c = pattern[s];
      if (c == '.' || c == '-') continue;
      int len = 1;
      while (s + len < 16 && pattern[s + len] == '-') ++len;
      const int degree = root + (c == 'f' ? 4 : 0);
      // From E2 up: lower, a small speaker loses it and it only muddies the kick.
      int midi = Midi(36, degree) + (c == 'o' ? 12 : 0);
      if (midi < 40) midi += 12;
      Note(band, At(b, s), len * step * 0.9, MidiToHz(static_cast<float>(midi)), Wave::Triangle, gain, env);
    }
  }

  void Arp(int b, const std::array<int, 4>& pattern, int octave, int everySteps, float gain) {
    const Envelope env{0.002f, 0.05f, 0.25f, 0.02f};
    const int root = bars[static_cast<std::size_t>(b)].chord;
    for (int s = 0, k = 0; s < 16; s += everySteps, ++k)
      Note(band, At(b, s), step * everySteps * 0.7, Hz(60 + 12 * octave, root + pattern[static_cast<std::size_t>(k % 4)]),
           Wave::Square, gain, env, 0.125f);
  }

  void Pad(int b, float gain) {
    const Envelope env{0.25f, 0.5f, 0.7f, 0.3f};
    const int root = bars[static_cast<std::size_t>(b)].chord;
    for (int k : {0, 2, 4}) Note(band, At(b, 0), barSeconds * 0.95, Hz(48, root + k), Wave::Triangle, gain, env);
  }

  void Drums(int b, const Groove& g, float gain) {
    for (int s = 0; s < 16; ++s) {
      const double at = At(b, s);
      const auto i = static_cast<std::size_t>(s);
      if (g.kick[i] == 'x') Kick(band, at, 0.5f * gain, drumRng);
      if (g.snare[i] == 'x') Snare(band, at, 0.3f * gain, drumRng);
      if (g.snare[i] == 'g') Snare(band, at, 0.1f * gain, drumRng);
      if (g.hat[i] == 'x') Hat(band, at, 0.15f * gain, false, drumRng);
      if (g.hat[i] == 'o') Hat(band, at, 0.11f * gain, true, drumRng);
    }
    // A fill at the end of every fourth bar.
    if (b % 4 == 3 && g.snare[12] == 'x')
      for (int s : {13, 14, 15}) Snare(band, At(b, s), 0.2f * gain, drumRng);
  }

  // One two-bar phrase of `motif` from bar `b0`, `shift` degrees up, at `gain` of the lead level.
  // A cadence ends the phrase on one long `cadence` degree; `stretch` plays it at half speed over
  // four bars; a `second` voice follows a third below, softer.
  struct PhraseOptions {
    int shift = 0;
    int cadence = -1;  // the degree to end on, or none
    int stretch = 1;
    float gain = 1;
    bool echo = true;
    bool second = false;
  };
  void Phrase(int b0, const Motif& motif, const PhraseOptions& o) {
    const Envelope env{0.006f, 0.12f, 0.55f, 0.05f};
    const float gain = leadGain * o.gain;
    for (std::size_t i = 0; i < motif.size(); ++i) {
      MelodyNote n = motif[i];
      const bool last = i + 1 == motif.size();
      const bool cadence = o.cadence >= 0 && n.step >= 24;
      if (cadence) {
        if (!last) continue;
        n.degree = o.cadence;
        n.length = 32 - n.step;
      }
      const int bar = b0 + n.step * o.stretch / 16;
      const int root = bars[static_cast<std::size_t>(std::min<int>(bar, static_cast<int>(bars.size()) - 1))].chord;
      int degree = n.degree + (cadence ? 0 : o.shift);
      if (n.step % 8 == 0 || last) degree = SnapToChord(degree, root);
      const double at = b0 * barSeconds + n.step * o.stretch * step;
      const double len = n.length * o.stretch * step * 0.92;
      Note(lead, at, len, Hz(60, degree), r.lead, gain, env, leadDuty, 0.15f);
      // The chiptune echo: the same line, softer, three sixteenths later.
      if (o.echo) Note(lead, at + 3 * step, len, Hz(60, degree), r.lead, gain * 0.3f, env, leadDuty, 0.15f);
      if (o.second) Note(band, at, len, Hz(60, SnapToChord(degree - 2, root)), Wave::Triangle, secondGain, env);
    }
  }
};

}  // namespace

float NoteFrequency(const std::string& name) {
  if (name.size() < 2) return 0;
  static const int kBase[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  char letter = name[0];
  if (letter < 'A' || letter > 'G') return 0;
  int pc = kBase[letter - 'A'];
  std::size_t i = 1;
  if (name[i] == '#') {
    ++pc;
    ++i;
  } else if (name[i] == 'b') {
    --pc;
    ++i;
  }
  if (i >= name.size()) return 0;
  int octave = 0;
  for (; i < name.size(); ++i) {
    if (name[i] < '0' || name[i] > '9') return 0;
    octave = octave * 10 + (name[i] - '0');
  }
  return MidiToHz(static_cast<float>(12 * (octave + 1) + pc));
}

std::vector<float> RenderEffect(const EffectRecipe& recipe) {
  float end = 0;
  for (const Layer& l : recipe.layers) {
    // An arpeggio's last note rings for its release after its length.
    float len = l.kind == Layer::Kind::Arp ? l.length * static_cast<float>(l.notes.size()) + 0.06f : l.length;
    end = std::max(end, l.start + len);
  }
  if (recipe.echo > 0) end += 0.3f;
  Track t;
  t.data.assign(static_cast<std::size_t>((end + 0.03f) * kRate), 0.0f);
  Rng rng(0xC0FFEEu);
  for (const Layer& l : recipe.layers) {
    const std::int64_t n0 = std::llround(l.start * kRate);
    if (l.kind == Layer::Kind::Arp) {
      Envelope env{l.attack, l.length * 0.6f, 0.5f, 0.05f};
      for (std::size_t k = 0; k < l.notes.size(); ++k)
        Note(t, l.start + l.length * static_cast<float>(k), l.length, l.notes[k], l.wave, l.gain, env, l.duty, l.vibrato, &rng);
      continue;
    }
    const std::int64_t n = std::max<std::int64_t>(1, std::llround(l.length * kRate));
    double phase = 0;
    float lp = 0, held = 0;
    double noisePhase = 0;
    OnePoleHighPass highPass(l.highpass);
    for (std::int64_t i = 0; i < n; ++i) {
      float u = static_cast<float>(i) / static_cast<float>(n);
      float s = static_cast<float>(i) / kRate;
      float level = s < l.attack ? s / l.attack : 1.0f;
      if (l.flat) {
        float tail = (static_cast<float>(n - i)) / kRate;
        if (tail < 0.012f) level *= tail / 0.012f;
      } else {
        level *= (1 - u) * (1 - u);
      }
      float f = l.from * std::pow(l.to / l.from, u);
      float v;
      if (l.kind == Layer::Kind::Noise) {
        // White noise through a one-pole low-pass whose cut-off sweeps from `from` to `to`, and
        // through a one-pole high-pass when the layer has one.
        float a = 1.0f - std::exp(-static_cast<float>(kTwoPi) * f / kRate);
        lp += (rng.Signed() - lp) * a;
        v = lp * 1.4f;
        if (l.highpass > 0) v = highPass.Step(v);
      } else {
        if (l.vibrato > 0) f *= std::pow(2.0f, l.vibrato * std::sin(static_cast<float>(kTwoPi) * 6.0f * s) / 12.0f);
        const double dt = f / kRate;
        phase += dt;
        if (l.wave == Wave::Noise) {
          noisePhase += dt;
          if (noisePhase >= 1) {
            noisePhase -= std::floor(noisePhase);
            held = rng.Signed() * 0.7f;
          }
        }
        v = Osc(l.wave, phase, dt, l.duty, held);
      }
      t.Add(n0 + i, v * level * l.gain);
    }
  }
  if (recipe.echo > 0) {
    const std::size_t d = static_cast<std::size_t>(0.09f * kRate);
    for (std::size_t i = d; i < t.data.size(); ++i) t.data[i] += t.data[i - d] * recipe.echo;
  }
  // No DC: the pitched noise of a low buzz holds its random values long enough to leave some.
  HighPass(t.data, 20.0f, 0);
  // The last 5 ms fade out, so no effect ends in a click.
  const std::size_t fade = std::min<std::size_t>(t.data.size(), kRate / 200);
  for (std::size_t i = 0; i < fade; ++i) t.data[t.data.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  return t.data;
}

MusicStems RenderMusicStems(const MusicRecipe& r) {
  Rng rng(r.seed);
  const Mode& mode = FindMode(r.mode);
  const Style& style = FindStyle(r.style);
  const bool majorish = mode.steps[2] == 4;
  const auto& progressions = r.style == "boss" ? kBossProgressions : majorish ? kMajorProgressions : kMinorProgressions;

  const double step = 60.0 / r.tempo / 4.0;
  const double barSeconds = 16 * step;
  const int barCount = std::max(32, (static_cast<int>(std::ceil(r.minSeconds / barSeconds)) + 7) / 8 * 8);
  MusicStems stems;
  Track lead, band;
  lead.wrap = band.wrap = true;
  lead.data.assign(static_cast<std::size_t>(std::llround(barCount * barSeconds * kRate)), 0.0f);
  band.data = lead.data;
  const bool narrow = rng.Chance(0.5f);  // drawn whatever the lead, so the tune does not hang on it
  const float leadDuty = r.lead == Wave::Square && narrow ? 0.25f : 0.5f;
  Composer c{r, mode, step, barSeconds, lead, band, Rng(r.seed ^ 0xD00Du),
             leadDuty, LeadGain(r.lead, leadDuty), LeadGain(Wave::Triangle, 0.5f) * 0.4f, {}};

  // Three different progressions: the theme's, the contrast's and the bridge's.
  std::vector<std::size_t> pick;
  while (pick.size() < 3) {
    const auto i = static_cast<std::size_t>(rng.Int(static_cast<int>(progressions.size())));
    if (std::find(pick.begin(), pick.end(), i) == pick.end()) pick.push_back(i);
  }
  const Progression& progA = progressions[pick[0]];
  const Progression& progB = progressions[pick[1]];
  const Progression& progC = progressions[pick[2]];
  const std::array<Block, 4> form = FormBlocks(r.form);
  for (int b = 0; b < barCount; ++b) {
    const int block = b / 8, inBlock = b % 8;
    const int round = block < 4 ? 0 : (block - 1) / 3;
    const Block kind = form[static_cast<std::size_t>(block < 4 ? block : 1 + (block - 1) % 3)];
    Bar bar{Part::Theme, 0, inBlock, round};
    switch (kind) {
      case Block::Theme:
        bar.part = Part::Theme;
        // The second half ends on the dominant, calling for what follows.
        bar.chord = inBlock == 7 ? 4 : progA[static_cast<std::size_t>(inBlock % 4)];
        break;
      case Block::Variation:
        bar.part = Part::Variation;
        // The same harmony with its sixth bar a third away, ending home.
        bar.chord = inBlock == 7 ? 0 : inBlock == 5 ? (progA[1] + 5) % 7 : progA[static_cast<std::size_t>(inBlock % 4)];
        break;
      case Block::Contrast:
        bar.part = Part::Contrast;
        bar.chord = inBlock == 7 ? 4 : progB[static_cast<std::size_t>(inBlock % 4)];
        break;
      case Block::Bridge:
      case Block::Intro:
        bar.part = inBlock < 4 ? Part::Breakdown : Part::BuildUp;
        bar.swell = r.form == "arch";
        // The build-up climbs to the dominant that leads into what follows; the intro on the
        // theme's harmony.
        bar.chord = inBlock >= 6 ? (inBlock == 7 ? 4 : 3) : (kind == Block::Intro ? progA : progC)[static_cast<std::size_t>(inBlock % 4)];
        break;
    }
    c.bars.push_back(bar);
  }

  // Motifs: the theme's question and answer, the variation's new answer, the contrast's pair.
  const Motif motifA = MakeMotif(rng, style.density, 7 + 2 * rng.Int(2));
  const Motif answerA = MakeMotif(rng, style.density, 7);
  const Motif answerV = MakeMotif(rng, style.density * 1.1f, 9);
  const Motif motifB = MakeMotif(rng, style.density * 0.9f, 9);
  const Motif answerB = MakeMotif(rng, style.density * 0.9f, 8);
  const Motif ornamentA = Ornamented(motifA, rng);
  const Motif ornamentB = Ornamented(answerB, rng);
  const Groove mainGroove{style.kick, style.snare, style.hat};
  const Groove variedGroove = VariedGroove(style, rng);
  const Groove contrastGroove = ContrastGroove(style);
  std::array<std::size_t, 3> arps{};
  arps[0] = static_cast<std::size_t>(rng.Int(static_cast<int>(kArpPatterns.size())));
  arps[1] = (arps[0] + 1 + static_cast<std::size_t>(rng.Int(3))) % kArpPatterns.size();
  arps[2] = (arps[1] + 1 + static_cast<std::size_t>(rng.Int(3))) % kArpPatterns.size();
  if (arps[2] == arps[0]) arps[2] = (arps[2] + 1) % kArpPatterns.size();
  const float bass = 0.3f, arp = 0.05f, pad = 0.06f;

  for (int b = 0; b < barCount; ++b) {
    const Bar& bar = c.bars[static_cast<std::size_t>(b)];
    const double bar0 = b * barSeconds;
    if (bar.inBlock == 0 && bar.part != Part::Breakdown) Crash(band, bar0, 0.09f, c.drumRng);
    switch (bar.part) {
      case Part::Theme:
        c.Bass(b, style.bass, bass);
        if (style.arp) c.Arp(b, kArpPatterns[arps[0]], 0, 1, arp);
        if (style.pad) c.Pad(b, pad);
        c.Drums(b, mainGroove, 1);
        break;
      case Part::Variation: {
        std::string walking = style.bass;
        walking[14] = walking[14] == '-' ? '-' : 'o';
        walking[10] = walking[10] == '.' ? 'f' : walking[10];
        c.Bass(b, walking.c_str(), bass);
        if (style.arp) c.Arp(b, kArpPatterns[arps[1]], 1, 1, arp * 0.8f);
        if (style.pad) c.Pad(b, pad);
        c.Drums(b, variedGroove, 1);
        break;
      }
      case Part::Contrast:
        c.Bass(b, style.pad ? "r---o---f---o---" : "r.o.r.o.f.o.f.o.", bass);
        if (style.arp) c.Arp(b, kArpPatterns[arps[2]], 0, 2, arp * 1.2f);
        c.Pad(b, pad * (style.pad ? 1.0f : 0.6f));
        c.Drums(b, contrastGroove, 1);
        break;
      case Part::Breakdown:
        c.Bass(b, "r---------------", bass * 0.8f);
        c.Pad(b, pad * 1.4f);
        if (style.arp) c.Arp(b, kArpPatterns[arps[0]], 1, 4, arp * 0.7f);
        break;
      case Part::BuildUp: {
        // The pulse comes back and doubles bar by bar, under a riser.
        const int k = bar.inBlock - 4;  // 0..3
        c.Bass(b, k < 2 ? "r...r...r...r..." : "r.r.r.r.r.r.r.r.", bass);
        c.Pad(b, pad);
        if (style.arp) c.Arp(b, kArpPatterns[arps[0]], k / 2, 1, arp * (0.6f + 0.2f * static_cast<float>(k)));
        const float swell = 0.45f + 0.18f * static_cast<float>(k);
        for (int s = 0; s < 16; s += 4) Kick(band, c.At(b, s), 0.5f * swell, c.drumRng);
        const int every = k == 0 ? 4 : k == 1 ? 2 : 1;
        for (int s = 0; s < 16; s += every)
          Snare(band, c.At(b, s), 0.3f * swell * (0.5f + 0.5f * static_cast<float>(s) / 16.0f), c.drumRng);
        if (k == 0 && bar.swell) Riser(band, bar0, 4 * barSeconds, 300, 7000, 0.22f, c.drumRng);
        break;
      }
    }
  }

  // The melody, phrase by phrase (two bars each).
  for (int b0 = 0; b0 < barCount; b0 += 2) {
    const Bar& bar = c.bars[static_cast<std::size_t>(b0)];
    const int phrase = bar.inBlock / 2;  // 0..3
    Composer::PhraseOptions o;
    o.shift = bar.round;
    switch (bar.part) {
      case Part::Theme:
        if (phrase == 2) o.shift += 1;
        if (phrase == 3) o.cadence = 4;
        c.Phrase(b0, phrase == 1 ? answerA : motifA, o);
        break;
      case Part::Variation:
        o.second = true;
        if (phrase == 0) o.shift += 2;
        if (phrase == 2) o.shift -= 1;
        if (phrase == 3) o.cadence = 7;
        c.Phrase(b0, phrase == 1 ? answerV : phrase == 3 ? motifA : ornamentA, o);
        break;
      case Part::Contrast:
        if (phrase == 2) o.shift += 2;
        if (phrase == 3) o.cadence = 4;
        c.Phrase(b0, phrase == 1 ? answerB : phrase == 3 ? ornamentB : motifB, o);
        break;
      case Part::Breakdown:
        // The theme's motif at half speed, soft and dry, over the first four bars.
        if (phrase == 0) {
          o.stretch = 2;
          o.gain = 0.7f;
          o.echo = false;
          c.Phrase(b0, motifA, o);
        }
        break;
      case Part::BuildUp: {
        // The motif's opening, climbing a step each time.
        Motif head;
        for (const MelodyNote& n : motifA)
          if (n.step < 8) head.push_back({n.step, std::min(n.length, 8 - n.step), n.degree});
        for (int half = 0; half < 4; ++half) {
          Motif rising;
          for (MelodyNote n : head) rising.push_back({n.step + 8 * half, n.length, n.degree});
          o.shift = bar.round + (phrase - 2) * 2 + half;
          o.gain = 0.85f;
          c.Phrase(b0, rising, o);
        }
        break;
      }
    }
  }

  // Soften the top a little and keep the bottom free of DC, warmed up on the piece's end so the
  // loop stays seamless.
  for (Track* t : {&lead, &band}) {
    LowPass(t->data, 6500.0f, 8192);
    HighPass(t->data, 20.0f, 8192);
  }
  stems.lead = std::move(lead.data);
  stems.band = std::move(band.data);
  return stems;
}

std::vector<float> RenderMusic(const MusicRecipe& r) {
  MusicStems stems = RenderMusicStems(r);
  for (std::size_t i = 0; i < stems.band.size(); ++i) stems.band[i] += stems.lead[i];
  return std::move(stems.band);
}

std::vector<std::int16_t> ToPcm(const std::vector<float>& samples) {
  std::vector<std::int16_t> out(samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i)
    out[i] = static_cast<std::int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
  return out;
}

Level LevelTo(std::vector<float>& samples, bool loop, const LevelTarget& target) {
  auto loudness = [loop](const std::vector<float>& x) {
    return loop ? IntegratedLoudness(x, kRate, true) : MaxMomentaryLoudness(x, kRate);
  };
  auto peakOf = [](const std::vector<float>& x) {
    float peak = 0;
    for (float v : x) peak = std::max(peak, std::abs(v));
    return peak;
  };
  Level level;
  level.measured = loudness(samples);
  const float peak = peakOf(samples);
  if (!(peak > 0) || !std::isfinite(level.measured)) return level;
  const float ceiling = static_cast<float>(std::pow(10.0, target.peak / 20.0));
  float gain = static_cast<float>(std::pow(10.0, (target.loudness - level.measured) / 20.0));
  if (peak * gain <= ceiling) {
    for (float& v : samples) v *= gain;
    return level;
  }
  // Too peaky to reach its loudness under the ceiling (a short burst of noise, a thud): its peaks
  // are rounded off above a knee, as a mastering limiter would, and the gain found again. At most
  // 12 dB of its peak are rounded off; what is still missing is reported.
  const float knee = 0.6f * ceiling;
  auto clip = [&](float v) {
    const float a = std::abs(v);
    if (a <= knee) return v;
    return std::copysign(knee + (ceiling - knee) * std::tanh((a - knee) / (ceiling - knee)), v);
  };
  const float maxGain = 4.0f * ceiling / peak;
  std::vector<float> out(samples.size());
  double reached = 0;
  for (int round = 0; round < 12; ++round) {
    gain = std::min(gain, maxGain);
    for (std::size_t i = 0; i < samples.size(); ++i) out[i] = clip(samples[i] * gain);
    reached = loudness(out);
    if (std::abs(target.loudness - reached) < 0.05 || (gain >= maxGain && reached < target.loudness)) break;
    gain *= static_cast<float>(std::pow(10.0, (target.loudness - reached) / 20.0));
  }
  level.heldBy = std::max(0.0, target.loudness - reached);
  samples = std::move(out);
  return level;
}

}  // namespace soundgen
