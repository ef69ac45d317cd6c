/*
 * Passes notices on to a sink that can be installed, or records them for tests.
 */
#include "platform/Notices.h"

namespace torvex {

void ForwardingNotices::showNotice(const std::string& text, NoticePosition position,
                                   std::chrono::milliseconds duration) {
  Sink sink;
  {
    std::lock_guard guard(mutex_);
    // The sink is copied under the lock and called outside it, so the sink may call setSink or run
    // for a long time. An empty sink drops the notice.
    sink = sink_;
  }
  if (sink) sink(text, position, duration);
}

void ForwardingNotices::setSink(Sink sink) {
  std::lock_guard guard(mutex_);
  sink_ = std::move(sink);
}

void FakeNotices::showNotice(const std::string& text, NoticePosition position,
                             std::chrono::milliseconds duration) {
  std::lock_guard guard(mutex_);
  shown_.push_back({text, position, duration});
}

std::vector<FakeNotices::Notice> FakeNotices::shown() const {
  std::lock_guard guard(mutex_);
  return shown_;
}

}  // namespace torvex
