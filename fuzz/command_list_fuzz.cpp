// The master-data command stream reader on arbitrary (unscrambled) bytes: it must never read
// outside the buffer, and what it reads must write back to a stream that reads the same.
#include <cstddef>
#include <cstdint>
#include <span>

#include "data/command_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  RVCommandList list;
  const bool ok = list.Create(std::span<const std::uint8_t>(data, size));
  if (list.list().size() > size / 5) __builtin_trap();  // every entry takes a marker and an id
  if (!ok && list.damageOffset() >= size) __builtin_trap();
  // Every record read writes back, and the written stream reads as the same commands.
  RVCommandWriter writer;
  std::size_t records = 0;
  for (const auto& entry : list.list()) {
    if (!entry) continue;
    if (!writer.Write(*entry)) __builtin_trap();
    ++records;
  }
  RVCommandList again;
  if (!again.Create(writer.bytes()) || again.list().size() != records) __builtin_trap();
  for (std::size_t i = 0, j = 0; i < list.list().size(); ++i) {
    if (!list.list()[i]) continue;
    if (!again.list()[j] || again.list()[j]->cmdId() != list.list()[i]->cmdId()) __builtin_trap();
    ++j;
  }
  return 0;
}
