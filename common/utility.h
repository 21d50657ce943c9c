#pragma once
// RVUtility: the little helpers everything leans on.
//
// - Little-endian readers that walk a byte buffer with a position.
// - The byte scrambler that hides every data file of the game: a linear congruential keystream,
//   restarted with SaveKey for each buffer, added to the bytes on writing and subtracted on reading.
// - The xorshift128 generator the card lotteries seed per draw.
// - Small vector, colour and list helpers.
//
// The widget helpers are in framework/utility.h, which adds them to the same namespace.
//
// The generators keep process-wide state (main thread only); every user restarts the generator it
// needs before use.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "common/nrbf.h"

namespace RVUtility {

  // The scrambler's seed, a build setting (CMake cache variable RV_SAVE_KEY). The shipped data
  // files and the player's saves are all scrambled with it; files made with another value do not
  // read.
  extern const std::uint32_t SaveKey;

  // ---- Readers ------------------------------------------------------------------------------
  // Each reads the value at `index` and moves `index` past it. A value that would run past the
  // end of the buffer (or a read at a negative index) answers the zero value and sets `index` to
  // kReadFailed; every later read then fails the same way, so a caller can read a whole record and
  // check the position once at the end.
  inline constexpr int kReadFailed = -1;

  bool BytesToBool(std::span<const std::uint8_t> bytes, int& index);      // 1 byte, non-zero is true
  std::int16_t BytesToShort(std::span<const std::uint8_t> bytes, int& index);
  std::int32_t BytesToInt(std::span<const std::uint8_t> bytes, int& index);
  std::int64_t BytesToLong(std::span<const std::uint8_t> bytes, int& index);
  float BytesToFloat(std::span<const std::uint8_t> bytes, int& index);
  double BytesToDouble(std::span<const std::uint8_t> bytes, int& index);
  // int16 byte count n, then n bytes of UTF-8. A negative count is damage and fails the read.
  std::string BytesToString(std::span<const std::uint8_t> bytes, int& index);
  // int16 count n, then n int32 values; a count of 0 or less gives an empty list (+2 only).
  std::vector<std::int32_t> BytesToIntList(std::span<const std::uint8_t> bytes, int& index);
  // Three floats x, y, z.
  engine::Vec3 BytesToVector(std::span<const std::uint8_t> bytes, int& index);

  // ---- Scrambler ----------------------------------------------------------------------------
  void Srand(std::uint32_t seed);
  // One keystream step: state = (state * 1103515245 + 12345) mod 2^32, AND 0x7FFFFFFF; answers it.
  std::uint32_t Rand();
  // A new buffer of the same length with the keystream (restarted with SaveKey) subtracted.
  std::vector<std::uint8_t> DecodeBytes(std::span<const std::uint8_t> bytes);
  // The writing direction: the keystream (restarted with SaveKey) added.
  std::vector<std::uint8_t> EncodeBytes(std::span<const std::uint8_t> bytes);
  // The same two in place, for whole files held in memory.
  void DecodeInPlace(std::span<std::uint8_t> bytes);
  void EncodeInPlace(std::span<std::uint8_t> bytes);

  // ---- Save codec (common/save_codec.cpp) ------------------------------------------------
  // A save container is scramble(S0 S1 ... Sn D): S0 a binary object stream whose root is the
  // record count n as a boxed 32-bit integer, then one stream per record, then D, the integrity
  // digest: a stream whose root is the string "sha256:" and the SHA-256 (64 lower-case hex
  // digits) of every unscrambled byte of S0 ... Sn. A reader checks it, so a save damaged
  // anywhere, by as little as one bit, is refused instead of read with changed values. The digest
  // stands after the records because a reader stops there: builds that came before it read these
  // files as they always did (and the game reads theirs, which end with the records, as they are;
  // its next write adds the digest). A resource table is scramble(S) with one stream holding a
  // list of rows, and no digest.
  //
  // Files are replaced safely: the bytes go to a temporary file in the same folder, which is
  // flushed and then renamed over the old file, so a failed write leaves the old file as it was.
  // The folder (and any missing parents) is made first.
  inline constexpr std::size_t kMaxFileBytes = 64u << 20;

  // Writes a save container of the given records. True on success.
  bool EncryptSerialize(const std::string& path, std::span<const nrbf::Value> dbs);
  // Reads a save container: true with `rets` holding the records in file order; false (and
  // `rets` empty) for a missing, unreadable or damaged file, one with fewer records than its
  // count, or one whose digest is not the digest of its bytes.
  bool DecryptDeserialize(const std::string& path, std::vector<nrbf::Value>& rets);
  // The same two on bytes in memory (unscrambled), for tools and benchmarks. A damaged container
  // fills `error` with the offset and what is wrong ("integrity check: ..." for the digest).
  bool EncodeContainer(std::span<const nrbf::Value> dbs, std::vector<std::uint8_t>& plain,
                              std::string* error = nullptr);
  bool DecodeContainer(std::span<const std::uint8_t> plain, std::vector<nrbf::Value>& rets,
                              nrbf::Error* error = nullptr);

  // A resource table from the bytes of a text resource: its root, or nothing on any error.
  std::optional<nrbf::Value> DecryptDeserializeBytes(std::span<const std::uint8_t> bytes);
  // The root when it is a T (nrbf::ClassList, nrbf::Hashtable, ...), otherwise null.
  template <class T>
  std::shared_ptr<T> DecryptDeserialize(std::span<const std::uint8_t> bytes) {
    auto root = DecryptDeserializeBytes(bytes);
    if (!root) return nullptr;
    auto* p = std::get_if<std::shared_ptr<T>>(&*root);
    return p ? *p : nullptr;
  }
  // A resource table that must be a list of `rowClass` rows; null otherwise.
  nrbf::ClassListPtr DecryptDeserializeList(std::span<const std::uint8_t> bytes, std::string_view rowClass);

  // Whole-file helpers: ReadFile refuses files over kMaxFileBytes; WriteFileReplacing writes
  // through a flushed temporary file renamed over `path`.
  bool ReadFile(const std::string& path, std::vector<std::uint8_t>& bytes);
  bool WriteFileReplacing(const std::string& path, std::span<const std::uint8_t> bytes);

  // One object in one scrambled stream, no count (no caller in the game; completes the pair).
  bool EncryptSerialize(const std::string& path, const nrbf::Value& db);
  template <class T>
  std::shared_ptr<T> DecryptDeserialize(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    if (!ReadFile(path, bytes)) return nullptr;
    return DecryptDeserialize<T>(std::span<const std::uint8_t>(bytes));
  }

  // ---- xorshift128 --------------------------------------------------------------------------
  // x = 521288629, y = high 32 bits, z = low 32 bits, w = low 32 bits XOR 521288629.
  void SXorshift(std::uint64_t seed);
  // One step of Marsaglia's xorshift128; answers the new w.
  std::uint32_t Xorshift();

  // ---- Vectors, colours, lists --------------------------------------------------------------
  inline engine::Vec3 ToVector3(engine::Vec2 v) { return {v.x, v.y, 0}; }
  inline engine::Vec3 VectorFlipX(engine::Vec3 v, bool isFlip) {
    if (isFlip) v.x = -v.x;
    return v;
  }
  inline engine::Vec3 VectorFlipY(engine::Vec3 v, bool isFlip) {
    if (isFlip) v.y = -v.y;
    return v;
  }
  // The bytes as lower-case hexadecimal digits, two a byte.
  std::string ToHex(std::span<const std::uint8_t> bytes);

  // "[RRGGBB]": each channel times 255, truncated, at least two upper-case hex digits; no alpha.
  std::string ColorToBBCode(engine::Color c);

  // False when either list is missing or the counts differ; otherwise pairwise equality in order.
  template <class T>
  bool EqualsList(const std::vector<T>* a, const std::vector<T>* b) {
    if (!a || !b || a->size() != b->size()) return false;
    for (std::size_t i = 0; i < a->size(); ++i)
      if (!((*a)[i] == (*b)[i])) return false;
    return true;
  }

  // A currency or count plus `delta`, kept inside 32 bits: a sum past either end is clamped to
  // it and logged with `what` (the amount that was to be added, and where).
  std::int32_t AddClamped(std::int32_t value, std::int64_t delta, std::string_view what);

  // Each item's text to the developer log (items must be streamable, enums as their numbers).
  template <class T>
  void PrintArray(const std::vector<T>& items) {
    for (const T& item : items) {
      std::ostringstream s;
      if constexpr (std::is_enum_v<T>)
        s << static_cast<long long>(item);
      else
        s << item;
      engine::LogInfo(s.str());
    }
  }

}  // namespace RVUtility
