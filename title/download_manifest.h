#pragma once
// RVDownloadData: the compiled-in manifest of the downloadable asset packs, 17 packs holding 160
// bundle files, each with its size in bytes and its version. The download step of this game is
// dormant (it finds nothing to download), so nothing reads the manifest; it is carried as the
// table a working download would check the packs on storage against.
//
// A pack's version is the version of each of its files, and its size is 4 bytes plus, for each
// file, 8 bytes and the file's size: the pack's header and each file's entry before its bytes.
#include <cstdint>
#include <string>
#include <vector>

class RVDownloadData {
 public:
  // One bundle file.
  struct Data {
    Data(std::string name, std::int64_t size, std::int32_t ver) : fileName(std::move(name)), fileSize(size), fileVer(ver) {}
    std::string fileName;
    std::int64_t fileSize;
    std::int32_t fileVer;
  };
  // One pack.
  struct DataSubset {
    DataSubset(std::string name, std::int64_t size, std::int32_t ver, std::vector<Data> files)
        : fileName(std::move(name)), fileSize(size), fileVer(ver), contains(std::move(files)) {}
    std::string fileName;
    std::int64_t fileSize;
    std::int32_t fileVer;
    std::vector<Data> contains;
  };

  // Bytes a pack adds before its files and before each file.
  static constexpr std::int64_t kPackHeaderSize = 4;
  static constexpr std::int64_t kFileEntrySize = 8;

  // The pack table of the platform the game runs on.
  static const std::vector<DataSubset>& list();
};

// The pack table of the phone build, made once at its first use: one array of files per pack,
// and the packs in order.
class RVDownloadData_Android {
 public:
  using Data = RVDownloadData::Data;
  using DataSubset = RVDownloadData::DataSubset;

  static const std::vector<Data> cAssetA0, cAssetA1, cAssetA2, cAssetA3, cAssetB0, cAssetC0, cAssetC1, cAssetC2,
      cAssetC3, cAssetC4, cAssetC5, cAssetD0, cAssetE0, cAssetE1, cAssetF0, cAssetG0, cAssetZ0;
  static const std::vector<DataSubset>& list();
};
