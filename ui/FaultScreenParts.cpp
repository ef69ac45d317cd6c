/*
 * Shared parts of the list-based fault screens, and a helper that runs a long operation behind a
 * progress dialog. layOutListScreen builds the common widget stack and returns the pieces for the
 * screen to wire up. The category helpers read the car's list under its mutex. The all-or-none
 * helpers keep the button's state in its translated title. OperationBehindDialog presents the
 * dialog first, then starts the worker with a new continue flag, and takes the dialog away again
 * if the worker refuses to start.
 */
#include "ui/FaultScreenParts.h"

#include "core/MainDataManager.h"
#include "procedures/LongOperation.h"
#include "ui/ActionBar_Base_Screen.h"
#include "ui/ProgressDialogDuringDiagnosisOrClearing_F.h"
#include "ui/kit/Alert.h"
#include "ui/kit/Style.h"

namespace torvex {

namespace {
void tellBusy(QWidget* screen) {
  AlertView::show(screen, tr_("Information"),
                  tr_("Es läuft noch ein anderer Vorgang. Bitte warten Sie, bis er beendet ist."),
                  {tr_("OK")}, 1);
}
}  // namespace

ListScreenParts layOutListScreen(QWidget* screen, const QString& title, const std::vector<const char*>& buttons) {
  ListScreenParts parts;
  QVBoxLayout* layout = layOutWithTitleBar(screen, title, &parts.navigationBar, QMargins());
  layout->setSpacing(6);
  parts.content = layout;
  parts.list = new SectionedList(screen);
  parts.list->setObjectName("tableView");
  layout->addWidget(parts.list, 1);

  parts.label = new QLabel(screen);
  parts.label->setObjectName("numberOfSelectedLbl");
  Style::setTextRole(parts.label, Style::TextRole::Secondary);
  parts.label->setContentsMargins(Style::kMargin, 0, Style::kMargin, 0);
  layout->addWidget(parts.label);

  ButtonRow* row = ButtonRow::atFootOf(screen);
  // The buttons come back in the order given; callers pick them out of parts.buttons by position.
  for (const char* name : buttons) parts.buttons.push_back(row->addWrapButton(name));
  return parts;
}

QWidget* numberedSectionHeader(int section, const std::string& name) {
  // Sections are counted from zero and headers from one: section 0 named "X" reads "1. X".
  return new SectionHeader(QString("%1. %2").arg(section + 1).arg(QString::fromStdString(name)));
}

int numberOfKategorien(const MainDataManager& mainDataManager) {
  const WorkableModell* car = mainDataManager.workableModell.get();
  if (!car) return 0;
  std::lock_guard guard(car->mutex());
  return static_cast<int>(car->workableECUKategorien.size());
}

WorkableECUKategorie* kategorieAt(const MainDataManager& mainDataManager, int section) {
  const WorkableModell* car = mainDataManager.workableModell.get();
  if (!car || section < 0) return nullptr;
  std::lock_guard guard(car->mutex());
  // Negative or too-large sections give null. The pointer is returned after the lock is released,
  // so it stays valid only while the car keeps that category.
  if (static_cast<size_t>(section) >= car->workableECUKategorien.size()) return nullptr;
  return car->workableECUKategorien[static_cast<size_t>(section)].get();
}

QString allOrNoneTitle(bool everythingSelected) { return tr_(everythingSelected ? "Keine" : "Alle"); }

// Compares with the translated word, so the title must have been set with the same tr_ key; a
// button reading "Keine", or anything else, counts as not showing all.
bool showsAll(const WrapButton* button) { return button->title() == tr_("Alle"); }

bool OperationBehindDialog::refuseWhileBusy(QWidget* screen) {
  if (!LongOperation::isRunning()) return false;
  tellBusy(screen);
  return true;
}

bool OperationBehindDialog::start(Screen* screen, MainDataManager& mainDataManager,
                                  ProgressDialogDelegate* owner,
                                  ProgressDialogDuringDiagnosisOrClearing_F::Run run,
                                  const QString& text, const Start& startWorker) {
  auto* dialog = new ProgressDialogDuringDiagnosisOrClearing_F(mainDataManager, owner, text);
  dialog->setRun(run);
  screen->presentViewController(dialog, true);
  // Each start gets a new flag, so stop clears only the latest operation's flag; a worker from an
  // earlier start keeps its own.
  canContinue_ = std::make_shared<std::atomic<bool>>(true);
  if (startWorker(dialog->sink(), canContinue_)) return true;
  // Another worker came alive in between: this dialog would never end.
  screen->dismissViewController(false);
  tellBusy(screen);
  return false;
}

void OperationBehindDialog::stop() {
  if (canContinue_) canContinue_->store(false);
}

}  // namespace torvex
