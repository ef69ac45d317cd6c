#pragma once

#include <QPushButton>
#include <memory>
#include <string>

#include "ui/ActionBar_Base_Screen.h"
#include "ui/kit/Controls.h"

namespace torvex {

class CodingSessionInformation;

// Told whether the user agreed to the coding write.
class DisclaimerDelegate {
 public:
  virtual ~DisclaimerDelegate() = default;
  virtual void disclaimerScreenVC_didFinishWithAgreement(bool agreed) = 0;
};

// The warning that stands between the user's coding choices and the write: the warning text
// (with the clock note first for the instrument cluster), a check box and one button that
// reports whether the box is ticked. Every presentation starts unticked.
class DisclaimerScreenVC : public ActionBar_Base_Screen {
  Q_OBJECT

 public:
  // The unit's name decides the clock note ("KOMBI").
  DisclaimerScreenVC(MainDataManager& mainDataManager, std::shared_ptr<InterBT> link,
                     DisclaimerDelegate* delegate, const CodingSessionInformation& currentSession,
                     QWidget* parent = nullptr);

  void viewWillAppear() override;
  void refreshScreen();
  void checkmarkBtn_tapped();
  void agreeBtn_tapped();

  // The text shown for a unit: the warning, with the clock note first for "KOMBI".
  static QString disclaimerText(const std::string& unitName);

  bool agreed = false;
  NavigationBar* headerLbl;
  ScrollingTextView* scrollView;
  CheckBox* backBtn;  // the check box
  WrapButton* agreeBtn;

 private:
  DisclaimerDelegate* delegate_;
};

}  // namespace torvex
