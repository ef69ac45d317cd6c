#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Bytes.h"

// Reading the adapter's text. The adapter answers in lines of upper-case hex pairs; CR and LF
// arrive as '#' in a raw answer. Every reader of answers in the program takes its digits, pairs,
// lines and dumps from here.
namespace torvex {

// The value of a hex digit (either case), -1 for any other character.
int hexDigitValue(uint8_t c);
// Exactly two hex digits as one byte; nothing for anything else.
std::optional<uint8_t> hexPairValue(std::string_view pair);
// A line delimiter of an answer: CR, LF or '#'.
bool isLineDelimiter(uint8_t c);

// The end of the line that starts at from: the first position at or after it that holds a line
// delimiter, or the end of the data.
int lineEndFrom(const Bytes& data, int from);
// The start of the line after the line that ends at end: the run of delimiters that follows
// position end is stepped over (the position may lie at or past the end of the data).
int nextLineStartAfter(const Bytes& data, int end);

// One line of an answer: the characters [start, end).
struct AnswerLine {
  int start = 0;
  int end = 0;
};

// Byte n of the line, at its start + offset + 3·n: there only when both of its digits are hex
// digits inside the line and it stands alone between blanks or the line's edges.
std::optional<uint8_t> answerByteAt(const Bytes& buffer, const AnswerLine& line, int n, int offset = 0);

// A line the adapter writes about its own work before the answer to a request: "SEARCHING..."
// while it looks for the car's protocol, "BUS INIT: ...OK" (or "...ERROR") while it wakes up a
// K-line. Neither is, or belongs to, an answer of the car.
bool isAdapterStatusLine(std::string_view line);
// Removes the adapter's status lines that stand between the echo (the first line) and the
// answer, each with the line ends that follow it. Nothing else changes.
void dropStatusLinesBeforeAnswer(Bytes& answer);

// The text with every CR and LF written as '#', as the session log shows answers.
std::string withLineEndsAsHashes(std::string text);
// The bytes as upper-case hex pairs joined by one blank ("80 12 F1"); none give the empty text.
std::string hexPairsText(const Bytes& data);
// Every byte as " <index>: <signed value>><the byte as a Latin-1 character><", for the logs.
std::string byteDump(const Bytes& data);

// What a reader knows of an answer's framing besides its text.
struct AnswerFraming {
  // The number of payload bytes the link joined from a unit's CAN frames into the answer's one
  // K-line form line; empty for an answer as the adapter wrote it. A converted line states its
  // length in its format byte, 0x80 + the count, which stops at FF for 127 bytes and more: the
  // count kept here bounds its data whatever its length.
  std::optional<int> convertedLength;
  // Whether a line as the adapter wrote it, with the format byte B8, carries a separate length
  // byte, as one with 80 always does. So for live values (the B8 form in which the parameter
  // table writes some of its requests); for fault answers B8 is 0x80 + 56, the length in the
  // format byte.
  bool b8CarriesSeparateLength = false;
  // Whether a line is read as it stands, not as a K-line form frame: its service byte at 3, no
  // stated data end, never cut short and no "response pending" line (a unit's own DS2 frame,
  // which is no KWP 2000 frame).
  bool asItStands = false;
};

// Reads an adapter answer as lines of hex byte pairs, strictly within bounds: the first line is
// the echo of the request and ends at the first line delimiter (CR, LF or '#'); every following
// run of delimiters separates two lines. Byte N of a line lies at its start + 3·N (plus an
// offset for lines that begin with a 3-digit CAN identifier). A byte is there only when both of
// its digits are hex digits inside that line and it stands alone between blanks or line edges,
// so an adapter word such as "NO DATA" or a line cut short never yields a byte.
//
// A K-line form line is framed in one of two ways: format byte 0x80 + n, target, source, then n
// bytes from the service byte on (at 3); or format byte 80 (B8 where the framing says so),
// target, source, a separate length byte n, then the n bytes from the service byte on (at 4).
// A check byte follows the data in both; a line the link converted from CAN frames is always
// of the first kind and ends in a filler byte instead. Every place in the data counts from the
// service byte, so the readers of values and faults share the rules below.
class AnswerText {
 public:
  // Where the service byte stands in a line that states its length in its format byte.
  static constexpr int kServiceIndexWithLengthInFormat = 3;

  explicit AnswerText(const Bytes& buffer, AnswerFraming framing = {});

  // Whether the answer holds a line delimiter at all (the end of the echo).
  bool hasDelimiter() const { return hasDelimiter_; }
  // The lines after the echo, in order (the prompt stands as a line of its own).
  const std::vector<AnswerLine>& lines() const { return lines_; }
  size_t size() const { return buffer_.size(); }

  std::optional<uint8_t> byteAt(const AnswerLine& line, int n, int offset = 0) const;
  std::string text(const AnswerLine& line) const;

  // Whether the line carries a separate length byte after its addresses: a line as the
  // adapter wrote it whose format byte is 80 (or B8, where the framing says so).
  bool hasSeparateLength(const AnswerLine& line) const;
  // The place of the line's service byte: 3, or 4 after a separate length byte.
  int serviceIndex(const AnswerLine& line) const;
  // The end (exclusive byte number) of the data the line states: 3 + n for a format byte
  // 0x80 + n, 4 + the separate length byte, 3 + the converted length for a line the link put
  // together from CAN frames. Nothing where no length is stated (a separate length byte
  // missing; a format byte of 80 or less, or FF, on a line as written).
  std::optional<int> dataEnd(const AnswerLine& line) const;
  // Byte n of the line when it lies within the data the line states (anywhere in the line
  // where it states none): the check byte or the filler after the data is no part of it.
  std::optional<uint8_t> dataByteAt(const AnswerLine& line, int n) const;
  // Whether the line lacks any of the bytes its length states, or its separate length byte
  // (cut short, or a byte garbled on the way): such a frame is never a positive answer.
  bool isCutShort(const AnswerLine& line) const;
  // A negative answer "7F <service> 78" at the line's service byte (the unit asks to wait for
  // its real answer), in every framing.
  bool isResponsePending(const AnswerLine& line) const;
  // The index of the line that answers the request: the first line after the echo, or, when
  // it and any lines after it are "response pending" lines followed by a further line, the
  // first line after them. -1 when there is no line.
  int answerLineIndex() const;

 private:
  const Bytes& buffer_;
  AnswerFraming framing_;
  bool hasDelimiter_ = false;
  std::vector<AnswerLine> lines_;
};

}  // namespace torvex
