#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Bytes.h"

namespace torvex {

// One line of an adapter answer: the characters [start, end).
struct AnswerLine {
  int start = 0;
  int end = 0;
};

// Reads an adapter answer as lines of hex byte pairs, strictly within bounds: the first line is
// the echo of the request and ends at the first line delimiter (CR, LF or '#'); every following
// run of delimiters separates two lines. Byte N of a line lies at its start + 3·N (plus an
// offset for lines that begin with a 3-digit CAN identifier). A byte is there only when both of
// its digits are hex digits inside that line and it stands alone between blanks or line edges,
// so an adapter word such as "NO DATA" or a line cut short never yields a byte.
class AnswerText {
 public:
  explicit AnswerText(const Bytes& buffer);

  // Whether the answer holds a line delimiter at all (the end of the echo).
  bool hasDelimiter() const { return hasDelimiter_; }
  // The lines after the echo, in order (the prompt stands as a line of its own).
  const std::vector<AnswerLine>& lines() const { return lines_; }
  size_t size() const { return buffer_.size(); }

  std::optional<uint8_t> byteAt(const AnswerLine& line, int n, int offset = 0) const;
  std::string text(const AnswerLine& line) const;

  // A negative answer "7F <service> 78" (the unit asks to wait for its real answer).
  bool isResponsePending(const AnswerLine& line) const;
  // The index of the line that answers the request: the first line after the echo, or, when
  // it and any lines after it are "response pending" lines followed by a further line, the
  // first line after them. -1 when there is no line.
  int answerLineIndex() const;

 private:
  const Bytes& buffer_;
  bool hasDelimiter_ = false;
  std::vector<AnswerLine> lines_;
};

bool isLineDelimiter(uint8_t c);
int hexDigitValue(uint8_t c);

}  // namespace torvex
