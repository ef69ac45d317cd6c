#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torvex {

// A byte buffer: what goes to and comes from the adapter, coding lines, references.
using Bytes = std::vector<uint8_t>;

// The byte at the index as a signed 8-bit value (0xF1 -> -15).
// Throws std::out_of_range when the index is at or past the end.
int8_t byteAtIndex(const Bytes& buffer, size_t index);

// Appends the value's low 8 bits; answers the buffer for chaining.
Bytes& appendByte(Bytes& buffer, int value);

// The byte at the index becomes the value's low 8 bits; answers the buffer.
// Throws std::out_of_range (and changes nothing) for a negative index or one at or past the end.
Bytes& replaceByteAtIndex(Bytes& buffer, int index, int withByte);

// The hexadecimal number at the start of the text: leading white space and an optional
// "0x"/"0X" are skipped, digits are read up to the first other character, an overflow of
// 32 bits saturates to all bits set, no digit reads 0.
uint8_t hexStringToByte(std::string_view text);
int32_t hexStringToInt(std::string_view text);
// The unsigned 32-bit number both of the above take their bits from.
uint32_t scanHexNumber(std::string_view text);

// The text from position from up to, not including, position to.
// Throws std::out_of_range for a range outside the text or to before from.
std::string substring(std::string_view text, int from, int to);

// The len bytes from position from decoded as UTF-8; nothing when they are not valid UTF-8.
// Throws std::out_of_range for a range outside the buffer.
std::optional<std::string> subStringFrom(const Bytes& buffer, int from, int len);

// The value's low 8 bits as two upper-case hex digits ("0A").
std::string hexByteText(int value);

// Whether the text contains the other text (an empty one is never contained).
bool contains(std::string_view text, std::string_view other);

// Whether the bytes are well-formed UTF-8.
bool isValidUtf8(std::string_view text);

}  // namespace torvex
