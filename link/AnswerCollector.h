#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "core/Bytes.h"

namespace torvex {

// Puts one answer together from the chunks the adapter sends: line ends and bytes outside
// 0x20..0x7D are written as '#' (in the answer and in the display text of the log), the prompt
// '>' completes the answer, and an answer that grows past its limit is complete and too long.
// For a multi-frame request the system's own adapters send a prompt before the real answer:
// with them the prompt completes the answer only once "CAF1" has been seen in it. Line breaks
// before the answer's first character are skipped.
class AnswerCollector {
 public:
  // adapterClass is asked at each prompt of a multi-frame request; note logs a remark.
  AnswerCollector(bool multiFrame, size_t limit, std::function<int()> adapterClass,
                  std::function<void(const std::string&)> note);

  // Takes the chunk (its bytes changed in place as they are stored, bytes after a prompt kept).
  // Answers whether the answer is complete.
  bool take(uint8_t* chunk, size_t n);
  // An answer taken as it is (no mapping, nothing for the display text).
  void takeAsItIs(const Bytes& bytes) { answer_ = bytes; }

  bool complete() const { return complete_; }
  bool tooLong() const { return tooLong_; }
  Bytes& answer() { return answer_; }
  const std::string& display() const { return display_; }

 private:
  void prompt();

  bool multiFrame_;
  size_t limit_;
  std::function<int()> adapterClass_;
  std::function<void(const std::string&)> note_;
  Bytes answer_;
  std::string display_;
  std::string window_;  // the last four characters appended, for "CAF1"
  bool caf1Seen_ = false;
  bool complete_ = false;
  bool tooLong_ = false;
};

}  // namespace torvex
