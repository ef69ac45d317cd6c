/*
 * Shows the progress of a connection test and, once it ends, lets the user choose the next step.
 * The test reports numbered stages through a Sink that posts each one to the main queue.
 * prepareProgressDialogDuringConnectionTest turns each stage into texts, a spinner and a grid of
 * four buttons with their explanations. refreshScreen sets the waiting state. An outcome stage
 * stops the spinner and sets outcomeShown_, after which late running stages are ignored. The Home
 * button hands control back to the delegate; the other three open a screen with this dialog as its
 * delegate, and when that screen finishes, the dialog closes it and reports to its own delegate.
 */
#include "ui/ProgressDialogDuringConnectionTest_F.h"

#include <QGridLayout>
#include <QPointer>
#include <QVBoxLayout>

#include "core/AdapterInfo.h"
#include "core/MainDataManager.h"
#include "ui/ActionBar_Base_Screen.h"
#include "ui/kit/Alert.h"
#include "ui/kit/QtMainQueue.h"
#include "ui/kit/Style.h"

namespace torvex {

// Posts each stage to the main queue, addressed to the dialog of this test; stages that arrive
// after the dialog is gone are dropped.
class ProgressDialogDuringConnectionTest_F::Sink : public ConnectionTestProgressSink {
 public:
  // The QPointer becomes null once the dialog is destroyed, which is what lets a posted stage be
  // dropped. The sink is held in a shared_ptr and can outlive the dialog.
  Sink(ProgressDialogDuringConnectionTest_F* dialog, MainQueue* queue) : dialog_(dialog), queue_(queue) {}
  void sendMessageToProgressDialogDuringConnectionTest(int stage) override {
    // The stage is captured by value, and the widgets change only when the queue runs the call,
    // not at the moment the test reports.
    postWhileAlive(queue_, dialog_, [stage](ProgressDialogDuringConnectionTest_F& dialog) {
      dialog.prepareProgressDialogDuringConnectionTest(stage);
    });
  }

 private:
  QPointer<ProgressDialogDuringConnectionTest_F> dialog_;
  MainQueue* queue_;
};

namespace {

QString L(const char* key) { return tr_(key); }

constexpr int kButtonWidth = 116;

QString ssidText(const MainDataManager& mdm) {
  // A missing network name becomes an empty string, which ssidOrNone and the CAN warning case then
  // replace with a word.
  return QString::fromStdString(AdapterInfo::fetchSSIDInfo(*mdm.platform().wifiInfo).value_or(""));
}

// The network's name for the dialog's texts, or a word saying there is none.
QString ssidOrNone(const MainDataManager& mdm) {
  const QString ssid = ssidText(mdm);
  return ssid.isEmpty() ? L("kein Netzwerkname gefunden") : ssid;
}

}  // namespace

ProgressDialogDuringConnectionTest_F::ProgressDialogDuringConnectionTest_F(
    MainDataManager& mainDataManager, ConnectionTestDialogDelegate* delegate,
    std::shared_ptr<InterBT> link, QWidget* parent)
    : Screen(parent), mainDataManager_(mainDataManager), delegate_(delegate), link_(std::move(link)) {
  setObjectName("ProgressDialogDuringConnectionTest_F");
  // The sink is built with the platform's main queue, so every stage it passes on goes through
  // that queue.
  sink_ = std::make_shared<Sink>(this, mainDataManager.platform().mainQueue);

  // Title; status, waiting text and spinner close under it; the outcome's buttons at the foot,
  // above the band kept free for notices.
  QVBoxLayout* layout = layOutWithTitleBar(this, L("Verbindungstest"), &navigationBar,
                                           QMargins(Style::kMargin, 12, Style::kMargin, 0));
  layout->setSpacing(10);
  statusDuringConnectionTest = new TextView(this);
  statusDuringConnectionTest->setObjectName("statusDuringConnectionTest");
  statusDuringConnectionTest->setFitsContent(true);
  pleaseWaitL = new TextView(this);
  pleaseWaitL->setObjectName("pleaseWaitL");
  pleaseWaitL->setFitsContent(true);
  activityIndicator = new ActivityIndicator(this);
  activityIndicator->setObjectName("activityIndicator");
  layout->addWidget(statusDuringConnectionTest);
  layout->addWidget(pleaseWaitL);
  layout->addWidget(activityIndicator, 0, Qt::AlignHCenter);
  layout->addStretch(1);

  theButtons = new QWidget(this);
  theButtons->setObjectName("theButtons");
  auto* grid = new QGridLayout(theButtons);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(12);
  grid->setVerticalSpacing(8);
  auto addRow = [&](int row, QPushButton*& button, TextView*& text, const char* name) {
    button = new QPushButton(theButtons);
    button->setObjectName(name);
    // The fixed size keeps all four buttons the same width in column 0, while column 1, which
    // holds the explanations, takes the rest of the width because of its stretch.
    button->setFixedSize(kButtonWidth, 44);
    // The explanation as high as its text, centred beside its button.
    text = new TextView(theButtons);
    text->setObjectName(QString(name) + "TV");
    text->setFitsContent(true);
    text->setCentredVertically(true);
    grid->addWidget(button, row, 0, Qt::AlignVCenter);
    grid->addWidget(text, row, 1, Qt::AlignVCenter);
  };
  addRow(0, ok_btnBtn, ok_btnTV, "ok_btnBtn");
  addRow(1, diagnose_btnBtn, diagnose_btnTV, "diagnose_btnBtn");
  addRow(2, coding_btn, coding_btnTV, "coding_btn");
  addRow(3, parameter_btn, parameter_btnTV, "parameter_btn");
  grid->setColumnStretch(1, 1);
  layout->addWidget(theButtons);

  connect(ok_btnBtn, &QPushButton::clicked, this, [this] { theHomeBtnTapped(); });
  connect(diagnose_btnBtn, &QPushButton::clicked, this, [this] { theDiagnoseBtnTapped(); });
  connect(coding_btn, &QPushButton::clicked, this, [this] { theCodingBtnTapped(); });
  connect(parameter_btn, &QPushButton::clicked, this, [this] { theParameterBtnTapped(); });
  refreshScreen();
}

// The initial state again each time the dialog comes to the front, but for a test that has
// ended: its outcome stays.
void ProgressDialogDuringConnectionTest_F::viewWillAppear() {
  // For example, once kStageNoConnection has been shown, the dialog comes back with that message
  // and its disabled buttons instead of the waiting text.
  if (!outcomeShown_) refreshScreen();
}

void ProgressDialogDuringConnectionTest_F::setButtonEnabled(QPushButton* button, bool enabled) {
  // Drawn at half opacity when disabled, and its explanation dimmed with it.
  button->setEnabled(enabled);
  // The matching explanation is found by pointer. A button that is not one of the four changes
  // only itself.
  for (auto [b, text] : {std::pair{ok_btnBtn, ok_btnTV}, std::pair{diagnose_btnBtn, diagnose_btnTV},
                         std::pair{coding_btn, coding_btnTV}, std::pair{parameter_btn, parameter_btnTV}})
    if (b == button) text->setEnabled(enabled);
}

void ProgressDialogDuringConnectionTest_F::refreshScreen() {
  outcomeShown_ = false;
  // The buttons stay hidden until a stage that shows them arrives.
  theButtons->hide();
  statusDuringConnectionTest->setPlainText(
      L("Verbindung wird aufgebaut. Bitte warten!\nSollte keine Verbindung hergestellt werden "
        "können, so bitte mehrmals versuchen und auch das Wifi-Adapter überprüfen."));
  pleaseWaitL->setPlainText(
      L("Verbindung zum Adapter soweit OK.\n\nBitte warten bis die Verbindung überprüft ist..."));
  activityIndicator->startAnimating();
  ok_btnBtn->setText(L("Home"));
  ok_btnTV->setPlainText(L("Einfach zurück zur Home-Seite"));
  diagnose_btnBtn->setText(L("Diagnose"));
  diagnose_btnTV->setPlainText(
      L("Fahrzeug Diagnose starten, um Fehler-Codes auszulesen und zu löschen"));
  coding_btn->setText(L("Kodieren"));
  coding_btnTV->setPlainText(L("BMW Einstellungen ändern"));
  parameter_btn->setText(L("Parameter"));
  parameter_btnTV->setPlainText(
      L("Parameter in Echtzeit anzeigen, mit bis zu 6 frei wählbaren Motor-Parametern."));
  // This re-enables the three buttons that an earlier no-connection outcome disabled. The Home
  // button is never disabled.
  for (QPushButton* b : {diagnose_btnBtn, coding_btn, parameter_btn}) setButtonEnabled(b, true);
}

void ProgressDialogDuringConnectionTest_F::prepareProgressDialogDuringConnectionTest(int stage) {
  MainDataManager* mdm = &mainDataManager_;
  const QString noConnection = L("Es konnte keine Verbindung hergestellt werden");
  // An outcome ends the test: nothing turns any more, and a running stage that comes late
  // changes nothing.
  if (isConnectionTestOutcome(stage)) {
    outcomeShown_ = true;
    activityIndicator->stopAnimating();
  } else if (outcomeShown_) {
    return;
  }
  // For example, a kStageProgress that arrives after kStageEngineIdentified has already returned
  // above and changes nothing.
  switch (stage) {
    case kStageNoConnection:
      theButtons->show();
      statusDuringConnectionTest->setPlainText(
          L("Es kann keine Verbindung zum Fahrzeug hergestellt werden. Bitte überprüfen Sie die "
            "Verbindung und versuchen es erneut, evtl bei laufendem Motor.\nVerbunden mit WIFI: ") +
          ssidOrNone(mainDataManager_) + L("ConnectionTest_SupportSentence"));
      pleaseWaitL->setPlainText("");
      for (auto [button, text] : {std::pair{diagnose_btnBtn, diagnose_btnTV}, std::pair{coding_btn, coding_btnTV},
                                  std::pair{parameter_btn, parameter_btnTV}}) {
        setButtonEnabled(button, false);
        // The explanations are replaced by the no-connection text. refreshScreen writes the
        // originals back.
        text->setPlainText(noConnection);
      }
      break;
    case kStageEngineIdentified:
      theButtons->show();
      statusDuringConnectionTest->setPlainText(
          L("Die Verbindung wurde hergestellt und der Motor hat geantwortet. \n\nBitte wählen Sie "
            "nun den nächsten Schritt:"));
      pleaseWaitL->setPlainText("");
      // Diagnose keeps the enabled state that refreshScreen gave it.
      setButtonEnabled(coding_btn, true);
      setButtonEnabled(parameter_btn, true);
      break;
    case kStageNoEngineAnswer:
      theButtons->show();
      statusDuringConnectionTest->setPlainText(
          L("Die Verbindung wurde hergestellt, aber ohne Antwort vom Motor. Probieren Sie evtl die "
            "vertiefte Kommunikation, überprüfen Sie die Batterie-Spannung, versuchen Sie es "
            "erneut mit laufendem Motor. Oder wählen Sie nun den nächsten Schritt:"));
      pleaseWaitL->setPlainText("");
      // No buttons are disabled, so all next steps stay open even without an answer from the
      // engine.
      break;
    case kStageProgress:
      // A dot is added only while the connection is up. For example, three progress stages turn
      // the waiting text's ending into "......".
      if (!mdm || mdm->connectionStatus != kConnectionUp) break;
      theButtons->hide();
      pleaseWaitL->setPlainText(pleaseWaitL->toPlainText() + ".");
      break;
    case kStageCanWithoutExtendedAddress:
      theButtons->hide();
      statusDuringConnectionTest->setPlainText(L("ConnectionTest_CanWarningWithOBD"));
      // This switches on the extra-OBD setting in the data manager, which later changes, for
      // example, the clearing dialog's text on the fault summary.
      if (mdm) mdm->additionalOBDdiagnosis = true;
      break;
    case kStageCanWithoutExtendedAddressNoEngine: {
      theButtons->show();
      // Without a network name the line says so instead of showing "WIFI: ><".
      const QString ssid = ssidText(mainDataManager_);
      statusDuringConnectionTest->setPlainText(
          L("ConnectionTest_CanWarning") +
          (ssid.isEmpty() ? "\n\nWIFI: " + L("kein Netzwerkname gefunden") : QString("\n\nWIFI: >%1<").arg(ssid)));
      pleaseWaitL->setPlainText("");
      // Diagnose stays enabled, but its explanation is replaced with this text.
      diagnose_btnTV->setPlainText(L("Keine BMW spezifische, aber eventuell mit Standard OBD"));
      for (auto [button, text] : {std::pair{coding_btn, coding_btnTV}, std::pair{parameter_btn, parameter_btnTV}}) {
        setButtonEnabled(button, false);
        text->setPlainText(noConnection);
      }
      break;
    }
    default:
      break;
  }
}

void ProgressDialogDuringConnectionTest_F::theHomeBtnTapped() {
  // Home closes nothing here; the delegate alone decides what happens to the dialog.
  if (delegate_) delegate_->progressDialogDuringConnectionTest_F_VCDidFinish();
}

void ProgressDialogDuringConnectionTest_F::theDiagnoseBtnTapped() {
  // The dialog is the new screen's delegate, so that screen's finish reaches
  // diagnosis_ScreenVCDidFinish.
  presentViewController(new Diagnosis_Screen(mainDataManager_, link_, this), true);
}

// A screen opened from here is done: the dialog goes too, back to the home screen.
void ProgressDialogDuringConnectionTest_F::diagnosis_ScreenVCDidFinish() {
  // The finished screen is dismissed without animation, so that the delegate can then close the
  // dialog at once.
  dismissViewController(false);
  if (delegate_) delegate_->progressDialogDuringConnectionTest_F_VCDidFinish();
}

void ProgressDialogDuringConnectionTest_F::theCodingBtnTapped() {
  presentViewController(new Coding_Screen(mainDataManager_, link_, this), true);
}

// Coding takes the same way back as diagnosis: the child screen closes, then the dialog.
void ProgressDialogDuringConnectionTest_F::coding_ScreenVCDidFinish() { diagnosis_ScreenVCDidFinish(); }

void ProgressDialogDuringConnectionTest_F::theParameterBtnTapped() {
  // Opened from here, the monitoring screen comes up without its information alert.
  presentViewController(new SelectParameter_Screen(mainDataManager_, link_, this), true);
}

// Parameter monitoring also returns through the diagnosis path, so the dialog closes with it.
void ProgressDialogDuringConnectionTest_F::parameter_ScreenVCDidFinish() { diagnosis_ScreenVCDidFinish(); }

}  // namespace torvex
