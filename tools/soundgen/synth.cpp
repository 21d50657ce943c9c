#include "tools/soundgen/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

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

float Osc(Wave w, double phase, float duty, Rng& noise, float& held) {
  double p = phase - std::floor(phase);
  switch (w) {
    case Wave::Square: return p < duty ? 0.8f : -0.8f;
    case Wave::Triangle: return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
    case Wave::Saw: return static_cast<float>(2 * p - 1) * 0.7f;
    case Wave::Sine: return static_cast<float>(std::sin(kTwoPi * p));
    case Wave::Noise: return held;
  }
  (void)noise;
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
    phase += f / kRate;
    if (wave == Wave::Noise) {
      noisePhase += f / kRate;
      if (noisePhase >= 1) {
        noisePhase -= std::floor(noisePhase);
        heldNoise = noise.Signed() * 0.7f;
      }
    }
    t.Add(n0 + i, Osc(wave, phase, duty, noise, heldNoise) * level * gain);
  }
}

// Drums: a kick (falling sine), a snare (noise and a short tone), a hat (bright noise).
void Kick(Track& t, double start, float gain) {
  const std::int64_t n0 = std::llround(start * kRate);
  double phase = 0;
  for (int i = 0; i < kRate / 6; ++i) {
    float s = static_cast<float>(i) / kRate;
    float f = 45.0f + 110.0f * std::exp(-s * 30.0f);
    phase += f / kRate;
    float env = std::exp(-s * 18.0f);
    t.Add(n0 + i, static_cast<float>(std::sin(kTwoPi * phase)) * env * gain);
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

void Hat(Track& t, double start, float gain, bool open, Rng& rng) {
  const std::int64_t n0 = std::llround(start * kRate);
  float prev = 0;
  const float decay = open ? 14.0f : 60.0f;
  const int n = open ? kRate / 4 : kRate / 16;
  for (int i = 0; i < n; ++i) {
    float s = static_cast<float>(i) / kRate;
    float white = rng.Signed();
    float high = white - prev;  // a crude high-pass
    prev = white;
    t.Add(n0 + i, high * std::exp(-s * decay) * gain * 0.5f);
  }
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

// Chord progressions by scale degree (0 = tonic), one chord a bar.
const std::vector<std::vector<int>> kMajorProgressions = {
    {0, 4, 5, 3}, {0, 3, 4, 0}, {5, 3, 0, 4}, {0, 5, 3, 4}, {3, 4, 2, 5}, {0, 2, 3, 4}};
const std::vector<std::vector<int>> kMinorProgressions = {
    {0, 5, 2, 6}, {0, 3, 4, 0}, {0, 6, 5, 4}, {0, 5, 3, 4}, {5, 6, 0, 0}, {0, 3, 6, 2}};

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

// A two-bar motif: a rhythm and a contour, landing on chord tones on the strong beats.
std::vector<MelodyNote> MakeMotif(Rng& rng, float density, int startDegree) {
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
  std::vector<MelodyNote> notes;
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
        // White noise through a one-pole low-pass whose cut-off sweeps from `from` to `to`.
        float a = 1.0f - std::exp(-static_cast<float>(kTwoPi) * f / kRate);
        lp += (rng.Signed() - lp) * a;
        v = lp * 1.4f;
      } else {
        if (l.vibrato > 0) f *= std::pow(2.0f, l.vibrato * std::sin(static_cast<float>(kTwoPi) * 6.0f * s) / 12.0f);
        phase += f / kRate;
        if (l.wave == Wave::Noise) {
          noisePhase += f / kRate;
          if (noisePhase >= 1) {
            noisePhase -= std::floor(noisePhase);
            held = rng.Signed() * 0.7f;
          }
        }
        v = Osc(l.wave, phase, l.duty, rng, held);
      }
      t.Add(n0 + i, v * level * l.gain);
    }
  }
  if (recipe.echo > 0) {
    const std::size_t d = static_cast<std::size_t>(0.09f * kRate);
    for (std::size_t i = d; i < t.data.size(); ++i) t.data[i] += t.data[i - d] * recipe.echo;
  }
  // The last 5 ms fade out, so no effect ends in a click.
  const std::size_t fade = std::min<std::size_t>(t.data.size(), kRate / 200);
  for (std::size_t i = 0; i < fade; ++i) t.data[t.data.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  return t.data;
}

std::vector<float> RenderMusic(const MusicRecipe& r) {
  Rng rng(r.seed);
  const Mode& mode = FindMode(r.mode);
  const Style& style = FindStyle(r.style);
  const bool majorish = mode.steps[2] == 4;
  const auto& progressions = majorish ? kMajorProgressions : kMinorProgressions;

  const double step = 60.0 / r.tempo / 4.0;
  const double barSeconds = 16 * step;
  int bars = static_cast<int>(std::ceil(r.minSeconds / barSeconds));
  bars = (bars + 7) / 8 * 8;
  Track t;
  t.wrap = true;
  t.data.assign(static_cast<std::size_t>(std::llround(bars * barSeconds * kRate)), 0.0f);

  // Two progressions, A and B; the piece runs A A B A in blocks of eight bars.
  const auto& progA = progressions[static_cast<std::size_t>(rng.Int(static_cast<int>(progressions.size())))];
  auto progB = progressions[static_cast<std::size_t>(rng.Int(static_cast<int>(progressions.size())))];
  if (progB == progA) progB = progressions[(static_cast<std::size_t>(&progA - &progressions[0]) + 1) % progressions.size()];
  std::vector<int> chords;
  std::vector<char> section;
  for (int b = 0; b < bars; ++b) {
    int block = (b / 8) % 4;
    bool useB = block == 2;
    chords.push_back((useB ? progB : progA)[static_cast<std::size_t>(b % 4)]);
    section.push_back(useB ? 'B' : 'A');
  }
  // A phrase ends on the tonic at the end of every eight bars.
  for (int b = 7; b < bars; b += 8) chords[static_cast<std::size_t>(b)] = b % 16 == 15 ? 0 : chords[static_cast<std::size_t>(b)];

  const std::vector<MelodyNote> motifA = MakeMotif(rng, style.density, 7 + 2 * rng.Int(2));
  const std::vector<MelodyNote> motifB = MakeMotif(rng, style.density * 0.9f, 9);
  const std::vector<MelodyNote> answerA = MakeMotif(rng, style.density, 7);

  Envelope lead{0.006f, 0.12f, 0.55f, 0.05f};
  Envelope bassEnv{0.004f, 0.1f, 0.7f, 0.03f};
  Envelope arpEnv{0.002f, 0.05f, 0.25f, 0.02f};
  Envelope padEnv{0.25f, 0.5f, 0.7f, 0.3f};
  const float leadDuty = r.lead == Wave::Square ? (rng.Chance(0.5f) ? 0.25f : 0.5f) : 0.5f;
  const float leadGain = r.lead == Wave::Triangle ? 0.34f : 0.2f;
  Rng drumRng(r.seed ^ 0xD00Du);

  for (int b = 0; b < bars; ++b) {
    const double bar0 = b * barSeconds;
    const int root = chords[static_cast<std::size_t>(b)];
    const bool breakdown = section[static_cast<std::size_t>(b)] == 'B' && (b % 8) < 2 && style.density < 0.5f;

    // Bass, in the octave below middle C.
    for (int s = 0; s < 16; ++s) {
      char c = style.bass[s];
      if (c == '.' || c == '-') continue;
      int len = 1;
      while (s + len < 16 && style.bass[s + len] == '-') ++len;
      int deg = root + (c == 'f' ? 4 : 0);
      int midi = DegreeToMidi(mode, r.key, 36, deg) + (c == 'o' ? 12 : 0);
      Note(t, bar0 + s * step, len * step * 0.9, MidiToHz(static_cast<float>(midi)), Wave::Triangle, 0.42f, bassEnv);
    }
    // Arpeggio over the chord, sixteenths.
    if (style.arp && !breakdown) {
      const int pattern[4] = {0, 2, 4, 7};
      for (int s = 0; s < 16; ++s) {
        int midi = DegreeToMidi(mode, r.key, 60, root + pattern[s % 4]);
        Note(t, bar0 + s * step, step * 0.7, MidiToHz(static_cast<float>(midi)), Wave::Square, 0.055f, arpEnv, 0.125f);
      }
    }
    // Sustained chord.
    if (style.pad) {
      for (int k : {0, 2, 4})
        Note(t, bar0, barSeconds * 0.95, MidiToHz(static_cast<float>(DegreeToMidi(mode, r.key, 48, root + k))),
             Wave::Triangle, 0.07f, padEnv);
    }
    // Drums.
    if (!breakdown) {
      for (int s = 0; s < 16; ++s) {
        double at = bar0 + s * step;
        if (style.kick[s] == 'x') Kick(t, at, 0.75f);
        if (style.snare[s] == 'x') Snare(t, at, 0.32f, drumRng);
        if (style.hat[s] == 'x') Hat(t, at, 0.16f, false, drumRng);
        if (style.hat[s] == 'o') Hat(t, at, 0.12f, true, drumRng);
      }
      // A fill at the end of every fourth bar.
      if (b % 4 == 3 && style.snare[12] == 'x')
        for (int s : {13, 14, 15}) Snare(t, bar0 + s * step, 0.22f, drumRng);
    }
  }

  // The melody, phrase by phrase (two bars each): motif, answer, motif, cadence.
  for (int p = 0; p < bars / 2; ++p) {
    const int b0 = p * 2;
    const bool inB = section[static_cast<std::size_t>(b0)] == 'B';
    const int inBlock = p % 4;
    const std::vector<MelodyNote>& src = inB ? motifB : (inBlock == 1 ? answerA : motifA);
    for (std::size_t i = 0; i < src.size(); ++i) {
      MelodyNote n = src[i];
      const bool last = i + 1 == src.size();
      if (inBlock == 3 && n.step >= 24) {
        // Cadence: one long tonic.
        if (n.step != src.back().step) continue;
        n.degree = 7;
        n.length = 32 - n.step;
      }
      const int bar = b0 + n.step / 16;
      const int root = chords[static_cast<std::size_t>(std::min(bar, bars - 1))];
      int degree = n.degree + (inBlock == 2 && !inB ? 1 : 0);
      if (n.step % 8 == 0 || last) degree = SnapToChord(degree, root);
      const int midi = DegreeToMidi(mode, r.key, 60, degree);
      const double at = b0 * barSeconds + n.step * step;
      const double len = n.length * step * 0.92;
      const float hz = MidiToHz(static_cast<float>(midi));
      Note(t, at, len, hz, r.lead, leadGain, lead, leadDuty, 0.15f);
      // The chiptune echo: the same line, softer, three sixteenths later.
      Note(t, at + 3 * step, len, hz, r.lead, leadGain * 0.3f, lead, leadDuty, 0.15f);
    }
  }

  // Soften the squares: a gentle low-pass, warmed up on the piece's end so the loop stays seamless.
  const float a = 1.0f - std::exp(-static_cast<float>(kTwoPi) * 6500.0f / kRate);
  float lp = 0;
  const std::size_t n = t.data.size();
  for (std::size_t i = n - std::min<std::size_t>(n, 4096); i < n; ++i) lp += (t.data[i] - lp) * a;
  for (std::size_t i = 0; i < n; ++i) {
    lp += (t.data[i] - lp) * a;
    t.data[i] = lp;
  }
  return t.data;
}

std::vector<std::int16_t> ToPcm(const std::vector<float>& samples, float peak, float maxRms) {
  float max = 1e-6f;
  double energy = 0;
  for (float s : samples) {
    max = std::max(max, std::abs(s));
    energy += static_cast<double>(s) * s;
  }
  const float rms = static_cast<float>(std::sqrt(energy / std::max<std::size_t>(1, samples.size())));
  float scale = peak / max;
  if (rms * scale > maxRms) scale = maxRms / std::max(rms, 1e-6f);
  std::vector<std::int16_t> out(samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i)
    out[i] = static_cast<std::int16_t>(std::lround(std::clamp(samples[i] * scale, -1.0f, 1.0f) * 32767.0f));
  return out;
}

}  // namespace soundgen
