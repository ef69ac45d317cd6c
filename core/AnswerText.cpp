/*
 * Parses the adapter's text answers: hex digits and pairs, line bounds, removal of status lines,
 * and log forms of buffers. AnswerText splits a buffer into echo and lines once, in its
 * constructor, and reads bytes by position through answerByteAt. hasSeparateLength, serviceIndex
 * and dataEnd derive a line's framing from its format byte and the AnswerFraming, and the later
 * checks build on them. AnswerText keeps only a reference to the buffer, so the buffer must
 * outlive it unchanged.
 */
#include "core/AnswerText.h"

#include <algorithm>
#include <cstdio>

#include "core/Scrambler.h"

namespace torvex {

bool isLineDelimiter(uint8_t c) { return c == 0x0D || c == 0x0A || c == '#'; }

int hexDigitValue(uint8_t c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::optional<uint8_t> hexPairValue(std::string_view pair) {
  if (pair.size() != 2) return std::nullopt;
  const int hi = hexDigitValue(static_cast<uint8_t>(pair[0]));
  const int lo = hexDigitValue(static_cast<uint8_t>(pair[1]));
  if (hi < 0 || lo < 0) return std::nullopt;
  return static_cast<uint8_t>(hi * 16 + lo);
}

int lineEndFrom(const Bytes& data, int from) {
  if (from < 0) return from;
  int e = from;
  while (static_cast<size_t>(e) < data.size() && !isLineDelimiter(data[static_cast<size_t>(e)])) ++e;
  return e;
}

int nextLineStartAfter(const Bytes& data, int end) {
  // The position end is taken to be the delimiter or the data's end, and it is not examined
  // itself. Example: "AB\r\nCD" with end 2 steps over the LF at 3 and gives 4. With end at the
  // data's size, the result is size + 1.
  long x = end;
  while (x + 1 >= 0 && static_cast<size_t>(x + 1) < data.size() &&
         isLineDelimiter(data[static_cast<size_t>(x + 1)]))
    ++x;
  return static_cast<int>(x + 1);
}

bool isAdapterStatusLine(std::string_view line) {
  while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
  return line.rfind("SEARCHING", 0) == 0 || line.rfind("BUS INIT", 0) == 0;
}

void dropStatusLinesBeforeAnswer(Bytes& answer) {
  const int echoEnd = lineEndFrom(answer, 0);
  if (static_cast<size_t>(echoEnd) >= answer.size()) return;
  for (;;) {
    // The erase leaves the echo in place, so each pass restarts right after it. Example:
    // "ATZ#SEARCHING...#41 00#" becomes "ATZ#41 00#".
    const int start = nextLineStartAfter(answer, echoEnd);
    if (static_cast<size_t>(start) >= answer.size()) return;
    const int end = lineEndFrom(answer, start);
    const std::string_view line(reinterpret_cast<const char*>(answer.data()) + start,
                                static_cast<size_t>(end - start));
    if (!isAdapterStatusLine(line)) return;
    // When the status line is the last one, nextLineStartAfter can give one past the data's size,
    // so the erase end is clamped.
    const long next =
        std::min<long>(nextLineStartAfter(answer, end), static_cast<long>(answer.size()));
    answer.erase(answer.begin() + start, answer.begin() + next);
  }
}

std::string withLineEndsAsHashes(std::string text) {
  for (char& c : text)
    if (c == '\r' || c == '\n') c = '#';
  return text;
}

std::string hexPairsText(const Bytes& data) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  out.reserve(data.size() * 3);
  for (size_t i = 0; i < data.size(); ++i) {
    if (i) out += ' ';
    out += digits[data[i] >> 4];
    out += digits[data[i] & 0x0F];
  }
  return out;
}

std::string byteDump(const Bytes& data) {
  std::string dump;
  for (size_t i = 0; i < data.size(); ++i) {
    char buf[32];
    // The cast to int8_t shows 0xF1 as -15. Taken as a single UTF-16 unit, the byte becomes its
    // Latin-1 character in UTF-8.
    std::snprintf(buf, sizeof buf, " %zu: %d>", i, static_cast<int>(static_cast<int8_t>(data[i])));
    dump += buf;
    dump += utf16ToUtf8(std::u16string(1, static_cast<char16_t>(data[i])));
    dump += '<';
  }
  return dump;
}

AnswerText::AnswerText(const Bytes& buffer, AnswerFraming framing)
    : buffer_(buffer), framing_(framing) {
  const int len = static_cast<int>(buffer.size());
  int i = 0;
  while (i < len && !isLineDelimiter(buffer[i])) ++i;
  // Without any delimiter there is no echo end, so there are no lines and hasDelimiter_ stays
  // false. Trailing delimiters never produce an empty last line.
  if (i >= len) return;
  hasDelimiter_ = true;
  for (;;) {
    while (i < len && isLineDelimiter(buffer[i])) ++i;
    if (i >= len) break;
    AnswerLine line{i, i};
    while (i < len && !isLineDelimiter(buffer[i])) ++i;
    line.end = i;
    lines_.push_back(line);
  }
}

std::optional<uint8_t> answerByteAt(const Bytes& buffer, const AnswerLine& line, int n, int offset) {
  if (n < 0 || offset < 0) return std::nullopt;
  // long keeps start + offset + 3·n from overflowing. Example: on the line "80 12 F1", n = 2 gives
  // p = start + 6, the digits "F1" ending at the line's edge, so 0xF1.
  const long p = static_cast<long>(line.start) + offset + 3L * n;
  if (p < line.start || p + 1 >= line.end || static_cast<size_t>(line.end) > buffer.size())
    return std::nullopt;
  const int hi = hexDigitValue(buffer[static_cast<size_t>(p)]);
  const int lo = hexDigitValue(buffer[static_cast<size_t>(p + 1)]);
  if (hi < 0 || lo < 0) return std::nullopt;
  if (p > line.start && buffer[static_cast<size_t>(p - 1)] != ' ') return std::nullopt;
  if (p + 2 < line.end && buffer[static_cast<size_t>(p + 2)] != ' ') return std::nullopt;
  return static_cast<uint8_t>(hi * 16 + lo);
}

std::optional<uint8_t> AnswerText::byteAt(const AnswerLine& line, int n, int offset) const {
  return answerByteAt(buffer_, line, n, offset);
}

std::string AnswerText::text(const AnswerLine& line) const {
  return std::string(buffer_.begin() + line.start, buffer_.begin() + line.end);
}

bool AnswerText::hasSeparateLength(const AnswerLine& line) const {
  if (framing_.asItStands || framing_.convertedLength) return false;
  const auto format = byteAt(line, 0);
  return format && (*format == 0x80 || (*format == 0xB8 && framing_.b8CarriesSeparateLength));
}

int AnswerText::serviceIndex(const AnswerLine& line) const {
  return kServiceIndexWithLengthInFormat + (hasSeparateLength(line) ? 1 : 0);
}

std::optional<int> AnswerText::dataEnd(const AnswerLine& line) const {
  if (framing_.asItStands) return std::nullopt;
  if (framing_.convertedLength) return kServiceIndexWithLengthInFormat + *framing_.convertedLength;
  if (hasSeparateLength(line)) {
    const auto length = byteAt(line, kServiceIndexWithLengthInFormat);
    if (!length) return std::nullopt;
    // Example: "80 12 F1 05 ..." has length 5 at byte 3, so the data spans bytes 4 to 8 and the
    // end is 9.
    return kServiceIndexWithLengthInFormat + 1 + *length;
  }
  const auto format = byteAt(line, 0);
  if (!format || *format <= 0x80 || *format >= 0xFF) return std::nullopt;
  // Example: format byte 0x83 gives 6, so bytes 3 to 5 are data and byte 6 is the check byte.
  return kServiceIndexWithLengthInFormat + (*format - 0x80);
}

std::optional<uint8_t> AnswerText::dataByteAt(const AnswerLine& line, int n) const {
  const auto end = dataEnd(line);
  if (end && n >= *end) return std::nullopt;
  return byteAt(line, n);
}

bool AnswerText::isCutShort(const AnswerLine& line) const {
  if (hasSeparateLength(line) && !byteAt(line, kServiceIndexWithLengthInFormat)) return true;
  const auto end = dataEnd(line);
  if (!end) return false;
  for (int n = 1; n < *end; ++n)
    if (!byteAt(line, n)) return true;
  return false;
}

bool AnswerText::isResponsePending(const AnswerLine& line) const {
  if (framing_.asItStands) return false;
  const int service = serviceIndex(line);
  // A missing byte compares unequal, so a short line is never pending. Example: "83 F1 12 7F 21
  // 78" holds 7F at 3 and 78 at 5.
  return byteAt(line, service) == uint8_t{0x7F} && byteAt(line, service + 2) == uint8_t{0x78};
}

int AnswerText::answerLineIndex() const {
  if (lines_.empty()) return -1;
  size_t i = 0;
  while (i + 1 < lines_.size() && isResponsePending(lines_[i])) ++i;
  // Pending lines followed only by the prompt: the first one is the answer.
  if (i > 0 && byteAt(lines_[i], 0) == std::nullopt) return 0;
  // The walk never passes the last line. Example: [pending, pending, ">"] stops at the prompt,
  // whose byte 0 does not read, so the result is 0. [pending, answer, ">"] gives 1.
  return static_cast<int>(i);
}

}  // namespace torvex
