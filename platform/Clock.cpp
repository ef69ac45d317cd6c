/*
 * Supplies wall and monotonic time. SystemClock reads the standard clocks, while FakeClock keeps
 * both under one mutex and moves them only through setNow (wall time only) or advance (both).
 * toLocalTime splits a wall point into local fields.
 */
#include "platform/Clock.h"

#include <ctime>

namespace torvex {

std::chrono::system_clock::time_point SystemClock::now() const {
  return std::chrono::system_clock::now();
}

std::chrono::steady_clock::time_point SystemClock::monotonicNow() const {
  return std::chrono::steady_clock::now();
}

// Wall time starts fifty 365-day years past the epoch, and monotonic time starts one hour past its
// zero.
FakeClock::FakeClock()
    : wall_(std::chrono::system_clock::time_point{} + std::chrono::hours(24 * 365 * 50)),
      mono_(std::chrono::steady_clock::time_point{} + std::chrono::hours(1)) {}

std::chrono::system_clock::time_point FakeClock::now() const {
  std::lock_guard lock(mutex_);
  return wall_;
}

std::chrono::steady_clock::time_point FakeClock::monotonicNow() const {
  std::lock_guard lock(mutex_);
  return mono_;
}

void FakeClock::setNow(std::chrono::system_clock::time_point t) {
  std::lock_guard lock(mutex_);
  wall_ = t;
}

void FakeClock::advance(std::chrono::milliseconds by) {
  std::lock_guard lock(mutex_);
  wall_ += by;
  mono_ += by;
}

LocalTime toLocalTime(std::chrono::system_clock::time_point t) {
  using namespace std::chrono;
  auto sinceEpoch = t.time_since_epoch();
  auto secs = duration_cast<seconds>(sinceEpoch);
  auto ms = duration_cast<milliseconds>(sinceEpoch - secs).count();
  // Before the epoch the remainder is negative: -1500 ms truncates to secs -1 and ms -500, which
  // this step corrects to secs -2 and ms 500.
  if (ms < 0) {
    ms += 1000;
    secs -= seconds(1);
  }
  std::time_t tt = static_cast<std::time_t>(secs.count());
  std::tm tm{};
  localtime_r(&tt, &tm);
  return LocalTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
                   tm.tm_min,         tm.tm_sec,     static_cast<int>(ms)};
}

}  // namespace torvex
