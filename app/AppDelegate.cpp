#include "app/AppDelegate.h"

#include <QGuiApplication>
#include <QTimer>
#include <QVBoxLayout>

#include "database/Database.h"
#include "link/InterBT.h"
#include "platform/LocalizedStrings.h"
#include "procedures/ProtocolLogic.h"
#include "ui/ActionBar_Base_Screen.h"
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

// How long the notice of a refused close stays; the notice of the wait at quitting stays until
// the window closes.
constexpr int kRefusedCloseNoticeMs = 4000;
constexpr int kQuittingNoticeMs = 10 * 60 * 1000;
// How often the window looks whether the worker it waits for has ended.
constexpr int kIdleCheckMs = 50;

// The events by which a user acts on the window.
bool isUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
      return true;
    default:
      return false;
  }
}

}  // namespace

AdapterEndpoint AppDelegate::defaultAdapterEndpoint() { return AdapterEndpoint{"192.168.0.10", 35000}; }

AppDelegate::AppDelegate(PlatformServices platform, StartupOptions options, QObject* parent)
    : QObject(parent),
      platform_(std::move(platform)),
      options_(std::move(options)),
      endpoint_(options_.adapter.value_or(defaultAdapterEndpoint())),
      databaseBuilder_(&buildCompiledInDatabase) {}

AppDelegate::~AppDelegate() {
  // A worker still running uses the central object, the link and the screens: nothing of them
  // goes before it has ended. No new worker starts; a run that can be stopped is told to stop,
  // a coding operation runs to its end (each of its requests ends within the link's deadlines).
  LongOperation::refuseNewWorkers(true);
  if (LongOperation::isRunning()) {
    if (window_) window_->hide();  // the wait may take seconds; the window does not stand frozen
    LongOperation::requestStop();
    LongOperation::waitUntilIdle();
  }
  // What the worker posted last reaches its screens while they are still there.
  QCoreApplication::sendPostedEvents();
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
  if (link_) {
    link_->setHooks({});
    if (InterBT::getSingleton() == link_) InterBT::replaceSingleton(nullptr);
  }
  window_.reset();  // the screens refer to the central object
  if (MailComposer::sender() == mailSender_.get()) MailComposer::setSender(nullptr);
  if (auto* forwarding = dynamic_cast<ForwardingNotices*>(platform_.notices)) forwarding->setSink({});
  LongOperation::refuseNewWorkers(false);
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
  // The window's close is looked at before it happens (windowMayClose).
  window_->installEventFilter(this);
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

bool AppDelegate::eventFilter(QObject* watched, QEvent* event) {
  // While the application waits to quit, the user's input goes nowhere.
  if (quitting_ && isUserInput(event->type())) return true;
  if (watched == window_.get() && event->type() == QEvent::Close && !windowMayClose()) {
    event->ignore();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

bool AppDelegate::windowMayClose() {
  if (LongOperation::isRunning()) {
    if (!quitting_ && !LongOperation::requestStop()) {
      // A coding operation has no cancel: cut short, it could leave a unit half written.
      Toast::show(screenStack_,
                  tr_("Ein Kodiervorgang läuft: Torvex kann erst nach seinem Ende geschlossen werden."),
                  kRefusedCloseNoticeMs);
      return false;
    }
    beginQuitting();
    return false;  // the window closes once the worker has ended
  }
  // Nothing may start between the close and the end of the application; a connection test's
  // check (it runs on this thread, beneath this close) ends at once.
  LongOperation::refuseNewWorkers(true);
  ConnectionTestFlag::setCanContinueWithConnectionTest(false);
  return true;
}

void AppDelegate::quitWhenIdle() {
  if (!window_) return;
  if (LongOperation::isRunning())
    beginQuitting();
  else
    window_->close();
}

void AppDelegate::beginQuitting() {
  if (quitting_) return;
  quitting_ = true;
  LongOperation::refuseNewWorkers(true);
  LongOperation::requestStop();
  if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
  Toast::show(screenStack_, tr_("Torvex wird beendet, sobald der laufende Vorgang zu Ende ist."),
              kQuittingNoticeMs);
  auto* idleCheck = new QTimer(window_.get());
  connect(idleCheck, &QTimer::timeout, this, [this, idleCheck] {
    if (LongOperation::isRunning()) return;
    idleCheck->stop();
    window_->close();
  });
  idleCheck->start(kIdleCheckMs);
}

}  // namespace torvex
