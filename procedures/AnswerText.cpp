/*
 * Splits an adapter answer into lines of [start, end) offsets into the caller's buffer, which is
 * held by reference and must outlive the AnswerText. byteAt reads hex pairs at a stride of three
 * characters within one line. answerLineIndex uses isResponsePending to skip "response pending"
 * lines before the real answer.
 */
#include "procedures/AnswerText.h"

namespace torvex {

bool isLineDelimiter(uint8_t c) { return c == 0x0D || c == 0x0A || c == '#'; }

int hexDigitValue(uint8_t c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// "0100\r41 00 BE\r\r>" gives the echo "0100" and the lines "41 00 BE" and ">". A run of
// delimiters never yields an empty line.
AnswerText::AnswerText(const Bytes& buffer) : buffer_(buffer) {
  const int len = static_cast<int>(buffer.size());
  int i = 0;
  while (i < len && !isLineDelimiter(buffer[i])) ++i;
  // Without any delimiter there is only the echo: no lines, and hasDelimiter stays false.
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

std::optional<uint8_t> AnswerText::byteAt(const AnswerLine& line, int n, int offset) const {
  if (n < 0 || offset < 0) return std::nullopt;
  // In "41 00 BE", n = 2 lands at start + 6, which is "BE", and gives 0xBE. The sum is taken in
  // long so that a large n cannot overflow int.
  const long p = static_cast<long>(line.start) + offset + 3L * n;
  if (p < line.start || p + 1 >= line.end) return std::nullopt;
  const int hi = hexDigitValue(buffer_[static_cast<size_t>(p)]);
  const int lo = hexDigitValue(buffer_[static_cast<size_t>(p + 1)]);
  if (hi < 0 || lo < 0) return std::nullopt;
  // The characters on both sides must be blanks or line edges, so "4100" gives no byte 0.
  if (p > line.start && buffer_[static_cast<size_t>(p - 1)] != ' ') return std::nullopt;
  if (p + 2 < line.end && buffer_[static_cast<size_t>(p + 2)] != ' ') return std::nullopt;
  return static_cast<uint8_t>(hi * 16 + lo);
}

std::string AnswerText::text(const AnswerLine& line) const {
  return std::string(buffer_.begin() + line.start, buffer_.begin() + line.end);
}

bool AnswerText::isResponsePending(const AnswerLine& line) const {
  // Bytes 3 and 5 count from the format byte, so in "83 F1 10 7F 22 78 .." they are 7F and 78.
  auto negative = byteAt(line, 3);
  auto code = byteAt(line, 5);
  return negative && *negative == 0x7F && code && *code == 0x78;
}

int AnswerText::answerLineIndex() const {
  if (lines_.empty()) return -1;
  // The loop never passes the last line. For pending, pending, ">" it stops at the prompt, which
  // has no byte 0, and answers 0. For pending, real answer, ">" it answers 1.
  size_t i = 0;
  while (i + 1 < lines_.size() && isResponsePending(lines_[i])) ++i;
  // Pending lines followed only by the prompt: the first one is the answer.
  if (i > 0 && byteAt(lines_[i], 0) == std::nullopt) return 0;
  return static_cast<int>(i);
}

}  // namespace torvex
