// The mixer's limiter: a quiet mix passes untouched, no mix of music and effects reaches full
// scale, and the generated clips at their loudest prove it.
#include "engine/audio/mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/wav.h"
#include "support/headless.h"

namespace engine::audio {
namespace {

ClipRef ConstantClip(const std::string& name, float seconds, std::int16_t value, int rate = 44100) {
  std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * rate), value);
  auto wav = EncodeWav(samples, rate, 1);
  return DecodeWav(name, wav.data(), wav.size());
}

// Renders `frames` stereo frames and answers the largest sample magnitude in them.
int RenderPeak(Mixer& mixer, int frames, std::vector<std::int16_t>* last = nullptr) {
  std::vector<std::int16_t> out(2048);
  int peak = 0;
  for (int done = 0; done < frames; done += 1024) {
    mixer.Render(out.data(), 1024, 44100);
    for (std::int16_t s : out) peak = std::max(peak, std::abs(static_cast<int>(s)));
  }
  if (last) *last = out;
  return peak;
}

TEST(Limiter, HoldsALoudMixUnderFullScaleAndThenLetsGo) {
  engine::testing::Headless game;
  Mixer& mixer = Mixer::instance();
  mixer.Close();
  VoiceState quiet{ConstantClip("Quiet", 2.0f, 3000), 0, true, 1, Mixer::GroupIndex("Bgm")};
  VoiceState loud{ConstantClip("Loud", 0.1f, 30000), 0, false, 1, Mixer::GroupIndex("Se")};
  mixer.StartVoice(quiet);
  std::vector<std::int16_t> out;
  EXPECT_EQ(RenderPeak(mixer, 1024, &out), 3000);  // untouched under the ceiling
  mixer.StartVoice(loud);
  mixer.StartVoice(loud);
  mixer.StartVoice(loud);  // 93000 together
  EXPECT_LE(RenderPeak(mixer, 4096), 29200);
  // A second after the loud voices end the mix is untouched again, to the sample.
  RenderPeak(mixer, 44100, &out);
  EXPECT_EQ(out[0], 3000);
  EXPECT_EQ(out[2047], 3000);
}

struct Loaded {
  std::string name;
  ClipRef clip;
  double rms = 0;
};

std::vector<Loaded> LoadAll(const std::string& folder) {
  std::vector<Loaded> out;
  for (const auto& f : std::filesystem::directory_iterator(std::filesystem::path(RV_RESOURCE_DIR) / folder)) {
    if (f.path().extension() != ".wav") continue;
    Loaded l{f.path().stem().string(), LoadClip(folder + "/" + f.path().stem().string()), 0};
    if (!l.clip) continue;
    double energy = 0;
    for (std::int16_t s : l.clip->samples()) energy += static_cast<double>(s) * s;
    l.rms = std::sqrt(energy / static_cast<double>(std::max<std::size_t>(1, l.clip->samples().size())));
    out.push_back(std::move(l));
  }
  std::sort(out.begin(), out.end(), [](const Loaded& a, const Loaded& b) { return a.rms > b.rms; });
  return out;
}

// The peak the plain sum of the clips would reach (what a mixer without a limiter clamps).
double SumPeak(const Loaded& music, double at, const std::vector<const Loaded*>& effects) {
  const Clip& m = *music.clip;
  const auto start = static_cast<std::int64_t>(at * m.sampleRate());
  double peak = 0;
  for (std::int64_t i = 0;; ++i) {
    bool any = false;
    double sum = m.samples()[static_cast<std::size_t>((start + i) % m.frames())];
    for (const Loaded* e : effects)
      if (i < e->clip->frames()) {
        sum += e->clip->samples()[static_cast<std::size_t>(i)];
        any = true;
      }
    if (!any) break;
    peak = std::max(peak, std::abs(sum));
  }
  return peak;
}

// Every generated piece, and over it the four loudest effects at once at several places of the
// piece, then the victory jingle alone over each: all at full volume, through the mixer.
TEST(SoundContent, TheLoudestEffectsOverTheMusicNeverReachFullScale) {
  engine::testing::Headless game;
  Mixer& mixer = Mixer::instance();
  mixer.Close();
  const std::vector<Loaded> music = LoadAll("Sound/BGM");
  const std::vector<Loaded> effects = LoadAll("Sound/SE");
  ASSERT_GE(music.size(), 24u);
  ASSERT_GE(effects.size(), 21u);
  const Loaded* jingle = nullptr;
  for (const Loaded& e : effects)
    if (e.name == "SE_Battle_13_GAMECLEAR") jingle = &e;
  ASSERT_TRUE(jingle);
  const std::vector<const Loaded*> loudest = {&effects[0], &effects[1], &effects[2], &effects[3]};

  int worst = 0, plays = 0, jinglePlays = 0, jingleOver = 0;
  double worstSum = 0;
  for (const Loaded& piece : music) {
    for (int k = 0; k < 6; ++k) {
      const double at = piece.clip->length() * k / 6;
      for (const auto& mix : {loudest, std::vector<const Loaded*>{jingle}}) {
        VoiceState bgm{piece.clip, at, true, 1, Mixer::GroupIndex("Bgm")};
        const std::uint64_t id = mixer.StartVoice(bgm);
        int longest = 0;
        for (const Loaded* e : mix) {
          mixer.StartVoice(VoiceState{e->clip, 0, false, 1, Mixer::GroupIndex("Se")});
          longest = std::max(longest, static_cast<int>(e->clip->length() * 44100));
        }
        const int peak = RenderPeak(mixer, longest);
        mixer.StopVoice(id);
        RenderPeak(mixer, 44100);  // the limiter lets go before the next play
        const double sum = SumPeak(piece, at, mix);
        EXPECT_LT(peak, 32767) << piece.name << " at " << at << " s";
        worst = std::max(worst, peak);
        worstSum = std::max(worstSum, sum);
        ++plays;
        if (mix.size() == 1) {
          ++jinglePlays;
          jingleOver += sum >= 32767;
        }
      }
    }
  }
  std::printf("%d plays of the loudest effects over every piece: mixed peak %.3f of full scale "
              "(the plain sum would reach %.3f); the victory jingle's plain sum reaches full scale in %d of %d\n",
              plays, worst / 32768.0, worstSum / 32768.0, jingleOver, jinglePlays);
}

}  // namespace
}  // namespace engine::audio
