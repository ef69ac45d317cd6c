/*
 * Turns the quit signals into a Qt signal through a pipe: the handler only writes one byte to its
 * non-blocking end, and a socket notifier on the main thread drains the other end and emits
 * quitRequested. The destructor puts the old handlers back before closing the pipe.
 */
#include "app/QuitSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <atomic>
#include <cerrno>

namespace torvex {

namespace {

constexpr int kSignals[3] = {SIGTERM, SIGINT, SIGHUP};

// Where the handler writes; the main thread reads the other end.
std::atomic<int> signalPipe{-1};

void onSignal(int) {
  // The write may change errno, and the interrupted code must see it unchanged.
  const int saved = errno;
  const int fd = signalPipe.load();
  const char c = 'q';
  [[maybe_unused]] const ssize_t n = fd >= 0 ? ::write(fd, &c, 1) : 0;
  errno = saved;
}

}  // namespace

QuitSignals::QuitSignals(QObject* parent) : QObject(parent) {
  if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) return;
  signalPipe = pipe_[1];
  notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] {
    char buffer[16];
    // Several signals that arrive together are drained at once and give one quitRequested.
    while (::read(pipe_[0], buffer, sizeof buffer) > 0) {
    }
    emit quitRequested();
  });
  struct sigaction action {};
  action.sa_handler = &onSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int i = 0; i < 3; ++i) ::sigaction(kSignals[i], &action, &previous_[i]);
}

QuitSignals::~QuitSignals() {
  if (pipe_[0] < 0) return;
  for (int i = 0; i < 3; ++i) ::sigaction(kSignals[i], &previous_[i], nullptr);
  // Cleared before the pipe closes, so a late signal writes nowhere.
  signalPipe = -1;
  delete notifier_;
  ::close(pipe_[0]);
  ::close(pipe_[1]);
}

}  // namespace torvex
