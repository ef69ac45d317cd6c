#pragma once

#include "link/LinkHooks.h"

namespace torvex {

// Keeps the main thread's events running while the link waits on it: runs a nested event loop
// for the given time.
class QtMainThreadPump : public MainThreadPump {
 public:
  void pumpEvents(std::chrono::milliseconds upTo) override;
};

}  // namespace torvex
