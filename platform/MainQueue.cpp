/*
 * Keeps posted blocks with due times on a clock of its own, and runs them only when a test calls
 * runPending. The order counter breaks ties, so blocks with equal due times run in posting order.
 */
#include "platform/MainQueue.h"

#include <algorithm>

namespace torvex {

void ManualMainQueue::post(std::function<void()> block) {
  postDelayed(std::chrono::milliseconds(0), std::move(block));
}

void ManualMainQueue::postDelayed(std::chrono::milliseconds delay, std::function<void()> block) {
  std::lock_guard lock(mutex_);
  entries_.push_back(Entry{now_ + std::max(delay, std::chrono::milliseconds(0)), nextOrder_++,
                           std::move(block)});
}

int ManualMainQueue::runPending(std::chrono::milliseconds advance) {
  std::chrono::milliseconds until;
  {
    std::lock_guard lock(mutex_);
    until = now_ + advance;
  }
  int ran = 0;
  for (;;) {
    std::function<void()> block;
    {
      std::lock_guard lock(mutex_);
      auto best = entries_.end();
      for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->due > until) continue;
        if (best == entries_.end() || it->due < best->due ||
            (it->due == best->due && it->order < best->order))
          best = it;
      }
      if (best == entries_.end()) {
        now_ = until;
        return ran;
      }
      // Moving now_ to the block's due time makes delays posted from inside the block count from
      // that moment. The lock is released before the block runs, so the block may post.
      now_ = std::max(now_, best->due);
      block = std::move(best->block);
      entries_.erase(best);
    }
    block();
    ++ran;
  }
}

size_t ManualMainQueue::pendingCount() const {
  std::lock_guard lock(mutex_);
  return entries_.size();
}

}  // namespace torvex
