// rvsoundgen: synthesises every clip of the sound table from the recipe table and writes them
// under the resource root as Sound/BGM/<name>.wav and Sound/SE/<name>.wav.
//
//   rvsoundgen RECIPES OUT_DIR
//
// It also writes the sound table Data/sound, one row per sound of the SOUND ids, and fails when a
// busy fight over any battle piece would make the mixer's limiter duck the mix
// (tools/soundgen/fight_mix.h), printing the figures each run.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include "framework/resource_tables.h"
#include "common/sound_id.h"
#include "engine/audio/wav.h"
#include "tools/soundgen/fight_mix.h"
#include "tools/soundgen/recipe.h"
#include "tools/soundgen/synth.h"

namespace fs = std::filesystem;

namespace {

// Writes to a neighbour with ".tmp" added to the full name (x.wav.tmp) and then renames it over
// the target. Being in the same directory, the rename stays within one file system, and a write
// that is seen to fail leaves the old file as it was.
bool WriteFileAtomically(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
  fs::path tmp = file;
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) return false;
  }
  // Leaving the block above has closed the stream, so the rename does not act on a file still open
  // here.
  std::error_code ec;
  fs::rename(tmp, file, ec);
  return !ec;
}

bool IsMusicName(std::string_view name) { return name.starts_with("BGM_"); }

// The name views a string literal made by the macro below, so it stays valid for the whole run.
struct SoundEntry {
  SOUND id;
  std::string_view name;
};
// Builds the id and its text from the same token, so the two cannot drift apart. The value v is
// not needed, as the enumerator already has it.
#define RV_SOUND_ENTRY(n, v) {SOUND::n, #n},
constexpr SoundEntry kSounds[] = {RV_SOUND_IDS(RV_SOUND_ENTRY)};
#undef RV_SOUND_ENTRY

// None is in the list but is not a sound, so a recipe by that name is refused.
bool IsSoundName(std::string_view name) {
  for (const auto& e : kSounds)
    if (e.id != SOUND::None && e.name == name) return true;
  return false;
}

}  // namespace

// Returns 2 for wrong usage and 1 for any failure reported below. The steps depend on their order:
// the recipes are checked before anything is rendered, the fights are mixed from the finished
// clips, and the sound table is written last.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: rvsoundgen RECIPES OUT_DIR\n");
    return 2;
  }
  const fs::path recipesPath = argv[1];
  const fs::path outDir = argv[2];
  std::ifstream in(recipesPath);
  if (!in) {
    std::fprintf(stderr, "%s: cannot read\n", recipesPath.string().c_str());
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  auto table = soundgen::ParseRecipes(text.str(), recipesPath.filename().string(), &error);
  if (!table) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  const std::vector<soundgen::Recipe>& recipes = table->sounds;

  // Every sound of the table has exactly one recipe of the right kind, and nothing else has one.
  std::set<std::string> have;
  // Repeated names need no check here, since ParseRecipes has already refused them.
  for (const auto& r : recipes) {
    if (!IsSoundName(r.name)) {
      std::fprintf(stderr, "%s:%d: %s is not a sound of the table\n", recipesPath.filename().c_str(), r.line, r.name.c_str());
      return 1;
    }
    if (r.music != IsMusicName(r.name)) {
      std::fprintf(stderr, "%s:%d: %s must be %s\n", recipesPath.filename().c_str(), r.line, r.name.c_str(),
                   IsMusicName(r.name) ? "music" : "an effect");
      return 1;
    }
    have.insert(r.name);
  }
  // Counts instead of returning at once, so a single run lists each sound that lacks a recipe.
  int missing = 0;
  for (const auto& e : kSounds)
    if (e.id != SOUND::None && !have.count(std::string(e.name))) {
      std::fprintf(stderr, "%s: no recipe for %.*s\n", recipesPath.filename().c_str(), static_cast<int>(e.name.size()),
                   e.name.data());
      ++missing;
    }
  if (missing) return 1;

  // The error code is not looked at: a directory that could not be made shows up as a failed write
  // further down.
  std::error_code ec;
  fs::create_directories(outDir / "Sound/BGM", ec);
  fs::create_directories(outDir / "Sound/SE", ec);

  // One clip per task, longest (the music) first.
  std::vector<const soundgen::Recipe*> order;
  for (const auto& r : recipes) order.push_back(&r);
  // Starting the long pieces first keeps one of them from running alone at the end while the other
  // threads sit idle. The pointers refer into the recipes, which must not change from here on.
  std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->music > b->music; });
  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  // Sized before the threads start and never resized, so each task can fill its own slot without a
  // lock, and the pointers taken later for the fights stay valid.
  std::vector<std::vector<float>> rendered(order.size());
  auto work = [&] {
    // The atomic increment hands each index to one thread. With 3 clips and 2 threads, the threads
    // share 0, 1 and 2, then draw 3 and 4 and stop.
    for (std::size_t i; (i = next++) < order.size();) {
      const soundgen::Recipe& r = *order[i];
      std::vector<float>& samples = rendered[i];
      samples = r.music ? soundgen::RenderMusic(r.musicRecipe) : soundgen::RenderEffect(r.effect);
      // Levelled by loudness, the kind's target, under its peak ceiling.
      const soundgen::Level level = soundgen::LevelTo(samples, r.music, table->levels.at(r.music ? "music" : r.effect.kind));
      // A smaller shortfall would print as 0.0.
      if (level.heldBy > 0.05)
        std::fprintf(stderr, "%s:%d: note: %s is %.1f LU under its loudness, held by the peak ceiling\n",
                     recipesPath.filename().c_str(), r.line, r.name.c_str(), level.heldBy);
      auto pcm = soundgen::ToPcm(samples);
      fs::path file = outDir / (r.music ? "Sound/BGM" : "Sound/SE") / (r.name + ".wav");
      // A failed write does not stop the other clips; the flag is read once the threads have
      // joined.
      if (!WriteFileAtomically(file, engine::audio::EncodeWav(pcm, soundgen::kRate, 1))) {
        std::fprintf(stderr, "%s: cannot write\n", file.string().c_str());
        failed = true;
      }
    }
  };
  // hardware_concurrency may return 0 when the count is unknown, hence the lower bound of 1.
  const unsigned n = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
  std::vector<std::thread> threads;
  for (unsigned k = 0; k < n; ++k) threads.emplace_back(work);
  for (auto& t : threads) t.join();
  if (failed) return 1;

  // A busy fight over every battle piece.
  std::map<std::string, const std::vector<float>*> clips;
  for (std::size_t i = 0; i < order.size(); ++i) clips[order[i]->name] = &rendered[i];
  std::vector<const std::vector<float>*> effects;
  for (const soundgen::FightEffect& e : soundgen::kFightEffects) {
    if (!clips.count(e.name)) {
      std::fprintf(stderr, "%s: no recipe for %s, which a fight plays\n", recipesPath.filename().c_str(), e.name);
      return 1;
    }
    effects.push_back(clips.at(e.name));
  }
  // The two worst figures are kept apart and may come from different pieces.
  soundgen::FightMix worst;
  std::string mostLimited, deepest;
  int pieces = 0, over = 0;
  for (std::size_t i = 0; i < order.size(); ++i) {
    const soundgen::Recipe& r = *order[i];
    if (!r.music || !r.name.starts_with("BGM_Battle")) continue;
    // An FNV-1a hash of the name. The seed hangs on nothing else, so adding or reordering pieces
    // leaves the fight over this one unchanged.
    std::uint32_t seed = 2166136261u;
    for (unsigned char ch : r.name) seed = (seed ^ ch) * 16777619u;
    const soundgen::FightMix mix = soundgen::BusyFight(rendered[i], effects, soundgen::kRate, seed);
    ++pieces;
    // On a tie the later piece is the one named.
    if (mix.limitedShare >= worst.limitedShare) worst.limitedShare = mix.limitedShare, mostLimited = r.name;
    if (mix.deepestDb >= worst.deepestDb) worst.deepestDb = mix.deepestDb, deepest = r.name;
    // Either limit is enough to fail a piece. The loop goes on, so each offending piece is
    // reported.
    if (mix.limitedShare > soundgen::kMostLimitedShare || mix.deepestDb > soundgen::kDeepestDucking) {
      std::fprintf(stderr, "%s:%d: a busy fight over %s makes the limiter hold the mix %.1f%% of the time, down %.1f dB at most "
                   "(at most %.0f%% and %.0f dB): lower the effect levels\n",
                   recipesPath.filename().c_str(), r.line, r.name.c_str(), 100 * mix.limitedShare, mix.deepestDb,
                   100 * soundgen::kMostLimitedShare, soundgen::kDeepestDucking);
      ++over;
    }
  }
  std::printf("rvsoundgen: a busy fight over %d battle pieces: the limiter holds the mix %.1f%% of the time at most (%s), "
              "down %.2f dB at most (%s)\n",
              pieces, 100 * worst.limitedShare, mostLimited.c_str(), worst.deepestDb, deepest.c_str());
  // Checked after the summary, so the figures are printed on a failing run too. The clips are on
  // disk by then, but the sound table is not written.
  if (over) return 1;

  // The sound table: one row per sound, its clip named after it.
  std::vector<RVSoundData> rows;
  // Rows follow the order of the SOUND ids, not that of the recipes.
  for (const auto& e : kSounds)
    if (e.id != SOUND::None)
      rows.emplace_back(static_cast<std::int32_t>(e.id), IsMusicName(e.name) ? SOUND_TYPE::Bgm : SOUND_TYPE::Se,
                        std::string(e.name), false);
  fs::create_directories(outDir / "Data", ec);
  if (!RVWriteSoundTable((outDir / "Data/sound").string(), rows)) {
    std::fprintf(stderr, "%s: cannot write\n", (outDir / "Data/sound").string().c_str());
    return 1;
  }
  return 0;
}
