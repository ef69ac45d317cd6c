#include "app/AppDelegate.h"

#include <QGuiApplication>
#include <QVBoxLayout>

#include "database/Database.h"
#include "link/InterBT.h"
#include "platform/LocalizedStrings.h"
#include "procedures/ProtocolLogic.h"
#include "ui/Home_Screen.h"
#include "ui/Info_Screen.h"
#include "ui/Setting_Screen.h"
#include "core/AdapterInfo.h"
#include "platform/Mail.h"
#include "procedures/LongOperation.h"
#include "ui/kit/QtMainThreadPump.h"
#include "ui/kit/MailComposer.h"
#include "ui/kit/ScreenStack.h"
#include "ui/kit/TabBarController.h"
#include "ui/kit/Toast.h"

namespace torvex {

namespace {

// The adapter class as the home screen works it out from the WiFi network.
class AdapterClassFromWifi : public AdapterClassSource {
 public:
  explicit AdapterClassFromWifi(MainDataManager& mdm) : mdm_(mdm) {}
  int getConnectionInfo() override {
    return AdapterInfo::getConnectionInfo(*mdm_.platform().wifiInfo, mdm_.appMode);
  }

 private:
  MainDataManager& mdm_;
};

}  // namespace

AdapterEndpoint AppDelegate::defaultAdapterEndpoint() { return AdapterEndpoint{"192.168.0.10", 35000}; }

AppDelegate::AppDelegate(PlatformServices platform, StartupOptions options, QObject* parent)
    : QObject(parent),
      platform_(std::move(platform)),
      options_(std::move(options)),
      endpoint_(options_.adapter.value_or(defaultAdapterEndpoint())),
      databaseBuilder_(&buildCompiledInDatabase) {}

AppDelegate::~AppDelegate() {
  // A long operation still running uses the central object: ask it to stop and let it end.
  ConnectionTestFlag::setCanContinueWithConnectionTest(false);
  LongOperation::waitUntilIdle(std::chrono::seconds(20));
  if (link_) {
    link_->setHooks({});
    if (InterBT::getSingleton() == link_) InterBT::replaceSingleton(nullptr);
  }
  window_.reset();  // the screens refer to the central object
  if (MailComposer::sender() == mailSender_.get()) MailComposer::setSender(nullptr);
  if (auto* forwarding = dynamic_cast<ForwardingNotices*>(platform_.notices)) forwarding->setSink({});
}

bool AppDelegate::didFinishLaunchingWithOptions() {
  // The screen texts follow the user's first preferred language.
  auto languages = platform_.preferredLanguages->languages();
  LocalizedStrings::setMain(
      LocalizedStrings::forLanguage(languages.empty() ? std::string() : languages.front()));

  // 1. The central object, before any screen exists.
  mainDataManager_ = std::make_unique<MainDataManager>(platform_, databaseBuilder_, endpoint_.host);
  if (options_.simulation) mainDataManager_->appMode = kAppModeSimulation;
  // The adapter link talks to the endpoint chosen at start-up.
  InterBT::configure(endpoint_, linkTiming_);
  link_ = std::make_shared<InterBT>(*mainDataManager_, endpoint_, linkTiming_);
  InterBT::replaceSingleton(link_);
  ProtocolLogic::init();
  if (auto* file = dynamic_cast<FileUserDefaults*>(platform_.userDefaults);
      file && !file->loadProblem().empty())
    MainDataManager::myLogI("-[AppDelegate application:didFinishLaunchingWithOptions:]",
                            file->loadProblem());

  // 3.-6. The window with the tab bar of the three tab screens.
  window_ = std::make_unique<QWidget>();
  window_->setWindowTitle("Torvex");
  window_->setFixedSize(kScreenWidth, kScreenHeight);
  auto* layout = new QVBoxLayout(window_.get());
  layout->setContentsMargins(0, 0, 0, 0);
  screenStack_ = new ScreenStack(window_.get());
  ScreenStack::setMain(screenStack_);
  layout->addWidget(screenStack_);
  tabBarController_ = new TabBarController();
  tabBarController_->addScreen(new Home_Screen(*mainDataManager_, link_));
  tabBarController_->addScreen(new Setting_Screen(*mainDataManager_, link_));
  tabBarController_->addScreen(new Info_Screen(*mainDataManager_, link_));
  screenStack_->setRoot(tabBarController_);
  connect(screenStack_, &ScreenStack::rootWillAppear, tabBarController_,
          &TabBarController::currentScreenWillAppear);
  mailSender_ = std::make_unique<DesktopMailSender>(platform_.documents, *platform_.clock);
  MailComposer::setSender(mailSender_.get());
  // Notices become toasts over the window, shown on the main thread whoever sends them.
  if (auto* forwarding = dynamic_cast<ForwardingNotices*>(platform_.notices)) {
    QPointer<ScreenStack> stack = screenStack_;
    MainQueue* queue = platform_.mainQueue;
    forwarding->setSink([stack, queue](const std::string& text, NoticePosition,
                                       std::chrono::milliseconds duration) {
      queue->post([stack, text, duration] {
        if (stack) Toast::show(stack, QString::fromStdString(text), static_cast<int>(duration.count()));
      });
    });
  }
  // The link learns the adapter's class and keeps the window alive while it waits.
  LinkHooks hooks;
  hooks.adapterClass = std::make_shared<AdapterClassFromWifi>(*mainDataManager_);
  hooks.pump = std::make_shared<QtMainThreadPump>();
  link_->setHooks(hooks);
  window_->show();
  tabBarController_->currentScreenWillAppear();

  if (auto* app = qobject_cast<QGuiApplication*>(QGuiApplication::instance())) {
    connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
      if (s != Qt::ApplicationActive) applicationWillResignActive();
    });
    connect(app, &QGuiApplication::aboutToQuit, this, [this] { saveSettingsToSharedPreferences(); });
  }
  return true;
}

void AppDelegate::applicationWillResignActive() { saveSettingsToSharedPreferences(); }

void AppDelegate::saveSettingsToSharedPreferences() {
  if (!mainDataManager_) return;
  MainDataManager::myLogI("-[AppDelegate saveSettingsToSharedPreferences]", " ->");
  mainDataManager_->saveVehicleChoice();
}

}  // namespace torvex
