#pragma once

#include <QPushButton>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "ui/kit/Controls.h"
#include "ui/kit/Screen.h"
#include "ui/kit/SectionedList.h"

namespace torvex {

class CodingSessionInformation;
class MainDataManager;

// Told the session a backup was loaded into, or nothing (back, or a refused file).
class BackupChoiceDelegate {
 public:
  virtual ~BackupChoiceDelegate() = default;
  virtual void dialogSelectBackupForRestoreVC_didFinishWithSession(
      std::shared_ptr<CodingSessionInformation> session) = 0;
};

// What the coding screens say when a loaded backup holds what the unit holds (the key of its
// localized text).
inline constexpr const char* kBackupMatchesUnit =
    "Das Backup stimmt mit der Kodierung des Steuergeräts überein: es gibt nichts zu schreiben.";

// One row of the backup list: the file name and whether the row is selected.
struct BackupFileNameLineEntry {
  std::string titleStr;
  bool isSelected = false;
};

// The stored backups of the unit being coded: any number can be selected; one selected backup
// can be loaded, selected backups can be deleted (after the user confirmed it). A backup is
// loaded into a copy of the coding session, which goes to the delegate only when the backup
// passed its check: the session the dialog was given is never changed.
class DialogSelectBackupForRestoreVC : public Screen {
  Q_OBJECT

 public:
  DialogSelectBackupForRestoreVC(MainDataManager& mainDataManager, BackupChoiceDelegate* delegate,
                                 const CodingSessionInformation& session, QWidget* parent = nullptr);
  ~DialogSelectBackupForRestoreVC() override;

  void loadAllBackupFileNames();
  void refreshScreen();
  int numberOfSelectedEntries() const;
  // The file name of the first selected row, empty when none is selected.
  std::string getSelectedBackupFileName() const;
  // Removes the backup file of this name from the Documents folder: only a regular file lying
  // there. False when it could not.
  bool deleteFile(const std::string& fileName);

  void didSelectRow(int row);
  void backBtn_tapped();
  // Asks first; deletes the selected files once the user confirmed.
  void deleteBtn_tapped();
  void deleteSelectedFiles();
  void loadBtn_tapped();

  std::vector<std::string> allAvailableBackupsAsFiles;
  std::vector<BackupFileNameLineEntry> allBackupFileNameLineEntriesForTV;
  NavigationBar* navigationBar;
  TextView* explanationTV;
  SectionedList* theTableView;
  QPushButton* backBtn;
  QPushButton* deleteBtn;
  QPushButton* loadBtn;

 private:
  MainDataManager& mainDataManager_;
  BackupChoiceDelegate* delegate_;
  std::unique_ptr<CodingSessionInformation> session_;  // a copy of the session handed in
};

}  // namespace torvex
