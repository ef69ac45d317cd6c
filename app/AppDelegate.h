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

  MainDataManager* mainDataManager() const { return mainDataManager_.get(); }
  QWidget* window() const { return window_.get(); }
  TabBarController* tabBarController() const { return tabBarController_; }
  ScreenStack* screenStack() const { return screenStack_; }
  const AdapterEndpoint& adapterEndpoint() const { return endpoint_; }

  // The phone's screen in points.
  static constexpr int kScreenWidth = 375;
  static constexpr int kScreenHeight = 667;

 private:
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
};

}  // namespace torvex
