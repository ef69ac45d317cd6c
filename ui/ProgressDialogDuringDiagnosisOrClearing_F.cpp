/*
 * Shows the progress of one long operation (diagnosis, fault clearing, coding and backup) and its
 * outcome. The worker reports through the dialog's Sink, which posts each report to the main
 * queue; there updateProgressDialogDuringDiagnosisOrClearing_F_Thread turns a message ID into
 * explanation text, bar value or a final summary. Three flags decide what the foot shows:
 * endShown_ (an end text is up), workerEnded_ (operationEnded has arrived) and stopping_ (Cancel
 * or stopRequested). OK appears only when both an end is shown and the worker has ended, in
 * whichever order the two arrive. After a stop, the end is built by showCancelledEnd from run_ and
 * the units counted so far.
 */
#include "ui/ProgressDialogDuringDiagnosisOrClearing_F.h"

#include <QPointer>
#include <QVBoxLayout>

#include "core/MainDataManager.h"
#include "ui/ActionBar_Base_Screen.h"
#include "ui/kit/Controls.h"
#include "ui/kit/QtMainQueue.h"
#include "ui/kit/Style.h"

namespace torvex {

namespace {
// Room for the longest explanation and the longest summary (six and four lines).
constexpr int kExplanationHeight = 112;
// Both heights are fixed, so a longer message cannot push the bar or the buttons down.
constexpr int kSummaryHeight = 80;
}  // namespace

// Hands each message to the main queue, addressed to the dialog it belongs to; once that
// dialog is gone, messages are dropped.
class ProgressDialogDuringDiagnosisOrClearing_F::Sink : public ProgressSink {
 public:
  // The dialog is held through a QPointer, which becomes null once the dialog is destroyed.
  Sink(ProgressDialogDuringDiagnosisOrClearing_F* dialog, MainQueue* queue)
      : dialog_(dialog), queue_(queue) {}

  void sendMessage(const ProgressDialogInfoForUpdate& info) override {
    // The message is captured by value, so the lambda carries its own copy to the main thread,
    // whatever happens later to the worker's object.
    postWhileAlive(queue_, dialog_, [info](ProgressDialogDuringDiagnosisOrClearing_F& dialog) {
      dialog.updateProgressDialogDuringDiagnosisOrClearing_F_Thread(info);
    });
  }
  void operationEnded() override {
    postWhileAlive(queue_, dialog_,
                   [](ProgressDialogDuringDiagnosisOrClearing_F& dialog) { dialog.operationEnded(); });
  }
  // A stop from outside takes the same path as Cancel, minus telling the delegate.
  void stopRequested() override {
    postWhileAlive(queue_, dialog_,
                   [](ProgressDialogDuringDiagnosisOrClearing_F& dialog) { dialog.showStopping(); });
  }

 private:
  QPointer<ProgressDialogDuringDiagnosisOrClearing_F> dialog_;
  MainQueue* queue_;
};

ProgressDialogDuringDiagnosisOrClearing_F::ProgressDialogDuringDiagnosisOrClearing_F(
    MainDataManager& mainDataManager, ProgressDialogDelegate* delegate, const QString& text,
    int32_t numberOfMsgInTotal, QWidget* parent)
    : Screen(parent), theTitleText(text), mainDataManager_(mainDataManager), delegate_(delegate) {
  setObjectName("ProgressDialogDuringDiagnosisOrClearing_F");
  // The sink is made before any worker can get hold of it through sink(), so every report has this
  // dialog as its target.
  sink_ = std::make_shared<Sink>(this, mainDataManager.platform().mainQueue);
  sink_->setNumberOfMsgInTotal(numberOfMsgInTotal);

  // Every part keeps its place while the messages change: the explanation and the summary have
  // room of their own (the summary's kept while it is hidden), Cancel and OK share the foot.
  QVBoxLayout* layout = layOutWithTitleBar(this, tr_("Fortschritt"), &navigationBar,
                                           QMargins(Style::kMargin, 16, Style::kMargin, 0));
  layout->setSpacing(16);
  explanationTV = new TextView(this);
  explanationTV->setObjectName("explanationTV");
  explanationTV->setFixedHeight(kExplanationHeight);
  progressPB = new QProgressBar(this);
  progressPB->setObjectName("progressPB");
  progressPB->setRange(0, 1000);
  progressPB->setTextVisible(false);
  progressPB->setFixedHeight(6);
  // The bar also keeps its 6 px when it is hidden at the end, so the summary below it does not
  // jump up.
  QSizePolicy keepPlace = progressPB->sizePolicy();
  keepPlace.setRetainSizeWhenHidden(true);
  progressPB->setSizePolicy(keepPlace);
  diagnoseDoneTV = new TextView(this);
  diagnoseDoneTV->setObjectName("diagnoseDoneTV");
  diagnoseDoneTV->setFixedHeight(kSummaryHeight);
  keepPlace = diagnoseDoneTV->sizePolicy();
  keepPlace.setRetainSizeWhenHidden(true);
  diagnoseDoneTV->setSizePolicy(keepPlace);
  okBtn = new QPushButton(tr_("OK"), this);
  okBtn->setObjectName("okBtn");
  cancelBtn = new QPushButton(tr_("Abbrechen"), this);
  cancelBtn->setObjectName("cancelBtn");
  layout->addWidget(explanationTV);
  layout->addWidget(progressPB);
  layout->addWidget(diagnoseDoneTV);
  layout->addStretch(1);
  ButtonRow* buttons = ButtonRow::atFootOf(this);
  buttons->addButton(okBtn);
  // Cancel during the run, OK at its end: one place.
  buttons->addButtonInSlotOf(okBtn, cancelBtn);
  // Connected with this as context, so the connections go away with the dialog.
  connect(okBtn, &QPushButton::clicked, this, [this] { theOKBtnTapped(); });
  connect(cancelBtn, &QPushButton::clicked, this, [this] { theCancelBtnTapped(); });

  // As loaded: Cancel shown, OK and summary hidden, the title as explanation, bar at 0.
  cancelBtn->show();
  okBtn->hide();
  diagnoseDoneTV->hide();
  explanationTV->setPlainText(theTitleText);
  setBar(0);
}

ProgressDialogDuringDiagnosisOrClearing_F::~ProgressDialogDuringDiagnosisOrClearing_F() = default;

// The bar's range is 0..1000, so the percent is scaled by ten: 37 becomes 0.37 × 1000 = 370.
// Showing the bar here also brings it back after an earlier hide.
void ProgressDialogDuringDiagnosisOrClearing_F::setBar(int32_t percent) {
  progressPB->setValue(static_cast<int>(static_cast<float>(percent) / 100.0f * 1000.0f));
  progressPB->show();
}

// Marks the end as shown and removes Cancel; OK shows now only if the worker has already ended,
// otherwise operationEnded shows it when that report arrives.
void ProgressDialogDuringDiagnosisOrClearing_F::finish() {
  endShown_ = true;
  cancelBtn->hide();
  okBtn->setVisible(workerEnded_);
}

// Either order works: if the end text came first, OK appears here; if the worker ends first,
// finish shows OK later.
void ProgressDialogDuringDiagnosisOrClearing_F::operationEnded() {
  workerEnded_ = true;
  // A run stopped by Cancel ends without an end message of its own.
  if (stopping_ && !endShown_) showCancelledEnd();
  if (endShown_) okBtn->show();
}

// The summary has three lines: units that answered over units asked (for example 5/12), faults
// found, and how many of those are OBD faults. Without a car model every count reads 0.
void ProgressDialogDuringDiagnosisOrClearing_F::showDiagnosisEnd(const QString& explanation,
                                                                 int32_t unitsAsked) {
  auto L = [](const char* key) { return tr_(key); };
  const WorkableModell* car = mainDataManager_.workableModell.get();
  explanationTV->setPlainText(explanation);
  diagnoseDoneTV->setPlainText(QString("%1 %2/%3\n%4 %5\n%6 %7")
                                   .arg(L("Anzahl von Steuergeräten mit Antwort: "))
                                   .arg(car ? car->getNumberOfAllECUsThatResponded() : 0)
                                   .arg(unitsAsked)
                                   .arg(L("Anzahl gefundener Fehler: "))
                                   .arg(car ? car->getNumberOfAllIdentifiedFaults() : 0)
                                   .arg(L("...davon OBD: "))
                                   .arg(car ? car->getNumberOfAllIdentifiedOBDFaultsOnly() : 0));
  progressPB->hide();
  diagnoseDoneTV->show();
  finish();
}

// The explanation gets a fixed advice to diagnose again appended, and the summary gives the number
// of faults that were selected for clearing.
void ProgressDialogDuringDiagnosisOrClearing_F::showClearingEnd(const QString& explanation) {
  const WorkableModell* car = mainDataManager_.workableModell.get();
  explanationTV->setPlainText(QString("%1\n\n%2").arg(
      explanation, tr_("Bitte führen Sie eine erneute Diagnose durch, um zu überprüfen, ob die Fehler "
                       "erfolgreich gelöscht werden konnten.")));
  diagnoseDoneTV->setPlainText(QString("%1 %2")
                                   .arg(tr_("Anzahl der Fehler, die gelöscht werden sollten: "))
                                   .arg(car ? car->getNumberOfSelectedECUFaultsForClearing() : 0));
  progressPB->hide();
  diagnoseDoneTV->show();
  finish();
}

// run_ is Diagnosis unless setRun said otherwise; a cancelled diagnosis reports the units counted
// by its last unit-asked message.
void ProgressDialogDuringDiagnosisOrClearing_F::showCancelledEnd() {
  if (run_ == Run::Clearing)
    showClearingEnd(tr_("Das Fehler-Löschen wurde abgebrochen"));
  else
    showDiagnosisEnd(tr_("Die Diagnose wurde abgebrochen"), unitsAsked_);
}

void ProgressDialogDuringDiagnosisOrClearing_F::updateProgressDialogDuringDiagnosisOrClearing_F_Thread(
    const ProgressDialogInfoForUpdate& info) {
  auto L = [](const char* key) { return tr_(key); };
  const WorkableModell* car = mainDataManager_.workableModell.get();
  // updatedNumber1 means something different for each message: units asked, units found
  // compatible, and so on.
  const int n = info.updatedNumber1;
  // The units a diagnosis has asked so far, for its end after a Cancel.
  if (info.messageID == kMsgDiagnosisUnitAsked) unitsAsked_ = n;
  // Once the end is shown, or while the run stops after a Cancel, a progress message the worker
  // sent before it saw the Cancel does not bring the running texts back.
  const bool progressOnly = info.messageID == kMsgDiagnosisUnitAsked || info.messageID == kMsgClearingStep ||
                            info.messageID == kMsgSearchingCompatibleUnits ||
                            info.messageID == kMsgCodingReadOutStarted || info.messageID == kMsgCodingStep;
  // The unit count above is taken before this return, so it still grows from late messages while
  // the run stops. End messages are not in the list and always get through.
  if ((endShown_ || stopping_) && progressOnly) return;
  switch (info.messageID) {
    case kMsgDiagnosisUnitAsked:
      explanationTV->setPlainText(QString("%1\n%2 %3/%4\n%5 %6")
                                      .arg(theTitleText, L("Steuergeräte geantwortet/abgefragt: "))
                                      .arg(car ? car->getNumberOfAllECUsThatResponded() : 0)
                                      .arg(n)
                                      .arg(L("Anzahl gefundener Fehler: "))
                                      .arg(car ? car->getNumberOfAllIdentifiedFaults() : 0));
      setBar(info.progressBarValue);
      break;
    case kMsgClearingStep:
      explanationTV->setPlainText(L("Ausgewählte Fehlercodes werden gelöscht…"));
      setBar(info.progressBarValue);
      break;
    case kMsgSearchingCompatibleUnits:
      explanationTV->setPlainText(L("Suche kompatibe Steuergeräte"));
      setBar(info.progressBarValue);
      break;
    case kMsgDiagnosisDone:
      // Here updatedNumber1 carries the final number of units asked.
      showDiagnosisEnd(L("Die Diagnose ist beendet"), n);
      break;
    case kMsgClearingDone:
      showClearingEnd(L("Das Fehler-Löschen ist beendet"));
      break;
    // Ends the search for codable units, with the number of compatible units as its summary.
    case kMsgCodingCheckDone:
      explanationTV->setPlainText(L("Die Suche nach kodierbaren Steuergeräten ist beendet"));
      diagnoseDoneTV->setPlainText(
          QString("%1 %2").arg(L("Anzahl der kompatiblen Steuergeräte: ")).arg(n));
      progressPB->hide();
      diagnoseDoneTV->show();
      finish();
      break;
    // These two IDs change nothing on screen and are kept out of the unknown-ID log.
    case 7:
    case 10:
      break;
    // Each backup or coding result shows its own text, leaves the bar at the value sent, and ends
    // the dialog; the last branch of the chain is reached only by kMsgBackupFailedIncompatible.
    case kMsgBackupFailedOwnAdapter:
    case kMsgBackupWritten:
    case kMsgCodingWriteFailed:
    case kMsgCodingWriteDone:
    case kMsgBackupFailedIncompatible:
    case kMsgBackupReadsDisagree:
    case kMsgBackupNotWritten: {
      const char* key = info.messageID == kMsgBackupFailedOwnAdapter ? "Coding_progressDialogBackupFailed"
                        : info.messageID == kMsgBackupNotWritten     ? "Coding_progressDialogBackupNotWritten"
                        : info.messageID == kMsgBackupWritten        ? "Backup wurde erfolgreich erstellt"
                        : info.messageID == kMsgBackupReadsDisagree  ? "Coding_progressDialogBackupReadsDisagree"
                        : info.messageID == kMsgCodingWriteFailed
                            ? "Kodierung(en) konnte nicht geschrieben werden.\nFahrzeugeinstellungen wurden nicht verändert."
                        : info.messageID == kMsgCodingWriteDone
                            ? "Kodieren war erfolgreich.\nBitte Zündung aus- und wieder anschalten, um neue Einstellungen anzuwenden."
                            : "Coding_progressDialogBackupFailedIncompatible";
      explanationTV->setPlainText(L(key));
      setBar(info.progressBarValue);
      finish();
      break;
    }
    case kMsgCodingReadOutStarted:
      explanationTV->setPlainText(QString("%1\n%2").arg(L("Kommunikationsqualität wird überprüft"),
                                                        L("Kodierdaten werden im Backup gesichert")));
      setBar(info.progressBarValue);
      break;
    // Only the bar moves; the text from the read-out start stays.
    case kMsgCodingStep:
      setBar(info.progressBarValue);
      break;
    case kMsgConnectionLost:
      // No summary: the operation did not come to its end.
      explanationTV->setPlainText(L("ProgressDialog_ConnectionLost"));
      progressPB->hide();
      // The summary is hidden too, along with the bar.
      diagnoseDoneTV->hide();
      finish();
      break;
    // An unknown ID is logged and leaves the screen as it is.
    default:
      MainDataManager::myLogI(
          "-[ProgressDialogDuringDiagnosisOrClearing_F updateProgressDialogDuringDiagnosisOrClearing_F_Thread:]",
          " unknown message ID: " + std::to_string(info.messageID));
      break;
  }
}

// The delegate is told first, so the running operation learns to stop before the screen says it is
// stopping.
void ProgressDialogDuringDiagnosisOrClearing_F::theCancelBtnTapped() {
  if (endShown_ || stopping_) return;
  if (delegate_) delegate_->set_canContinueWithDiagnosisOrClearing_To_False();
  showStopping();
}

void ProgressDialogDuringDiagnosisOrClearing_F::showStopping() {
  // Reached from Cancel and from the sink's stopRequested; a second call, or one after the end,
  // does nothing.
  if (endShown_ || stopping_) return;
  stopping_ = true;
  // The worker abandons the request in progress and ends: until it has, the run is stopping,
  // not ended.
  cancelBtn->hide();
  explanationTV->setPlainText(run_ == Run::Clearing ? tr_("Das Fehler-Löschen wird beendet. Bitte warten…")
                                                    : tr_("Die Diagnose wird beendet. Bitte warten…"));
  // The worker may have ended before the stop was seen; then the cancelled end shows at once,
  // otherwise operationEnded shows it.
  if (workerEnded_) showCancelledEnd();
}

void ProgressDialogDuringDiagnosisOrClearing_F::theOKBtnTapped() {
  if (!workerEnded_) return;  // the operation still runs
  // The dialog does not close itself; the delegate decides what follows OK.
  if (delegate_) delegate_->showDiagnosisResult();
}

}  // namespace torvex
