#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>

#include "core/Bytes.h"

namespace torvex {

// Keeps the link in step with the adapter. The adapter answers every request line in the order
// the lines were written: its echo of the line, its reply, the prompt '>'. A line written
// without a read of its own (a raw frame of a split write) or an answer that came after its
// read had given up leaves output behind that the next read meets first. That output is told
// by its echo (a line the link wrote on this connection) or, where dropping earlier output cut
// an answer in two, by being the rest of that answer.
class AdapterStep {
 public:
  // A request line has gone out.
  void written(const std::string& text);
  // Earlier output was dropped before a write. When it ends inside an answer (after its last
  // prompt something has begun), the rest of that answer is still to come.
  void dropped(const Bytes& bytes);
  // Whether the line is the echo of a request written on this connection.
  bool isEchoOfARequest(const std::string& line) const;
  bool restOfAnAnswerToCome() const;
  // The rest of the cut answer has come and was passed over.
  void restPassed();
  // A read has taken its own answer: whatever the adapter sent before it lies behind.
  void answerTaken();
  // A new stream: nothing written, nothing to come.
  void clear();

  // The line as echoes are compared: upper case, without blanks.
  static std::string echoKey(const std::string& line);

 private:
  static constexpr size_t kRemembered = 128;  // more than the frames of the longest split write
  mutable std::mutex mutex_;
  std::deque<std::string> echoes_;
  bool restToCome_ = false;
};

// Puts one answer together from the chunks the adapter sends: line ends and bytes outside
// 0x20..0x7D are written as '#' (in the answer and in the display text of the log), the prompt
// '>' completes the answer, and a read that takes more than its limit is complete and too long.
// Line breaks before the answer's first character are skipped.
// With the request's own echo and the adapter step given, the answer is the one that begins
// with the own echo: output of earlier requests before it (beginning with another request's
// echo, or the rest of an answer cut before) is passed over, and the read goes on to its own.
// Text that begins with no echo the link knows (an adapter that does not echo) is the answer.
// For a multi-frame request the system's own adapters send a prompt before the real answer:
// with them the prompt completes the answer only once "CAF1" has been seen in it, and the
// answer keeps all that came.
// "STOPPED" before a prompt is never an answer: an adapter still busy with a request given up
// before stops that work when the next line arrives, and ignores that line. The read is then
// complete and empty, and the request counts as ignored.
class AnswerCollector {
 public:
  // adapterClass is asked at each prompt of a multi-frame request; note logs a remark.
  AnswerCollector(bool multiFrame, size_t limit, std::function<int()> adapterClass,
                  std::function<void(const std::string&)> note, std::string ownEcho = {},
                  AdapterStep* step = nullptr);

  // Takes the chunk (its bytes changed in place as they are stored, bytes after a prompt kept).
  // Answers whether the answer is complete.
  bool take(uint8_t* chunk, size_t n);
  // An answer taken as it is (no mapping, nothing for the display text).
  void takeAsItIs(const Bytes& bytes) { answer_ = bytes; }

  bool complete() const { return complete_; }
  bool tooLong() const { return tooLong_; }
  // Whether the adapter answered the request's line by stopping earlier work ("STOPPED").
  bool requestIgnored() const { return ignored_; }
  Bytes& answer() { return answer_; }
  const std::string& display() const { return display_; }

 private:
  void prompt();
  // Whether the text before the prompt just taken is output of an earlier request.
  bool isEarlierOutput();
  // Whether a line of the text before the prompt just taken is the adapter's "STOPPED".
  bool saysStopped() const;

  bool multiFrame_;
  size_t limit_;
  std::function<int()> adapterClass_;
  std::function<void(const std::string&)> note_;
  std::string ownEcho_;  // as AdapterStep::echoKey gives it
  AdapterStep* step_;
  Bytes answer_;
  std::string display_;
  std::string window_;  // the last four characters appended, for "CAF1"
  size_t taken_ = 0;
  bool caf1Seen_ = false;
  bool complete_ = false;
  bool tooLong_ = false;
  bool ignored_ = false;
};

}  // namespace torvex
