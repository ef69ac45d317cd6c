#pragma once

#include <QObject>
#include <csignal>

class QSocketNotifier;

namespace torvex {

// Turns SIGTERM, SIGINT and SIGHUP into a request to quit on the main thread, so that they end
// the program as closing its window does, never in the middle of a coding write. One at a time;
// the handlers in place before are put back when it goes.
class QuitSignals : public QObject {
  Q_OBJECT

 public:
  explicit QuitSignals(QObject* parent = nullptr);
  ~QuitSignals() override;

 signals:
  void quitRequested();

 private:
  int pipe_[2] = {-1, -1};
  QSocketNotifier* notifier_ = nullptr;
  struct sigaction previous_[3] = {};
};

}  // namespace torvex
