#include "link/AnswerCollector.h"

#include "core/Codes.h"

namespace torvex {

namespace {

bool isShowable(uint8_t b) { return b >= 0x20 && b <= 0x7D; }

}  // namespace

AnswerCollector::AnswerCollector(bool multiFrame, size_t limit, std::function<int()> adapterClass,
                                 std::function<void(const std::string&)> note)
    : multiFrame_(multiFrame),
      limit_(limit),
      adapterClass_(std::move(adapterClass)),
      note_(std::move(note)) {}

void AnswerCollector::prompt() {
  if (!multiFrame_) {
    complete_ = true;
    return;
  }
  const int cls = adapterClass_ ? adapterClass_() : kAdapterClassOther;
  if (cls == kAdapterClassOwnOld || cls == kAdapterClassOwnNew) {
    if (note_) note_(cls == kAdapterClassOwnOld ? "our old Adapter" : "our new Adapter");
    if (caf1Seen_)
      complete_ = true;
    else
      display_ += '>';
  } else {
    if (note_) note_("any other Adapter");
    complete_ = true;
  }
}

bool AnswerCollector::take(uint8_t* chunk, size_t n) {
  // Line breaks before the answer's first character (the late end of an earlier line) are
  // no part of it: the answer begins with its echo.
  size_t first = 0;
  if (answer_.empty())
    while (first < n && (chunk[first] == 0x0D || chunk[first] == 0x0A)) ++first;
  chunk += first;
  n -= first;
  for (size_t i = 0; i < n; ++i) {
    const uint8_t b = chunk[i];
    if (b == '>') {
      prompt();
      continue;
    }
    if (b == 0x0D || b == 0x0A || !isShowable(b)) chunk[i] = '#';
    const char appended = static_cast<char>(chunk[i]);
    display_ += appended;
    if (multiFrame_) {
      window_ += appended;
      if (window_.size() > 4) window_.erase(0, window_.size() - 4);
      if (window_ == "CAF1") caf1Seen_ = true;
    }
  }
  answer_.insert(answer_.end(), chunk, chunk + n);
  if (answer_.size() > limit_) {
    tooLong_ = true;
    complete_ = true;
  }
  return complete_;
}

}  // namespace torvex
