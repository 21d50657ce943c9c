// The generated music and effects, measured from the clips the build wrote, as a listener would
// judge them: pieces that develop instead of repeating, in forms that differ from piece to piece,
// effects of a kind equally loud, a busy fight that leaves the mixer's limiter idle, no DC, no peak
// over its ceiling, boss music on the boss stages. Each test prints its figures.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <span>
#include <regex>
#include <sstream>
#include <string>

#include "tests/tools/soundgen/sound_measure.h"
#include "tools/soundgen/fight_mix.h"
#include "tools/soundgen/loudness.h"
#include "tools/soundgen/recipe.h"

namespace {

using soundtest::Pcm;

std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

const soundgen::Recipes& Table() {
  static const soundgen::Recipes table = [] {
    std::string error;
    auto t = soundgen::ParseRecipes(ReadText(std::string(RV_SOURCE_DIR) + "/content/sound/sounds.txt"), "sounds.txt", &error);
    EXPECT_TRUE(t) << error;
    return t ? *t : soundgen::Recipes{};
  }();
  return table;
}

Pcm Clip(const soundgen::Recipe& r) {
  Pcm pcm = soundtest::ReadClip(RV_RESOURCE_DIR, std::string(r.music ? "Sound/BGM/" : "Sound/SE/") + r.name + ".wav");
  EXPECT_EQ(pcm.rate, soundgen::kRate) << r.name << ": no clip";
  return pcm;
}

double BarSeconds(const soundgen::MusicRecipe& m) { return 4 * 60.0 / m.tempo; }

TEST(SoundContent, EveryPieceDevelopsInsteadOfRepeatingABlock) {
  ASSERT_FALSE(Table().sounds.empty());
  for (const auto& r : Table().sounds) {
    if (!r.music) continue;
    const Pcm pcm = Clip(r);
    if (pcm.samples.empty()) continue;
    const double bars = static_cast<double>(pcm.samples.size()) / pcm.rate / BarSeconds(r.musicRecipe);
    const soundtest::Repeat repeat = soundtest::LongestRepeat(pcm.samples, pcm.rate, BarSeconds(r.musicRecipe));
    // Over 3 s windows: the breakdown drops and the build-up climbs back.
    double lo = 1e9, hi = -1e9;
    for (double l : soundgen::WindowLoudness(pcm.samples, pcm.rate, 3, 0.5, true)) {
      lo = std::min(lo, l);
      hi = std::max(hi, l);
    }
    std::printf("%-14s %5.1f s %4.1f bars, longest repeat %d bars (bar %d, %d later), 3 s loudness range %.1f LU\n",
                r.name.c_str(), static_cast<double>(pcm.samples.size()) / pcm.rate, bars, repeat.bars, repeat.from,
                repeat.lag, hi - lo);
    EXPECT_GE(std::lround(bars), 32) << r.name;
    // Nothing of half a block (four bars) or more comes back unchanged.
    EXPECT_LT(repeat.bars, 4) << r.name << " repeats bars " << repeat.from << " on, " << repeat.lag << " bars later";
    EXPECT_GE(hi - lo, 3.0) << r.name << " keeps one loudness throughout";
  }
}

// The forms differ: where a piece drops (its quietest four bars) is where its form puts the bridge
// or the opening, and the 24 pieces take three forms among them.
TEST(SoundContent, PiecesFollowTheirFormsAndTheFormsVary) {
  const std::map<std::string, int> quietest{{"intro", 0}, {"drop", 2}, {"arch", 6}};
  std::map<std::string, int> forms;
  for (const auto& r : Table().sounds) {
    if (!r.music) continue;
    const Pcm pcm = Clip(r);
    if (pcm.samples.empty()) continue;
    const std::size_t four = static_cast<std::size_t>(4 * BarSeconds(r.musicRecipe) * pcm.rate);
    int low = -1;
    double lowest = 1e9;
    std::string profile;
    for (std::size_t k = 0; (k + 1) * four <= pcm.samples.size() && k < 8; ++k) {
      const double l = soundgen::IntegratedLoudness(std::span<const float>(pcm.samples).subspan(k * four, four), pcm.rate);
      profile += " " + std::to_string(static_cast<int>(std::lround(l)));
      if (l < lowest) lowest = l, low = static_cast<int>(k);
    }
    std::printf("%-14s %-5s quietest four bars: %d of 8 (LUFS by four bars:%s)\n", r.name.c_str(), r.musicRecipe.form.c_str(), low, profile.c_str());
    ASSERT_TRUE(quietest.count(r.musicRecipe.form)) << r.name;
    EXPECT_EQ(low, quietest.at(r.musicRecipe.form)) << r.name << " does not drop where its form " << r.musicRecipe.form << " does";
    ++forms[r.musicRecipe.form];
  }
  EXPECT_GE(forms.size(), 3u);
  for (const auto& [form, n] : forms) EXPECT_LE(n, 12) << "half the pieces or more in the " << form << " form";
}

// A busy fight over every battle piece, from the clips as built: the limiter rarely touches the
// mix and never pulls it down far.
TEST(SoundContent, ABusyFightLeavesTheLimiterAlmostIdle) {
  std::vector<Pcm> effects;
  for (const soundgen::FightEffect& e : soundgen::kFightEffects) effects.push_back(soundtest::ReadClip(RV_RESOURCE_DIR, std::string("Sound/SE/") + e.name + ".wav"));
  std::vector<const std::vector<float>*> clips;
  for (const Pcm& e : effects) {
    ASSERT_FALSE(e.samples.empty());
    clips.push_back(&e.samples);
  }
  int pieces = 0;
  for (const auto& r : Table().sounds) {
    if (!r.music || !r.name.starts_with("BGM_Battle")) continue;
    const Pcm music = Clip(r);
    for (std::uint32_t seed : {1u, 2u}) {
      const soundgen::FightMix mix = soundgen::BusyFight(music.samples, clips, music.rate, seed);
      if (seed == 1) std::printf("%-14s limiter holds the mix %.1f%% of the time, down %.2f dB at most\n", r.name.c_str(), 100 * mix.limitedShare, mix.deepestDb);
      EXPECT_LE(mix.limitedShare, soundgen::kMostLimitedShare) << r.name << " seed " << seed;
      EXPECT_LE(mix.deepestDb, soundgen::kDeepestDucking) << r.name << " seed " << seed;
    }
    ++pieces;
  }
  EXPECT_EQ(pieces, 20);
}

TEST(SoundContent, EffectsOfAKindAreEquallyLoudAndAboveTheMusic) {
  std::map<std::string, std::pair<double, double>> range;  // kind: quietest, loudest
  for (const auto& r : Table().sounds) {
    if (r.music) continue;
    const Pcm pcm = Clip(r);
    const double l = soundgen::MaxMomentaryLoudness(pcm.samples, pcm.rate);
    auto& [lo, hi] = range.try_emplace(r.effect.kind, 1e9, -1e9).first->second;
    lo = std::min(lo, l);
    hi = std::max(hi, l);
  }
  double music = -1e9;
  for (const auto& r : Table().sounds)
    if (r.music) music = std::max(music, soundgen::IntegratedLoudness(Clip(r).samples, soundgen::kRate, true));
  ASSERT_EQ(range.size(), 3u);
  for (const auto& [kind, lr] : range) {
    std::printf("%-9s %.1f to %.1f LUFS, spread %.1f LU (the loudest music %.1f LUFS)\n", kind.c_str(), lr.first,
                lr.second, lr.second - lr.first, music);
    EXPECT_LE(lr.second - lr.first, 4.0) << kind;
    EXPECT_GT(lr.first, music + 3) << kind << " effects are lost under the music";
  }
}

TEST(SoundContent, NoClipHasDcOrAPeakOverItsCeiling) {
  double worstDc = 0;
  for (const auto& r : Table().sounds) {
    const Pcm pcm = Clip(r);
    const double dc = soundtest::Mean(pcm.samples);
    worstDc = std::max(worstDc, std::abs(dc));
    EXPECT_LT(std::abs(dc), 0.005) << r.name;
    const float ceiling = std::pow(10.0f, Table().levels.at(r.music ? "music" : r.effect.kind).peak / 20.0f);
    EXPECT_LE(soundtest::Peak(pcm.samples), ceiling + 1.0f / 32768) << r.name;
  }
  std::printf("largest DC offset %.5f of full scale\n", worstDc);
}

// Sounds of our side and of the foe's are told apart by their colour; knocks keep energy where a
// phone's speaker plays it.
TEST(SoundContent, FoeEffectsSoundUnlikeOursAndKnocksCarryOnSmallSpeakers) {
  auto effect = [](const char* name) { return soundtest::ReadClip(RV_RESOURCE_DIR, std::string("Sound/SE/") + name + ".wav"); };
  const std::pair<const char*, const char*> pairs[] = {{"SE_Battle_11_PlayAttackHit", "SE_Battle_12_EnemyAttackHit"},
                                                       {"SE_Battle_01_Playknock", "SE_Battle_02_Enemyknock"}};
  for (const auto& [ours, theirs] : pairs) {
    const Pcm a = effect(ours), b = effect(theirs);
    const double distance = soundtest::SpectralDistance(soundtest::OctaveSpectrum(a.samples, a.rate),
                                                        soundtest::OctaveSpectrum(b.samples, b.rate));
    std::printf("%s and %s: spectra %.1f dB apart\n", ours, theirs, distance);
    EXPECT_GE(distance, 4.5) << ours << " and " << theirs;
  }
  for (const char* knock : {"SE_Battle_01_Playknock", "SE_Battle_02_Enemyknock"}) {
    const Pcm k = effect(knock);
    const double share = soundtest::ShareAbove(k.samples, 300, k.rate);
    std::printf("%s: %.0f%% of its energy above 300 Hz\n", knock, 100 * share);
    EXPECT_GE(share, 0.3) << knock;
  }
  // The power-up confirm outlasts a plain confirm.
  EXPECT_GT(effect("SE_Common_03_ExUp").samples.size(), 2 * effect("SE_Common_01_Enter").samples.size());
}

// Which music each stage plays (content/data/stage_bgm.txt): a world's boss stage (its tenth) the
// boss piece, faster than the world's own music; every other stage a piece that is no boss's.
TEST(SoundContent, BossStagesPlayBossMusicFasterThanTheirWorlds) {
  std::map<std::string, const soundgen::MusicRecipe*> music;
  for (const auto& r : Table().sounds)
    if (r.music) music[r.name] = &r.musicRecipe;
  const std::regex row(R"(^row (stage_\w+) (BGM_\w+)\s*$)");
  const std::regex worldStage(R"(stage_(\d\d)(\d\d))");
  std::map<int, double> fastestRegular, bossTempo;
  std::istringstream table(ReadText(std::string(RV_SOURCE_DIR) + "/content/data/stage_bgm.txt"));
  int rows = 0;
  for (std::string line; std::getline(table, line);) {
    std::smatch m, s;
    if (!std::regex_match(line, m, row)) continue;
    ++rows;
    const std::string stage = m[1], bgm = m[2];
    ASSERT_TRUE(music.count(bgm)) << stage << " plays " << bgm << ", which has no recipe";
    const soundgen::MusicRecipe& piece = *music[bgm];
    const bool boss = std::regex_match(stage, s, worldStage) && s[2] == "10";
    EXPECT_EQ(piece.style == "boss", boss) << stage << " plays " << bgm << " (" << piece.style << ")";
    if (std::regex_match(stage, s, worldStage)) {
      const int world = std::stoi(s[1]);
      if (boss) bossTempo[world] = piece.tempo;
      else fastestRegular[world] = std::max(fastestRegular[world], static_cast<double>(piece.tempo));
    }
  }
  EXPECT_GT(rows, 100);
  EXPECT_EQ(bossTempo.size(), 10u);
  for (const auto& [world, tempo] : bossTempo) {
    std::printf("world %2d: music %.0f bpm, boss %.0f bpm\n", world, fastestRegular[world], tempo);
    EXPECT_GT(tempo, fastestRegular[world]) << "world " << world;
  }
}

// The melody stands out of the band: the lead alone is within a few LU of the whole piece.
TEST(SoundContent, TheMelodyIsNotBuriedUnderTheBand) {
  for (const auto& r : Table().sounds) {
    if (!r.music) continue;
    const soundgen::MusicStems stems = soundgen::RenderMusicStems(r.musicRecipe);
    std::vector<float> mix(stems.lead.size());
    for (std::size_t i = 0; i < mix.size(); ++i) mix[i] = stems.lead[i] + stems.band[i];
    const double lead = soundgen::IntegratedLoudness(stems.lead, soundgen::kRate, true) -
                        soundgen::IntegratedLoudness(mix, soundgen::kRate, true);
    std::printf("%-14s lead %+.1f LU against the whole, %.0f%% of the energy under 200 Hz\n", r.name.c_str(), lead,
                100 * (1 - soundtest::ShareAbove(mix, 200, soundgen::kRate)));
    EXPECT_GT(lead, -6) << r.name;
  }
}

}  // namespace
