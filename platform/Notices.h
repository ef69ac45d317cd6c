#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace torvex {

// Where a short notice appears on the screen.
enum class NoticePosition { Top, Center, Bottom };

// Short notices ("toasts") that appear for a while and go away by themselves.
class Notices {
 public:
  virtual ~Notices() = default;
  virtual void showNotice(const std::string& text, NoticePosition position,
                          std::chrono::milliseconds duration) = 0;
};

// Hands every notice to a sink that the user interface installs once its window exists;
// notices before that (or without a window) are dropped.
class ForwardingNotices : public Notices {
 public:
  using Sink = std::function<void(const std::string&, NoticePosition, std::chrono::milliseconds)>;
  void showNotice(const std::string& text, NoticePosition position,
                  std::chrono::milliseconds duration) override;
  void setSink(Sink sink);

 private:
  std::mutex mutex_;
  Sink sink_;
};

// Keeps every notice, for tests.
class FakeNotices : public Notices {
 public:
  struct Notice {
    std::string text;
    NoticePosition position;
    std::chrono::milliseconds duration;
  };
  void showNotice(const std::string& text, NoticePosition position,
                  std::chrono::milliseconds duration) override;
  std::vector<Notice> shown() const;

 private:
  mutable std::mutex mutex_;
  std::vector<Notice> shown_;
};

}  // namespace torvex
