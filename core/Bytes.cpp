/*
 * Small byte-buffer and text helpers. They cover byte access that throws std::out_of_range outside
 * the buffer, hex scanning and writing, substrings, and a strict UTF-8 check on which
 * subStringFrom relies. hexStringToByte and hexStringToInt both narrow the single result of
 * scanHexNumber.
 */
#include "core/Bytes.h"

#include <stdexcept>

#include "core/AnswerText.h"

namespace torvex {

int8_t byteAtIndex(const Bytes& buffer, size_t index) {
  if (index >= buffer.size()) throw std::out_of_range("byteAtIndex: index past the end");
  return static_cast<int8_t>(buffer[index]);
}

Bytes& appendByte(Bytes& buffer, int value) {
  buffer.push_back(static_cast<uint8_t>(value & 0xFF));
  return buffer;
}

Bytes& replaceByteAtIndex(Bytes& buffer, int index, int withByte) {
  if (index < 0 || static_cast<size_t>(index) >= buffer.size())
    throw std::out_of_range("replaceByteAtIndex: index outside the buffer");
  buffer[static_cast<size_t>(index)] = static_cast<uint8_t>(withByte & 0xFF);
  return buffer;
}

namespace {

// Length of the white space or line break at position i (0 when there is none). Besides the
// ASCII ones this knows the no-break space and the next-line character in their UTF-8 form.
size_t whiteSpaceAt(std::string_view s, size_t i) {
  // The caller keeps i below the text's size. Only the two-byte forms need the extra bound check.
  char c = s[i];
  if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') return 1;
  if (static_cast<unsigned char>(c) == 0xC2 && i + 1 < s.size()) {
    auto next = static_cast<unsigned char>(s[i + 1]);
    if (next == 0xA0 || next == 0x85) return 2;
  }
  return 0;
}

}  // namespace

uint32_t scanHexNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    size_t w = whiteSpaceAt(text, i);
    if (w == 0) break;
    i += w;
  }
  // Example: "  0x1FF" skips two blanks and the prefix and reads 0x1FF, which hexStringToByte
  // narrows to 0xFF. "0x" alone reads no digit and gives 0.
  if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) i += 2;
  uint64_t value = 0;
  bool overflow = false;
  for (; i < text.size(); ++i) {
    int d = hexDigitValue(static_cast<uint8_t>(text[i]));
    if (d < 0) break;
    if (!overflow) {
      value = (value << 4) | static_cast<uint64_t>(d);
      // After an overflow the remaining digits are still consumed but ignored. Example: the nine
      // digits "123456789" exceed 32 bits and give 0xFFFFFFFF.
      if (value > 0xFFFFFFFFULL) overflow = true;
    }
  }
  return overflow ? 0xFFFFFFFFu : static_cast<uint32_t>(value);
}

uint8_t hexStringToByte(std::string_view text) {
  return static_cast<uint8_t>(scanHexNumber(text) & 0xFF);
}

int32_t hexStringToInt(std::string_view text) {
  // Values above 0x7FFFFFFF come out negative, and the saturated one comes out as -1.
  return static_cast<int32_t>(scanHexNumber(text));
}

std::string substring(std::string_view text, int from, int to) {
  if (from < 0 || to < from || static_cast<size_t>(to) > text.size())
    throw std::out_of_range("substring: range outside the text");
  return std::string(text.substr(static_cast<size_t>(from), static_cast<size_t>(to - from)));
}

bool isValidUtf8(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    auto c = static_cast<unsigned char>(s[i]);
    size_t n;
    uint32_t cp;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      n = 1;
      cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      n = 2;
      cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      n = 3;
      cp = c & 0x07;
    } else {
      return false;
    }
    if (i + n >= s.size()) return false;  // sequence cut off at the end
    for (size_t k = 1; k <= n; ++k) {
      auto cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) return false;
      // Example: C3 A9 gives cp = (0x03 << 6) | 0x29 = 0xE9, which is accepted. C0 80 gives 0, an
      // overlong form, which is rejected.
      cp = (cp << 6) | (cc & 0x3F);
    }
    // No overlong forms, no surrogates, nothing past U+10FFFF.
    if ((n == 1 && cp < 0x80) || (n == 2 && cp < 0x800) || (n == 3 && cp < 0x10000)) return false;
    if (cp >= 0xD800 && cp <= 0xDFFF) return false;
    if (cp > 0x10FFFF) return false;
    i += n + 1;
  }
  return true;
}

std::optional<std::string> subStringFrom(const Bytes& buffer, int from, int len) {
  // The length test subtracts from the size instead of adding to from, so a huge len cannot wrap
  // around past the check.
  if (from < 0 || len < 0 || static_cast<size_t>(from) > buffer.size() ||
      static_cast<size_t>(len) > buffer.size() - static_cast<size_t>(from))
    throw std::out_of_range("subStringFrom: range outside the buffer");
  std::string text(reinterpret_cast<const char*>(buffer.data()) + from, static_cast<size_t>(len));
  if (!isValidUtf8(text)) return std::nullopt;
  return text;
}

std::string hexByteText(int value) {
  static const char* digits = "0123456789ABCDEF";
  // Masking lets negative values through: -1 gives "FF".
  return {digits[(value >> 4) & 0xF], digits[value & 0xF]};
}

bool contains(std::string_view text, std::string_view other) {
  return !other.empty() && text.find(other) != std::string_view::npos;
}

}  // namespace torvex
