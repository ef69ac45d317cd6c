#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace torvex {

// Only one long operation (connection test with identification, diagnosis, clearing,
// monitoring, the coding operations) runs at a time: a worker starts only while no earlier
// worker is alive. The worker runs on a thread of its own; whatever it uses beyond the central
// object it holds by shared pointer in its body.
class LongOperation {
 public:
  LongOperation() = delete;

  // Starts the body on a new thread and answers true, or answers false (and starts nothing)
  // while another worker is alive.
  static bool start(const std::string& name, std::function<void()> body);
  // Whether a worker is alive.
  static bool isRunning();
  // The name of the worker alive, empty when none is.
  static std::string runningName();
  // Waits until no worker is alive; false when the time ran out first.
  static bool waitUntilIdle(std::chrono::milliseconds timeout);
};

}  // namespace torvex
