/*
 * Blocks the caller in a nested event loop that a single-shot timer quits after upTo, dispatching
 * events meanwhile.
 */
#include "ui/kit/QtMainThreadPump.h"

#include <QEventLoop>
#include <QTimer>

namespace torvex {

void QtMainThreadPump::pumpEvents(std::chrono::milliseconds upTo) {
  QEventLoop loop;
  QTimer::singleShot(upTo, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace torvex
