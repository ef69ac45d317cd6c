/*
 * Runs coding on one stacked widget with three pages: a compatibility check listing the units
 * found, one unit's page with read-out, backup and values buttons, and the values list with a
 * write button. A check, read-out or write goes through startOperation, which shows a progress
 * dialog and starts a worker. Only one of them runs at a time, and running_ records which one.
 * showDiagnosisResult then moves the worker's result into the screen: the found and compatible
 * unit names, or a new currentSession. currentSession is the copy being edited. currentBaseSession
 * is the state last read out, written or restored, which reset clones again.
 */
#include "ui/Coding_Screen.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/MainDataManager.h"
#include "platform/Mail.h"
#include "procedures/CodingECUV.h"
#include "procedures/CodingSessionInformation.h"
#include "ui/kit/Alert.h"
#include "ui/kit/Toast.h"

namespace torvex {

namespace {

// Fixed log tag for viewWillAppear. The other log lines build their tag through log() below.
const char* const kLogName = "-[Coding_Screen viewWillAppear:]";
// Toast display time in milliseconds: 3000 is three seconds.
constexpr int kToastMs = 3000;
// Every unit button has a fixed 80 by 40 size, so the unit descriptions all start at the same x
// position.
constexpr int kUnitButtonWidth = 80;
constexpr int kUnitButtonHeight = 40;
constexpr int kUnitRowSpacing = 5;

// Shown as a notice only; the compatibility check still runs after it.
const char* const kKLineAlertTitle = "Kodieren per WIFI Adapter";
const char* const kKLineAlert =
    "Für Modelle nach 03/2007 wird die Kodierung mit neuen App-Updates möglich sein. Für Modelle vor "
    "03/2007 haben Tests jedoch gezeigt, dass die Kommunikations-qualität der WIFI Adapter zum "
    "Schreiben der Kodierung in die Steuergeräte nicht ausreicht. Diese können daher leider nicht per "
    "WIFI Adapter kodiert werden.";

// An operation of "backupBtn_tapped:" gives the tag "-[Coding_Screen backupBtn_tapped:]".
void log(const std::string& operation, const std::string& message) {
  MainDataManager::myLogI("-[Coding_Screen " + operation + "]", message);
}

// Each page is appended to the stack, so creation order fixes the indices: check 0, unit 1, values
// 2. The layout is handed back through the out parameter so the caller can fill the page.
QWidget* page(QStackedWidget* views, const char* name, QVBoxLayout** layout) {
  auto* view = new QWidget(views);
  view->setObjectName(name);
  *layout = new QVBoxLayout(view);
  (*layout)->setContentsMargins(Style::kMargin, 12, Style::kMargin, 0);
  (*layout)->setSpacing(12);
  views->addWidget(view);
  return view;
}

// Object names let the style sheet and tests find each button.
QPushButton* button(QWidget* parent, const char* titleKey, const char* name) {
  auto* b = new QPushButton(tr_(titleKey), parent);
  b->setObjectName(name);
  return b;
}

}  // namespace

Coding_Screen::Coding_Screen(MainDataManager& mainDataManager, std::shared_ptr<InterBT> link,
                             CodingScreenDelegate* delegate, QWidget* parent)
    : ActionBar_Base_Screen(mainDataManager, std::move(link), parent), delegate_(delegate) {
  setObjectName("Coding_Screen");
  setTabItem("Kodieren", "abacus");
  // The session exists from construction on, because the check and unit taps read
  // currentSession->currentModell without a null check on currentSession.
  currentSession = std::make_shared<CodingSessionInformation>(context());

  QVBoxLayout* layout = layOutWithTitleBar(this, tr_("Kodieren"), &navigationBar, QMargins());
  backBtn = navigationBar->addLeftButton(tr_("zurück"));
  backBtn->setObjectName("backBtn");
  resetBtn_CodingsForECU = navigationBar->addRightButton(tr_("reset"));
  resetBtn_CodingsForECU->setObjectName("resetBtn_CodingsForECU");
  views = new QStackedWidget(this);
  views->setObjectName("views");
  layout->addWidget(views);

  // 1: the check button, the status, the units found.
  QVBoxLayout* v1;
  // Page 1: the check button, then the status text, then the scroll area, which takes all spare
  // height (stretch 1).
  view_compatibilityCheck = page(views, "view_compatibilityCheck", &v1);
  checkCodingCompatibilityBtn =
      button(view_compatibilityCheck, "Überprüfe Kodiermöglichkeiten", "checkCodingCompatibilityBtn");
  statusTV = new TextView(view_compatibilityCheck);
  statusTV->setObjectName("statusTV");
  statusTV->setFitsContent(true);
  // The scroll area's content widget is replaced on every refresh of the unit list.
  compatibilityCheck_SV = new QScrollArea(view_compatibilityCheck);
  compatibilityCheck_SV->setObjectName("compatibilityCheck_SV");
  compatibilityCheck_SV->setWidgetResizable(true);
  compatibilityCheck_SV->setFrameShape(QFrame::NoFrame);
  compatibilityCheck_SV->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  OverlayScrollBar::install(compatibilityCheck_SV);
  v1->addWidget(checkCodingCompatibilityBtn);
  v1->addWidget(statusTV);
  v1->addWidget(compatibilityCheck_SV, 1);

  // 2: one unit.
  QVBoxLayout* v2;
  view_manageCodableECU = page(views, "view_manageCodableECU", &v2);
  unitDescriptionTV = new TextView(view_manageCodableECU);
  unitDescriptionTV->setObjectName("unitDescriptionTV");
  unitDescriptionTV->setFitsContent(true);
  // The backup and values buttons are hidden on page 2 until a read-out succeeds.
  ecuAuslesenBtn = button(view_manageCodableECU, "STG Auslesen", "ecuAuslesenBtn");
  backupBtn = button(view_manageCodableECU, "Backups", "backupBtn");
  codingPossibilitiesBtn = button(view_manageCodableECU, "Kodiermöglichkeiten", "codingPossibilitiesBtn");
  v2->addWidget(unitDescriptionTV);
  for (QPushButton* b : {ecuAuslesenBtn, backupBtn, codingPossibilitiesBtn}) v2->addWidget(b);
  v2->addStretch(1);

  // 3: the values.
  QVBoxLayout* v3;
  view_codingsForECU = page(views, "view_codingsForECU", &v3);
  descriptionTV = new TextView(view_codingsForECU);
  descriptionTV->setObjectName("descriptionTV");
  descriptionTV->setFitsContent(true);
  // The list's rows come from dataSourceCodingValues, set each time page 3 is shown.
  theCodingValuesTableView = new SectionedList(view_codingsForECU);
  theCodingValuesTableView->setObjectName("theCodingValuesTableView");
  // The button row spans the screen; it keeps its place while the write button is hidden: the
  // list does not jump, and a notice of more lines than the free band at the bottom has room
  // there.
  auto* writeRow = new ButtonRow(view_codingsForECU);
  doCodingBtn_CodingsForECU = writeRow->addButton(button(view_codingsForECU, "jetzt kodieren", "doCodingBtn_CodingsForECU"));
  auto* values = new QVBoxLayout;
  values->setContentsMargins(Style::kMargin, 0, Style::kMargin, 0);
  values->setSpacing(v3->spacing());
  values->addWidget(descriptionTV);
  values->addWidget(theCodingValuesTableView, 1);
  // Page 3's own side margins are zero so the write row spans the full width; the inner values
  // layout puts kMargin back for the text and list.
  v3->setContentsMargins(0, v3->contentsMargins().top(), 0, 0);
  v3->addLayout(values, 1);
  v3->addWidget(writeRow);
  // Created once; only its session pointer changes between showings of page 3.
  dataSourceCodingValues = std::make_unique<CodingValues_DataSource>(mainDataManager);

  // One back button serves all three pages. Page 1 leaves the screen through the delegate, page 2
  // returns to the check page, and page 3 returns to the unit's page.
  connect(backBtn, &QPushButton::clicked, this, [this] {
    switch (shownView()) {
      case 1: backBtn_tapped(); break;
      case 2: backBtn_ManageCodableECU_tapped(); break;
      default: backBtn_CodingsForECU_tapped(); break;
    }
  });
  connect(resetBtn_CodingsForECU, &QPushButton::clicked, this, [this] { resetBtn_CodingsForECU_tapped(); });
  connect(checkCodingCompatibilityBtn, &QPushButton::clicked, this, [this] { checkCodingCompatibilityBtn_tapped(); });
  connect(ecuAuslesenBtn, &QPushButton::clicked, this, [this] { ecuAuslesenBtn_tapped(); });
  connect(backupBtn, &QPushButton::clicked, this, [this] { backupBtn_tapped(); });
  connect(codingPossibilitiesBtn, &QPushButton::clicked, this, [this] { codingPossibilitiesBtn_tapped(); });
  connect(doCodingBtn_CodingsForECU, &QPushButton::clicked, this, [this] { doCodingBtn_CodingsForECU_tapped(); });

  // Starts on the check page, with stage 0 producing the "press the top button" text.
  show_view1_compatibilityCheck();
  refreshScreen();
}

Coding_Screen::~Coding_Screen() = default;

// The stack index counts from 0, so the page numbers used by the back button are index plus one.
int Coding_Screen::shownView() const { return views->currentIndex() + 1; }

// An exact, case-sensitive lookup over nine fixed unit names. Any other name gives an empty
// string, leaving that unit's description blank.
QString Coding_Screen::descriptionOfUnit(const std::string& unitName) {
  static const std::pair<const char*, const char*> descriptions[] = {
      {"CAS", "Auto Zugriffs-System (Verriegelung) / Car Access System (locking)"},
      {"IHKA", "Integrierte Heizung- und Klima-Automatik/ automatic climate control"},
      {"KOMBI", "Kombiinstrument (Tacho) / dashboard (speedometer)"},
      {"LMA", "Lichtmaschine / light machine"},
      {"FRM", "Fuss Raum Modul (Licht + Spiegel) / foot well module (light + mirrors)"},
      {"DWA", "Diebstahl-Warnanlage / anti theft alarm system"},
      {"JBBF", "Junction Box (Scheibenwischer) / (wiper)"},
      {"CSM", "Crash-Sicherheits-Modul (Gurt) / crash safety module (seat belt)"},
      {"CTM", "Cabriomodul / cabrio module"},
  };
  for (const auto& [name, text] : descriptions)
    if (unitName == name) return text;
  return {};
}

bool Coding_Screen::canWrite() const {
  const WorkableModell* car = mainDataManager()->workableModell.get();
  // All five conditions must hold. For example, a valid session with two lines to write on a car
  // that does not use kProtocolCAN gives false, and the write button is hidden.
  return currentSession && currentSession->isValid && !currentSession->linesToWrite.empty() && car &&
         car->getCommunicationProtocolIDToUse() == kProtocolCAN;
}

void Coding_Screen::updateWriteButton() { doCodingBtn_CodingsForECU->setVisible(canWrite()); }

// ------------------------------------------------------------------------ appearance

void Coding_Screen::viewWillAppear() {
  MainDataManager::myLogI(kLogName, " ->");
  refreshScreen();
}

void Coding_Screen::refreshScreen() {
  // The stage is 0 before any check, 1 once a check has started, and 3 once a read-out has
  // started. Stage 3 leaves the status text as it is.
  if (stageOfCodingForProgressBar == 0) {
    statusTV->setPlainText(tr_("Bitte den obersten Knopf zum Testen drücken. Es wird noch nichts kodiert!"));
  } else if (stageOfCodingForProgressBar == 1) {
    // For example, "...Steuergeräte: 4" when four unit names are compatible.
    statusTV->setPlainText(QString("%1%2")
                               .arg(tr_("Anzahl der gefundenen kodierbaren Steuergeräte: "))
                               .arg(allCompatibleECUs.size()));
    updateAllECUButtonsAndDescriptionsAccordingToCompatibility();
  }
}

void Coding_Screen::updateAllECUButtonsAndDescriptionsAccordingToCompatibility() {
  // A fresh content widget is built on every call, so no row from the previous list remains.
  auto* list = new QWidget;
  list->setObjectName("scrollContent");  // drawn by the window's style as a scrolling content
  auto* rows = new QVBoxLayout(list);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(kUnitRowSpacing);
  // Rows follow the order of allFoundECUs; a compatible name that is not among the found units
  // gets no row.
  for (const std::string& name : allFoundECUs) {
    const bool compatible =
        std::find(allCompatibleECUs.begin(), allCompatibleECUs.end(), name) != allCompatibleECUs.end();
    rows->addWidget(createECUButtonAndTVFor(name, compatible));
  }
  // The stretch keeps the rows packed at the top of the scroll area.
  rows->addStretch(1);
  compatibilityCheck_SV->setWidget(list);  // the earlier list goes
}

QWidget* Coding_Screen::createECUButtonAndTVFor(const std::string& unitName, bool compatible) {
  const QString name = QString::fromStdString(unitName);
  auto* row = new QWidget;
  // The unit name is built into each object name, so every row and its parts can be found by unit.
  row->setObjectName("unitRow_" + name);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(8);
  auto* unitButton = new QPushButton(name, row);
  unitButton->setObjectName("ecuBtn_" + name);
  unitButton->setFixedSize(kUnitButtonWidth, kUnitButtonHeight);
  // A compatible unit shows its description, which may be empty for an unknown name; others show
  // "nicht kompatibel".
  auto* text = new QLabel(compatible ? descriptionOfUnit(unitName) : tr_("nicht kompatibel"), row);
  text->setObjectName("ecuTV_" + name);
  text->setWordWrap(true);
  text->setTextInteractionFlags(Qt::NoTextInteraction);
  Style::setTextRole(text, Style::TextRole::Caption);
  // An incompatible unit cannot be chosen; the style draws it at half opacity.
  unitButton->setEnabled(compatible);
  text->setEnabled(compatible);
  layout->addWidget(unitButton, 0, Qt::AlignTop);
  layout->addWidget(text, 1);
  // The minimum height matches the button, so a short description does not shrink the row below
  // it.
  row->setMinimumHeight(kUnitButtonHeight);
  // Fires on press rather than on release. ecuBtn_tapped checks compatibility again before acting.
  connect(unitButton, &QPushButton::pressed, this, [this, name] { ecuBtn_tapped(name); });
  return row;
}

void Coding_Screen::show_view1_compatibilityCheck() {
  // Leaving for the check page forgets the read-out, so a unit must be read out again before its
  // backup and values buttons appear.
  theECUHasBeenReadOut = false;
  views->setCurrentWidget(view_compatibilityCheck);
  navigationBar->setText(tr_("Kodieren"));
  resetBtn_CodingsForECU->hide();
}

void Coding_Screen::show_view2_manageCodableECU(const QString& unitName) {
  // The navigation bar shows the unit's name, and reset is hidden because there are no values to
  // reset on this page.
  views->setCurrentWidget(view_manageCodableECU);
  navigationBar->setText(unitName);
  resetBtn_CodingsForECU->hide();
  unitDescriptionTV->setPlainText(
      descriptionOfUnit(unitName.toStdString()) + "\n\n" +
      tr_("Vor dem Kodieren werden alle Kodierdaten des Steuergeräts ausgelesen und in einem Backup gesichert."));
  // A backup can be restored, and values chosen, only once the unit was read out right.
  backupBtn->setVisible(theECUHasBeenReadOut);
  codingPossibilitiesBtn->setVisible(theECUHasBeenReadOut);
}

void Coding_Screen::show_view3_codingsForECU() {
  // Without a valid, read-out session the page does not change; only page 3's description text is
  // set.
  if (!currentSession || !currentSession->isValid || !theECUHasBeenReadOut) {
    descriptionTV->setPlainText(tr_("Keine Kodierungen möglich"));
    return;
  }
  // Corrections run before the data source is attached, so the rows are built from the corrected
  // parameters.
  currentSession->correctAllPossibilitiesForSessionIfNecessary();
  views->setCurrentWidget(view_codingsForECU);
  navigationBar->setText(QString::fromStdString(currentSession->currentECUName));
  resetBtn_CodingsForECU->show();
  // The data source shares this same session object, so taps and bullets see the edits made in
  // currentSession.
  dataSourceCodingValues->codingSessionInformation = currentSession;
  theCodingValuesTableView->setDataSource(dataSourceCodingValues->dataSource(
      [this](int section) { return headerViewForSection(section); },
      [this](int section, int row) { tableView_didSelectRowAtIndexPath(section, row); }));
  // A fresh list always starts at the top.
  theCodingValuesTableView->verticalScrollBar()->setValue(0);
  // A backup that holds what the unit holds leaves nothing to write: said where the write
  // button would stand.
  descriptionTV->setPlainText(
      currentSession->hasBeenLoadedFromBackup && currentSession->linesToWrite.empty()
          ? tr_(kBackupMatchesUnit)
          : tr_("Nun bitte die Werte für die gewünschten Kodierungen festlegen - evtl auch weiter nach unten "
                "scrollen."));
  updateWriteButton();
}

QWidget* Coding_Screen::headerViewForSection(int section) const {
  const CodingPossibilityForECU* p = dataSourceCodingValues->possibilityForSection(section);
  // An unknown section gets no header; otherwise the header shows the parameter name without the
  // number that titleForHeaderInSection adds.
  if (!p) return nullptr;
  return new SectionHeader(QString::fromStdString(p->name));
}

// ------------------------------------------------------------------------ operations

ProgressDialogDuringDiagnosisOrClearing_F* Coding_Screen::initializeProgressBarWithTitle(
    const QString& title, int32_t numberOfMsgInTotal) {
  // A new dialog is made for each operation; on success startOperation keeps it in
  // progressDialogForCoding.
  auto* dialog = new ProgressDialogDuringDiagnosisOrClearing_F(*mainDataManager(), this, title,
                                                               numberOfMsgInTotal);
  dialog->navigationBar->setText(tr_("Kodieren"));
  // A coding operation cannot be stopped halfway: no Cancel.
  dialog->cancelBtn->hide();
  return dialog;
}

bool Coding_Screen::startOperation(Operation operation, ProgressDialogDuringDiagnosisOrClearing_F* dialog,
                                   const std::function<bool(std::shared_ptr<ProgressSink>)>& start) {
  // When another operation is running, start is not called at all. When start returns false, the
  // dialog is deleted as well. Either way the same busy alert is shown and nothing is recorded, so
  // callers change their own state only after a true result.
  if (running_ != Operation::none || !start(dialog->sink())) {
    delete dialog;
    AlertView::show(this, tr_("Information"),
                    tr_("Es läuft noch ein anderer Vorgang. Bitte warten Sie, bis er beendet ist."),
                    {tr_("OK")}, 1);
    return false;
  }
  // Set before the dialog is presented, so showDiagnosisResult can tell which result to take.
  running_ = operation;
  progressDialogForCoding = dialog;
  presentViewController(dialog, true);
  return true;
}

void Coding_Screen::checkCodingCompatibilityBtn_tapped() {
  MainDataManager& mdm = *mainDataManager();
  WorkableModell* car = mdm.workableModell.get();
  // The alert is informational only; the code goes on to the check below.
  if (car && car->getCommunicationProtocolIDToUse() == kProtocolKLine)
    AlertView::show(this, tr_(kKLineAlertTitle), tr_(kKLineAlert), {tr_("OK")}, 1);
  // With no model, or the "default" model, no worker starts. The lists, the car's codable units
  // and the session's validity are cleared, the empty list is shown, and the status text says this
  // model has no codings.
  if (!currentSession->currentModell || currentSession->currentModell->name == "default") {
    allFoundECUs.clear();
    allCompatibleECUs.clear();
    if (car) car->clearCodableECUs();
    currentSession->isValid = false;
    log("checkCodingCompatibilityBtn_tapped:", "<-CODING-CHECK-FAILED-MODELL-NOT-SUPPORTED->");
    log("checkCodingCompatibilityBtn_tapped:", "<-CODING-CHECK-FINISHED->");
    updateAllECUButtonsAndDescriptionsAccordingToCompatibility();
    statusTV->setPlainText(tr_("Für dieses Fahrzeugmodell gibt es keine Kodierungen."));
    return;
  }
  // The dialog's step total comes from the model, so the progress bar matches the worker's steps.
  auto* dialog = initializeProgressBarWithTitle(tr_("Kompatibilität für Kodierung wird überprüft"),
                                                CodingRuns::checkStepsInTotal(*currentSession->currentModell));
  // The check replaces what the last one found (its worker empties the car's list); a check
  // that cannot start leaves it.
  auto outcome = std::make_shared<CodingCompatibility>();
  // outcome is shared with the worker; the screen keeps it in checkOutcome_ and copies the names
  // out of it when the check ends.
  if (!startOperation(Operation::check, dialog, [this, outcome](std::shared_ptr<ProgressSink> sink) {
        return CodingRuns::startCheckWorker(context(), std::move(sink), outcome);
      }))
    return;
  // Cleared only once the worker has started; a refused start keeps the previous list.
  allFoundECUs.clear();
  allCompatibleECUs.clear();
  checkOutcome_ = outcome;
  // Stage 1 makes refreshScreen show the count of compatible units.
  stageOfCodingForProgressBar = 1;
}

void Coding_Screen::ecuAuslesenBtn_tapped() {
  // Does nothing until a compatible unit has been chosen through ecuBtn_tapped.
  if (!selectedCodableECU) return;
  const std::string name = selectedCodableECU->name;
  auto* dialog = initializeProgressBarWithTitle(
      QString("%1\n%2").arg(tr_("Kommunikationsqualität wird überprüft"), tr_("Kodierdaten werden gesichert")),
      CodingRuns::kReadOutStepsBeforeLinesAreKnown);
  // The worker fills a fresh session. currentSession stays untouched until showDiagnosisResult
  // swaps this one in.
  auto result = std::make_shared<CodingSessionInformation>(context());
  if (!startOperation(Operation::readOut, dialog, [this, name, result](std::shared_ptr<ProgressSink> sink) {
        return CodingRuns::startReadOutWorker(context(), std::move(sink), name, result);
      }))
    return;
  operationSession_ = result;
  stageOfCodingForProgressBar = 3;
  // Read out again: until this read-out is done right, nothing is restored or written.
  theECUHasBeenReadOut = false;
}

void Coding_Screen::disclaimerScreenVC_didFinishWithAgreement(bool agreed) {
  // The disclaimer is dismissed first, whether or not the user agreed.
  dismissViewController(false);
  if (!agreed) {
    log("disclaimerScreenVC_didFinishWithAgreement:", " -> not agreed, nothing written");
    return;
  }
  // canWrite is checked again because the session and the car's protocol are read now, not when
  // the disclaimer opened.
  if (!canWrite()) return;
  // The worker writes from a clone, so later edits to currentSession do not reach the write in
  // progress.
  auto session = std::make_shared<CodingSessionInformation>(currentSession->cloneSession());
  auto* dialog = initializeProgressBarWithTitle(tr_("Kodierdaten werden geschrieben"),
                                                CodingECUV::writeStepsInTotal(*session));
  if (!startOperation(Operation::write, dialog, [this, session](std::shared_ptr<ProgressSink> sink) {
        return CodingRuns::startWriteWorker(context(), std::move(sink), session);
      }))
    return;
  operationSession_ = session;
}

void Coding_Screen::showDiagnosisResult() {
  const Operation finished = running_;
  // Reset first, so a new operation may start from any branch below.
  running_ = Operation::none;
  // Empty when no unit is selected; page 2 then shows an empty title.
  const QString unitName = selectedCodableECU ? QString::fromStdString(selectedCodableECU->name) : QString();
  switch (finished) {
    case Operation::check:
      // Null only if no check outcome was stored, in which case the old names stay.
      if (checkOutcome_) {
        allFoundECUs = checkOutcome_->allFoundECUs;
        allCompatibleECUs = checkOutcome_->allCompatibleECUs;
      }
      checkOutcome_.reset();
      dismissViewController(true);  // the screen reappears with the units found
      break;
    case Operation::readOut:
      currentSession = operationSession_;
      operationSession_.reset();
      // The base copy is what reset returns to: the unit as just read out.
      currentBaseSession = std::make_shared<CodingSessionInformation>(currentSession->cloneSession());
      // Read out right: every line of the unit read and its backup on the disk.
      theECUHasBeenReadOut = currentSession->isValid;
      dismissViewController(false);
      // A successful read-out opens the values directly; otherwise the unit's page shows without
      // its backup and values buttons.
      if (theECUHasBeenReadOut)
        show_view3_codingsForECU();
      else
        show_view2_manageCodableECU(unitName);
      break;
    case Operation::write: {
      std::shared_ptr<CodingSessionInformation> written = operationSession_;
      operationSession_.reset();
      dismissViewController(false);
      // On success nothing is left to write. The written session becomes the base, and an editable
      // clone becomes current, so edits never change the base.
      if (written->isValid) {
        written->linesToWrite.clear();
        // Its lines are now the unit's, read back: no longer a backup merely loaded.
        written->hasBeenLoadedFromBackup = false;
        currentBaseSession = written;
        currentSession = std::make_shared<CodingSessionInformation>(written->cloneSession());
        show_view3_codingsForECU();
      } else {
        // Lines written before the failure stay in the unit: what it holds now is unknown.
        currentSession = written;
        theECUHasBeenReadOut = false;
        show_view2_manageCodableECU(unitName);
      }
      break;
    }
    // With no operation recorded, the dialog is only dismissed.
    case Operation::none:
      dismissViewController(true);
      break;
  }
}

// ------------------------------------------------------------------------ actions

void Coding_Screen::backBtn_tapped() {
  // Without a delegate the back button on page 1 does nothing.
  if (delegate_) delegate_->coding_ScreenVCDidFinish();
}

void Coding_Screen::ecuBtn_tapped(const QString& unitName) {
  const std::string name = unitName.toStdString();
  // A tap on a unit that is not in the compatible list is ignored.
  if (std::find(allCompatibleECUs.begin(), allCompatibleECUs.end(), name) == allCompatibleECUs.end()) return;
  // A unit the model cannot code leaves selectedCodableECU null, and the page does not change.
  selectedCodableECU = currentSession->currentModell ? currentSession->currentModell->getCodableECU(name) : nullptr;
  if (!selectedCodableECU) return;
  show_view2_manageCodableECU(unitName);
}

void Coding_Screen::backupBtn_tapped() {
  // Backups are offered only after a successful read-out, and with a session to restore into.
  if (!theECUHasBeenReadOut || !currentSession) return;
  log("backupBtn_tapped:", " -> CODING-LOAD-BACKUP");
  presentViewController(new DialogSelectBackupForRestoreVC(*mainDataManager(), this, *currentSession), true);
}

void Coding_Screen::dialogSelectBackupForRestoreVC_didFinishWithSession(
    std::shared_ptr<CodingSessionInformation> session) {
  // A null session means nothing was picked: the current state is kept and the dialog still
  // closes. A restored backup becomes the base, so reset later returns to the backup rather than
  // to the read-out.
  if (session) {
    currentBaseSession = session;
    currentSession = std::make_shared<CodingSessionInformation>(session->cloneSession());
  }
  dismissViewController(true);
}

void Coding_Screen::codingPossibilitiesBtn_tapped() { show_view3_codingsForECU(); }

void Coding_Screen::backBtn_ManageCodableECU_tapped() { show_view1_compatibilityCheck(); }

void Coding_Screen::backBtn_CodingsForECU_tapped() {
  // Falls back to the navigation bar's text when no unit is selected.
  show_view2_manageCodableECU(selectedCodableECU ? QString::fromStdString(selectedCodableECU->name)
                                                 : navigationBar->text());
}

void Coding_Screen::resetBtn_CodingsForECU_tapped() {
  // Without a base session, reset only shows the current edits again.
  if (currentBaseSession)
    currentSession = std::make_shared<CodingSessionInformation>(currentBaseSession->cloneSession());
  show_view3_codingsForECU();
}

void Coding_Screen::doCodingBtn_CodingsForECU_tapped() {
  // The disclaimer opens only when writing is possible right now.
  if (!canWrite()) return;
  presentViewController(new DisclaimerScreenVC(*mainDataManager(), link(), this, *currentSession), true);
}

void Coding_Screen::tableView_didSelectRowAtIndexPath(int section, int row) {
  // Taps are ignored until the session is valid.
  if (!currentSession || !currentSession->isValid) return;
  const CodingPossibilityForECU* possibility = dataSourceCodingValues->possibilityForSection(section);
  const CodingValue* chosen = dataSourceCodingValues->codingValueForIndexPath(section, row);
  if (!possibility || !chosen) return;
  const CodingValue value = *chosen;
  const WorkableModell* car = mainDataManager()->workableModell.get();
  // On a non-CAN car the toast warns the user, but the value is still applied to the session;
  // canWrite then keeps the write button hidden.
  if (!car || car->getCommunicationProtocolIDToUse() != kProtocolCAN)
    Toast::show(this,
                tr_("Kodierung leider nicht mit WIFI möglich. Weitere Informationen unter ") +
                    QString::fromStdString(supportAddress(*mainDataManager()->platform().userDefaults)),
                kToastMs);
  // A parameter whose line is not in the session changes nothing, but its description is still
  // shown.
  if (auto position = currentSession->positionOfLine(possibility->lineNumber)) {
    // Each line position is listed once: tapping two values of the same line adds its position a
    // single time.
    if (!currentSession->linesToWriteContainsInt(*position)) currentSession->linesToWrite.push_back(*position);
    CodingECUV::applyCodingPossibilityToSessionWithCodingValue(*currentSession, *possibility, value);
  }
  descriptionTV->setPlainText(QString::fromStdString(possibility->description));
  // The bullets follow the new values (a value can change others of its line: its check byte, a
  // parameter sharing the byte); the rows stay as they are, and the list where it was scrolled to.
  for (int s = 0; s < dataSourceCodingValues->numberOfSectionsInTableView(); ++s)
    for (int r = 0; r < dataSourceCodingValues->numberOfRowsInSection(s); ++r)
      if (auto* cell = qobject_cast<CodingValueTableViewCell*>(theCodingValuesTableView->rowWidget(s, r)))
        cell->refreshBullet(*currentSession);
  // The write button appears as soon as a line is waiting and the car uses CAN.
  updateWriteButton();
}

}  // namespace torvex
