#pragma once

#include <QObject>
#include <QPointer>

#include "platform/MainQueue.h"

namespace torvex {

// The main queue on Qt's event loop. Blocks posted from any thread run on the thread of the
// context object (the main thread); blocks still queued when it is gone are dropped.
class QtMainQueue : public MainQueue {
 public:
  explicit QtMainQueue(QObject* context) : context_(context) {}
  void post(std::function<void()> block) override;
  void postDelayed(std::chrono::milliseconds delay, std::function<void()> block) override;

 private:
  QPointer<QObject> context_;
};

}  // namespace torvex
