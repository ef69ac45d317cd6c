#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QTabBar>
#include <QTimer>
#include <atomic>
#include <fstream>
#include <set>
#include <thread>

#include "CodingScreenFixture.h"
#include "LookCheck.h"
#include "app/AppDelegate.h"
#include "app/QuitSignals.h"
#include "core/Bytes.h"
#include "support/TestPlatform.h"
#include "ui/Diagnosis_Screen.h"
#include "ui/DisclaimerScreenVC.h"
#include "ui/ProgressDialogDuringDiagnosisOrClearing_F.h"
#include "ui/SelectParameter_Screen.h"
#include "ui/Select_ParameterVC.h"
#include "ui/kit/TabBarController.h"
#include "ui/kit/Toast.h"

namespace torvex {
namespace {

TEST(AppStart, ShowsThePhoneShapedWindowWithThreeTabs) {
  test::TestPlatform platform;
  StartupOptions options;
  options.simulation = true;
  AppDelegate delegate(platform.services(), options);
  ASSERT_TRUE(delegate.didFinishLaunchingWithOptions());

  ASSERT_NE(delegate.mainDataManager(), nullptr);
  EXPECT_EQ(delegate.mainDataManager(), MainDataManager::mainDataManager());
  EXPECT_EQ(delegate.mainDataManager()->appMode, kAppModeSimulation);
  EXPECT_EQ(delegate.window()->size(), QSize(AppDelegate::kScreenWidth, AppDelegate::kScreenHeight));
  TabBarController* tabs = delegate.tabBarController();
  ASSERT_EQ(tabs->count(), 3);
  EXPECT_EQ(tabs->widget(0)->objectName(), "Home_Screen");
  EXPECT_EQ(tabs->widget(1)->objectName(), "Setting_Screen");
  EXPECT_EQ(tabs->widget(2)->objectName(), "Info_Screen");
  EXPECT_EQ(tabs->tabText(0), "Main");
  EXPECT_EQ(tabs->tabText(1), "Settings");
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(tabs->tabIcon(i).isNull()) << i;

  QApplication::processEvents();
  QDir().mkpath(TORVEX_SCREENSHOT_DIR);
  const QString file = QString(TORVEX_SCREENSHOT_DIR) + "/tabbar.png";
  QPixmap shot = delegate.window()->grab();
  ASSERT_TRUE(shot.save(file));
  EXPECT_GT(QFileInfo(file).size(), 0);
}

TEST(AppStart, GermanUsersGetGermanTabTitlesAndTheLiveAdapter) {
  test::TestPlatform platform;
  platform.languages = FixedPreferredLanguages({"de"});
  AppDelegate delegate(platform.services(), StartupOptions{});
  delegate.didFinishLaunchingWithOptions();
  EXPECT_EQ(delegate.mainDataManager()->appMode, kAppModeLiveAdapter);
  EXPECT_EQ(delegate.mainDataManager()->currentLanguage, "de");
  // The product's own default adapter (never connected to here).
  EXPECT_EQ(delegate.adapterEndpoint().toString(), AppDelegate::defaultAdapterEndpoint().toString());
  EXPECT_EQ(delegate.adapterEndpoint().port, 35000);
  EXPECT_EQ(delegate.tabBarController()->tabText(0), "Start");
  EXPECT_EQ(delegate.tabBarController()->tabText(1), "Einstellungen");
}

TEST(AppStart, ResigningActiveStoresTheVehicleChoice) {
  test::TestPlatform platform;
  platform.userDefaults.setInteger(kKeyKategorieIndex, 3);
  platform.userDefaults.setInteger(kKeyModellIndex, 99);
  StartupOptions options;
  options.adapter = AdapterEndpoint{"127.0.0.1", 35001};
  AppDelegate delegate(platform.services(), options);
  delegate.didFinishLaunchingWithOptions();
  platform.userDefaults.removeKey(kKeyKategorieIndex);
  platform.userDefaults.removeKey(kKeyModellIndex);
  delegate.applicationWillResignActive();
  EXPECT_EQ(platform.userDefaults.integerForKey(kKeyKategorieIndex), 3);
  EXPECT_EQ(platform.userDefaults.integerForKey(kKeyModellIndex), 99);
  EXPECT_NE(platform.console.text().find("-[AppDelegate saveSettingsToSharedPreferences] -  ->"),
            std::string::npos);
}

}  // namespace
}  // namespace torvex

namespace torvex {
namespace {

TEST(AppStart, CorruptSettingsFileGivesDefaultsAndALogEntry) {
  test::TestPlatform platform;
  auto file = platform.root / "settings";
  {
    std::ofstream out(file);
    out << "garbage\n";
  }
  FileUserDefaults defaults(file);
  PlatformServices services = platform.services();
  services.userDefaults = &defaults;
  AppDelegate delegate(services, StartupOptions{});
  delegate.didFinishLaunchingWithOptions();
  EXPECT_EQ(delegate.mainDataManager()->ausgewahlteFahrzeugKategorieIndex, -1);
  EXPECT_NE(platform.console.text().find("is corrupt"), std::string::npos);
  // The file is only replaced by the next save.
  std::ifstream in(file);
  std::string first;
  std::getline(in, first);
  EXPECT_EQ(first, "garbage");
  delegate.saveSettingsToSharedPreferences();
  EXPECT_EQ(FileUserDefaults(file).integerForKey(kKeyKategorieIndex), -1);
  // ... and the unreadable file is kept beside it.
  std::ifstream kept(platform.root / "settings.bad");
  std::getline(kept, first);
  EXPECT_EQ(first, "garbage");
}

}  // namespace
}  // namespace torvex

// ---- Quitting while a worker runs

namespace torvex {
namespace {

using test::FakeAdapter;
using test::FakeReply;

const char* const kQuittingNotice = "Torvex will close as soon as the running operation has ended.";
const char* const kCodingRunsNotice = "A coding operation is running: Torvex can be closed only once it has ended.";

std::string readText(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A click as the user makes it, through the application's event delivery.
void click(QWidget* widget) {
  const QPointF at = QRectF(widget->rect()).center();
  const QPointF global = widget->mapToGlobal(at);
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, at, global, Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
  }
}

bool showsNotice(test::UiHarness& ui, const QString& text) {
  for (Toast* toast : ui.stack().findChildren<Toast*>())
    if (toast->text() == text) return true;
  return false;
}

// Ends the application as a test can while the worker is held inside a request: the delegate
// is destroyed on this thread, and the held answer is let go only once its teardown has begun.
void destroyWhileHeld(test::UiHarness& ui, FakeAdapter& fake) {
  bool teardownBegun = false;
  std::thread releaser([&] {
    for (int i = 0; i < 60000 && !teardownBegun; ++i) {
      teardownBegun = LongOperation::newWorkersRefused();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    fake.releaseHeld();
  });
  ui.delegate.reset();
  releaser.join();
  EXPECT_TRUE(teardownBegun);
  EXPECT_FALSE(LongOperation::isRunning());
}

// The application connected to a car over the fake adapter (prepared first), the connection
// test's dialog showing its outcome.
std::unique_ptr<test::UiHarness> connectedApp(FakeAdapter& fake,
                                              const std::function<void(test::UiHarness&)>& prepare,
                                              ProgressDialogDuringConnectionTest_F** dialog) {
  auto ui = std::make_unique<test::UiHarness>(std::vector<std::string>{"en"}, fake);
  ui->platform.interfaces.addIPv4("lo", {127, 0, 0, 1}, {255, 0, 0, 0}, {127, 0, 0, 1});
  ui->platform.wifi.network = WifiNetwork{"Torvex", "02:54:56:0A:0B:0C"};
  prepare(*ui);
  ui->find<Home_Screen>("Home_Screen")->verbindungBtnTapped();
  *dialog = qobject_cast<ProgressDialogDuringConnectionTest_F*>(ui->stack().topScreen());
  EXPECT_NE(*dialog, nullptr);
  EXPECT_TRUE(LongOperation::waitUntilIdle(std::chrono::seconds(120)));
  EXPECT_TRUE(*dialog && ui->waitFor([&] { return (*dialog)->theButtons->isVisibleTo(*dialog); }));
  EXPECT_EQ(ui->mdm().connectionStatus.load(), kConnectionUp);
  return ui;
}

// A diagnosis of two units of an E87 on the K-line (the car access system 0x40, then the
// instrument cluster 0x60), its worker held inside the fault read of the first.
struct HeldDiagnosis {
  FakeAdapter fake;
  std::unique_ptr<test::UiHarness> ui;
  ~HeldDiagnosis() { fake.releaseHeld(); }  // a test that failed half-way leaves no worker held

  void start() {
    fake.reply("0100", FakeReply::text({"86 F1 10 41 00 BE 1F B8 11 AA "}));
    ProgressDialogDuringConnectionTest_F* connection = nullptr;
    ui = connectedApp(
        fake,
        [](test::UiHarness& ui) {
          MainDataManager& mdm = ui.mdm();
          mdm.ausgewahltesFahrzeugModell = mdm.allFahrzeugKategorien.at(1)->fahrzeugModelle.at(1);
          mdm.workableModell = std::make_unique<WorkableModell>(*mdm.ausgewahltesFahrzeugModell, mdm);
        },
        &connection);
    ASSERT_NE(connection, nullptr);
    MainDataManager& mdm = ui->mdm();
    ASSERT_EQ(mdm.ausgewahltesFahrzeugModell->baseFahrzeug->name, "E87");
    connection->theHomeBtnTapped();
    ui->settle();
    ui->find<Home_Screen>("Home_Screen")->diagnose_ScreenBtnTapped();
    auto* diagnosis = qobject_cast<Diagnosis_Screen*>(ui->stack().topScreen());
    ASSERT_NE(diagnosis, nullptr);
    for (int address : {0x40, 0x60}) {
      const auto& k = mdm.workableModell->workableECUKategorien;
      for (size_t s = 0; s < k.size(); ++s)
        if (k[s]->getWorkableECUwithGroupID(static_cast<uint8_t>(address)))
          diagnosis->rightSide_SelectForDiagnosis_ECU_F->tapRow(static_cast<int>(s), 0);
    }
    fake.clearReceived();
    fake.holdNext([](const std::string& r) { return r == "18 02 FF FF"; });
    diagnosis->diagnoseBtnTapped();
    ASSERT_TRUE(fake.waitUntilHeld());
    ASSERT_EQ(headerTargets(), (std::set<std::string>{"40"}));
  }
  // The units a request was addressed to (the second byte of each K-line header).
  std::set<std::string> headerTargets() const {
    std::set<std::string> targets;
    for (const std::string& r : fake.received())
      if (r.rfind("ATSH ", 0) == 0 && r.size() >= 10) targets.insert(r.substr(8, 2));
    return targets;
  }
};

// Closing the window while the diagnosis waits for an answer: the run is stopped at once, its
// request abandoned; its dialog shows it stopping, then its cancelled end, as after Cancel; the
// window says why it waits, takes no input, and closes once the worker has ended. Nothing more
// goes to the adapter.
TEST(Quitting, ClosingTheWindowDuringADiagnosisStopsItAtOnceAndClosesOnceItsWorkerHasEnded) {
  HeldDiagnosis run;
  ASSERT_NO_FATAL_FAILURE(run.start());
  test::UiHarness& ui = *run.ui;
  QWidget* window = ui.delegate->window();
  QPointer<ProgressDialogDuringDiagnosisOrClearing_F> dialog =
      qobject_cast<ProgressDialogDuringDiagnosisOrClearing_F*>(ui.stack().topScreen());
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(window->close());
  EXPECT_TRUE(showsNotice(ui, kQuittingNotice));
  // While the application waits, the user's input goes nowhere.
  click(dialog->cancelBtn);
  EXPECT_TRUE(dialog->cancelBtn->isVisibleTo(dialog)) << "the click went nowhere";

  ASSERT_TRUE(ui.waitFor([&] { return !window->isVisible(); }));
  EXPECT_FALSE(LongOperation::isRunning());
  ui.platform.mainQueue.runPending();  // what the worker told its dialog last
  EXPECT_TRUE(run.fake.waitUntilHeld(std::chrono::milliseconds(0))) << "the request was not abandoned";
  EXPECT_EQ(run.fake.received().back(), "18 02 FF FF");
  EXPECT_EQ(run.headerTargets(), (std::set<std::string>{"40"})) << "the second unit was asked";
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->explanationTV->toPlainText(), "The diagnosis was cancelled");
  EXPECT_FALSE(dialog->cancelBtn->isVisibleTo(dialog));
  const std::string log = ui.mdm().decodeTxtWithEcode(
      readText(ui.platform.services().documents.pathFor("Log_TorvexQJ.txt")), 0);
  EXPECT_NE(log.find("Diagnosis INTERRUPTED"), std::string::npos);
  // Nothing starts between the close and the end of the application.
  EXPECT_FALSE(LongOperation::start("another", [] {}));
}

// The application ended otherwise (its delegate destroyed) while the diagnosis waits for an
// answer: the run is stopped at once, and nothing the worker uses goes before it has ended.
TEST(Quitting, EndingTheApplicationDuringADiagnosisStopsItAndWaitsForItsWorker) {
  HeldDiagnosis run;
  ASSERT_NO_FATAL_FAILURE(run.start());
  run.ui->delegate.reset();
  EXPECT_FALSE(LongOperation::isRunning());
  EXPECT_TRUE(run.fake.waitUntilHeld(std::chrono::milliseconds(0))) << "the request was not abandoned";
  EXPECT_EQ(run.headerTargets(), (std::set<std::string>{"40"}));
}

// Closing the window while the connection test's check waits for the adapter's answer to its
// "ATZ" (the check runs on the main thread, which keeps handling the window's events): the
// test ends at once, without an engine identification, and the window closes.
TEST(Quitting, ClosingTheWindowDuringAConnectionTestEndsItAtOnce) {
  FakeAdapter fake;
  test::UiHarness ui({"en"}, fake);
  ui.platform.interfaces.addIPv4("lo", {127, 0, 0, 1}, {255, 0, 0, 0}, {127, 0, 0, 1});
  QWidget* window = ui.delegate->window();
  fake.holdNext([](const std::string& r) { return r == "ATZ"; });
  // The close comes through the window's events while the check waits.
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (fake.waitUntilHeld(std::chrono::milliseconds(0))) {
      closer.stop();
      window->close();
    }
  });
  closer.start(5);
  ui.find<Home_Screen>("Home_Screen")->verbindungBtnTapped();
  EXPECT_FALSE(closer.isActive()) << "the check ended before the window was closed";
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(fake.waitUntilHeld(std::chrono::milliseconds(0))) << "the check's read was not abandoned";
  EXPECT_FALSE(LongOperation::isRunning()) << "no identification after the close";
  EXPECT_EQ(fake.received(), std::vector<std::string>{"ATZ"});
  EXPECT_NE(ui.mdm().connectionStatus.load(), kConnectionUp);
  fake.releaseHeld();
}

// Closing the window while monitoring waits for a value: the run is stopped at once, its request
// abandoned, nothing more asked, and the window closes once its worker has ended.
TEST(Quitting, ClosingTheWindowDuringMonitoringStopsItAtOnceAndClosesOnceItsWorkerHasEnded) {
  FakeAdapter fake;
  fake.reply("0100", FakeReply::text({"86 F1 12 41 00 BE 1F B8 11 70 "}));
  // The engine is the first of the database with single-request parameters on the K-line;
  // its identification answer carries its reference in data bytes 10, 11, 8 and 9.
  auto scriptEngine = [&fake](test::UiHarness& ui) {
    std::string key;
    for (const auto& [k, v] : ui.mdm().allDMERefsWithECUVariantObjects)
      if (v && v->isNew && k.size() == 10 && k.rfind("08", 0) == 0 &&
          v->parameterListOnlyForMultiframeCapableConnection.empty() && v->parameterList.size() >= 6) {
        key = k;
        break;
      }
    ASSERT_FALSE(key.empty());
    Bytes ident = {0x5A, 0x80, 0x00, 0x00, 0x07, 0x55, 0x78, 0x09, 0x10, 0x0E, 0x00, 0x0F, 0x32,
                   0x57, 0x20, 0x05, 0x02, 0x01, 0x08, 0x00, 0x10, 0x59, 0xFF, 0xFF, 0xFF, 0xFF};
    const int at[] = {12, 13, 10, 11};
    for (int i = 0; i < 4; ++i) ident[static_cast<size_t>(at[i])] = hexStringToByte(key.substr(2 + 2 * i, 2));
    fake.unitAnswers(0x12, "1A 80", ident);
  };
  ProgressDialogDuringConnectionTest_F* connection = nullptr;
  auto ui = connectedApp(fake, scriptEngine, &connection);
  struct ReleaseAtEnd {
    FakeAdapter& fake;
    ~ReleaseAtEnd() { fake.releaseHeld(); }
  } releaseAtEnd{fake};
  ASSERT_TRUE(connection && connection->parameter_btn->isEnabled());
  connection->theParameterBtnTapped();
  auto* screen = qobject_cast<SelectParameter_Screen*>(ui->stack().topScreen());
  ASSERT_NE(screen, nullptr);
  screen->theParameterFields.value(0)->button()->click();
  auto* list = qobject_cast<Select_ParameterVC*>(ui->stack().topScreen());
  ASSERT_NE(list, nullptr);
  list->theTable->tapRow(0, 0);
  ui->settle();
  ASSERT_EQ(ui->stack().topScreen(), screen);

  fake.holdNext([](const std::string& r) { return r.rfind("AT", 0) != 0; });
  screen->startStopMonitoringBtn->click();
  ASSERT_TRUE(fake.waitUntilHeld());
  const size_t requests = fake.received().size();
  QWidget* window = ui->delegate->window();
  EXPECT_FALSE(window->close());
  EXPECT_TRUE(showsNotice(*ui, kQuittingNotice));
  EXPECT_FALSE(screen->monitoringCanRun()) << "the run was told to stop";

  ASSERT_TRUE(ui->waitFor([&] { return !window->isVisible(); }));
  EXPECT_FALSE(LongOperation::isRunning());
  EXPECT_TRUE(fake.waitUntilHeld(std::chrono::milliseconds(0))) << "the request was not abandoned";
  EXPECT_EQ(fake.received().size(), requests) << "a value was asked after the stop";
}

// The coding write has no cancel: closing the window while it waits for an answer is refused
// with a notice, and the write runs to its end. A request to quit from outside (a signal) waits
// for that end, then closes the window.
class QuittingDuringCoding : public test::CodingScreenTest {
 protected:
  ~QuittingDuringCoding() override { fake.releaseHeld(); }

  // The KOMBI read out and a value chosen; the write started with its worker held in its
  // first request (the voltage read that begins it).
  void startHeldWrite() {
    open();
    check();
    readOut("KOMBI");
    ASSERT_EQ(coding->shownView(), 3);
    choose("BC_DIGITAL_V", 1);
    expected = kombi.line(0x30, 0x00);
    expected[3] |= 0x02;
    uint8_t check = 0;
    for (size_t k = 3; k < expected.size(); ++k) check ^= expected[k];
    expected[2] = check;
    fake.holdNext([](const std::string& r) { return r == "ATRV"; });
    coding->doCodingBtn_CodingsForECU_tapped();
    auto* disclaimer = qobject_cast<DisclaimerScreenVC*>(ui->stack().topScreen());
    ASSERT_NE(disclaimer, nullptr);
    disclaimer->checkmarkBtn_tapped();
    disclaimer->agreeBtn_tapped();
    ASSERT_TRUE(fake.waitUntilHeld());
    ASSERT_TRUE(LongOperation::isRunning());
  }
  Bytes expected;  // the line as the write leaves it
};

TEST_F(QuittingDuringCoding, ClosingTheWindowDuringAWriteIsRefusedAndTheWriteRunsToItsEnd) {
  ASSERT_NO_FATAL_FAILURE(startHeldWrite());
  QWidget* window = ui->delegate->window();
  EXPECT_FALSE(window->close());
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(showsNotice(*ui, kCodingRunsNotice));
  EXPECT_FALSE(showsNotice(*ui, kQuittingNotice));
  EXPECT_TRUE(LongOperation::isRunning());

  // Asked to quit from outside: the write is waited for, the window says so.
  ui->delegate->quitWhenIdle();
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(showsNotice(*ui, kQuittingNotice));
  fake.releaseHeld();
  ProgressDialogDuringDiagnosisOrClearing_F* dialog = coding->progressDialogForCoding.data();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(ui->waitFor([&] { return !window->isVisible(); }));
  EXPECT_FALSE(LongOperation::isRunning());
  EXPECT_EQ(dialog->explanationTV->toPlainText(),
            "Coding succeeded.\nPlease switch the ignition off and on again to apply the new settings.");
  EXPECT_EQ(kombi.line(0x30, 0x00), expected);
  EXPECT_EQ(kombi.unitRequests().back(), "11 01");
}

// Ended otherwise (the delegate destroyed) during the write: the write runs to its end before
// anything it uses goes.
TEST_F(QuittingDuringCoding, EndingTheApplicationDuringAWriteLetsItRunToItsEnd) {
  ASSERT_NO_FATAL_FAILURE(startHeldWrite());
  destroyWhileHeld(*ui, fake);
  EXPECT_EQ(kombi.line(0x30, 0x00), expected);
  EXPECT_EQ(kombi.unitRequests().back(), "11 01");
}

// Both notices of quitting, in both languages, in the band kept free for notices; a worker
// without a stop gets the refusal, and the window closes once it has ended.
TEST(Quitting, NoticesInBothLanguages) {
  for (const char* language : {"de", "en"}) {
    SCOPED_TRACE(language);
    test::UiHarness ui({language});
    struct Worker {
      std::shared_ptr<std::atomic<bool>> done = std::make_shared<std::atomic<bool>>(false);
      ~Worker() { *done = true; }
    } worker;
    ASSERT_TRUE(LongOperation::start("without a stop", [done = worker.done] {
      while (!*done) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }));
    QWidget* window = ui.delegate->window();
    EXPECT_FALSE(window->close());
    test::screenshotLooksRight(ui, QString("quit_refused_%1").arg(language));
    ASSERT_EQ(ui.stack().findChildren<Toast*>().size(), 1);
    qDeleteAll(ui.stack().findChildren<Toast*>());
    ui.delegate->quitWhenIdle();
    test::screenshotLooksRight(ui, QString("quit_waiting_%1").arg(language));
    ASSERT_EQ(ui.stack().findChildren<Toast*>().size(), 1);
    EXPECT_TRUE(window->isVisible());
    *worker.done = true;
    ASSERT_TRUE(ui.waitFor([&] { return !window->isVisible(); }));
  }
}

// Ended from outside (SIGTERM, SIGINT, SIGHUP), the program is asked to quit on its main
// thread, as when its window is closed, instead of ending wherever it is.
TEST(Quitting, EndingSignalsBecomeARequestToQuit) {
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(signal);
    QuitSignals quitSignals;
    int requests = 0;
    QObject::connect(&quitSignals, &QuitSignals::quitRequested, [&requests] { ++requests; });
    ASSERT_EQ(::raise(signal), 0);
    for (int i = 0; i < 30000 && requests == 0; ++i) QApplication::processEvents(QEventLoop::AllEvents, 1);
    EXPECT_EQ(requests, 1);
  }
}

}  // namespace
}  // namespace torvex
