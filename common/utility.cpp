/*
 * Turns scrambled little-endian bytes back into typed values, and runs the two number generators.
 * A file buffer goes through DecodeInPlace or DecodeBytes first, then the BytesTo readers walk it
 * with one shared index; they all rely on Take for the bounds check. The generators keep their
 * state in file-level variables, so a decode or encode also moves the sequence that Rand
 * continues.
 */
#include "common/utility.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/core/statics.h"

#ifndef RV_SAVE_KEY
#error "RV_SAVE_KEY must come from the build (CMake cache variable RV_SAVE_KEY)"
#endif

const std::uint32_t RVUtility::SaveKey = static_cast<std::uint32_t>(RV_SAVE_KEY);

namespace {

// The keystream's and the xorshift generator's state (main thread only).
std::uint32_t _sSeed = 0;
// Four zero words are a fixed point of Xorshift, which would then answer 0 on every call, so
// SXorshift has to run first.
std::uint32_t _sRandX = 0, _sRandY = 0, _sRandZ = 0, _sRandW = 0;

engine::StaticReset resetGenerators([] {
  RVUtility::Srand(0);
  RVUtility::SXorshift(0);
});

// True (and `at` set to the value's first byte) when `n` bytes at `index` lie inside the buffer.
// Otherwise marks the position failed.
bool Take(std::span<const std::uint8_t> bytes, int& index, std::size_t n, std::size_t& at) {
  // The index is tested against the size before the subtraction, which could wrap otherwise. In a
  // 10-byte buffer, 4 bytes at index 8 fail since 10 - 8 = 2, while 2 bytes succeed and leave
  // index 10, the end.
  if (index < 0 || static_cast<std::size_t>(index) > bytes.size() ||
      bytes.size() - static_cast<std::size_t>(index) < n) {
    index = RVUtility::kReadFailed;
    return false;
  }
  at = static_cast<std::size_t>(index);
  index += static_cast<int>(n);
  return true;
}

// Shifts make the result independent of the host's byte order: 34 12 gives 0x1234. The caller has
// already checked the bounds.
template <class U>
U LoadLittle(std::span<const std::uint8_t> bytes, std::size_t at) {
  U v = 0;
  for (std::size_t i = 0; i < sizeof(U); ++i) v |= static_cast<U>(bytes[at + i]) << (8 * i);
  return v;
}

template <class U>
U ReadLittle(std::span<const std::uint8_t> bytes, int& index) {
  std::size_t at;
  if (!Take(bytes, index, sizeof(U), at)) return 0;
  return LoadLittle<U>(bytes, at);
}

}  // namespace

bool RVUtility::BytesToBool(std::span<const std::uint8_t> bytes, int& index) {
  return ReadLittle<std::uint8_t>(bytes, index) != 0;
}

std::int16_t RVUtility::BytesToShort(std::span<const std::uint8_t> bytes, int& index) {
  return static_cast<std::int16_t>(ReadLittle<std::uint16_t>(bytes, index));
}

std::int32_t RVUtility::BytesToInt(std::span<const std::uint8_t> bytes, int& index) {
  return static_cast<std::int32_t>(ReadLittle<std::uint32_t>(bytes, index));
}

std::int64_t RVUtility::BytesToLong(std::span<const std::uint8_t> bytes, int& index) {
  return static_cast<std::int64_t>(ReadLittle<std::uint64_t>(bytes, index));
}

float RVUtility::BytesToFloat(std::span<const std::uint8_t> bytes, int& index) {
  return std::bit_cast<float>(ReadLittle<std::uint32_t>(bytes, index));
}

double RVUtility::BytesToDouble(std::span<const std::uint8_t> bytes, int& index) {
  return std::bit_cast<double>(ReadLittle<std::uint64_t>(bytes, index));
}

// The count is in bytes, not characters: 02 00 48 69 gives the text Hi and moves index by 4.
std::string RVUtility::BytesToString(std::span<const std::uint8_t> bytes, int& index) {
  const std::int16_t n = BytesToShort(bytes, index);
  if (index < 0) return {};
  if (n < 0) {
    index = kReadFailed;
    return {};
  }
  std::size_t at;
  if (!Take(bytes, index, static_cast<std::size_t>(n), at)) return {};
  return std::string(reinterpret_cast<const char*>(bytes.data() + at), static_cast<std::size_t>(n));
}

std::vector<std::int32_t> RVUtility::BytesToIntList(std::span<const std::uint8_t> bytes, int& index) {
  const std::int16_t n = BytesToShort(bytes, index);
  std::vector<std::int32_t> out;
  if (index < 0 || n <= 0) return out;
  std::size_t at;
  // One check covers all n values, so memory is reserved only after the buffer has proved to hold
  // them.
  if (!Take(bytes, index, static_cast<std::size_t>(n) * 4, at)) return out;
  out.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i)
    out.push_back(static_cast<std::int32_t>(LoadLittle<std::uint32_t>(bytes, at + 4 * i)));
  return out;
}

engine::Vec3 RVUtility::BytesToVector(std::span<const std::uint8_t> bytes, int& index) {
  engine::Vec3 v;
  v.x = BytesToFloat(bytes, index);
  v.y = BytesToFloat(bytes, index);
  v.z = BytesToFloat(bytes, index);
  // A failed part leaves index at -1 through the later reads, so this one test also drops parts
  // read before the failure.
  if (index < 0) return {};
  return v;
}

void RVUtility::Srand(std::uint32_t seed) { _sSeed = seed; }

std::uint32_t RVUtility::Rand() {
  // Unsigned arithmetic wraps, which supplies the mod 2^32. From seed 0 the first answers are
  // 12345 and 1406932606.
  _sSeed = (_sSeed * 1103515245u + 12345u) & 0x7FFFFFFFu;
  return _sSeed;
}

void RVUtility::DecodeInPlace(std::span<std::uint8_t> bytes) {
  Srand(SaveKey);
  // Byte i needs step i, so a buffer has to be decoded from its first byte. With a step whose low
  // byte is 57, 250 is written as 51 (307 - 256), and 51 - 57 wraps back to 250.
  for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>(b - (Rand() & 0xFF));
}

void RVUtility::EncodeInPlace(std::span<std::uint8_t> bytes) {
  Srand(SaveKey);
  for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>(b + (Rand() & 0xFF));
}

std::vector<std::uint8_t> RVUtility::DecodeBytes(std::span<const std::uint8_t> bytes) {
  std::vector<std::uint8_t> out(bytes.begin(), bytes.end());
  DecodeInPlace(out);
  return out;
}

std::vector<std::uint8_t> RVUtility::EncodeBytes(std::span<const std::uint8_t> bytes) {
  std::vector<std::uint8_t> out(bytes.begin(), bytes.end());
  EncodeInPlace(out);
  return out;
}

void RVUtility::SXorshift(std::uint64_t seed) {
  // The constant x keeps the state from being all zero for any seed. Seed 1 gives y 0, z 1 and w
  // 521288628.
  _sRandX = 521288629u;
  _sRandY = static_cast<std::uint32_t>(seed >> 32);
  _sRandZ = static_cast<std::uint32_t>(seed);
  _sRandW = static_cast<std::uint32_t>(seed) ^ 521288629u;
}

std::uint32_t RVUtility::Xorshift() {
  std::uint32_t t = _sRandX ^ (_sRandX << 11);
  t ^= t >> 8;
  const std::uint32_t next = _sRandW ^ (_sRandW >> 19) ^ t;
  // The words move down one place, and the order matters: each is read before it is overwritten.
  _sRandX = _sRandY;
  _sRandY = _sRandZ;
  _sRandZ = _sRandW;
  _sRandW = next;
  return next;
}

std::string RVUtility::ToHex(std::span<const std::uint8_t> bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (std::uint8_t b : bytes) {
    text += kHex[b >> 4];
    text += kHex[b & 15];
  }
  return text;
}

std::string RVUtility::ColorToBBCode(engine::Color c) {
  auto channel = [](float f) {
    // Single precision as the game computes it, truncated toward zero; a channel outside [0, 1]
    // is clamped so the code stays well formed.
    double v = std::trunc(f * 255.0f);
    // Written as a negated test so that NaN also becomes 0; converting NaN to unsigned is
    // undefined.
    if (!(v >= 0)) v = 0;
    if (v > 0xFFFFFF) v = 0xFFFFFF;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02X", static_cast<unsigned>(v));
    return std::string(buf);
  };
  return "[" + channel(c.r) + channel(c.g) + channel(c.b) + "]";
}

// Clamping delta to plus or minus (2^32 - 1) keeps the 64-bit sum from overflowing without
// changing the answer, since a step that long reaches the far end from any value. 2147483640 plus
// 100 gives 2147483647 and a warning that quotes the original delta.
std::int32_t RVUtility::AddClamped(std::int32_t value, std::int64_t delta, std::string_view what) {
  constexpr std::int64_t kMin = INT32_MIN, kMax = INT32_MAX;
  // Both fit in 64 bits for any delta the game adds (32-bit amounts and counts).
  const std::int64_t sum = static_cast<std::int64_t>(value) + std::clamp(delta, kMin - kMax, kMax - kMin);
  if (sum >= kMin && sum <= kMax) return static_cast<std::int32_t>(sum);
  const std::int32_t clamped = static_cast<std::int32_t>(sum < kMin ? kMin : kMax);
  engine::LogWarning(std::string(what) + ": " + std::to_string(value) + " + " + std::to_string(delta) +
                     " passes the 32-bit range; kept at " + std::to_string(clamped));
  return clamped;
}
