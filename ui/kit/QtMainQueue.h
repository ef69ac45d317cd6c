#pragma once

#include <QObject>
#include <QPointer>
#include <utility>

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

// Hands f the widget on the main queue, while the widget still exists: a worker's message to a
// screen or dialog that has gone meanwhile is dropped. Callable from any thread; without a
// queue nothing is posted.
template <class W, class F>
void postWhileAlive(MainQueue* queue, const QPointer<W>& widget, F f) {
  if (!queue) return;
  queue->post([widget, f = std::move(f)] {
    if (widget) f(*widget);
  });
}

}  // namespace torvex
