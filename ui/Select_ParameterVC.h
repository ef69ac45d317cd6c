#pragma once

#include <QPushButton>
#include <vector>

#include "ui/ActionBar_Base_Screen.h"
#include "ui/kit/Controls.h"
#include "ui/kit/SectionedList.h"

namespace torvex {

class ECUParameter;

// Told the parameter the user chose for a monitoring slot (none: the slot is to be empty).
class Select_ParameterVCDelegate {
 public:
  virtual ~Select_ParameterVCDelegate() = default;
  virtual void select_ParameterVCDidFinishWithParameter(ECUParameter* parameter) = 0;
};

// The live values the engine identified by the last connection test offers, to choose the
// parameter of one monitoring slot; an empty list says why. The list changes nothing itself: it
// reports the choice to its delegate.
class Select_ParameterVC : public ActionBar_Base_Screen {
  Q_OBJECT

 public:
  Select_ParameterVC(MainDataManager& mainDataManager, std::shared_ptr<InterBT> link,
                     Select_ParameterVCDelegate* delegate, ECUParameter* currentlySelectedParameter,
                     QWidget* parent = nullptr);

  void viewWillAppear() override;
  void prepareAllParametersForCurrentEngine();
  // A row's text: the name, with the unit in brackets unless the unit is empty or "-".
  static QString rowText(const ECUParameter& parameter);

  void didSelectRow(int row);
  void backBtnTapped();
  void keinParameterBtnTapped();

  NavigationBar* navigationBar;
  // Why the list is empty; hidden while it offers parameters.
  TextView* reasonTV;
  SectionedList* theTable;
  WrapButton* backBtn;
  WrapButton* keinParameterBtn;
  ECUParameter* currentlySelectedParameter;
  std::vector<ECUParameter*> allParametersForCurrentEngine;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  int rowHeight(int row) const;

  Select_ParameterVCDelegate* delegate_;
};

}  // namespace torvex
