#pragma once
// RVUtility: the little helpers everything leans on.
//
// - Little-endian readers that walk a byte buffer with a position.
// - The byte scrambler that hides every data file of the game: a linear congruential keystream,
//   restarted with SaveKey for each buffer, added to the bytes on writing and subtracted on reading.
// - The xorshift128 generator the card lotteries seed per draw.
// - Small vector, colour and list helpers.
//
// The generators keep process-wide state (main thread only); every user restarts the generator it
// needs before use.
#include <cstdint>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/math.h"

class RVUtility {
 public:
  RVUtility() = delete;

  // The scrambler's seed, a build setting (CMake cache variable RV_SAVE_KEY). The shipped data
  // files and the player's saves are all scrambled with it; files made with another value do not
  // read.
  static const std::uint32_t SaveKey;

  // ---- Readers ------------------------------------------------------------------------------
  // Each reads the value at `index` and moves `index` past it. A value that would run past the
  // end of the buffer (or a read at a negative index) answers the zero value and sets `index` to
  // kReadFailed; every later read then fails the same way, so a caller can read a whole record and
  // check the position once at the end.
  static constexpr int kReadFailed = -1;

  static bool BytesToBool(std::span<const std::uint8_t> bytes, int& index);      // 1 byte, non-zero is true
  static std::int16_t BytesToShort(std::span<const std::uint8_t> bytes, int& index);
  static std::int32_t BytesToInt(std::span<const std::uint8_t> bytes, int& index);
  static std::int64_t BytesToLong(std::span<const std::uint8_t> bytes, int& index);
  static float BytesToFloat(std::span<const std::uint8_t> bytes, int& index);
  static double BytesToDouble(std::span<const std::uint8_t> bytes, int& index);
  // int16 byte count n, then n bytes of UTF-8. A negative count is damage and fails the read.
  static std::string BytesToString(std::span<const std::uint8_t> bytes, int& index);
  // int16 count n, then n int32 values; a count of 0 or less gives an empty list (+2 only).
  static std::vector<std::int32_t> BytesToIntList(std::span<const std::uint8_t> bytes, int& index);
  // Three floats x, y, z.
  static engine::Vec3 BytesToVector(std::span<const std::uint8_t> bytes, int& index);

  // ---- Scrambler ----------------------------------------------------------------------------
  static void Srand(std::uint32_t seed);
  // One keystream step: state = (state * 1103515245 + 12345) mod 2^32, AND 0x7FFFFFFF; answers it.
  static std::uint32_t Rand();
  // A new buffer of the same length with the keystream (restarted with SaveKey) subtracted.
  static std::vector<std::uint8_t> DecodeBytes(std::span<const std::uint8_t> bytes);
  // The writing direction: the keystream (restarted with SaveKey) added.
  static std::vector<std::uint8_t> EncodeBytes(std::span<const std::uint8_t> bytes);
  // The same two in place, for whole files held in memory.
  static void DecodeInPlace(std::span<std::uint8_t> bytes);
  static void EncodeInPlace(std::span<std::uint8_t> bytes);

  // ---- xorshift128 --------------------------------------------------------------------------
  // x = 521288629, y = high 32 bits, z = low 32 bits, w = low 32 bits XOR 521288629.
  static void SXorshift(std::uint64_t seed);
  // One step of Marsaglia's xorshift128; answers the new w.
  static std::uint32_t Xorshift();

  // ---- Vectors, colours, lists --------------------------------------------------------------
  static engine::Vec3 ToVector3(engine::Vec2 v) { return {v.x, v.y, 0}; }
  static engine::Vec3 VectorFlipX(engine::Vec3 v, bool isFlip) {
    if (isFlip) v.x = -v.x;
    return v;
  }
  static engine::Vec3 VectorFlipY(engine::Vec3 v, bool isFlip) {
    if (isFlip) v.y = -v.y;
    return v;
  }
  // "[RRGGBB]": each channel times 255, truncated, at least two upper-case hex digits; no alpha.
  static std::string ColorToBBCode(engine::Color c);

  // False when either list is missing or the counts differ; otherwise pairwise equality in order.
  template <class T>
  static bool EqualsList(const std::vector<T>* a, const std::vector<T>* b) {
    if (!a || !b || a->size() != b->size()) return false;
    for (std::size_t i = 0; i < a->size(); ++i)
      if (!((*a)[i] == (*b)[i])) return false;
    return true;
  }

  // Each item's text to the developer log (items must be streamable, enums as their numbers).
  template <class T>
  static void PrintArray(const std::vector<T>& items) {
    for (const T& item : items) {
      std::ostringstream s;
      if constexpr (std::is_enum_v<T>)
        s << static_cast<long long>(item);
      else
        s << item;
      engine::LogInfo(s.str());
    }
  }

 private:
  static std::uint32_t _sSeed;
  static std::uint32_t _sRandX, _sRandY, _sRandZ, _sRandW;
};
