#pragma once

#include <QLabel>
#include <QString>
#include <optional>
#include <vector>

#include "core/WorkableModell.h"
#include "ui/ActionBar_Base_Screen.h"
#include "ui/FaultScreenParts.h"
#include "ui/kit/SectionedList.h"

namespace torvex {

// What the screen that presents a fault list answers.
class ECUClearingDelegate {
 public:
  virtual ~ECUClearingDelegate() = default;
  virtual void theECUClearingVCdidFinish() = 0;
};

// One row of a fault list: a fault of a unit, or the one row of a unit without faults.
struct RightSide_DiagnosisResultLineEntry {
  WorkableECU* wECU = nullptr;                    // not owned
  std::optional<ECUFehlerCode> ecuFehlerEntry;  // none: the unit has no fault
};

// The rows of one category's fault list, built once for the category: per unit one row per
// found fault, in the order found, or one row without fault.
class ECUClearingDataSource {
 public:
  // Fault texts wrap to the width of the phone-shaped window's list until the screen sets its own.
  ECUClearingDataSource();

  void buildTheStructureFor_rightSide_ShowAndSelectForClearing_ECUFehler_F_TableView(
      WorkableECUKategorie* kategorie);
  const std::vector<std::vector<RightSide_DiagnosisResultLineEntry>>&
  getAllEntriesOnRightSideForOneKategorie() const {
    return allEntriesOnRightSideForOneKategorie_;
  }
  // The height of the row's fault text at the text width; 0 for a row without fault.
  int getHeightOfFehlerTextForIndexPath(int section, int row) const;
  // The row's height: the text height + 25 (4 above the text, the code line of 15 right under
  // it, 6 below), or 44 for a row without text.
  int heightForRow(int section, int row) const;
  bool showDisclosureIcon() const { return false; }
  const RightSide_DiagnosisResultLineEntry* ecuForIndexPath(int section, int row) const;
  int numberOfSections() const { return static_cast<int>(allEntriesOnRightSideForOneKategorie_.size()); }
  int numberOfRows(int section) const;
  std::string titleForHeaderInSection(int section) const;
  QWidget* cellForRow(int section, int row) const;

  // The width fault texts are wrapped to (the list's width less the bullet's column).
  void setTextWidth(int width) { textWidth_ = width; }
  int textWidth() const { return textWidth_; }
  // The fault's text, as its own unit gives it.
  static QString fehlerText(const RightSide_DiagnosisResultLineEntry& line);
  // Height of a text wrapped to the width in the fault rows' font.
  static int textHeight(const QString& text, int width);

  WorkableECUKategorie* theSelectedWECUKategorie = nullptr;

 private:
  std::vector<std::vector<RightSide_DiagnosisResultLineEntry>> allEntriesOnRightSideForOneKategorie_;
  int textWidth_;
};

// A fault row: the bullet (grey when the unit is selected for clearing), the fault text over as
// many lines as it needs and the code right under it.
class WECU_WithFault_TableViewCellForClearing : public ListRow {
  Q_OBJECT

 public:
  static constexpr int kTextLeft = 40;
  static constexpr int kTextTop = 4;
  static constexpr int kCodeHeight = 15;

  WECU_WithFault_TableViewCellForClearing(int textWidth, QWidget* parent = nullptr);
  void setTheLine(const RightSide_DiagnosisResultLineEntry& line);
  void setSelected(bool selected);
  QString bulletImageName() const;

  RightSide_DiagnosisResultLineEntry aLine;
  QLabel* imageView;
  QLabel* fehlerText;
  QLabel* code;
  int heightOfFehlerText = 0;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void layoutSubviews();
  int textWidth_;
  bool bulletFilled_ = false;
};

// The one row of a unit without faults: whether it answered.
class WECU_NoFault_TableViewCellForClearing : public TextRow {
  Q_OBJECT

 public:
  explicit WECU_NoFault_TableViewCellForClearing(QWidget* parent = nullptr);
  void setTheLine(const RightSide_DiagnosisResultLineEntry& line);

  RightSide_DiagnosisResultLineEntry aLine;
  QLabel* textIfNoFault;
};

// The faults of one category, per unit; a tap on a fault selects or deselects its whole unit
// for clearing, the all-or-none button every unit of the category that has faults.
class ECUClearingVC : public ActionBar_Base_Screen {
  Q_OBJECT

 public:
  ECUClearingVC(MainDataManager& mainDataManager, std::shared_ptr<InterBT> link,
                ECUClearingDelegate* delegate, WorkableECUKategorie* selectedWECUKategorie,
                QWidget* parent = nullptr);

  void viewWillAppear() override;
  void didSelectRow(int section, int row);
  void all_noneBtnTapped();
  void doneBtnTapped();
  void updateAllDependingDataOnScreen();

  WorkableECUKategorie* selectedWECUKategorie;
  NavigationBar* navigationBar;
  SectionedList* theTable;
  ECUClearingDataSource dataSourceClearing;
  WrapButton* doneBtn;
  WrapButton* all_noneBtn;
  QLabel* numberOfSelectedLbl;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void reloadList();
  ECUClearingDelegate* delegate_;
};

}  // namespace torvex
