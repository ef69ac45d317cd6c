/*
 * UI tests of the connection test, run through the UiHarness against a simulation, a refusing
 * endpoint or a scripted FakeAdapter. Most tests tap the home screen's connect button, take the
 * ProgressDialogDuringConnectionTest_F that then lies on top of the screen stack, and wait until
 * its buttons show. They then check the MainDataManager's connection status, the dialog's enabled
 * buttons and texts, the session log and the home screen's connection row. The dialog tests skip
 * the tap and feed stage numbers straight into prepareProgressDialogDuringConnectionTest. That
 * shows which stages are taken, which are ignored and when the activity indicator turns.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "link/AdapterCommands.h"
#include "link/InterBT.h"
#include "procedures/LongOperation.h"
#include "ui/Home_Screen.h"
#include "ui/ProgressDialogDuringConnectionTest_F.h"
#include "ui/kit/Alert.h"
#include "LookCheck.h"
#include "UiHarness.h"

namespace torvex {
namespace {

// Reads the whole file byte for byte; a file that cannot be opened gives an empty string, because
// the failed stream yields no characters.
std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Gives the test platform an IPv4 interface named lo; the tests that reach an adapter call this
// before tapping connect.
void addLoopback(test::TestPlatform& platform) {
  platform.interfaces.addIPv4("lo", {127, 0, 0, 1}, {255, 0, 0, 0}, {127, 0, 0, 1});
}

// A refusing endpoint makes the test fail at once, so the dialog must end in its no-connection
// outcome with only OK enabled.
TEST(ConnectionTest, RefusedAdapterEndsInStageZeroWithTheHeaderLogged) {
  StartupOptions options;
  options.adapter = test::FakeAdapter::refusingEndpoint();
  test::UiHarness ui({"de"}, options);
  addLoopback(ui.platform);
  // This voltage must appear in the log's BATTERY line, but not in the home screen's row after the
  // failure.
  ui.mdm().setElmVoltage("12.3V");
  auto* home = ui.find<Home_Screen>("Home_Screen");
  home->verbindungBtnTapped();

  // The tap pushes the dialog before it returns, so it is already on top here; the cast gives null
  // if another screen is on top.
  auto* dialog = qobject_cast<ProgressDialogDuringConnectionTest_F*>(ui.stack().topScreen());
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->theButtons->isVisibleTo(dialog));
  EXPECT_TRUE(dialog->activityIndicator->isAnimating());  // the outcome is not shown yet
  // waitFor polls the condition and gives false on timeout; the ASSERT then stops the test before
  // the outcome checks read a dialog that is still running.
  ASSERT_TRUE(ui.waitFor([&] { return dialog->theButtons->isVisibleTo(dialog); }));
  EXPECT_EQ(ui.mdm().connectionStatus, kConnectionFailed);
  EXPECT_FALSE(dialog->activityIndicator->isAnimating());
  EXPECT_FALSE(dialog->activityIndicator->isVisibleTo(dialog));
  EXPECT_FALSE(dialog->diagnose_btnBtn->isEnabled());
  EXPECT_FALSE(dialog->coding_btn->isEnabled());
  EXPECT_FALSE(dialog->parameter_btn->isEnabled());
  EXPECT_TRUE(dialog->ok_btnBtn->isEnabled());
  EXPECT_EQ(dialog->coding_btnTV->toPlainText(), "Es konnte keine Verbindung hergestellt werden");
  EXPECT_TRUE(dialog->statusDuringConnectionTest->toPlainText().startsWith(
      "Es kann keine Verbindung zum Fahrzeug hergestellt werden."));
  // No car was chosen: the first model of the first series is taken.
  ASSERT_NE(ui.mdm().ausgewahltesFahrzeugModell, nullptr);
  EXPECT_EQ(ui.mdm().ausgewahltesFahrzeugModell, ui.mdm().allFahrzeugKategorien[0]->fahrzeugModelle[0]);
  // A model is set although the category index stays -1, since the model is taken without a
  // category being chosen.
  EXPECT_EQ(ui.mdm().ausgewahlteFahrzeugKategorieIndex, -1);
  ASSERT_TRUE(ui.screenshot("connection_test_failed_de"));

  // The session log holds the header lines of this test.
  std::string log = ui.mdm().decodeTxtWithEcode(
      readFile(ui.platform.services().documents.pathFor("Log_TorvexQJ.txt")), 0);
  // Each fragment is searched on its own, so their order in the log is not checked; a missing
  // fragment is named in the failure message.
  for (const char* part : {"Version: 1.0 - 1.0.0", "INFO: >", "Base-MODEL: Universal", "SELECTED-MODEL: ",
                           "BATTERY: 12.3V", "DEPTH: Normale Kommunikation", "SPEED: normal",
                           "CONNE: Normale Verbindung", "DEVICE: >test< >Linux<", "WIFI: ><", "ELM: >",
                           "COM+: >UNKNOWN<", "-[Home_Screen startBTConnectionTest] -  ->"})
    EXPECT_NE(log.find(part), std::string::npos) << part;

  // Going home dismisses the dialog; settle lets the dismissal finish, and a depth of 0 leaves
  // only the home screen.
  dialog->theHomeBtnTapped();
  ui.settle();
  EXPECT_EQ(ui.stack().depth(), 0);
  // The voltage of an earlier test is not shown as this connection's.
  EXPECT_EQ(home->verbindungTF->text(), "nicht OK / keine Info");
}

TEST(ConnectionTest, SimulationIdentifiesTheEngine) {
  StartupOptions options;
  options.simulation = true;
  test::UiHarness ui({"en"}, options);
  auto* home = ui.find<Home_Screen>("Home_Screen");
  home->verbindungBtnTapped();
  auto* dialog = qobject_cast<ProgressDialogDuringConnectionTest_F*>(ui.stack().topScreen());
  ASSERT_NE(dialog, nullptr);
  // The simulated identification takes longer, hence the 120000 ms limit instead of waitFor's
  // default.
  ASSERT_TRUE(ui.waitFor([&] { return dialog->theButtons->isVisibleTo(dialog); }, 120000));
  // The buttons can show before the worker has ended; waiting for LongOperation to be idle makes
  // sure the model and adapter version have been filled in.
  ASSERT_TRUE(LongOperation::waitUntilIdle(std::chrono::seconds(60)));
  ui.waitFor([] { return true; });
  EXPECT_EQ(ui.mdm().connectionStatus, kConnectionUp);
  EXPECT_TRUE(dialog->statusDuringConnectionTest->toPlainText().startsWith(
      "The connection was made and the engine answered."));
  EXPECT_TRUE(dialog->coding_btn->isEnabled());
  EXPECT_TRUE(dialog->parameter_btn->isEnabled());
  ASSERT_NE(ui.mdm().workableModell, nullptr);
  EXPECT_NE(ui.mdm().workableModell->motor, nullptr);
  EXPECT_FALSE(ui.mdm().elmVersion().empty());
  ASSERT_TRUE(ui.screenshot("connection_test_identified_en"));
  dialog->theHomeBtnTapped();
  ui.settle();
  // Only a connection that is up and identified gives the row its "OK / " prefix; the failed test
  // above leaves "nicht OK / keine Info".
  EXPECT_TRUE(home->verbindungTF->text().startsWith("OK / "));
  ASSERT_TRUE(ui.screenshot("home_after_test_en"));
}

TEST(ConnectionTest, SimulationPassesTheCheckWithoutAnyAdapter) {
  StartupOptions options;
  options.simulation = true;
  test::UiHarness ui({"en"}, options);
  // With the flag off, no Log_TorvexQJ.txt may be written, which is checked below.
  ui.mdm().sessionLogFlag = false;
  auto* home = ui.find<Home_Screen>("Home_Screen");
  home->verbindungBtnTapped();
  auto* dialog = qobject_cast<ProgressDialogDuringConnectionTest_F*>(ui.stack().topScreen());
  ASSERT_NE(dialog, nullptr);
  // This waits only for the status, not for the dialog's end, so the screenshot shows the dialog
  // while it still runs.
  ASSERT_TRUE(ui.waitFor([&] { return ui.mdm().connectionStatus == kConnectionUp; }));
  ASSERT_TRUE(ui.screenshot("connection_test_running_en"));
  // No session log without the session log switched on.
  std::error_code ec;
  EXPECT_FALSE(std::filesystem::exists(ui.platform.services().documents.pathFor("Log_TorvexQJ.txt"), ec));
  // A second tap while the test is being started is ignored.
  home->testConnectionAndIdentifyMotor();
  EXPECT_EQ(ui.stack().depth(), 1);
}

// The dialog is built without a parent and without being presented. Stage 3 changes pleaseWaitL
// only while the connection is up: after two calls the text ends in "..". Once the status is
// failed, it stays as it was.
TEST(ConnectionTestDialog, StagesAsTheOutcomeAllows) {
  test::UiHarness ui;
  ui.mdm().connectionStatus = kConnectionUp;
  ProgressDialogDuringConnectionTest_F dialog(ui.mdm(), nullptr);
  dialog.prepareProgressDialogDuringConnectionTest(3);
  dialog.prepareProgressDialogDuringConnectionTest(3);
  EXPECT_TRUE(dialog.pleaseWaitL->toPlainText().endsWith(".."));
  ui.mdm().connectionStatus = kConnectionFailed;
  const QString before = dialog.pleaseWaitL->toPlainText();
  dialog.prepareProgressDialogDuringConnectionTest(3);  // ignored without a connection
  EXPECT_EQ(dialog.pleaseWaitL->toPlainText(), before);

  // Stage 4 sets additionalOBDdiagnosis but keeps the buttons hidden; stage 1 then shows them with
  // coding enabled, and the flag stays set.
  dialog.prepareProgressDialogDuringConnectionTest(4);
  EXPECT_TRUE(ui.mdm().additionalOBDdiagnosis);
  EXPECT_FALSE(dialog.theButtons->isVisibleTo(&dialog));
  dialog.prepareProgressDialogDuringConnectionTest(1);
  EXPECT_TRUE(dialog.theButtons->isVisibleTo(&dialog));
  EXPECT_TRUE(dialog.coding_btn->isEnabled());
  EXPECT_TRUE(ui.mdm().additionalOBDdiagnosis);

  // refreshScreen comes before stage 5, so that stage starts from a fresh screen: only diagnosis
  // is enabled, with the standard-OBD text.
  dialog.refreshScreen();
  dialog.prepareProgressDialogDuringConnectionTest(5);
  EXPECT_TRUE(dialog.diagnose_btnBtn->isEnabled());
  EXPECT_FALSE(dialog.coding_btn->isEnabled());
  EXPECT_FALSE(dialog.parameter_btn->isEnabled());
  EXPECT_EQ(dialog.diagnose_btnTV->toPlainText(), "Not BMW-specific, but perhaps with standard OBD");

  const QString status = dialog.statusDuringConnectionTest->toPlainText();
  // Neither 6 nor -1 is an outcome stage, so the status text stays unchanged.
  dialog.prepareProgressDialogDuringConnectionTest(6);  // unknown: ignored
  dialog.prepareProgressDialogDuringConnectionTest(-1);
  EXPECT_EQ(dialog.statusDuringConnectionTest->toPlainText(), status);
}

// The spinner turns while the test runs (its progress and warning stages included) and stops on
// every outcome; an outcome stays when the dialog comes to the front again.
TEST(ConnectionTestDialog, OnlyARunningTestShowsActivity) {
  test::UiHarness ui;
  ui.mdm().connectionStatus = kConnectionUp;
  auto* home = ui.find<Home_Screen>("Home_Screen");
  // Here the dialog is presented over the home screen, unlike the bare dialog above, so that
  // bringing it back to the front can be tested.
  auto* dialog = new ProgressDialogDuringConnectionTest_F(ui.mdm(), home);
  home->presentViewController(dialog, true);
  // 6 is no known stage, yet like the progress stages it leaves the spinner turning and shown.
  for (int stage : {kStageProgress, kStageCanWithoutExtendedAddress, 6}) {
    dialog->prepareProgressDialogDuringConnectionTest(stage);
    EXPECT_TRUE(dialog->activityIndicator->isAnimating()) << stage;
    EXPECT_TRUE(dialog->activityIndicator->isVisibleTo(dialog)) << stage;
  }
  for (int stage : {kStageNoConnection, kStageEngineIdentified, kStageNoEngineAnswer,
                    kStageCanWithoutExtendedAddressNoEngine}) {
    // refreshScreen restarts the spinner before each outcome, so every outcome is seen to stop a
    // spinner that was running.
    dialog->refreshScreen();
    EXPECT_TRUE(dialog->activityIndicator->isAnimating()) << stage;
    dialog->prepareProgressDialogDuringConnectionTest(stage);
    EXPECT_FALSE(dialog->activityIndicator->isAnimating()) << stage;
    EXPECT_FALSE(dialog->activityIndicator->isVisibleTo(dialog)) << stage;
    // A running stage that comes late changes nothing.
    const QString waiting = dialog->pleaseWaitL->toPlainText();
    // A progress stage after an outcome must leave the spinner stopped, the buttons shown and the
    // waiting text unchanged.
    dialog->prepareProgressDialogDuringConnectionTest(kStageProgress);
    EXPECT_FALSE(dialog->activityIndicator->isAnimating()) << stage;
    EXPECT_TRUE(dialog->theButtons->isVisibleTo(dialog)) << stage;
    EXPECT_EQ(dialog->pleaseWaitL->toPlainText(), waiting) << stage;
  }
  // A screen opened from the dialog and closed again: the outcome is still shown.
  const QString outcome = dialog->statusDuringConnectionTest->toPlainText();
  auto* over = new Screen;
  // Presenting and dismissing another screen brings the dialog back to the front, which must not
  // reset the outcome.
  dialog->presentViewController(over, false);
  dialog->dismissViewController(false);
  ui.settle();
  EXPECT_EQ(dialog->statusDuringConnectionTest->toPlainText(), outcome);
  EXPECT_TRUE(dialog->theButtons->isVisibleTo(dialog));
  EXPECT_FALSE(dialog->activityIndicator->isAnimating());
}

}  // namespace
}  // namespace torvex

namespace torvex {
namespace {

// The reply that the fake's unit 0x12 gives to "1A 80" for the engine identification, used as
// given.
const Bytes kEngineIdentAnswer = {0x5A, 0x80, 0x00, 0x00, 0x07, 0x55, 0x78, 0x09, 0x10, 0x0E,
                                  0x00, 0x0F, 0x32, 0x57, 0x20, 0x05, 0x02, 0x01, 0x08, 0x00,
                                  0x10, 0x59, 0xFF, 0xFF, 0xFF, 0xFF};

// Taps connect and waits until the test's worker has ended and its dialog offers its buttons;
// answers the dialog (none when it did not come).
ProgressDialogDuringConnectionTest_F* connectionTestOutcome(test::UiHarness& ui) {
  addLoopback(ui.platform);
  ui.find<Home_Screen>("Home_Screen")->verbindungBtnTapped();
  auto* dialog = qobject_cast<ProgressDialogDuringConnectionTest_F*>(ui.stack().topScreen());
  // The conditions run in order: the dialog is used only when it is not null, and the buttons are
  // checked only after the worker has ended within 120 s.
  if (!dialog || !LongOperation::waitUntilIdle(std::chrono::seconds(120)) ||
      !ui.waitFor([&] { return dialog->theButtons->isVisibleTo(dialog); }))
    return nullptr;
  ui.settle();
  return dialog;
}

// Each case builds its own FakeAdapter and harness, so nothing carries over from one case to the
// next.
TEST(ConnectionTest, CanCarOverTheFakeAdapterShowsTheButtonsOfItsOutcome) {
  struct Case {
    const char* name;
    bool adapterKnowsCEA;
    bool engineAnswers;
    bool codingEnabled;
    QString status;
  } cases[] = {
      {"extended address supported", true, true, true, "The connection was made and the engine answered."},
      {"extended address refused, engine silent", false, false, false, "ATTENTION"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::FakeAdapter fake;
    // The hook returns nullopt for the requests it does not refuse, which leaves them to the
    // replies set below; case 1 relies on this for the engine's "1A 80".
    fake.onRequest([&c](const std::string& request) -> std::optional<test::FakeReply> {
      if (request == "AT CEA 12" && !c.adapterKnowsCEA) return test::FakeReply::text({"?"});
      if (request == "1A 80" && !c.engineAnswers) return test::FakeReply::text({"NO DATA"});
      return std::nullopt;
    });
    fake.reply("0100", test::FakeReply::text({"7E8 06 41 00 BE 1F B8 11 "}));
    fake.unitAnswers(0x12, "1A 80", kEngineIdentAnswer);
    test::UiHarness ui({"en"}, fake);
    auto* dialog = connectionTestOutcome(ui);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(ui.mdm().workableModell->communicationProtocolToUse.load(), kProtocolCAN);
    EXPECT_TRUE(dialog->statusDuringConnectionTest->toPlainText().startsWith(c.status));
    EXPECT_TRUE(dialog->diagnose_btnBtn->isEnabled());
    // Coding and parameters follow whether the engine answered; diagnosis is enabled in both
    // cases.
    EXPECT_EQ(dialog->coding_btn->isEnabled(), c.codingEnabled);
    EXPECT_EQ(dialog->parameter_btn->isEnabled(), c.codingEnabled);
    // A "?" to "AT CEA 12" is the refusal that must turn on the extra OBD diagnosis; the accepting
    // case leaves it off.
    EXPECT_EQ(ui.mdm().additionalOBDdiagnosis.load(), !c.adapterKnowsCEA);
    EXPECT_FALSE(dialog->activityIndicator->isAnimating());
    ASSERT_TRUE(ui.screenshot(c.adapterKnowsCEA ? "connection_test_can_en" : "connection_test_can_no_cea_en"));
  }
}

// A connection that the adapter closes at the test's second request is reported as no
// connection (not as an engine that did not answer), and the status is not left connected.
TEST(ConnectionTest, ConnectionClosedDuringIdentificationShowsNoConnection) {
  test::FakeAdapter fake;
  fake.injectFault(1, test::FakeFault::Close);  // request 0 is the check's "ATZ"
  test::UiHarness ui({"en"}, fake);
  auto* dialog = connectionTestOutcome(ui);
  ASSERT_NE(dialog, nullptr);
  // The link must mark the status failed rather than leave it connected after the close.
  EXPECT_EQ(ui.mdm().connectionStatus, kConnectionFailed);
  EXPECT_TRUE(dialog->statusDuringConnectionTest->toPlainText().startsWith(
      "No connection to the car can be made."))
      << dialog->statusDuringConnectionTest->toPlainText().toStdString();
  EXPECT_FALSE(dialog->diagnose_btnBtn->isEnabled());
  EXPECT_TRUE(dialog->ok_btnBtn->isEnabled());
  EXPECT_FALSE(dialog->activityIndicator->isAnimating());
}

// A connection lost while the home screen is in front: its connection row says so at once, as
// before any connection, with no battery voltage that looks current; the buttons that need the
// connection ask for a connection test. A reconnect that brings the connection back restores
// the row.
TEST(ConnectionTest, HomeScreenShowsALostConnectionAtOnce) {
  test::FakeAdapter fake;
  fake.reply("0100", test::FakeReply::text({"7E8 06 41 00 BE 1F B8 11 "}));
  fake.unitAnswers(0x12, "1A 80", kEngineIdentAnswer);
  test::UiHarness ui({"en"}, fake);
  auto* dialog = connectionTestOutcome(ui);
  ASSERT_NE(dialog, nullptr);
  dialog->theHomeBtnTapped();
  ui.settle();
  auto* home = ui.find<Home_Screen>("Home_Screen");
  ASSERT_EQ(ui.stack().depth(), 0);
  EXPECT_EQ(home->verbindungTF->text(), "OK / 14.0V");

  // A request through the link meets the adapter dropping the connection.
  fake.injectFault(0, test::FakeFault::Close);
  // The request runs on its own thread and is joined, so the link has recorded the failure before
  // the status is read below.
  std::shared_ptr<InterBT> link = home->link();
  std::thread([link] { link->getResponseToCommMessage(AdapterCommands::createCommMessageELM("ATRV")); }).join();
  EXPECT_EQ(ui.mdm().connectionStatus.load(), kConnectionFailed);
  // The status changes at once, but the home row is updated later, hence the waitFor.
  ASSERT_TRUE(ui.waitFor([&] { return home->verbindungTF->text() == "not OK / no info"; }))
      << home->verbindungTF->text().toStdString();
  ASSERT_TRUE(ui.screenshot("home_connection_lost_en"));
  // Each look problem counts as a failure without stopping the test.
  for (const std::string& p : test::lookProblems(ui)) ADD_FAILURE() << p;
  // With the connection lost, the diagnosis button gives a "No connection" alert instead of
  // opening its screen.
  home->diagnose_ScreenBtnTapped();
  ui.settle();
  AlertView* alert = AlertView::current(ui.delegate->window());
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->title(), "No connection");
  alert->tapButton(0);
  ui.settle();

  // A procedure's link check reconnects: the connection is up again.
  fake.clearFault();
  // With the fault cleared, a reconnect on a worker thread sets the status up again before the
  // join returns; the row follows later.
  std::thread([link] { link->reconnect(); }).join();
  ASSERT_EQ(ui.mdm().connectionStatus.load(), kConnectionUp);
  ASSERT_TRUE(ui.waitFor([&] { return home->verbindungTF->text() == "OK / 14.0V"; }))
      << home->verbindungTF->text().toStdString();
}

}  // namespace
}  // namespace torvex
