#pragma once

#include <chrono>
#include <mutex>
#include <string>

namespace torvex {

// Wall time for time stamps and file names, monotonic time for deadlines.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::chrono::system_clock::time_point now() const = 0;
  virtual std::chrono::steady_clock::time_point monotonicNow() const = 0;
};

class SystemClock : public Clock {
 public:
  std::chrono::system_clock::time_point now() const override;
  std::chrono::steady_clock::time_point monotonicNow() const override;
};

// A clock that stands still until a test moves it.
class FakeClock : public Clock {
 public:
  FakeClock();
  std::chrono::system_clock::time_point now() const override;
  std::chrono::steady_clock::time_point monotonicNow() const override;

  void setNow(std::chrono::system_clock::time_point t);
  void advance(std::chrono::milliseconds by);

 private:
  mutable std::mutex mutex_;
  std::chrono::system_clock::time_point wall_;
  std::chrono::steady_clock::time_point mono_;
};

// Local broken-down time of a wall-clock point, with milliseconds.
struct LocalTime {
  int year, month, day, hour, minute, second, millisecond;
};
LocalTime toLocalTime(std::chrono::system_clock::time_point t);

}  // namespace torvex
