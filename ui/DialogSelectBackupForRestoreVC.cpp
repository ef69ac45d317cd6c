/*
 * Lists the stored backups that CodingECUV finds for a private copy of the coding session, lets
 * rows be toggled, deletes the selected files after a confirming alert and loads one selected file
 * into a fresh copy of the session. The rows mirror the found file names one to one and are
 * rebuilt, all unselected, whenever the names are loaded again, which happens at construction and
 * after each deletion. refreshScreen sets the buttons and the explanation from the list and its
 * selection, so it follows every change of either. The delegate gets nullptr on back or a refused
 * file and the loaded copy otherwise.
 */
#include "ui/DialogSelectBackupForRestoreVC.h"

#include <QPointer>
#include <QVBoxLayout>
#include <filesystem>
#include <system_error>

#include "core/MainDataManager.h"
#include "procedures/CodingECUV.h"
#include "procedures/CodingSessionInformation.h"
#include "ui/ActionBar_Base_Screen.h"
#include "ui/kit/Alert.h"
#include "ui/kit/Toast.h"

namespace torvex {

namespace {
constexpr int kRowHeight = 50;
constexpr int kToastMs = 3000;
// The tag handed to the delete alert; its callback ignores it.
constexpr int kConfirmDeleteTag = 1;

// A file name as shown: it may break onto a second line after each underscore.
QString breakableFileName(const std::string& name) {
  return Style::breakable(QString::fromStdString(name), "_");
}
}  // namespace

DialogSelectBackupForRestoreVC::DialogSelectBackupForRestoreVC(MainDataManager& mainDataManager,
                                                               BackupChoiceDelegate* delegate,
                                                               const CodingSessionInformation& session,
                                                               QWidget* parent)
    : Screen(parent),
      mainDataManager_(mainDataManager),
      delegate_(delegate),
      session_(std::make_unique<CodingSessionInformation>(session.cloneSession())) {
  setObjectName("DialogSelectBackupForRestoreVC");
  QVBoxLayout* layout = layOutWithTitleBar(this, tr_("Backups"), &navigationBar,
                                           QMargins(Style::kMargin, 12, Style::kMargin, 0));
  layout->setSpacing(12);
  backBtn = navigationBar->addLeftButton(tr_("zurück"));
  backBtn->setObjectName("backBtn");
  explanationTV = new TextView(this);
  explanationTV->setObjectName("explanationTV");
  explanationTV->setFitsContent(true);
  theTableView = new SectionedList(this);
  theTableView->setObjectName("theTableView");
  ButtonRow* buttons = ButtonRow::atFootOf(this);
  deleteBtn = buttons->addButton(new QPushButton(tr_("löschen")));
  deleteBtn->setObjectName("deleteBtn");
  loadBtn = buttons->addButton(new QPushButton(tr_("laden")));
  loadBtn->setObjectName("loadBtn");
  layout->addWidget(explanationTV);
  layout->addWidget(theTableView, 1);

  SectionedList::DataSource ds;
  // The list has a single section: the section argument is ignored.
  ds.numberOfRows = [this](int) { return static_cast<int>(allBackupFileNameLineEntriesForTV.size()); };
  ds.rowView = [this](int, int row) -> QWidget* {
    // at() throws on a row outside the entries instead of reading past them.
    const auto& entry = allBackupFileNameLineEntriesForTV.at(static_cast<size_t>(row));
    return new BulletRow(breakableFileName(entry.titleStr), entry.isSelected);
  };
  ds.rowHeight = [](int, int) { return kRowHeight; };
  ds.didSelect = [this](int, int row) { didSelectRow(row); };
  theTableView->setDataSource(std::move(ds));

  connect(backBtn, &QPushButton::clicked, this, [this] { backBtn_tapped(); });
  connect(deleteBtn, &QPushButton::clicked, this, [this] { deleteBtn_tapped(); });
  connect(loadBtn, &QPushButton::clicked, this, [this] { loadBtn_tapped(); });
  loadAllBackupFileNames();
  // The refresh follows the load because it counts the selection of the freshly built rows.
  refreshScreen();
}

DialogSelectBackupForRestoreVC::~DialogSelectBackupForRestoreVC() = default;

void DialogSelectBackupForRestoreVC::loadAllBackupFileNames() {
  allAvailableBackupsAsFiles = CodingECUV::getAllBackupsForSession(*session_);
  allBackupFileNameLineEntriesForTV.clear();
  for (const std::string& name : allAvailableBackupsAsFiles)
    allBackupFileNameLineEntriesForTV.push_back({name, false});
  theTableView->reloadData();
}

void DialogSelectBackupForRestoreVC::refreshScreen() {
  const int n = numberOfSelectedEntries();
  deleteBtn->setVisible(n >= 1);
  // Delete works on one or more rows, load only on exactly one: with 2 selected, delete shows and
  // load is hidden.
  loadBtn->setVisible(n == 1);
  // The text depends on whether there are any backups at all, not on the selection.
  explanationTV->setPlainText(allBackupFileNameLineEntriesForTV.empty()
                                  ? tr_("Für dieses Steuergerät gibt es noch kein Backup.")
                                  : tr_("Bitte ein Backup zum Laden auswählen, oder Backups zum Löschen."));
}

int DialogSelectBackupForRestoreVC::numberOfSelectedEntries() const {
  int n = 0;
  for (const auto& entry : allBackupFileNameLineEntriesForTV) n += entry.isSelected ? 1 : 0;
  return n;
}

std::string DialogSelectBackupForRestoreVC::getSelectedBackupFileName() const {
  // loadBtn_tapped calls this only with exactly one row selected, so the first match is the only
  // one.
  for (const auto& entry : allBackupFileNameLineEntriesForTV)
    if (entry.isSelected) return entry.titleStr;
  return {};
}

void DialogSelectBackupForRestoreVC::didSelectRow(int row) {
  // A row outside the list is ignored.
  if (row < 0 || static_cast<size_t>(row) >= allBackupFileNameLineEntriesForTV.size()) return;
  auto& entry = allBackupFileNameLineEntriesForTV[static_cast<size_t>(row)];
  entry.isSelected = !entry.isSelected;
  theTableView->reloadData();
  refreshScreen();
}

bool DialogSelectBackupForRestoreVC::deleteFile(const std::string& fileName) {
  const std::filesystem::path path = mainDataManager_.platform().documents.pathFor(fileName);
  std::error_code ec;
  // An empty path counts as missing; symlink_status does not follow links, so a link is not a
  // regular file and is left alone.
  const auto type = path.empty() ? std::filesystem::file_type::not_found
                                 : std::filesystem::symlink_status(path, ec).type();
  // Only what the list shows: a regular file lying in the folder itself.
  if (type == std::filesystem::file_type::regular && std::filesystem::remove(path, ec) && !ec) return true;
  // A refused type and a failed removal end in the same log line.
  MainDataManager::myLogI("-[DialogSelectBackupForRestoreVC deleteFile:]",
                          "CodingECUV.deleteFile: FAILED - could not delete " + fileName);
  return false;
}

void DialogSelectBackupForRestoreVC::backBtn_tapped() {
  if (delegate_) delegate_->dialogSelectBackupForRestoreVC_didFinishWithSession(nullptr);
}

void DialogSelectBackupForRestoreVC::deleteBtn_tapped() {
  if (numberOfSelectedEntries() == 0) return;
  QString names;
  for (const auto& entry : allBackupFileNameLineEntriesForTV)
    if (entry.isSelected) names += "\n" + breakableFileName(entry.titleStr);
  // The alert answers later, so the callback checks through a QPointer that the dialog still
  // exists.
  QPointer<DialogSelectBackupForRestoreVC> self = this;
  AlertView::show(this, tr_("Backups löschen?"),
                  tr_("Diese Backups werden endgültig gelöscht:") + names,
                  {tr_("Abbrechen"), tr_("löschen")}, kConfirmDeleteTag, [self](int, int button) {
                    // Button 1 is "löschen" in the list of titles passed above; "Abbrechen"
                    // deletes nothing.
                    if (self && button == 1) self->deleteSelectedFiles();
                  });
}

void DialogSelectBackupForRestoreVC::deleteSelectedFiles() {
  for (const auto& entry : allBackupFileNameLineEntriesForTV)
    if (entry.isSelected) deleteFile(entry.titleStr);
  // Reloading afterwards shows what is still on disk and clears the selection.
  loadAllBackupFileNames();
  refreshScreen();
}

void DialogSelectBackupForRestoreVC::loadBtn_tapped() {
  if (numberOfSelectedEntries() != 1) return;
  const std::string fileName = getSelectedBackupFileName();
  // A fresh copy of the kept session takes the load, so a refused file changes neither the kept
  // session nor the caller's.
  auto loaded = std::make_shared<CodingSessionInformation>(session_->cloneSession());
  // The load checks the file first; a refused file leaves nothing loaded.
  if (!CodingECUV::fillCodingSessionInformationFromBackup(fileName, *loaded)) {
    Toast::show(this, tr_("Ausgewähltes Backup ist ungültig"), kToastMs);
    // A refused file also ends the dialog, with nothing handed over.
    if (delegate_) delegate_->dialogSelectBackupForRestoreVC_didFinishWithSession(nullptr);
    return;
  }
  // Only lines that differ from the unit's are written: a backup equal to the unit's coding
  // leaves nothing to write, and the user is told why.
  Toast::show(this,
              loaded->linesToWrite.empty()
                  ? tr_("Backup ist geladen") + "\n" + tr_(kBackupMatchesUnit)
                  : tr_("Backup ist geladen"),
              kToastMs);
  // The delegate now gets the loaded copy, even when it has no lines to write.
  if (delegate_) delegate_->dialogSelectBackupForRestoreVC_didFinishWithSession(loaded);
}

}  // namespace torvex
