/*
 * Runs blocks on the context object's thread as queued calls. Both methods silently drop the block
 * once the context has been destroyed. A delayed block's timer is started on that thread, so its
 * delay counts from when the queued call runs.
 */
#include "ui/kit/QtMainQueue.h"

#include <QMetaObject>
#include <QTimer>

namespace torvex {

void QtMainQueue::post(std::function<void()> block) {
  QObject* context = context_.data();
  if (!context) return;
  QMetaObject::invokeMethod(context, std::move(block), Qt::QueuedConnection);
}

void QtMainQueue::postDelayed(std::chrono::milliseconds delay, std::function<void()> block) {
  QObject* context = context_.data();
  if (!context) return;
  // The timer must be started on the context's thread.
  QMetaObject::invokeMethod(
      context,
      [context, delay, block = std::move(block)]() mutable {
        QTimer::singleShot(delay, context, std::move(block));
      },
      Qt::QueuedConnection);
}

}  // namespace torvex
