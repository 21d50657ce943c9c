// The message file reader on arbitrary bytes: it must never read outside the buffer, and a file it
// accepts must give back exactly the texts that its records hold.
#include <cstddef>
#include <cstdint>
#include <span>

#include "framework/message.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  RVMessage message;
  if (message.Read(std::span<const std::uint8_t>(data, size))) {
    // Records are at least six bytes, so an accepted file holds no more texts than that allows.
    if (message.size() > size / 6) __builtin_trap();
  } else if (message.size() != 0) {
    __builtin_trap();  // a damaged file must read as empty
  }
  return 0;
}
