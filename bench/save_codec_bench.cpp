// The save codec on a player-sized record: a table of 5,000 owned cards (the card id list as
// texts, their levels and spare copies as integers, plus ten decks), written to and read from
// a save container in memory (serialise + scramble, unscramble + deserialise) and through a file.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "common/utility.h"

namespace {

nrbf::Value BigRecord() {
  auto table = std::make_shared<nrbf::Hashtable>();
  auto cards = std::make_shared<nrbf::ArrayList>();
  auto levels = std::make_shared<nrbf::ArrayList>();
  auto nums = std::make_shared<nrbf::ArrayList>();
  for (int i = 0; i < 5000; ++i) {
    cards->items.emplace_back("card_" + std::to_string(721 + i % 185));  // repeated names, as in a real collection
    levels->items.emplace_back(std::int64_t{i % 50});
    nums->items.emplace_back(std::int64_t{i % 7});
  }
  table->Set("cardList", cards);
  table->Set("cardLevels", levels);
  table->Set("cardNums", nums);
  for (int d = 0; d < 10; ++d) {
    auto deck = std::make_shared<nrbf::ArrayList>();
    for (int k = 0; k < 14; ++k) deck->items.emplace_back("card_" + std::to_string(721 + (d * 14 + k) % 185));
    table->Set("deckList" + std::to_string(d), deck);
    table->Set("deckName" + std::to_string(d), std::string("Deck ") + std::to_string(d + 1));
  }
  table->Set("lv", std::int64_t{42});
  table->Set("playerName", std::string("Keeper"));
  return table;
}

void BM_WriteContainer(benchmark::State& state) {
  const std::vector<nrbf::Value> records{BigRecord()};
  std::vector<std::uint8_t> bytes;
  for (auto _ : state) {
    RVUtility::EncodeContainer(records, bytes);
    RVUtility::EncodeInPlace(bytes);
    benchmark::DoNotOptimize(bytes.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_WriteContainer)->Unit(benchmark::kMicrosecond);

void BM_ReadContainer(benchmark::State& state) {
  const std::vector<nrbf::Value> records{BigRecord()};
  std::vector<std::uint8_t> scrambled;
  RVUtility::EncodeContainer(records, scrambled);
  RVUtility::EncodeInPlace(scrambled);
  for (auto _ : state) {
    std::vector<std::uint8_t> plain = RVUtility::DecodeBytes(scrambled);
    std::vector<nrbf::Value> back;
    if (!RVUtility::DecodeContainer(plain, back)) state.SkipWithError("did not read");
    benchmark::DoNotOptimize(back.data());
  }
}
BENCHMARK(BM_ReadContainer)->Unit(benchmark::kMicrosecond);

void BM_SaveAndLoadFile(benchmark::State& state) {
  const std::vector<nrbf::Value> records{BigRecord()};
  const std::string path = (std::filesystem::temp_directory_path() / "rv_save_codec_bench/save.dat").string();
  for (auto _ : state) {
    if (!RVUtility::EncryptSerialize(path, records)) state.SkipWithError("did not write");
    std::vector<nrbf::Value> back;
    if (!RVUtility::DecryptDeserialize(path, back)) state.SkipWithError("did not read");
  }
  std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}
BENCHMARK(BM_SaveAndLoadFile)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
