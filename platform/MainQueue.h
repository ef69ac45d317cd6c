#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <vector>

namespace torvex {

// The main thread's queue: workers hand the screens their updates through it.
class MainQueue {
 public:
  virtual ~MainQueue() = default;
  // Runs the block on the main thread, after what was posted before it.
  virtual void post(std::function<void()> block) = 0;
  // Runs the block on the main thread once the delay has passed.
  virtual void postDelayed(std::chrono::milliseconds delay, std::function<void()> block) = 0;
};

// A queue that runs nothing by itself: tests post, then run what is due.
class ManualMainQueue : public MainQueue {
 public:
  void post(std::function<void()> block) override;
  void postDelayed(std::chrono::milliseconds delay, std::function<void()> block) override;

  // Moves the queue's own time on and runs every block due by then, in order of due time
  // and posting. Blocks posted while running are run too when they are due. Answers how many ran.
  int runPending(std::chrono::milliseconds advance = std::chrono::milliseconds(0));
  size_t pendingCount() const;

 private:
  struct Entry {
    std::chrono::milliseconds due;
    unsigned long long order;
    std::function<void()> block;
  };
  mutable std::mutex mutex_;
  std::vector<Entry> entries_;
  std::chrono::milliseconds now_{0};
  unsigned long long nextOrder_ = 0;
};

}  // namespace torvex
