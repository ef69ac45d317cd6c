#pragma once

#include <QLabel>
#include <QPushButton>
#include <memory>

#include "link/LinkHooks.h"
#include "ui/Diagnosis_Screen.h"
#include "ui/SelectParameter_Screen.h"
#include "ui/Coding_Screen.h"
#include "ui/kit/Controls.h"
#include "ui/kit/Screen.h"

namespace torvex {

class InterBT;
class MainDataManager;

class ProgressDialogDuringConnectionTest_F;

// What the presenting screen answers.
class ConnectionTestDialogDelegate {
 public:
  virtual ~ConnectionTestDialogDelegate() = default;
  virtual void progressDialogDuringConnectionTest_F_VCDidFinish() = 0;
};

// The dialog of one connection test: while the link connects and identification runs it shows
// what happens; at the end the outcome, with buttons back home and on to diagnosis, coding and
// monitoring as the outcome allows. The test's link and worker report to this very dialog.
class ProgressDialogDuringConnectionTest_F : public Screen,
                                             public DiagnosisScreenDelegate,
                                             public ParameterScreenDelegate,
                                             public CodingScreenDelegate {
  Q_OBJECT

 public:
  // The link is what the screens opened from the dialog work with.
  ProgressDialogDuringConnectionTest_F(MainDataManager& mainDataManager,
                                       ConnectionTestDialogDelegate* delegate,
                                       std::shared_ptr<InterBT> link = {}, QWidget* parent = nullptr);

  // The sink this test's link and identification worker send their stages to.
  std::shared_ptr<ConnectionTestProgressSink> sink() const { return sink_; }

  void viewWillAppear() override;
  void refreshScreen();
  // Shows a stage; unknown numbers are ignored (main thread).
  void prepareProgressDialogDuringConnectionTest(int stage);

  void theHomeBtnTapped();
  void theDiagnoseBtnTapped();
  void theCodingBtnTapped();
  void theParameterBtnTapped();
  // A screen opened from here is done: back to the home screen.
  void diagnosis_ScreenVCDidFinish() override;
  void parameter_ScreenVCDidFinish() override;
  void coding_ScreenVCDidFinish() override;

  NavigationBar* navigationBar;
  TextView* statusDuringConnectionTest;
  TextView* pleaseWaitL;
  ActivityIndicator* activityIndicator;
  QWidget* theButtons;
  QPushButton* ok_btnBtn;
  TextView* ok_btnTV;
  QPushButton* diagnose_btnBtn;
  TextView* diagnose_btnTV;
  QPushButton* coding_btn;
  TextView* coding_btnTV;
  QPushButton* parameter_btn;
  TextView* parameter_btnTV;

 private:
  class Sink;
  void setButtonEnabled(QPushButton* button, bool enabled);

  MainDataManager& mainDataManager_;
  ConnectionTestDialogDelegate* delegate_;
  std::shared_ptr<InterBT> link_;  // what the screens opened from the dialog speak to the car with
  std::shared_ptr<ConnectionTestProgressSink> sink_;
  bool outcomeShown_ = false;
};

}  // namespace torvex
