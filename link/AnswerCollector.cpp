/*
 * Sorts adapter output into this request's answer and leftovers of earlier ones. AdapterStep,
 * guarded by its mutex, remembers the echo keys of recently written lines and whether an answer
 * cut off by a dropped read still has a rest to come. AnswerCollector is fed chunk by chunk
 * through take() until it returns true: bytes gather in answer_ and display_, with line breaks and
 * unshowable bytes turned into '#', and each '>' prompt decides whether the answer is complete,
 * stopped and ignored, or earlier output to pass over before reading on.
 */
#include "link/AnswerCollector.h"

#include <algorithm>
#include <string_view>

#include "core/Codes.h"

namespace torvex {

namespace {

bool isShowable(uint8_t b) { return b >= 0x20 && b <= 0x7D; }
bool isLineBreak(uint8_t b) { return b == 0x0D || b == 0x0A; }

}  // namespace

// Drops spaces and raises ASCII lower case, so "01 0c" and "010C" both give the key "010C"; echoes
// are compared through this on both sides.
std::string AdapterStep::echoKey(const std::string& line) {
  std::string key;
  for (char c : line)
    if (c != ' ') key += static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
  return key;
}

// Keeps only the newest kRemembered keys, dropping the oldest first; a line made of nothing but
// spaces leaves no key.
void AdapterStep::written(const std::string& text) {
  std::string key = echoKey(text);
  if (key.empty()) return;
  std::lock_guard guard(mutex_);
  echoes_.push_back(std::move(key));
  if (echoes_.size() > kRemembered) echoes_.pop_front();
}

// A '>' ends every earlier answer, so with a prompt the flag becomes whether anything but line
// breaks follows the last one: "41 0C>\r\n" gives false and ">\r\n41" gives true. Without a
// prompt, content can only set the flag, never clear it.
void AdapterStep::dropped(const Bytes& bytes) {
  const auto prompt = std::find(bytes.rbegin(), bytes.rend(), static_cast<uint8_t>('>'));
  const auto after = prompt.base();  // the first byte after the last prompt (or the first byte)
  const bool begun = std::any_of(after, bytes.end(), [](uint8_t b) { return !isLineBreak(b); });
  std::lock_guard guard(mutex_);
  if (prompt != bytes.rend())
    restToCome_ = begun;
  else if (begun)
    restToCome_ = true;
}

bool AdapterStep::isEchoOfARequest(const std::string& line) const {
  const std::string key = echoKey(line);
  if (key.empty()) return false;
  std::lock_guard guard(mutex_);
  return std::find(echoes_.begin(), echoes_.end(), key) != echoes_.end();
}

bool AdapterStep::restOfAnAnswerToCome() const {
  std::lock_guard guard(mutex_);
  return restToCome_;
}

void AdapterStep::restPassed() {
  std::lock_guard guard(mutex_);
  restToCome_ = false;
}

void AdapterStep::answerTaken() { restPassed(); }

void AdapterStep::clear() {
  std::lock_guard guard(mutex_);
  echoes_.clear();
  restToCome_ = false;
}

AnswerCollector::AnswerCollector(bool multiFrame, size_t limit, std::function<int()> adapterClass,
                                 std::function<void(const std::string&)> note, std::string ownEcho,
                                 AdapterStep* step)
    : multiFrame_(multiFrame),
      limit_(limit),
      adapterClass_(std::move(adapterClass)),
      note_(std::move(note)),
      ownEcho_(AdapterStep::echoKey(ownEcho)),
      step_(step) {}

// The first line is the text after any leading '#' up to the next '#' or '>'. This request's own
// echo settles the answer as ours at once; otherwise a pending rest is passed over first, and
// consumed so it is skipped only once, before the remembered echoes are checked.
bool AnswerCollector::isEarlierOutput() {
  if (!step_) return false;
  size_t s = 0;
  while (s < answer_.size() && answer_[s] == '#') ++s;
  size_t e = s;
  while (e < answer_.size() && answer_[e] != '#' && answer_[e] != '>') ++e;
  const std::string first(answer_.begin() + static_cast<long>(s),
                          answer_.begin() + static_cast<long>(e));
  if (!ownEcho_.empty() && AdapterStep::echoKey(first) == ownEcho_) return false;
  const std::string passed(answer_.begin(), answer_.end());
  if (step_->restOfAnAnswerToCome()) {
    step_->restPassed();
    if (note_) note_(" passed over the rest of an earlier answer: >" + passed + "<");
    return true;
  }
  if (step_->isEchoOfARequest(first)) {
    if (note_) note_(" passed over the answer to an earlier request: >" + passed + "<");
    return true;
  }
  return false;
}

bool AnswerCollector::saysStopped() const {
  size_t s = 0;
  while (s < answer_.size()) {
    size_t e = s;
    while (e < answer_.size() && answer_[e] != '#' && answer_[e] != '>') ++e;
    std::string_view line(reinterpret_cast<const char*>(answer_.data()) + s, e - s);
    while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
    if (line == "STOPPED") return true;
    s = e + 1;
  }
  return false;
}

// On a multi-frame read with either own adapter class, a prompt completes the answer only once
// CAF1 has been seen; before that the '>' is only shown and reading goes on, and the STOPPED and
// earlier-output checks are never made.
void AnswerCollector::prompt() {
  if (multiFrame_) {
    const int cls = adapterClass_ ? adapterClass_() : kAdapterClassOther;
    if (cls == kAdapterClassOwnOld || cls == kAdapterClassOwnNew) {
      if (note_) note_(cls == kAdapterClassOwnOld ? "our old Adapter" : "our new Adapter");
      if (caf1Seen_)
        complete_ = true;
      else
        display_ += '>';
      return;
    }
    if (note_) note_("any other Adapter");
  }
  if (saysStopped()) {
    // The adapter was still at work on a request given up before: this request's line stopped
    // that work and was itself ignored. Whatever came of the earlier answer has now ended.
    if (note_) note_(" the adapter stopped: >" + std::string(answer_.begin(), answer_.end()) + "<");
    if (step_) step_->restPassed();
    ignored_ = true;
    complete_ = true;
    answer_.clear();
    return;
  }
  if (isEarlierOutput()) {
    // Not this request's answer: the read goes on to its own.
    display_ += '>';
    answer_.clear();
    return;
  }
  complete_ = true;
}

// Rewrites the caller's chunk in place, line breaks and unshowable bytes becoming '#'. The length
// limit is checked once per chunk, so a chunk may run past it before tooLong_ ends the read; a '>'
// that arrives after completion is kept but not judged again.
bool AnswerCollector::take(uint8_t* chunk, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    uint8_t& b = chunk[i];
    // Line breaks before the answer's first character (the late end of an earlier line) are
    // no part of it: the answer begins with its echo.
    if (answer_.empty() && isLineBreak(b)) continue;
    ++taken_;
    if (b == '>') {
      answer_.push_back(b);
      if (!complete_) prompt();
      continue;
    }
    if (isLineBreak(b) || !isShowable(b)) b = '#';
    const char appended = static_cast<char>(b);
    answer_.push_back(b);
    display_ += appended;
    if (multiFrame_) {
      window_ += appended;
      // Holds the last four characters across chunks, so a CAF1 split as "CA" and "F1" between two
      // chunks is still found.
      if (window_.size() > 4) window_.erase(0, window_.size() - 4);
      if (window_ == "CAF1") caf1Seen_ = true;
    }
  }
  if (taken_ > limit_) {
    tooLong_ = true;
    complete_ = true;
  }
  return complete_;
}

}  // namespace torvex
