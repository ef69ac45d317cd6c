/*
 * Tests the dialog shown while a diagnosis or a fault clearing runs, and the progress arithmetic
 * behind its bar. Messages reach the dialog through the sink it hands out, from the test thread or
 * a worker thread. Each such message is checked only after the main queue has run. Each fixture
 * builds a fresh harness and presents the dialog on the first tab's screen, with a delegate that
 * counts its two callbacks. The checks cover the texts, summary and bar for each message ID, the
 * Cancel and outside-stop paths, OK appearing only after operationEnded, and late messages sent
 * after the dialog was dismissed.
 */
#include <gtest/gtest.h>

#include <thread>

#include "ui/ProgressDialogDuringDiagnosisOrClearing_F.h"
#include "ui/kit/TabBarController.h"
#include "UiHarness.h"

namespace torvex {
namespace {

// Delegate that only counts its calls: stops counts requests to clear the continue flag, and
// results counts showDiagnosisResult calls made on OK.
struct Owner : ProgressDialogDelegate {
  void set_canContinueWithDiagnosisOrClearing_To_False() override { ++stops; }
  void showDiagnosisResult() override { ++results; }
  int stops = 0;
  int results = 0;
};

class ProgressDialogTest : public ::testing::Test {
 protected:
  // The dialog starts with "Diagnose" as its explanation text, as the first test checks.
  void SetUp() override {
    ui = std::make_unique<test::UiHarness>();
    dialog = new ProgressDialogDuringDiagnosisOrClearing_F(ui->mdm(), &owner, "Diagnose");
    auto* home = qobject_cast<Screen*>(ui->delegate->tabBarController()->widget(0));
    home->presentViewController(dialog, true);
  }
  // Sink messages show up in the dialog only once the pending main-queue tasks run, so every check
  // of sink-driven state comes after a deliver().
  void deliver() { ui->platform.mainQueue.runPending(); }

  std::unique_ptr<test::UiHarness> ui;
  Owner owner;
  ProgressDialogDuringDiagnosisOrClearing_F* dialog;
};

// The worker thread is joined before deliver(), so both messages are queued and then applied in
// order; the last one, with 100 and 5, leaves the summary at 0/5.
TEST_F(ProgressDialogTest, ShowsMessagesAndOffersOKOnlyAfterTheWorkerEnded) {
  EXPECT_EQ(dialog->explanationTV->toPlainText(), "Diagnose");
  EXPECT_FALSE(dialog->okBtn->isVisibleTo(dialog));
  auto sink = dialog->sink();
  std::thread worker([sink] {
    sink->sendMessage(ProgressDialogInfoForUpdate::initWithProgressBarValue(40, kMsgDiagnosisUnitAsked, 3));
    sink->sendMessage(ProgressDialogInfoForUpdate::initWithProgressBarValue(100, kMsgDiagnosisDone, 5));
  });
  worker.join();
  deliver();
  EXPECT_EQ(dialog->explanationTV->toPlainText(), "The diagnosis has ended");
  // The 5 in 0/5 is the third argument of the last message sent.
  EXPECT_EQ(dialog->diagnoseDoneTV->toPlainText(),
            "Number of control units that answered:  0/5\nNumber of faults found:  0\n...of which OBD:  0");
  EXPECT_FALSE(dialog->cancelBtn->isVisibleTo(dialog));
  EXPECT_FALSE(dialog->okBtn->isVisibleTo(dialog));  // the worker has not said it ended
  // OK tapped before operationEnded is ignored, so results stays 0.
  dialog->theOKBtnTapped();
  EXPECT_EQ(owner.results, 0);
  sink->operationEnded();
  deliver();
  EXPECT_TRUE(dialog->okBtn->isVisibleTo(dialog));
  ASSERT_TRUE(ui->screenshot("progress_dialog_done_en"));
  dialog->theOKBtnTapped();
  EXPECT_EQ(owner.results, 1);
}

// After Cancel, or a stop from outside the dialog (the application quits), the dialog says the
// run is stopping, offers no button and keeps its texts until the worker has ended; the end it
// then shows is the one the run reached, with the units it really asked.
TEST_F(ProgressDialogTest, CancelSaysTheRunStopsAndShowsItsEndOnlyOnceTheWorkerHasEnded) {
  // Each case is run twice below, once with the Cancel button and once with sink->stopRequested().
  struct Case {
    const char* name;
    ProgressDialogDuringDiagnosisOrClearing_F::Run run;
    int lastMessage;  // the worker's last message after the Cancel (0: none)
    const char* explanation;
    const char* summary;  // nullptr: no summary
  } cases[] = {
      {"diagnosis stopped", ProgressDialogDuringDiagnosisOrClearing_F::Run::Diagnosis, 0,
       "The diagnosis was cancelled",
       "Number of control units that answered:  0/2\nNumber of faults found:  0\n...of which OBD:  0"},
      {"diagnosis ended before it saw the Cancel", ProgressDialogDuringDiagnosisOrClearing_F::Run::Diagnosis,
       kMsgDiagnosisDone, "The diagnosis has ended",
       "Number of control units that answered:  0/3\nNumber of faults found:  0\n...of which OBD:  0"},
      {"link lost by the request in progress", ProgressDialogDuringDiagnosisOrClearing_F::Run::Diagnosis,
       kMsgConnectionLost,
       "The connection to the adapter was lost. The operation could not be completed; its results are "
       "incomplete.\nPlease run a new connection test.",
       nullptr},
      {"clearing stopped", ProgressDialogDuringDiagnosisOrClearing_F::Run::Clearing, 0,
       "Clearing the faults was cancelled\n\nPlease run a new diagnosis to check whether the faults could be "
       "cleared.",
       "Number of faults that were to be cleared:  0"},
  };
  // Each pass presents a new dialog on the current top screen, so no state carries over from the
  // previous pass.
  for (const Case& c : cases)
  for (const bool fromOutside : {false, true}) {
    SCOPED_TRACE(std::string(c.name) + (fromOutside ? ", stopped from outside" : ", Cancel"));
    dialog = new ProgressDialogDuringDiagnosisOrClearing_F(ui->mdm(), &owner, "Diagnose");
    dialog->setRun(c.run);
    ui->stack().topScreen()->presentViewController(dialog, true);
    auto sink = dialog->sink();
    // owner outlives the passes, so the stop count is compared with this snapshot rather than with
    // zero.
    const int stops = owner.stops;
    sink->sendMessage(ProgressDialogInfoForUpdate::initWithProgressBarValue(20, kMsgDiagnosisUnitAsked, 1));
    deliver();
    if (fromOutside) {
      // The worker's stop has cleared its flag itself: the dialog only shows it.
      sink->stopRequested();
      deliver();
    } else {
      dialog->theCancelBtnTapped();
    }
    // Only the Cancel button calls the delegate's stop; a stop from outside leaves the count
    // unchanged.
    EXPECT_EQ(owner.stops, stops + (fromOutside ? 0 : 1));
    const QString stopping = c.run == ProgressDialogDuringDiagnosisOrClearing_F::Run::Clearing
                                 ? "Clearing the faults is stopping. Please wait…"
                                 : "The diagnosis is stopping. Please wait…";
    EXPECT_EQ(dialog->explanationTV->toPlainText(), stopping);
    EXPECT_TRUE(dialog->stopping());
    EXPECT_FALSE(dialog->cancelBtn->isVisibleTo(dialog));
    EXPECT_FALSE(dialog->okBtn->isVisibleTo(dialog));
    EXPECT_FALSE(dialog->diagnoseDoneTV->isVisibleTo(dialog));
    // A second Cancel and a further stopRequested while already stopping must not call the
    // delegate again, as the check that follows shows.
    dialog->theCancelBtnTapped();  // once is enough
    sink->stopRequested();
    deliver();
    EXPECT_EQ(owner.stops, stops + (fromOutside ? 0 : 1));

    // The worker asked one more unit before it saw the Cancel: the text stays, the count is kept.
    sink->sendMessage(ProgressDialogInfoForUpdate::initWithProgressBarValue(40, kMsgDiagnosisUnitAsked, 2));
    // A lastMessage of kMsgDiagnosisDone ends with 3 units, giving the 0/3 summary, and any other
    // non-zero ID is sent bare. With 0 nothing follows, so the summary keeps the 2 units of the
    // message sent after the Cancel, which gives 0/2.
    if (c.lastMessage == kMsgDiagnosisDone)
      sink->sendMessage(ProgressDialogInfoForUpdate::initWithProgressBarValue(100, kMsgDiagnosisDone, 3));
    else if (c.lastMessage)
      sink->sendMessage(ProgressDialogInfoForUpdate::initWithMessageID(c.lastMessage));
    deliver();
    // With no closing message the stopping text must survive the unit message, and OK stays
    // hidden.
    if (!c.lastMessage) {
      EXPECT_EQ(dialog->explanationTV->toPlainText(), stopping);
      EXPECT_FALSE(dialog->okBtn->isVisibleTo(dialog));
    }
    // OK is still ignored here because operationEnded has not been sent yet.
    dialog->theOKBtnTapped();
    EXPECT_EQ(owner.results, 0) << "no OK while the worker runs";

    sink->operationEnded();
    deliver();
    EXPECT_FALSE(dialog->stopping());
    EXPECT_EQ(dialog->explanationTV->toPlainText(), c.explanation);
    EXPECT_EQ(dialog->diagnoseDoneTV->isVisibleTo(dialog), c.summary != nullptr);
    if (c.summary) {
      EXPECT_EQ(dialog->diagnoseDoneTV->toPlainText(), c.summary);
    }
    EXPECT_FALSE(dialog->progressPB->isVisibleTo(dialog));
    EXPECT_FALSE(dialog->cancelBtn->isVisibleTo(dialog));
    EXPECT_TRUE(dialog->okBtn->isVisibleTo(dialog));
    dialog->theOKBtnTapped();
    EXPECT_EQ(owner.results, 1);
    // results is reset so the next pass can again expect exactly 1.
    owner.results = 0;
  }
}

// Each ID goes straight to the update method, without the sink or the queue, with bar value 37; a
// null explanation means the text must stay as it was.
TEST_F(ProgressDialogTest, MessageTable) {
  struct Case {
    int id;
    const char* explanation;  // nullptr: unchanged
    bool barVisible;
  } cases[] = {
      {kMsgClearingStep, "Clearing the selected fault codes…", true},
      {kMsgSearchingCompatibleUnits, "Searching for compatible control units", true},
      {7, nullptr, true},
      {10, nullptr, true},
      {kMsgCodingStep, nullptr, true},
      {kMsgBackupFailedOwnAdapter, "The backup of the coding data could not be made. Please check the connection and try again.", true},
      {kMsgBackupFailedIncompatible, "The backup of the coding data could not be made: the connected adapter does not support coding.", true},
      {kMsgBackupReadsDisagree, "Repeated reads of the coding data did not agree. No backup was made, and the control unit cannot be coded this way.\nPlease check the connection and try again.", true},
      {kMsgBackupNotWritten, "The coding data were read, but their backup could not be written to the Documents folder (full or not writable). Without a backup nothing is coded.", true},
      {kMsgCodingReadOutStarted, "Checking the quality of the communication\nSaving the coding data in a backup", true},
      {kMsgClearingDone, "Clearing the faults has ended\n\nPlease run a new diagnosis to check whether the faults could be cleared.", false},
      {0, nullptr, false},
      {16, nullptr, false},
  };
  // A fresh dialog for each ID means no earlier message can have hidden the bar or changed the
  // text first.
  for (const auto& c : cases) {
    // Each message to a dialog of its own, that has shown no end yet.
    dialog = new ProgressDialogDuringDiagnosisOrClearing_F(ui->mdm(), &owner, "Diagnose");
    ui->stack().topScreen()->presentViewController(dialog, true);
    const QString before = dialog->explanationTV->toPlainText();
    const bool barBefore = dialog->progressPB->isVisibleTo(dialog);
    dialog->updateProgressDialogDuringDiagnosisOrClearing_F_Thread(
        ProgressDialogInfoForUpdate::initWithProgressBarValue(37, c.id));
    EXPECT_EQ(dialog->explanationTV->toPlainText(), c.explanation ? QString(c.explanation) : before) << c.id;
    // For IDs 0 and 16 the bar must keep the visibility it had before, rather than match the
    // table's false.
    if (c.id == 0 || c.id == 16)
      EXPECT_EQ(dialog->progressPB->isVisibleTo(dialog), barBefore) << c.id;
    else
      EXPECT_EQ(dialog->progressPB->isVisibleTo(dialog), c.barVisible) << c.id;
  }
  // The unknown ID 16 must leave this line in the console output.
  EXPECT_NE(ui->platform.console.text().find(" unknown message ID: 16"), std::string::npos);
}

// A lost connection replaces the text and hides the bar, the summary and Cancel; OK still waits
// for operationEnded.
TEST_F(ProgressDialogTest, ConnectionLostEndsTheRunWithItsOwnText) {
  auto sink = dialog->sink();
  sink->sendMessage(ProgressDialogInfoForUpdate::initWithProgressBarValue(40, kMsgDiagnosisUnitAsked, 2));
  sink->sendMessage(ProgressDialogInfoForUpdate::initWithMessageID(kMsgConnectionLost));
  deliver();
  EXPECT_EQ(dialog->explanationTV->toPlainText(),
            "The connection to the adapter was lost. The operation could not be completed; its "
            "results are incomplete.\nPlease run a new connection test.");
  EXPECT_FALSE(dialog->progressPB->isVisibleTo(dialog));
  EXPECT_FALSE(dialog->diagnoseDoneTV->isVisibleTo(dialog));
  EXPECT_FALSE(dialog->cancelBtn->isVisibleTo(dialog));
  EXPECT_FALSE(dialog->okBtn->isVisibleTo(dialog));  // until the worker has ended
  sink->operationEnded();
  deliver();
  EXPECT_TRUE(dialog->okBtn->isVisibleTo(dialog));
  // The lost-connection message must not be logged as an unknown ID.
  EXPECT_EQ(ui->platform.console.text().find(" unknown message ID: 17"), std::string::npos);
  ASSERT_TRUE(ui->screenshot("progress_dialog_connection_lost_en"));
}

// After the dismissal has settled, a message and an end sent through the sink must be handled
// without a fatal failure once the queue runs.
TEST_F(ProgressDialogTest, LateMessagesOfAClosedDialogAreDropped) {
  auto sink = dialog->sink();
  dialog->dismissViewController(false);
  ui->settle();  // the dialog is gone
  sink->sendMessage(ProgressDialogInfoForUpdate::initWithMessageID(kMsgDiagnosisDone));
  sink->operationEnded();
  EXPECT_NO_FATAL_FAILURE(deliver());
}

// The expected percents are cut, not rounded: 1/8 gives 12.5 and so 12, 2/3 gives 66.67 and so 66,
// and a total of 0 gives 0 instead of dividing by zero.
TEST(ProgressArithmetic, PercentIsSinglePrecisionAndCut) {
  struct Case {
    int step, total, percent;
  } cases[] = {{0, 8, 0}, {1, 8, 12}, {7, 8, 87}, {8, 8, 100}, {1, 3, 33}, {2, 3, 66},
               {1, 7, 14}, {3, 0, 0},
               // In double precision these would be 28.99999... and 56.99999..., cut to 28 and 56.
               {29, 100, 29}, {57, 100, 57}};
  for (const auto& c : cases) EXPECT_EQ(progressPercent(c.step, c.total), c.percent) << c.step << "/" << c.total;
}

// Nine steps against a total of 8 must stop the count at 8 and the last value at 100; the first
// step sends 12, which is 1/8 cut.
TEST(ProgressArithmetic, StepsNeverPassTheTotal) {
  struct Recorder : ProgressSink {
    void sendMessage(const ProgressDialogInfoForUpdate& info) override { sent.push_back(info.progressBarValue); }
    void operationEnded() override {}
    std::vector<int> sent;
  } sink;
  // The total is set before the first step, since each step's percent is taken against it.
  sink.setNumberOfMsgInTotal(8);
  for (int i = 0; i < 9; ++i) sink.updateProgressBarOneStep();
  EXPECT_EQ(sink.numberOfCurrentMsg(), 8);
  EXPECT_EQ(sink.sent.back(), 100);
  EXPECT_EQ(sink.sent[0], 12);
}

}  // namespace
}  // namespace torvex
