// The save container and resource table readers on arbitrary bytes (the unscrambled form; the
// scrambler is a bijection): a container either reads completely or answers no records.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "common/utility.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  std::vector<nrbf::Value> records;
  nrbf::Error error;
  if (RVUtility::DecodeContainer(bytes, records, &error)) {
    std::vector<std::uint8_t> plain;
    if (RVUtility::EncodeContainer(records, plain)) {
      std::vector<nrbf::Value> again;
      if (!RVUtility::DecodeContainer(plain, again) || again.size() != records.size()) __builtin_trap();
    }
  } else if (!records.empty()) {
    __builtin_trap();
  }
  // The same bytes as a scrambled resource table.
  const std::vector<std::uint8_t> scrambled = RVUtility::EncodeBytes(bytes);
  RVUtility::DecryptDeserializeList(scrambled, "RVTextureData");
  return 0;
}
