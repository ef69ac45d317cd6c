/*
 * Serves the diagnosis screen's unit list from the car model, shows each unit's selection for
 * diagnosis as a bullet, and starts a diagnosis behind the progress dialog. The data source asks
 * the model for categories and units on every call and takes the model's mutex while it reads a
 * category's unit vector. Row taps and the all/none button change the units' selectedForDiagnosis
 * flags, and each change ends in updateAllDependingDataOnScreen, which reloads the list and sets
 * the count and buttons from the model. The diagnosis itself runs through the
 * OperationBehindDialog member, and the dialog's OK swaps the dialog for the fault summary.
 */
#include "ui/Diagnosis_Screen.h"

#include "core/MainDataManager.h"
#include "procedures/FaultMemoryRuns.h"

namespace torvex {

// ---- ECUDiagnosisDataSource ----

int ECUDiagnosisDataSource::numberOfSections() const { return numberOfKategorien(mainDataManager_); }

int ECUDiagnosisDataSource::numberOfRows(int section) const {
  const WorkableECUKategorie* k = kategorieAt(mainDataManager_, section);
  if (!k) return 0;
  // The unit vector's size is read while the model's mutex is held.
  std::lock_guard guard(mainDataManager_.workableModell->mutex());
  return static_cast<int>(k->workableECUs.size());
}

WorkableECU* ECUDiagnosisDataSource::ecuForIndexPath(int section, int row) const {
  const WorkableECUKategorie* k = kategorieAt(mainDataManager_, section);
  // A negative row is refused before the cast to size_t, where -1 would become a huge index.
  if (!k || row < 0) return nullptr;
  std::lock_guard guard(mainDataManager_.workableModell->mutex());
  // A row past the end gives nullptr instead of an out-of-range access: with 3 units, row 3 gives
  // nullptr.
  return static_cast<size_t>(row) < k->workableECUs.size() ? k->workableECUs[static_cast<size_t>(row)].get()
                                                          : nullptr;
}

std::string ECUDiagnosisDataSource::titleForHeaderInSection(int section) const {
  const WorkableECUKategorie* k = kategorieAt(mainDataManager_, section);
  return k ? k->getName() : std::string();
}

QWidget* ECUDiagnosisDataSource::cellForRow(int section, int row) const {
  auto* cell = new ECUTableViewCellForDiagnosis;
  // An out-of-range row hands the cell nullptr, and setxWECU then shows an empty title.
  cell->setxWECU(ecuForIndexPath(section, row));
  // setSelected ignores its argument: the bullet is filled from the unit's own
  // selectedForDiagnosis flag.
  cell->setSelected(false);
  return cell;
}

// ---- ECUTableViewCellForDiagnosis ----

void ECUTableViewCellForDiagnosis::setxWECU(WorkableECU* wecu) {
  wECU = wecu;
  titleLabel()->setText(wecu ? QString::fromStdString(wecu->getName()) : QString());
}

void ECUTableViewCellForDiagnosis::setSelected(bool) {
  // With no unit the bullet stays empty.
  setFilled(wECU && wECU->selectedForDiagnosis.load());
}

// ---- Diagnosis_Screen ----

Diagnosis_Screen::Diagnosis_Screen(MainDataManager& mainDataManager, std::shared_ptr<InterBT> link,
                                   DiagnosisScreenDelegate* delegate, QWidget* parent)
    : ActionBar_Base_Screen(mainDataManager, std::move(link), parent),
      dataSourceDiagnosis(mainDataManager),
      delegate_(delegate) {
  setObjectName("Diagnosis_Screen");
  ListScreenParts parts =
      layOutListScreen(this, tr_("Diagnose"), {"backBtn", "all_noneBtn", "continueBtn", "zeigeFehlerBtn"});
  navigationBar = parts.navigationBar;
  rightSide_SelectForDiagnosis_ECU_F = parts.list;
  numberOfSelectedLbl = parts.label;
  // The buttons come back in the order of the names passed above, so indices 0 to 3 must follow
  // that list.
  backBtn = parts.buttons[0];
  all_noneBtn = parts.buttons[1];
  continueBtn = parts.buttons[2];
  zeigeFehlerBtn = parts.buttons[3];
  connect(backBtn, &QPushButton::clicked, this, [this] { backBtnTapped(); });
  connect(all_noneBtn, &QPushButton::clicked, this, [this] { all_noneBtnTapped(); });
  connect(continueBtn, &QPushButton::clicked, this, [this] { diagnoseBtnTapped(); });
  connect(zeigeFehlerBtn, &QPushButton::clicked, this, [this] { zeigeFehlerBtnTapped(); });

  rightSide_SelectForDiagnosis_ECU_F->setDataSource(
      sectionedDataSource(&dataSourceDiagnosis, [this](int s, int r) { didSelectRow(s, r); }));
}

void Diagnosis_Screen::viewWillAppear() {
  MainDataManager::myLogI("-[Diagnosis_Screen viewWillAppear:]", " ->");
  updateAllDependingDataOnScreen();
}

void Diagnosis_Screen::updateAllDependingDataOnScreen() {
  MainDataManager& mdm = *mainDataManager();
  rightSide_SelectForDiagnosis_ECU_F->reloadData();
  const WorkableModell* car = mdm.workableModell.get();
  // With no car both counts are 0, so the continue button is hidden and selected == all holds.
  const int selected = car ? car->getNumberOfSelectedWorkableECUsForDiagnosis() : 0;
  const int all = car ? car->getNumberOfAllWorkableECUs() : 0;
  continueBtn->setTitle(tr_("Starte Diagnose"));
  numberOfSelectedLbl->setText(
      QString("%1 %2").arg(tr_("Selektierte Steuergeräte für Diagnose: ")).arg(selected));
  // With 3 of 3 units selected the flag is true, with 2 of 3 it is false.
  all_noneBtn->setTitle(allOrNoneTitle(selected == all));
  backBtn->setTitle(tr_("zurück"));
  // A diagnosis can be started only once at least one unit is selected.
  continueBtn->setVisible(selected >= 1);
  zeigeFehlerBtn->setTitle(tr_("Zeige Fehler"));
  // Shown once a diagnosis has been started in this run of the program.
  zeigeFehlerBtn->setVisible(mdm.diagnosisHasRun.load());
}

void Diagnosis_Screen::didSelectRow(int section, int row) {
  WorkableECU* unit = dataSourceDiagnosis.ecuForIndexPath(section, row);
  if (!unit) return;
  // The flag is read and then its opposite is stored, after which the count and buttons are
  // refreshed.
  unit->selectedForDiagnosis = !unit->selectedForDiagnosis.load();
  updateAllDependingDataOnScreen();
}

void Diagnosis_Screen::all_noneBtnTapped() {
  WorkableModell* car = mainDataManager()->workableModell.get();
  if (!car) return;
  // Whether to select or deselect every unit is read from what the button shows now.
  const bool select = showsAll(all_noneBtn);
  forEveryUnit(*car, [select](WorkableECU& u) { u.selectedForDiagnosis = select; });
  all_noneBtn->setTitle(allOrNoneTitle(select));
  updateAllDependingDataOnScreen();
}

void Diagnosis_Screen::backBtnTapped() {
  // Without a delegate the back button does nothing.
  if (delegate_) delegate_->diagnosis_ScreenVCDidFinish();
}

void Diagnosis_Screen::zeigeFehlerBtnTapped() {
  // This screen is the summary's delegate, so the summary's finish comes back to
  // theKategorySummary_ScreenDidFinish.
  presentViewController(new KategorySummary_Screen(*mainDataManager(), link(), this), true);
}

void Diagnosis_Screen::theKategorySummary_ScreenDidFinish() { dismissViewController(true); }

void Diagnosis_Screen::deselectAllWECUsForClearing() {
  if (WorkableModell* car = mainDataManager()->workableModell.get())
    forEveryUnit(*car, [](WorkableECU& u) { u.selectedForClearing = false; });
}

void Diagnosis_Screen::diagnoseBtnTapped() {
  MainDataManager& mdm = *mainDataManager();
  WorkableModell* car = mdm.workableModell.get();
  // Nothing of the last results is given up while another worker still runs.
  if (!car || OperationBehindDialog::refuseWhileBusy(this)) return;
  // Before a new run the clearing selection and the faults stored in the model are dropped, so the
  // results shown afterwards come only from this diagnosis.
  deselectAllWECUsForClearing();
  car->clearAllIdentifiedAndStoredFaultsOnlyInWorkableModell();
  startSchedulerForDiagnosis();
  // Set after the start call, so the next refresh shows the fault button.
  mdm.diagnosisHasRun = true;
}

QString Diagnosis_Screen::diagnosisDialogText(bool enhancedDepth, bool additionalOBD) {
  // Each of the four combinations of depth and extra OBD has its own text.
  if (enhancedDepth)
    return tr_(additionalOBD ? "Verstärkte BMW Diagnose mit zusätzlicher OBD Diagnose läuft. \nBitte warten…"
                             : "Verstärkte BMW Diagnose läuft. \nBitte warten…");
  return tr_(additionalOBD ? "BMW Diagnose mit zusätzlicher OBD Diagnose läuft. \nBitte warten…"
                           : "BMW Diagnose läuft. \nBitte warten…");
}

void Diagnosis_Screen::startSchedulerForDiagnosis() {
  MainDataManager& mdm = *mainDataManager();
  const QString text = diagnosisDialogText(mdm.communicationEnhancedDepthFlag.load(),
                                           mdm.additionalOBDdiagnosis.load());
  // The context is captured by value, so the worker lambda holds no pointer to this screen.
  const ProcedureContext context = this->context();
  diagnosis_.start(this, mdm, this, ProgressDialogDuringDiagnosisOrClearing_F::Run::Diagnosis, text,
                   [context](auto sink, auto canContinue) {
                     return FaultMemoryRuns::startDiagnosisWorker(context, std::move(sink),
                                                                  std::move(canContinue));
                   });
}

// The dialog's Cancel stops the running diagnosis.
void Diagnosis_Screen::set_canContinueWithDiagnosisOrClearing_To_False() { diagnosis_.stop(); }

void Diagnosis_Screen::showDiagnosisResult() {
  // The dialog is taken away without animation before the fault summary is presented in its place.
  dismissViewController(false);
  zeigeFehlerBtnTapped();
}

}  // namespace torvex
