#pragma once

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <memory>
#include <string>
#include <vector>

#include "procedures/CodingRuns.h"
#include "ui/ActionBar_Base_Screen.h"
#include "ui/CodingValues_DataSource.h"
#include "ui/DialogSelectBackupForRestoreVC.h"
#include "ui/DisclaimerScreenVC.h"
#include "ui/ProgressDialogDuringDiagnosisOrClearing_F.h"
#include "ui/kit/Controls.h"
#include "ui/kit/SectionedList.h"

namespace torvex {

class CodableECU;
class CodingSessionInformation;

// Told that the coding screen is done (its first view's back button).
class CodingScreenDelegate {
 public:
  virtual ~CodingScreenDelegate() = default;
  virtual void coding_ScreenVCDidFinish() = 0;
};

// Where the user codes the body units of the car, in three views: which of the model's units
// are codable (the compatibility check), one unit (read out with its backup, restore a backup),
// and the unit's values (choose, reset, write after the disclaimer). The check, the read-out
// and the write run one at a time behind the progress dialog, which has no Cancel here.
//
// What is written: only a session that was read out right (its backup on disk) or loaded from a
// backup that passed its check, only its changed lines, only over CAN, and only once the user
// agreed to the disclaimer. After a write that failed the unit must be read out again before
// anything else is written or restored, since its lines are no longer known.
class Coding_Screen : public ActionBar_Base_Screen,
                      public ProgressDialogDelegate,
                      public DisclaimerDelegate,
                      public BackupChoiceDelegate {
  Q_OBJECT

 public:
  Coding_Screen(MainDataManager& mainDataManager, std::shared_ptr<InterBT> link,
                CodingScreenDelegate* delegate, QWidget* parent = nullptr);
  ~Coding_Screen() override;

  void viewWillAppear() override;

  // The controls' actions. The title bar's back button calls the back action of the view shown.
  void checkCodingCompatibilityBtn_tapped();
  void backBtn_tapped();
  void ecuBtn_tapped(const QString& unitName);
  void ecuAuslesenBtn_tapped();
  void backupBtn_tapped();
  void codingPossibilitiesBtn_tapped();
  void backBtn_ManageCodableECU_tapped();
  void backBtn_CodingsForECU_tapped();
  void resetBtn_CodingsForECU_tapped();
  void doCodingBtn_CodingsForECU_tapped();
  // A value row tapped (section: parameter, row: value).
  void tableView_didSelectRowAtIndexPath(int section, int row);

  void disclaimerScreenVC_didFinishWithAgreement(bool agreed) override;
  void dialogSelectBackupForRestoreVC_didFinishWithSession(
      std::shared_ptr<CodingSessionInformation> session) override;
  // The progress dialog's OK (shown only once its worker has ended).
  void showDiagnosisResult() override;
  // The progress dialog's Cancel: the coding dialogs have none.
  void set_canContinueWithDiagnosisOrClearing_To_False() override {}

  void refreshScreen();
  void updateAllECUButtonsAndDescriptionsAccordingToCompatibility();
  void show_view1_compatibilityCheck();
  void show_view2_manageCodableECU(const QString& unitName);
  void show_view3_codingsForECU();

  // The fixed description beside a unit's button.
  static QString descriptionOfUnit(const std::string& unitName);
  // Whether the current session may be written: valid, with changed lines, over CAN.
  bool canWrite() const;
  // Which view is shown: 1, 2 or 3.
  int shownView() const;

  bool theECUHasBeenReadOut = false;
  std::shared_ptr<CodingSessionInformation> currentBaseSession;
  std::shared_ptr<CodingSessionInformation> currentSession;
  std::vector<std::string> allFoundECUs;
  std::vector<std::string> allCompatibleECUs;
  int stageOfCodingForProgressBar = 0;
  const CodableECU* selectedCodableECU = nullptr;
  QPointer<ProgressDialogDuringDiagnosisOrClearing_F> progressDialogForCoding;
  std::unique_ptr<CodingValues_DataSource> dataSourceCodingValues;

  NavigationBar* navigationBar;
  QPushButton* backBtn;                 // the title bar's back button, in every view
  QPushButton* resetBtn_CodingsForECU;  // the title bar's right button, in the values view
  QStackedWidget* views;
  QWidget* view_compatibilityCheck;
  QWidget* view_manageCodableECU;
  QWidget* view_codingsForECU;
  QPushButton* checkCodingCompatibilityBtn;
  TextView* statusTV;
  QScrollArea* compatibilityCheck_SV;
  TextView* unitDescriptionTV;
  QPushButton* ecuAuslesenBtn;
  QPushButton* backupBtn;
  QPushButton* codingPossibilitiesBtn;
  TextView* descriptionTV;
  SectionedList* theCodingValuesTableView;
  QPushButton* doCodingBtn_CodingsForECU;

 private:
  enum class Operation { none, check, readOut, write };

  ProgressDialogDuringDiagnosisOrClearing_F* initializeProgressBarWithTitle(const QString& title,
                                                                            int32_t numberOfMsgInTotal);
  // Starts the worker with the dialog's sink and presents the dialog; while another long
  // operation is alive nothing starts and the user is told so.
  bool startOperation(Operation operation, ProgressDialogDuringDiagnosisOrClearing_F* dialog,
                      const std::function<bool(std::shared_ptr<ProgressSink>)>& start);
  QWidget* createECUButtonAndTVFor(const std::string& unitName, bool compatible);
  QWidget* headerViewForSection(int section) const;
  void updateWriteButton();

  CodingScreenDelegate* delegate_;
  Operation running_ = Operation::none;
  std::shared_ptr<CodingCompatibility> checkOutcome_;
  std::shared_ptr<CodingSessionInformation> operationSession_;
};

}  // namespace torvex
