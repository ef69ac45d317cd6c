#pragma once

#include <QLabel>
#include <QString>

#include "ui/ActionBar_Base_Screen.h"
#include "ui/FaultScreenParts.h"
#include "ui/KategorySummary_Screen.h"
#include "ui/ProgressDialogDuringDiagnosisOrClearing_F.h"
#include "ui/kit/SectionedList.h"

namespace torvex {

class WorkableECU;

// What the screen that presents the diagnosis screen answers.
class DiagnosisScreenDelegate {
 public:
  virtual ~DiagnosisScreenDelegate() = default;
  // The diagnosis screen is done: the presenter takes it away.
  virtual void diagnosis_ScreenVCDidFinish() = 0;
};

// The units of the car under diagnosis, one section per category, read from the car each time
// they are asked (so the list follows the car after each diagnosis).
class ECUDiagnosisDataSource {
 public:
  explicit ECUDiagnosisDataSource(MainDataManager& mainDataManager)
      : mainDataManager_(mainDataManager) {}

  int numberOfSections() const;
  int numberOfRows(int section) const;
  // The unit at that section and row; none outside the car.
  WorkableECU* ecuForIndexPath(int section, int row) const;
  // The category's name.
  std::string titleForHeaderInSection(int section) const;
  bool showDisclosureIcon() const { return false; }
  // A row for the unit at that section and row.
  QWidget* cellForRow(int section, int row) const;
  int heightForRow(int, int) const { return 55; }

 private:
  MainDataManager& mainDataManager_;
};

// One unit in the diagnosis list: its bullet shows whether it is selected for diagnosis.
class ECUTableViewCellForDiagnosis : public BulletRow {
  Q_OBJECT

 public:
  explicit ECUTableViewCellForDiagnosis(QWidget* parent = nullptr) : BulletRow(QString(), false, QString(), parent) {}
  void setxWECU(WorkableECU* wecu);
  // Shows the unit's selection for diagnosis.
  void setSelected(bool selected);
  WorkableECU* wECU = nullptr;
};

// Where the user chooses the control units and starts a diagnosis behind the progress dialog;
// the dialog's OK opens the fault summary.
class Diagnosis_Screen : public ActionBar_Base_Screen,
                         public ProgressDialogDelegate,
                         public KategorySummaryDelegate {
  Q_OBJECT

 public:
  Diagnosis_Screen(MainDataManager& mainDataManager, std::shared_ptr<InterBT> link,
                   DiagnosisScreenDelegate* delegate, QWidget* parent = nullptr);

  void viewWillAppear() override;

  void didSelectRow(int section, int row);

  void all_noneBtnTapped();
  void backBtnTapped();
  void diagnoseBtnTapped();
  void zeigeFehlerBtnTapped();

  void set_canContinueWithDiagnosisOrClearing_To_False() override;
  void showDiagnosisResult() override;
  void theKategorySummary_ScreenDidFinish() override;

  void startSchedulerForDiagnosis();
  void deselectAllWECUsForClearing();
  void updateAllDependingDataOnScreen();

  // The dialog's text for the communication-depth and extra-OBD settings.
  static QString diagnosisDialogText(bool enhancedDepth, bool additionalOBD);

  NavigationBar* navigationBar;
  SectionedList* rightSide_SelectForDiagnosis_ECU_F;
  ECUDiagnosisDataSource dataSourceDiagnosis;
  WrapButton* backBtn;
  WrapButton* all_noneBtn;
  WrapButton* continueBtn;
  WrapButton* zeigeFehlerBtn;
  QLabel* numberOfSelectedLbl;

 private:
  DiagnosisScreenDelegate* delegate_;
  OperationBehindDialog diagnosis_;
};

}  // namespace torvex
