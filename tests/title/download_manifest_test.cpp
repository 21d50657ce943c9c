// The compiled-in pack manifest: 17 packs of 160 bundle files in their order, each pack's size
// and version following from its files.
#include "title/download_manifest.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Checks the table pack by pack against its own copy of the counts, sizes and versions, then adds
// up the files, so a bundle that is dropped, repeated or resized fails here under its pack's name.
TEST(DownloadManifest, HoldsSeventeenPacksOfOneHundredSixtyFiles) {
  struct Pack {
    const char* name;
    const std::vector<RVDownloadData::Data>* files;
    std::size_t count;
    std::int64_t size;
    std::int32_t ver;
  };
  using A = RVDownloadData_Android;
  // In the order the list must keep, since packs are matched by index and not by name. The counts
  // add up to 160: 126 in the four A packs, 2 in B0, 23 in the C packs, 1 in D0, 5 in the E packs
  // and one each in F0, G0 and Z0.
  const Pack expected[] = {
      {"assetA0", &A::cAssetA0, 42, 5231681, 3}, {"assetA1", &A::cAssetA1, 30, 5215372, 3},
      {"assetA2", &A::cAssetA2, 26, 5079816, 3}, {"assetA3", &A::cAssetA3, 28, 4292131, 3},
      {"assetB0", &A::cAssetB0, 2, 1798294, 3},  {"assetC0", &A::cAssetC0, 4, 4531422, 3},
      {"assetC1", &A::cAssetC1, 4, 4518672, 3},  {"assetC2", &A::cAssetC2, 5, 4751733, 3},
      {"assetC3", &A::cAssetC3, 4, 4370586, 3},  {"assetC4", &A::cAssetC4, 5, 4387389, 3},
      {"assetC5", &A::cAssetC5, 1, 874561, 3},   {"assetD0", &A::cAssetD0, 1, 1074504, 3},
      {"assetE0", &A::cAssetE0, 3, 644220, 3},   {"assetE1", &A::cAssetE1, 2, 1797863, 3},
      {"assetF0", &A::cAssetF0, 1, 3666824, 4},  {"assetG0", &A::cAssetG0, 1, 917004, 4},
      {"assetZ0", &A::cAssetZ0, 1, 5336, 4}};
  const auto& list = RVDownloadData::list();
  // Fatal, because the loop indexes expected by the list's position and a longer list would read
  // past its end.
  ASSERT_EQ(list.size(), std::size(expected));
  std::size_t files = 0;
  std::set<std::string> names;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const auto& pack = list[i];
    const Pack& e = expected[i];
    SCOPED_TRACE(e.name);
    EXPECT_EQ(pack.fileName, e.name);
    EXPECT_EQ(pack.fileSize, e.size);
    EXPECT_EQ(pack.fileVer, e.ver);
    ASSERT_EQ(pack.contains.size(), e.count);
    // A pack's size is one header plus, for each file, an entry and the file itself. In the last
    // pack 5336 - 5324 = 12, which is the header and one entry together.
    std::int64_t sum = RVDownloadData::kPackHeaderSize;
    for (std::size_t k = 0; k < pack.contains.size(); ++k) {
      const auto& f = pack.contains[k];
      EXPECT_EQ(f.fileVer, pack.fileVer) << f.fileName;
      EXPECT_GT(f.fileSize, 0) << f.fileName;
      EXPECT_TRUE(f.fileName.ends_with(".abx")) << f.fileName;
      EXPECT_EQ(f.fileName, (*e.files)[k].fileName) << "the pack holds its own array";
      // One set serves the whole list, so a name repeated in another pack is caught too.
      EXPECT_TRUE(names.insert(f.fileName).second) << f.fileName << " twice";
      sum += RVDownloadData::kFileEntrySize + f.fileSize;
    }
    EXPECT_EQ(sum, pack.fileSize);
    files += pack.contains.size();
  }
  EXPECT_EQ(files, 160u);
  EXPECT_EQ(list.back().contains.front().fileSize, 5324);
}

// The numbered bundles run on across packs: pack 0 ends with 42 at index 41 and pack 1 starts with
// 43, so its index 20 is 63.
TEST(DownloadManifest, NamesTheBundlesInTheirOrder) {
  const auto& list = RVDownloadData::list();
  auto file = [&list](std::size_t pack, std::size_t k) { return list[pack].contains[k].fileName; };
  EXPECT_EQ(file(0, 0), "1_sotonarujusyaa.abx");
  EXPECT_EQ(file(0, 41), "42_uendhigo.abx");
  EXPECT_EQ(file(1, 0), "43_dagon.abx");
  EXPECT_EQ(file(1, 20), "63_zemogira.abx");
  EXPECT_EQ(file(1, 29), "72_iodo.abx");
  EXPECT_EQ(file(2, 0), "73_daorosu.abx");
  EXPECT_EQ(file(2, 25), "98_vipuru.abx");
  EXPECT_EQ(file(3, 0), "99_nodensu.abx");
  EXPECT_EQ(file(3, 19), "118_nyaruratohotepu.abx");
  EXPECT_EQ(file(3, 20), "999_effect_col.abx");
  EXPECT_EQ(file(3, 27), "999_zombie.abx");
  EXPECT_EQ(file(5, 0), "bgm_battle01.abx");
  EXPECT_EQ(file(9, 4), "bgm_mainmenu.abx");
  EXPECT_EQ(file(10, 0), "bgm_shuffle.abx");
  EXPECT_EQ(file(13, 1), "gameover.abx");
  for (std::size_t p = 0; p < 3; ++p)
    for (const auto& f : list[p].contains) EXPECT_EQ(f.fileName.find("_monster"), std::string::npos) << f.fileName;
}

}  // namespace
