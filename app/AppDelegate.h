#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "core/MainDataManager.h"
#include "core/StartupOptions.h"
#include "link/InterBT.h"
#include "link/LinkTiming.h"
#include "platform/Platform.h"

namespace torvex {

class TabBarController;
class ScreenStack;
class MailSender;

// Starts the application: builds the central object before any screen, then the window with
// its tab bar, and keeps the vehicle choice when the application goes inactive or quits.
// Quitting never frees what a running worker uses and never cuts a coding operation short: the
// window's close is refused while a coding operation runs; during a run that can be stopped
// (diagnosis, clearing, monitoring, engine identification) the run is told to stop and the
// window closes once its worker has ended.
class AppDelegate : public QObject {
  Q_OBJECT

 public:
  // The adapter the product talks to unless told otherwise.
  static AdapterEndpoint defaultAdapterEndpoint();

  AppDelegate(PlatformServices platform, StartupOptions options, QObject* parent = nullptr);
  ~AppDelegate() override;

  // Builds everything and shows the window. Answers true.
  bool didFinishLaunchingWithOptions();
  // The link's deadlines and pauses (tests shorten them); set before launching.
  void setLinkTiming(const LinkTiming& timing) { linkTiming_ = timing; }
  // Where the central object takes its database from (the compiled-in tables unless a test
  // shares one); set before launching.
  void setDatabaseBuilder(DatabaseBuilder builder) { databaseBuilder_ = std::move(builder); }
  void applicationWillResignActive();
  void saveSettingsToSharedPreferences();
  // Ends the application as soon as no worker runs: a run that can be stopped is told to stop,
  // a coding operation is let run to its end; meanwhile the window says so and takes no input.
  // Then the window closes (and with it the application).
  void quitWhenIdle();

  MainDataManager* mainDataManager() const { return mainDataManager_.get(); }
  QWidget* window() const { return window_.get(); }
  TabBarController* tabBarController() const { return tabBarController_; }
  ScreenStack* screenStack() const { return screenStack_; }
  const AdapterEndpoint& adapterEndpoint() const { return endpoint_; }

  // The phone's screen in points.
  static constexpr int kScreenWidth = 375;
  static constexpr int kScreenHeight = 667;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Whether the window may close now (see the class comment).
  bool windowMayClose();
  // From now on no new worker starts and the user's input goes nowhere; the worker alive is
  // told to stop where it can be, and the window closes once it has ended.
  void beginQuitting();
  PlatformServices platform_;
  StartupOptions options_;
  AdapterEndpoint endpoint_;
  std::unique_ptr<MainDataManager> mainDataManager_;
  std::unique_ptr<QWidget> window_;
  TabBarController* tabBarController_ = nullptr;
  ScreenStack* screenStack_ = nullptr;
  std::unique_ptr<MailSender> mailSender_;
  LinkTiming linkTiming_;
  DatabaseBuilder databaseBuilder_;
  std::shared_ptr<InterBT> link_;
  bool quitting_ = false;  // the window closes once no worker runs
};

}  // namespace torvex
