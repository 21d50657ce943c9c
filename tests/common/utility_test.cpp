/*
 * Pins down the exact byte-level behaviour of RVUtility: its cursor-based readers, its additive
 * byte scrambler, its seeded generators and a few small value helpers. The readers share one
 * convention, where the caller's int is both input and output: it moves past what was read, or
 * becomes kReadFailed when the bytes run out. The scrambler and Rand are tied together by SaveKey,
 * so several tests rebuild the scrambler's keys by hand with Srand and Rand. That generator keeps
 * its state between calls, so a test reseeds before it compares a sequence.
 */
#include "common/utility.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(UtilityReaders, ReadLittleEndianValuesAndAdvance) {
  const Bytes b = {0x01,                                            // bool
                   0xFE, 0xFF,                                      // int16 -2
                   0x78, 0x56, 0x34, 0x12,                          // int32 0x12345678
                   0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x80,  // int64 min + 0x..FF
                   0x00, 0x00, 0xC0, 0x3F,                          // float 1.5
                   0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0xC0,  // double -2.5
                   0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x40, 0x40};  // (1,2,3)
  // One cursor runs through the whole buffer, so each check relies on the reads before it. The
  // widths 1, 2, 4, 8, 4, 8 and 12 add up to 1, 3, 7, 15, 19, 27 and 39, the size of the buffer.
  int i = 0;
  EXPECT_TRUE(RVUtility::BytesToBool(b, i));
  EXPECT_EQ(i, 1);
  EXPECT_EQ(RVUtility::BytesToShort(b, i), -2);
  EXPECT_EQ(i, 3);
  EXPECT_EQ(RVUtility::BytesToInt(b, i), 0x12345678);
  EXPECT_EQ(i, 7);
  // The last of the eight bytes, 0x80, is the most significant and holds only the sign bit. The
  // seven 0xFF bytes below it add 0x00FFFFFFFFFFFFFF to the minimum.
  EXPECT_EQ(RVUtility::BytesToLong(b, i), std::numeric_limits<std::int64_t>::min() + 0x00FFFFFFFFFFFFFFll);
  EXPECT_EQ(i, 15);
  EXPECT_EQ(RVUtility::BytesToFloat(b, i), 1.5f);
  EXPECT_EQ(i, 19);
  EXPECT_EQ(RVUtility::BytesToDouble(b, i), -2.5);
  EXPECT_EQ(i, 27);
  EXPECT_EQ(RVUtility::BytesToVector(b, i), (engine::Vec3{1, 2, 3}));
  EXPECT_EQ(i, 39);
}

TEST(UtilityReaders, AnyNonZeroByteIsTrue) {
  const Bytes b = {0x00, 0x02, 0x80};
  int i = 0;
  EXPECT_FALSE(RVUtility::BytesToBool(b, i));
  EXPECT_TRUE(RVUtility::BytesToBool(b, i));
  EXPECT_TRUE(RVUtility::BytesToBool(b, i));
}

TEST(UtilityReaders, StringsCountBytesNotCharacters) {
  const Bytes b = {0x00, 0x00,                          // empty
                   0x02, 0x00, 0xC3, 0xA9,              // U+00E9
                   0x03, 0x00, 'a', 'b', 'c'};
  // Each string is a two-byte length and then that many bytes: 2 + 0 ends at 2, 2 + 2 at 6, 2 + 3
  // at 11. The single character U+00E9 has length 2 because its UTF-8 form takes two bytes.
  int i = 0;
  EXPECT_EQ(RVUtility::BytesToString(b, i), "");
  EXPECT_EQ(i, 2);
  EXPECT_EQ(RVUtility::BytesToString(b, i), "\xC3\xA9");
  EXPECT_EQ(i, 6);
  EXPECT_EQ(RVUtility::BytesToString(b, i), "abc");
  EXPECT_EQ(i, 11);
}

// A negative count is a valid empty list here, while the short-read cases below treat a negative
// string count as a failure. The list with two items ends at 4 + 2 + 2 * 4 = 14.
TEST(UtilityReaders, IntListsWithANonPositiveCountAreEmpty) {
  const Bytes b = {0xFF, 0xFF,  // -1: empty, +2 only
                   0x00, 0x00,  // 0
                   0x02, 0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF};
  int i = 0;
  EXPECT_TRUE(RVUtility::BytesToIntList(b, i).empty());
  EXPECT_EQ(i, 2);
  EXPECT_TRUE(RVUtility::BytesToIntList(b, i).empty());
  EXPECT_EQ(i, 4);
  EXPECT_EQ(RVUtility::BytesToIntList(b, i), (std::vector<std::int32_t>{1, -1}));
  EXPECT_EQ(i, 14);
}

// A read that runs past the end fails the position, and the failure sticks.
struct ShortRead {
  // Printed when a case fails, to tell which one it was.
  const char* what;
  Bytes bytes;
  int start;
  // Lets readers of different result types share one signature. The number returned is ignored by
  // the test; only the position matters.
  int (*read)(const Bytes&, int&);
};

class UtilityShortReads : public ::testing::TestWithParam<ShortRead> {};

TEST_P(UtilityShortReads, FailThePositionAndStayInside) {
  const ShortRead& c = GetParam();
  int i = c.start;
  c.read(c.bytes, i);
  EXPECT_EQ(i, RVUtility::kReadFailed) << c.what;
  // Every later read at a failed position fails too, and answers the zero value.
  EXPECT_EQ(RVUtility::BytesToInt(c.bytes, i), 0);
  EXPECT_EQ(i, RVUtility::kReadFailed);
}

// Each case asks for more than is there or starts outside the buffer. The list, for example,
// announces two ints, which need 8 bytes, and has 5 left; the vector needs 12 and has 11.
INSTANTIATE_TEST_SUITE_P(
    Cases, UtilityShortReads,
    ::testing::Values(
        ShortRead{"bool at the end", {}, 0, [](const Bytes& b, int& i) { return int(RVUtility::BytesToBool(b, i)); }},
        ShortRead{"int16 of one byte", {1}, 0, [](const Bytes& b, int& i) { return int(RVUtility::BytesToShort(b, i)); }},
        ShortRead{"int32 of three bytes", {1, 2, 3}, 0, [](const Bytes& b, int& i) { return RVUtility::BytesToInt(b, i); }},
        ShortRead{"int64 of seven bytes", {1, 2, 3, 4, 5, 6, 7}, 0, [](const Bytes& b, int& i) { return int(RVUtility::BytesToLong(b, i)); }},
        ShortRead{"position past the end", {1, 2, 3, 4}, 5, [](const Bytes& b, int& i) { return RVUtility::BytesToInt(b, i); }},
        ShortRead{"negative position", {1, 2, 3, 4}, -3, [](const Bytes& b, int& i) { return RVUtility::BytesToInt(b, i); }},
        ShortRead{"string longer than the rest", {0x05, 0x00, 'a', 'b'}, 0, [](const Bytes& b, int& i) { return int(RVUtility::BytesToString(b, i).size()); }},
        ShortRead{"string with a negative count", {0xFE, 0xFF, 'a', 'b'}, 0, [](const Bytes& b, int& i) { return int(RVUtility::BytesToString(b, i).size()); }},
        ShortRead{"int list longer than the rest", {0x02, 0x00, 1, 0, 0, 0, 2}, 0, [](const Bytes& b, int& i) { return int(RVUtility::BytesToIntList(b, i).size()); }},
        ShortRead{"vector of eleven bytes", Bytes(11, 0), 0, [](const Bytes& b, int& i) { return int(RVUtility::BytesToVector(b, i).x); }}));

TEST(UtilityScrambler, KeystreamFollowsTheLinearCongruentialRule) {
  RVUtility::Srand(0);
  EXPECT_EQ(RVUtility::Rand(), 12345u);
  // Reseeding restarts the sequence, so the next call gives 12345 again, whose low byte is 0x39.
  // The two checks after it are the second and third steps.
  RVUtility::Srand(0);
  EXPECT_EQ(RVUtility::Rand() & 0xFF, 0x39u);
  EXPECT_EQ(RVUtility::Rand(), 1406932606u);
  EXPECT_EQ(RVUtility::Rand(), 654583775u);
}

// The keystream is the type-0 generator of the C library's reentrant random functions.
TEST(UtilityScrambler, KeystreamMatchesTheCLibraryTypeZeroGenerator) {
  // Zero is left out of the seeds because the C library replaces a zero seed with 1, while
  // Srand(0) really starts from 0.
  for (std::uint32_t seed : {1u, 0x7FFFFFFFu, 123456789u, RVUtility::SaveKey & 0x7FFFFFFFu}) {
    random_data data;
    // initstate_r looks at the state pointer already in the structure, so it has to be null before
    // the first call.
    std::memset(&data, 0, sizeof data);
    // random_data keeps pointing into this buffer, so it must live as long as the random_r calls.
    char state[8] = {};
    ASSERT_EQ(initstate_r(seed, state, sizeof state, &data), 0);  // 8 bytes: type 0
    RVUtility::Srand(seed);
    for (int k = 0; k < 100; ++k) {
      std::int32_t expected;
      random_r(&data, &expected);
      ASSERT_EQ(RVUtility::Rand(), static_cast<std::uint32_t>(expected)) << seed << " step " << k;
    }
  }
}

TEST(UtilityScrambler, DecodeUndoesEncodeButEncodingTwiceDoesNot) {
  Bytes plain(1000);
  // The pattern covers every byte value and wraps at 256: index 36 gives 255, index 37 gives 6.
  for (std::size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<std::uint8_t>(i * 7 + 3);
  const Bytes once = RVUtility::EncodeBytes(plain);
  EXPECT_NE(once, plain);
  EXPECT_EQ(RVUtility::DecodeBytes(once), plain);
  // The keys are added, not XORed, so a second encode adds them again instead of removing them. It
  // takes two decodes to get back to the plain bytes.
  const Bytes twice = RVUtility::EncodeBytes(once);
  EXPECT_NE(RVUtility::DecodeBytes(twice), plain);
  EXPECT_EQ(RVUtility::DecodeBytes(RVUtility::DecodeBytes(twice)), plain);
}

TEST(UtilityScrambler, KeyOfAByteDependsOnlyOnItsIndex) {
  // Each stored byte is the plain byte plus the low byte of one step from SaveKey.
  const Bytes zeros(16, 0);
  // Encoding zeros yields the keys themselves, as 0 + key = key.
  const Bytes key = RVUtility::EncodeBytes(zeros);
  // Seeded after the encode, so the loop starts at SaveKey whatever state the generator was left
  // in.
  RVUtility::Srand(RVUtility::SaveKey);
  for (std::uint8_t k : key) EXPECT_EQ(k, RVUtility::Rand() & 0xFF);
  // A longer buffer starts with the same keys; the input is left as it was.
  const Bytes longer(40, 0);
  const Bytes key2 = RVUtility::EncodeBytes(longer);
  EXPECT_TRUE(std::equal(key.begin(), key.end(), key2.begin()));
  EXPECT_EQ(longer, Bytes(40, 0));
  EXPECT_TRUE(RVUtility::DecodeBytes(Bytes{}).empty());
}

TEST(UtilityXorshift, SameSeedSameSequenceAndTheHighHalfMatters) {
  auto draw = [](std::uint64_t seed) {
    RVUtility::SXorshift(seed);
    std::vector<std::uint32_t> v;
    for (int i = 0; i < 3; ++i) v.push_back(RVUtility::Xorshift());
    return v;
  };
  EXPECT_EQ(draw(0), (std::vector<std::uint32_t>{2438161521u, 2438166107u, 2438161521u}));
  EXPECT_EQ(draw(7), (std::vector<std::uint32_t>{2438161526u, 2438166108u, 2438159433u}));
  // Seeds 7 and 2^32 + 7 agree on the first draw and part only at the second, so comparing one
  // draw would not show that the high half counts.
  EXPECT_EQ(draw((1ull << 32) | 7), (std::vector<std::uint32_t>{2438161526u, 2438168149u, 2438157376u}));
  EXPECT_EQ(draw(0x1234567890ull), draw(0x1234567890ull));
}

TEST(UtilityHelpers, AddClampedKeepsSumsInside32BitsAndSaysSo) {
  std::vector<std::string> lines;
  // The sink gets the address of a local vector, so it must be removed before the test returns.
  // Keep ASSERT checks, which return early, below that reset.
  engine::SetLogSink([](engine::LogLevel, std::string_view t, void* u) { static_cast<std::vector<std::string>*>(u)->emplace_back(t); },
                     &lines);
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max(), kMin = std::numeric_limits<std::int32_t>::min();
  EXPECT_EQ(RVUtility::AddClamped(5, 7, "x"), 12);
  EXPECT_EQ(RVUtility::AddClamped(5, -7, "x"), -2);
  EXPECT_EQ(RVUtility::AddClamped(kMax - 1, 1, "x"), kMax);
  EXPECT_TRUE(lines.empty()) << "a sum inside the range says nothing";
  EXPECT_EQ(RVUtility::AddClamped(kMax - 1, 2, "gift"), kMax);
  EXPECT_EQ(RVUtility::AddClamped(kMin, -1, "spend"), kMin);
  // The amount is 64 bits wide. Starting from 0 keeps the sum itself within 64 bits, so only the
  // 32-bit limit is at work.
  EXPECT_EQ(RVUtility::AddClamped(0, std::numeric_limits<std::int64_t>::max(), "huge"), kMax);
  EXPECT_EQ(RVUtility::AddClamped(0, std::numeric_limits<std::int64_t>::min(), "huge"), kMin);
  engine::SetLogSink(nullptr, nullptr);
  // One line for each of the four clamped sums, and the caller's label appears in the text.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_NE(lines[0].find("gift"), std::string::npos);
}

TEST(UtilityHelpers, VectorsAndColours) {
  EXPECT_EQ(RVUtility::VectorFlipX({3, 4, 5}, true), (engine::Vec3{-3, 4, 5}));
  EXPECT_EQ(RVUtility::VectorFlipX({3, 4, 5}, false), (engine::Vec3{3, 4, 5}));
  EXPECT_EQ(RVUtility::VectorFlipY({3, 4, 5}, true), (engine::Vec3{3, -4, 5}));
  EXPECT_EQ(RVUtility::ToVector3({1, 2}), (engine::Vec3{1, 2, 0}));
  // Channels are cut down, not rounded: 0.5 * 255 = 127.5 gives 7F, and 0.04 * 255 = 10.2 gives
  // 0A. Alpha does not appear in the code.
  EXPECT_EQ(RVUtility::ColorToBBCode({1, 0.5f, 0, 1}), "[FF7F00]");
  EXPECT_EQ(RVUtility::ColorToBBCode(engine::Color::white()), "[FFFFFF]");
  EXPECT_EQ(RVUtility::ColorToBBCode({0.04f, 0, 0, 0}), "[0A0000]");
}

TEST(UtilityHelpers, EqualsListNeedsBothListsOfEqualItems) {
  enum class E { A, B, C };
  const std::vector<E> ab{E::A, E::B}, ab2{E::A, E::B}, ba{E::B, E::A}, abc{E::A, E::B, E::C};
  EXPECT_TRUE(RVUtility::EqualsList(&ab, &ab2));
  EXPECT_FALSE(RVUtility::EqualsList(&ab, &ba));
  EXPECT_FALSE(RVUtility::EqualsList(&ab, &abc));
  EXPECT_FALSE(RVUtility::EqualsList<E>(&ab, nullptr));
  // A missing list equals nothing, not even another missing list. The item type is spelled out
  // because nullptr gives the compiler nothing to deduce it from.
  EXPECT_FALSE(RVUtility::EqualsList<E>(nullptr, nullptr));
}

}  // namespace
