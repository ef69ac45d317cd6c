#pragma once

#include <QLabel>
#include <QString>

#include "ui/ActionBar_Base_Screen.h"
#include "ui/ECUClearingVC.h"
#include "ui/FaultScreenParts.h"
#include "ui/ProgressDialogDuringDiagnosisOrClearing_F.h"
#include "ui/kit/MailComposer.h"
#include "ui/kit/SectionedList.h"

namespace torvex {

class WorkableECUKategorie;

// What the screen that presents the fault summary answers.
class KategorySummaryDelegate {
 public:
  virtual ~KategorySummaryDelegate() = default;
  virtual void theKategorySummary_ScreenDidFinish() = 0;
};

// The categories of the car under diagnosis, one section with one row each, read from the car
// each time they are asked.
class KategorieClearingDataSource {
 public:
  explicit KategorieClearingDataSource(MainDataManager& mainDataManager)
      : mainDataManager_(mainDataManager) {}

  int numberOfSections() const;
  int numberOfRows(int) const { return 1; }
  WorkableECUKategorie* wECUKategorieForIndexPath(int section) const;
  std::string titleForHeaderInSection(int section) const;
  bool showDisclosureIcon() const { return false; }
  QWidget* cellForRow(int section, int row) const;
  int heightForRow(int, int) const { return 55; }

 private:
  MainDataManager& mainDataManager_;
};

// One category in the summary: how many of its units answered, how many of its faults are
// selected for clearing out of all found, and an arrow that is orange when it has faults.
class KategorieTableViewCellForClearingCell : public ListRow {
  Q_OBJECT

 public:
  explicit KategorieTableViewCellForClearingCell(QWidget* parent = nullptr);
  void setTheLine(WorkableECUKategorie* kategorie);
  // The name of the arrow image shown.
  QString arrowImageName() const { return arrowImageName_; }

  WorkableECUKategorie* wECUKategorie = nullptr;
  QLabel* gefundenAnzahl;
  QLabel* fehlerSelektiert_und_Gefunden;
  QLabel* imageView;

 private:
  QString arrowImageName_;
};

// The result of a diagnosis per category: opens each category's fault list, selects units for
// clearing, clears their faults behind the progress dialog and mails the fault report. After a
// diagnosis that did not reach its end, a notice above the list says that the counts are not
// the car's whole fault memory.
class KategorySummary_Screen : public ActionBar_Base_Screen,
                               public ProgressDialogDelegate,
                               public ECUClearingDelegate {
  Q_OBJECT

 public:
  KategorySummary_Screen(MainDataManager& mainDataManager, std::shared_ptr<InterBT> link,
                         KategorySummaryDelegate* delegate, QWidget* parent = nullptr);

  void viewWillAppear() override;

  void didSelectRow(int section);
  void theECUClearingVCdidFinish() override;

  void all_noneBtnTapped();
  void backBtnTapped();
  void sendReportBtnTapped();
  void clearBtnTapped();

  void set_canContinueWithDiagnosisOrClearing_To_False() override;
  void showDiagnosisResult() override;

  void startSchedulerForClearing();
  void updateAllDependingDataOnScreen();
  void showPicker();
  void displayComposerSheetForFaultReport();
  void mailComposeControllerDidFinish(MailComposer* composer, MailComposer::Result result);

  // The clearing dialog's text for the extra-OBD setting.
  static QString clearingDialogText(bool additionalOBD);

  NavigationBar* navigationBar;
  SectionedList* rightSide_ShowKategorySummary_F;
  KategorieClearingDataSource dataSource;
  WrapButton* backBtn;
  WrapButton* all_noneBtn;
  WrapButton* sendReportBtn;
  WrapButton* clearBtn;
  QLabel* numberOfSelectedLbl;
  QLabel* incompleteNoticeLbl;

 private:
  KategorySummaryDelegate* delegate_;
  OperationBehindDialog clearing_;
};

}  // namespace torvex
