// The binary object stream reader on arbitrary bytes: no read outside the buffer, no unbounded
// allocation, no hang; a stream it accepts writes back and reads as an equal value, and our own
// writing of it is stable byte for byte.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "common/nrbf.h"
#include "common/nrbf_json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  std::size_t offset = 0;
  for (int n = 0; n < 8 && offset < size; ++n) {
    const std::size_t before = offset;
    nrbf::Error error;
    auto root = nrbf::ReadStream(bytes, offset, &error);
    if (!root) {
      if (error.offset > size || offset != before) __builtin_trap();
      break;
    }
    if (offset <= before || offset > size) __builtin_trap();
    std::vector<std::uint8_t> written;
    if (!nrbf::WriteStream(*root, written)) continue;  // e.g. a string root the writer refuses
    std::size_t o = 0;
    auto again = nrbf::ReadStream(written, o);
    if (!again || o != written.size() || !nrbf::Equal(*root, *again)) __builtin_trap();
    std::vector<std::uint8_t> rewritten;
    if (!nrbf::WriteStream(*again, rewritten) || rewritten != written) __builtin_trap();
    // The tools' JSON form is lossless: what it gives reads back as the same value.
    if (auto json = nrbf::ToJson(*again)) {
      auto back = nrbf::FromJson(*json);
      if (!back || !nrbf::Equal(*back, *again)) __builtin_trap();
    }
  }
  return 0;
}
