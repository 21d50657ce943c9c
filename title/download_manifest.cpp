/*
 * Builds the table of download packs and the bundle files in each, with sizes computed rather than
 * read from disk. Names come from the texture ids or from numbered stems, and Files divides each
 * pack's fixed total among them. The per-pack lists are constructed during static initialisation;
 * list() adds them up into packs on its first call and keeps the result, so that call must come
 * after this file's lists exist.
 */
#include "title/download_manifest.h"

#include <cctype>
#include <cstdlib>
#include <map>
#include <string_view>

#include "common/texture_id.h"

namespace {

using Data = RVDownloadData::Data;

constexpr std::int32_t kVer3 = 3;
constexpr std::int32_t kVer4 = 4;

// The monster bundles are named after the monsters' card pictures: "1_sotonarujusyaa.abx" for the
// picture _1_sotonarujusyaA_card, the number and the romanised name in lower case.
std::map<int, std::string> MonsterBundleNames() {
  std::map<int, std::string> out;
  constexpr std::string_view kSuffix = "_card";
// Turns each texture identifier into its own text and drops the value. The views point at string
// literals, so they stay valid.
#define RV_MANIFEST_NAME(n, v) {#n},
  static constexpr std::string_view kNames[] = {RV_TEXTURE_IDS(RV_MANIFEST_NAME)};
#undef RV_MANIFEST_NAME
  for (std::string_view name : kNames) {
    if (name.size() < 2 || name[0] != '_' || !name.ends_with(kSuffix)) continue;
    name.remove_prefix(1);
    name.remove_suffix(kSuffix.size());
    // With prefix and suffix gone, "_1_sotonarujusyaA_card" is "1_sotonarujusyaA", and the first
    // underscore ends the number.
    const std::size_t underscore = name.find('_');
    if (underscore == std::string_view::npos) continue;
    // Text that is not a number gives 0, a key Monsters is never asked for, as its ranges start at
    // 1. If two pictures share a number, the later one wins.
    const int number = std::atoi(std::string(name.substr(0, underscore)).c_str());
    std::string file(name);
    for (char& c : file) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    out[number] = file + ".abx";
  }
  return out;
}

// A stable spread of the sizes within a pack, from the file's name.
std::uint32_t Spread(const std::string& name) {
  // This is 32-bit FNV-1a, relying on unsigned wrap-around. Changing it, or renaming a file,
  // shifts the sizes throughout the pack.
  std::uint32_t h = 2166136261u;
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  return 600 + h % 801;  // 600 to 1400
}

// The files of a pack of `packSize` bytes: their sizes shared out by Spread so that the pack's
// header and entries and the files add up to the pack exactly.
std::vector<Data> Files(const std::vector<std::string>& names, std::int64_t packSize, std::int32_t ver) {
  const std::int64_t n = static_cast<std::int64_t>(names.size());
  const std::int64_t payload = packSize - RVDownloadData::kPackHeaderSize - RVDownloadData::kFileEntrySize * n;
  std::int64_t weights = 0;
  for (const auto& name : names) weights += Spread(name);
  std::vector<Data> out;
  std::int64_t given = 0;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const bool last = i + 1 == names.size();
    // Multiplying before dividing keeps the precision, and needs 64 bits: 5 million times 1400 is
    // 7 billion. Division rounds down, so the last file takes what is left. A payload of 1000 with
    // weights 600, 700 and 800 gives 285, 333 and 382.
    const std::int64_t size = last ? payload - given : payload * Spread(names[i]) / weights;
    given += size;
    out.emplace_back(names[i], size, ver);
  }
  return out;
}

std::vector<std::string> Monsters(int first, int last) {
  // Built on the first call, which comes from the list definitions below, and then shared by the
  // later ones.
  static const std::map<int, std::string> names = MonsterBundleNames();
  std::vector<std::string> out;
  for (int n = first; n <= last; ++n) {
    auto it = names.find(n);
    // A number without a picture still gets an entry, so the file count is always last - first +
    // 1.
    out.push_back(it != names.end() ? it->second : std::to_string(n) + "_monster.abx");
  }
  return out;
}

std::vector<std::string> Numbered(const std::string& stem, int first, int last) {
  std::vector<std::string> out;
  // Pads to two digits: bgm_battle09.abx, then bgm_battle10.abx.
  for (int n = first; n <= last; ++n) out.push_back(stem + (n < 10 ? "0" : "") + std::to_string(n) + ".abx");
  return out;
}

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace

// The monster ranges of A0 to A3 follow on without gap or overlap from 1 to 118. The byte count is
// the whole pack, header and entries included.
const std::vector<Data> RVDownloadData_Android::cAssetA0 = Files(Monsters(1, 42), 5231681, kVer3);
const std::vector<Data> RVDownloadData_Android::cAssetA1 = Files(Monsters(43, 72), 5215372, kVer3);
const std::vector<Data> RVDownloadData_Android::cAssetA2 = Files(Monsters(73, 98), 5079816, kVer3);
const std::vector<Data> RVDownloadData_Android::cAssetA3 =
    Files(Join(Monsters(99, 118), {"999_effect_col.abx", "999_effect_heal.abx", "999_effect_hit.abx", "999_effect_up.abx",
                                   "999_hastalyk.abx", "999_insect.abx", "999_yekub.abx", "999_zombie.abx"}),
          4292131, kVer3);
const std::vector<Data> RVDownloadData_Android::cAssetB0 = Files({"card.abx", "card2.abx"}, 1798294, kVer3);
const std::vector<Data> RVDownloadData_Android::cAssetC0 = Files(Numbered("bgm_battle", 1, 4), 4531422, kVer3);
const std::vector<Data> RVDownloadData_Android::cAssetC1 = Files(Numbered("bgm_battle", 5, 8), 4518672, kVer3);
const std::vector<Data> RVDownloadData_Android::cAssetC2 = Files(Numbered("bgm_battle", 9, 13), 4751733, kVer3);
const std::vector<Data> RVDownloadData_Android::cAssetC3 = Files(Numbered("bgm_battle", 14, 17), 4370586, kVer3);
const std::vector<Data> RVDownloadData_Android::cAssetC4 =
    Files(Join(Numbered("bgm_battle", 18, 20), {"bgm_gameclear.abx", "bgm_mainmenu.abx"}), 4387389, kVer3);
const std::vector<Data> RVDownloadData_Android::cAssetC5 = Files({"bgm_shuffle.abx"}, 874561, kVer3);
const std::vector<Data> RVDownloadData_Android::cAssetD0 = Files({"ses.abx"}, 1074504, kVer3);
const std::vector<Data> RVDownloadData_Android::cAssetE0 =
    Files({"commonwindow.abx", "nyarlathotep.abx", "gameresult.abx"}, 644220, kVer3);
const std::vector<Data> RVDownloadData_Android::cAssetE1 = Files({"gameclear.abx", "gameover.abx"}, 1797863, kVer3);
const std::vector<Data> RVDownloadData_Android::cAssetF0 = Files({"mainmenuscene.abx"}, 3666824, kVer4);
const std::vector<Data> RVDownloadData_Android::cAssetG0 = Files({"maingamescene.abx"}, 917004, kVer4);
// The index of the whole set of bundles, named after it.
const std::vector<Data> RVDownloadData_Android::cAssetZ0 = Files({"assetbundles.abx"}, 5336, kVer4);

const std::vector<RVDownloadData::DataSubset>& RVDownloadData_Android::list() {
  static const std::vector<DataSubset> packs = [] {
    std::vector<DataSubset> out;
    // A pack's size and version follow from its files (Files made them add up to the pack).
    auto add = [&out](const char* name, const std::vector<Data>& files) {
      // Reverses the subtraction in Files, so assetA0 comes out at 5231681 again.
      std::int64_t size = RVDownloadData::kPackHeaderSize;
      for (const Data& f : files) size += RVDownloadData::kFileEntrySize + f.fileSize;
      // The first file's version stands for the pack, which holds because Files gives one version
      // to all its files.
      out.emplace_back(name, size, files.empty() ? 0 : files.front().fileVer, files);
    };
    // A new list has to be added here as well, or it stays out of the table.
    add("assetA0", cAssetA0);
    add("assetA1", cAssetA1);
    add("assetA2", cAssetA2);
    add("assetA3", cAssetA3);
    add("assetB0", cAssetB0);
    add("assetC0", cAssetC0);
    add("assetC1", cAssetC1);
    add("assetC2", cAssetC2);
    add("assetC3", cAssetC3);
    add("assetC4", cAssetC4);
    add("assetC5", cAssetC5);
    add("assetD0", cAssetD0);
    add("assetE0", cAssetE0);
    add("assetE1", cAssetE1);
    add("assetF0", cAssetF0);
    add("assetG0", cAssetG0);
    add("assetZ0", cAssetZ0);
    return out;
  }();
  return packs;
}

// The base class answers with the Android table, the same object and not a copy.
const std::vector<RVDownloadData::DataSubset>& RVDownloadData::list() { return RVDownloadData_Android::list(); }
