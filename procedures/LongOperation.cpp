/*
 * Keeps one process-wide gate that lets a single worker thread exist at a time. start claims the
 * gate under its mutex, records the name and the optional stop callback, then runs the body on a
 * detached thread. When the body ends, normally or by exception, the thread clears the gate and
 * wakes every waiter. If the thread cannot be created, the gate is released at once. requestStop
 * copies the callback out under the lock and calls it after the lock is released. The refused flag
 * blocks new starts whether or not a worker is alive.
 */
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
  // Set by refuseNewWorkers and looked at only by start; a worker already running is not affected.
  bool refused = false;
  std::string name;
  std::function<void()> stop;  // none: the worker alive has no cancel
};

Gate& gate() {
  static Gate* g = new Gate;  // never destroyed: a worker may still signal during exit
  return *g;
}

}  // namespace

bool LongOperation::start(const std::string& name, std::function<void()> body,
                          std::function<void()> stop) {
  Gate& g = gate();
  {
    std::lock_guard guard(g.mutex);
    if (g.running) {
      MainDataManager::myLogI("+[LongOperation start:]",
                              " refused " + name + ", still running: " + g.name);
      return false;
    }
    if (g.refused) {
      MainDataManager::myLogI("+[LongOperation start:]", " refused " + name + ", quitting");
      return false;
    }
    g.running = true;
    g.name = name;
    g.stop = std::move(stop);
  }
  // Creating the thread can throw (std::system_error when no thread can be started). The catch
  // below undoes the claim made above, so that a failed start does not leave the gate closed for
  // ever.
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
      g.stop = nullptr;
      g.idle.notify_all();
    }).detach();
  } catch (...) {
    std::lock_guard guard(g.mutex);
    g.running = false;
    g.name.clear();
    g.stop = nullptr;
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

bool LongOperation::requestStop() {
  std::function<void()> stop;
  {
    std::lock_guard guard(gate().mutex);
    // No worker alive counts as stopped: there is nothing to tell.
    if (!gate().running) return true;
    if (!gate().stop) return false;
    stop = gate().stop;
  }
  // Called outside the mutex, so the callback never runs while the gate is locked.
  stop();
  return true;
}

void LongOperation::refuseNewWorkers(bool refuse) {
  std::lock_guard guard(gate().mutex);
  gate().refused = refuse;
}

bool LongOperation::newWorkersRefused() {
  std::lock_guard guard(gate().mutex);
  return gate().refused;
}

void LongOperation::waitUntilIdle() {
  Gate& g = gate();
  std::unique_lock lock(g.mutex);
  // The predicate makes a spurious wake-up wait again until the worker has really cleared the
  // flag.
  g.idle.wait(lock, [&] { return !g.running; });
}

bool LongOperation::waitUntilIdle(std::chrono::milliseconds timeout) {
  Gate& g = gate();
  std::unique_lock lock(g.mutex);
  return g.idle.wait_for(lock, timeout, [&] { return !g.running; });
}

}  // namespace torvex
