#include "procedures/LongOperation.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include "core/MainDataManager.h"

namespace torvex {

namespace {

struct Gate {
  std::mutex mutex;
  std::condition_variable idle;
  bool running = false;
  std::string name;
};

Gate& gate() {
  static Gate* g = new Gate;  // never destroyed: a worker may still signal during exit
  return *g;
}

}  // namespace

bool LongOperation::start(const std::string& name, std::function<void()> body) {
  Gate& g = gate();
  {
    std::lock_guard guard(g.mutex);
    if (g.running) {
      MainDataManager::myLogI("+[LongOperation start:]",
                              " refused " + name + ", still running: " + g.name);
      return false;
    }
    g.running = true;
    g.name = name;
  }
  try {
    std::thread([body = std::move(body)]() mutable {
      try {
        body();
      } catch (const std::exception& e) {
        MainDataManager::myLogI("+[LongOperation start:]", std::string(" EXCEPTION ") + e.what());
      } catch (...) {
        MainDataManager::myLogI("+[LongOperation start:]", " EXCEPTION");
      }
      body = nullptr;  // what the worker held goes before the gate opens
      Gate& g = gate();
      std::lock_guard guard(g.mutex);
      g.running = false;
      g.name.clear();
      g.idle.notify_all();
    }).detach();
  } catch (...) {
    std::lock_guard guard(g.mutex);
    g.running = false;
    g.name.clear();
    g.idle.notify_all();
    return false;
  }
  return true;
}

bool LongOperation::isRunning() {
  std::lock_guard guard(gate().mutex);
  return gate().running;
}

std::string LongOperation::runningName() {
  std::lock_guard guard(gate().mutex);
  return gate().name;
}

bool LongOperation::waitUntilIdle(std::chrono::milliseconds timeout) {
  Gate& g = gate();
  std::unique_lock lock(g.mutex);
  return g.idle.wait_for(lock, timeout, [&] { return !g.running; });
}

}  // namespace torvex
