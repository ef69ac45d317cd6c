#pragma once

#include <QLabel>
#include <QString>
#include <QVBoxLayout>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Progress.h"
#include "core/WorkableModell.h"
#include "ui/ProgressDialogDuringDiagnosisOrClearing_F.h"
#include "ui/kit/Controls.h"
#include "ui/kit/SectionedList.h"

namespace torvex {

class MainDataManager;
class ProgressDialogDelegate;
class Screen;

// What the diagnosis, fault summary and fault list screens are made of: a title bar, the list
// filling the room, one line of counts under it and the kit's button row, above the band kept
// free for notices.
struct ListScreenParts {
  NavigationBar* navigationBar = nullptr;
  QVBoxLayout* content = nullptr;  // what stands between the title bar and the button row
  SectionedList* list = nullptr;
  QLabel* label = nullptr;
  std::vector<WrapButton*> buttons;
};
// The buttons are given by name, in the row's order.
ListScreenParts layOutListScreen(QWidget* screen, const QString& title, const std::vector<const char*>& buttons);

// The header of a list section: "<n>. <name>", numbered from 1.
QWidget* numberedSectionHeader(int section, const std::string& name);

// The list's data source from one of the screens' data sources: its sections with numbered
// headers, its rows and their heights, and what a tap does.
template <class Source>
SectionedList::DataSource sectionedDataSource(const Source* source, std::function<void(int, int)> didSelect) {
  SectionedList::DataSource ds;
  ds.numberOfSections = [source] { return source->numberOfSections(); };
  ds.numberOfRows = [source](int s) { return source->numberOfRows(s); };
  ds.headerView = [source](int s) { return numberedSectionHeader(s, source->titleForHeaderInSection(s)); };
  ds.rowView = [source](int s, int r) { return source->cellForRow(s, r); };
  ds.rowHeight = [source](int s, int r) { return source->heightForRow(s, r); };
  ds.didSelect = std::move(didSelect);
  return ds;
}

// The car's categories: how many, and the one of a list section (none outside the car).
int numberOfKategorien(const MainDataManager& mainDataManager);
WorkableECUKategorie* kategorieAt(const MainDataManager& mainDataManager, int section);

// Every unit of the car, categories and units in list order, under the car's lock.
template <class F>
void forEveryUnit(WorkableModell& car, F&& f) {
  std::lock_guard guard(car.mutex());
  for (const auto& k : car.workableECUKategorien)
    for (const auto& unit : k->workableECUs) f(*unit);
}

// The button that selects all or none: it reads "Keine" exactly when everything it covers is
// selected.
QString allOrNoneTitle(bool everythingSelected);
bool showsAll(const WrapButton* button);

// One long operation of a screen behind a progress dialog of its own. The worker reports only
// to that dialog's sink and polls the flag of its own operation, which the dialog's Cancel
// clears; only one long operation runs at a time.
class OperationBehindDialog {
 public:
  using Start = std::function<bool(std::shared_ptr<ProgressSink> sink,
                                   std::shared_ptr<std::atomic<bool>> canContinue)>;

  // Whether a long operation (of any screen) is alive; the user is told so when one is.
  static bool refuseWhileBusy(QWidget* screen);

  // Presents a new dialog for the run with the text over the screen (animated) and starts the
  // worker with that dialog's sink and a new continue flag. When the worker cannot start after
  // all, the dialog is taken away again, the user is told, and the answer is false.
  bool start(Screen* screen, MainDataManager& mainDataManager, ProgressDialogDelegate* owner,
             ProgressDialogDuringDiagnosisOrClearing_F::Run run, const QString& text,
             const Start& startWorker);
  // The dialog's Cancel: the running worker stops at its next check.
  void stop();

 private:
  std::shared_ptr<std::atomic<bool>> canContinue_;
};

}  // namespace torvex
