#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QRect>
#include <functional>
#include <stdexcept>
#include <QDir>
#include <QPixmap>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "platform/Mail.h"
#include "procedures/LongOperation.h"
#include "support/FakeAdapter.h"
#include "support/TestDatabase.h"
#include "support/TestPlatform.h"
#include "ui/kit/Alert.h"
#include "ui/kit/MailComposer.h"
#include "ui/kit/ScreenStack.h"

namespace torvex::test {

class UiHarness;
// Every fault of the look of what the window shows now (LookCheck.h).
std::vector<std::string> lookProblems(UiHarness& ui);

// Starts the application on the test platform, with instant transitions and mails going to the
// outbox of the test's Documents folder.
class UiHarness {
 public:
  explicit UiHarness(std::vector<std::string> languages = {"en"}, StartupOptions options = {}) {
    platform.languages = FixedPreferredLanguages(std::move(languages));
    ScreenStack::setTransitionDuration(0);
    // Tests talk to loopback only: without an adapter of their own, one that refuses.
    if (!options.adapter) options.adapter = FakeAdapter::refusingEndpoint();
    if (!isLoopback(*options.adapter)) throw std::invalid_argument("UI tests use loopback adapters only");
    delegate = std::make_unique<AppDelegate>(platform.services(), options);
    delegate->setLinkTiming(fastTiming());
    delegate->setDatabaseBuilder(sharedDatabase());
    delegate->didFinishLaunchingWithOptions();
    outbox = std::make_unique<OutboxMailSender>(platform.services().documents, platform.clock);
    MailComposer::setSender(outbox.get());
    settle();
    // The home screen greets with its information alert; answer it.
    while (AlertView* alert = AlertView::current(delegate->window())) {
      alert->tapButton(0);
      settle();
    }
  }
  // The same, talking to the fake adapter.
  UiHarness(std::vector<std::string> languages, const FakeAdapter& adapter)
      : UiHarness(std::move(languages), optionsFor(adapter)) {}
  static StartupOptions optionsFor(const FakeAdapter& adapter) {
    StartupOptions options;
    options.adapter = adapter.endpoint();
    return options;
  }
  ~UiHarness() {
    // A worker of the test (engine identification) must end before the central object goes.
    ConnectionTestFlag::setCanContinueWithConnectionTest(false);
    LongOperation::waitUntilIdle(std::chrono::seconds(120));
    MailComposer::setSender(nullptr);
    delegate.reset();
  }

  MainDataManager& mdm() { return *delegate->mainDataManager(); }
  ScreenStack& stack() { return *delegate->screenStack(); }
  template <class T>
  T* find(const char* name) {
    return delegate->window()->findChild<T*>(name);
  }
  // Lets queued work (alert answers, posted blocks, deferred deletes) run.
  static void settle() {
    for (int i = 0; i < 5; ++i) {
      QApplication::processEvents();
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }
  // Runs the event loop and the main queue until the condition holds (or a generous bound).
  bool waitFor(const std::function<bool()>& condition, int ms = 30000) {
    QElapsedTimer t;
    t.start();
    while (!condition()) {
      if (t.elapsed() > ms) return false;
      QApplication::processEvents(QEventLoop::AllEvents, 10);
      platform.mainQueue.runPending();
    }
    settle();
    return true;
  }
  // Where the widget stands in the window, shown or not.
  QRect placeInWindow(const QWidget* widget) {
    return {widget->mapTo(delegate->window(), QPoint(0, 0)), widget->size()};
  }
  // A tap as the user makes it on a spot of the window: the press and the release go to what
  // stands there, which is answered (nothing where no widget stands).
  QWidget* tapAt(QPoint inWindow) {
    QWidget* window = delegate->window();
    QWidget* hit = window->childAt(inWindow);
    if (!hit) return nullptr;
    const QPointF at = hit->mapFrom(window, QPointF(inWindow));
    const QPointF global = window->mapToGlobal(QPointF(inWindow));
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, at, global, Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(hit, &event);
    }
    settle();
    return hit;
  }
  // Saves a picture of the whole window under the build folder's screenshots/ and fails the
  // test for every fault of its look.
  bool screenshot(const QString& name) {
    settle();
    QDir().mkpath(TORVEX_SCREENSHOT_DIR);
    const bool saved = delegate->window()->grab().save(QString(TORVEX_SCREENSHOT_DIR) + "/" + name + ".png");
    for (const std::string& p : lookProblems(*this)) ADD_FAILURE() << name.toStdString() << ": " << p;
    return saved;
  }

  TestPlatform platform;
  std::unique_ptr<AppDelegate> delegate;
  std::unique_ptr<OutboxMailSender> outbox;
};

}  // namespace torvex::test

// A place in the window, as a failed expectation shows it.
inline void PrintTo(const QRect& r, std::ostream* os) {
  *os << "(" << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ")";
}
