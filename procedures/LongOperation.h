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
  // while another worker is alive or new workers are refused. `stop` tells the body to end at
  // its next check (it clears the run's continue flag); an operation without a cancel (the
  // coding operations) has none and runs to its end.
  static bool start(const std::string& name, std::function<void()> body,
                    std::function<void()> stop = {});
  // Whether a worker is alive.
  static bool isRunning();
  // The name of the worker alive, empty when none is.
  static std::string runningName();
  // Tells the worker alive to end at its next check. False when the worker alive has no stop:
  // it runs to its end.
  static bool requestStop();
  // While refused (the application is quitting) no new worker starts.
  static void refuseNewWorkers(bool refuse);
  static bool newWorkersRefused();
  // Waits until no worker is alive; false when the time ran out first.
  static bool waitUntilIdle(std::chrono::milliseconds timeout);
  // Waits until no worker is alive, however long that takes: every request of a worker ends
  // within the link's deadlines, and a worker told to stop ends after the request it is in.
  static void waitUntilIdle();
};

}  // namespace torvex
