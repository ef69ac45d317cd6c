/*
 * Tests the byte helpers: signed reads, masked writes, range failures, lenient hex scanning,
 * substring bounds, UTF-8 checks and containment.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/Bytes.h"

namespace torvex {
namespace {

TEST(ByteHelpers, ReadAndWriteSingleBytes) {
  Bytes b{0xF1, 0x7F};
  // Reads are signed, so 0xF1 reads as -15.
  EXPECT_EQ(byteAtIndex(b, 0), -15);
  EXPECT_EQ(byteAtIndex(b, 1), 127);
  // appendByte returns the buffer and keeps the low 8 bits: 0x1F3 is stored as 0xF3 and -1 as
  // 0xFF.
  appendByte(appendByte(b, 0x1F3), -1);  // low 8 bits only, chained
  EXPECT_EQ(b, (Bytes{0xF1, 0x7F, 0xF3, 0xFF}));
  replaceByteAtIndex(b, 1, 0x142);
  EXPECT_EQ(b[1], 0x42);
}

TEST(ByteHelpers, OutOfRangeAccessFailsWithoutTouchingTheBuffer) {
  Bytes b{1, 2};
  const Bytes before = b;
  EXPECT_THROW(byteAtIndex(b, 2), std::out_of_range);
  EXPECT_THROW(byteAtIndex(Bytes{}, 0), std::out_of_range);
  // The largest size_t, like any other index past the end, throws.
  EXPECT_THROW(byteAtIndex(b, static_cast<size_t>(-1)), std::out_of_range);
  EXPECT_THROW(replaceByteAtIndex(b, 2, 9), std::out_of_range);
  EXPECT_THROW(replaceByteAtIndex(b, -1, 9), std::out_of_range);
  // The failed replace calls above leave the buffer unchanged.
  EXPECT_EQ(b, before);
}

TEST(ByteHelpers, HexScan) {
  struct Case {
    const char* text;
    uint8_t byte;
    int32_t value;
  } cases[] = {
      {"12", 0x12, 0x12},          {" 0x12", 0x12, 0x12},     {"", 0, 0},
      {"ZZ", 0, 0},                {"A5 3C", 0xA5, 0xA5},      {"1F 2A", 0x1F, 0x1F},
      {"7G", 7, 7},                {"1FF", 0xFF, 0x1FF},       {"100", 0x00, 0x100},
      {"00FF", 0xFF, 255},         {"FFFFFFFF", 0xFF, -1},     {"123456789", 0xFF, -1},
      {"0x", 0, 0},                {"0X1f", 0x1F, 0x1F},       {"\n\t 7f", 0x7F, 0x7F},
      {"   ", 0, 0},               {"-5", 0, 0},               {"0000000000AB", 0xAB, 0xAB},
      {"FFFFFFFFFFFFFFFFFFFF1", 0xFF, -1},                     {"80000000", 0x00, INT32_MIN},
      {"\xC2\xA0" "3C", 0x3C, 0x3C},
  };
  // Scanning skips leading whitespace (including the no-break space) and an optional "0x", then
  // stops at the first non-hex character. The byte is the value's low 8 bits ("100" gives 0x00).
  // Eight digits wrap to int32, so "80000000" gives INT32_MIN, and more than eight significant
  // digits give -1.
  for (const auto& c : cases) {
    EXPECT_EQ(hexStringToByte(c.text), c.byte) << '"' << c.text << '"';
    EXPECT_EQ(hexStringToInt(c.text), c.value) << '"' << c.text << '"';
  }
}

TEST(ByteHelpers, Substrings) {
  // The end is exclusive: (2,5) gives "CDE". A start past the end, a negative start or an end past
  // the text throws.
  EXPECT_EQ(substring("ABCDEFG", 2, 5), "CDE");
  EXPECT_EQ(substring("ABCDEFG", 3, 3), "");
  EXPECT_EQ(substring("ABCDEFG", 0, 7), "ABCDEFG");
  EXPECT_THROW(substring("ABC", 2, 1), std::out_of_range);
  EXPECT_THROW(substring("ABC", -1, 1), std::out_of_range);
  EXPECT_THROW(substring("ABC", 1, 4), std::out_of_range);

  const Bytes text{'4', '1', ' ', 0xC3, 0xA4};  // "41 ä"
  // Takes (pos, len) and returns nothing for invalid UTF-8. (5,0) is valid at the very end, while
  // (6,0) and (4,2) go past the 5 bytes and throw.
  EXPECT_EQ(subStringFrom(text, 0, 2), "41");
  EXPECT_EQ(subStringFrom(text, 3, 2), "\xC3\xA4");
  EXPECT_EQ(subStringFrom(text, 5, 0), "");
  EXPECT_EQ(subStringFrom(text, 3, 1), std::nullopt);  // half of a two-byte character
  EXPECT_EQ(subStringFrom(Bytes{0xC0, 0x80}, 0, 2), std::nullopt);  // overlong
  EXPECT_EQ(subStringFrom(Bytes{0xED, 0xA0, 0x80}, 0, 3), std::nullopt);  // surrogate
  EXPECT_THROW(subStringFrom(text, 4, 2), std::out_of_range);
  EXPECT_THROW(subStringFrom(text, -1, 1), std::out_of_range);
  EXPECT_THROW(subStringFrom(text, 0, -1), std::out_of_range);
  EXPECT_THROW(subStringFrom(text, 6, 0), std::out_of_range);
  // A length of INT32_MAX must throw, even though pos + len overflows.
  EXPECT_THROW(subStringFrom(text, 2, INT32_MAX), std::out_of_range);

  EXPECT_TRUE(contains("E60 E61 M", "E61"));
  // An empty needle counts as not contained.
  EXPECT_FALSE(contains("E60", ""));
  EXPECT_FALSE(contains("E6", "E60"));
}

}  // namespace
}  // namespace torvex
