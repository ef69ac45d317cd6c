#pragma once

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <memory>

#include "core/Progress.h"
#include "ui/kit/Controls.h"
#include "ui/kit/Screen.h"

namespace torvex {

class MainDataManager;

// What the screen that runs an operation behind the dialog answers.
class ProgressDialogDelegate {
 public:
  virtual ~ProgressDialogDelegate() = default;
  virtual void set_canContinueWithDiagnosisOrClearing_To_False() = 0;
  virtual void showDiagnosisResult() = 0;
};

// The modal dialog of a long operation: title and explanation, a bar, and at the end a summary
// with OK. The operation's worker reports through the sink of this very dialog, so a late
// message can never land in a newer dialog; OK appears only once the worker has ended. After
// Cancel (or a stop from outside, when the application quits) the dialog says that the run is
// stopping, and shows the run's end only once its worker has ended.
class ProgressDialogDuringDiagnosisOrClearing_F : public Screen {
  Q_OBJECT

 public:
  // The run a Cancel stops: what the dialog says while it stops and once it has.
  enum class Run { Diagnosis, Clearing };

  ProgressDialogDuringDiagnosisOrClearing_F(MainDataManager& mainDataManager,
                                            ProgressDialogDelegate* delegate, const QString& text,
                                            int32_t numberOfMsgInTotal = 0, QWidget* parent = nullptr);
  ~ProgressDialogDuringDiagnosisOrClearing_F() override;

  // The sink its operation's worker reports through (from any thread).
  std::shared_ptr<ProgressSink> sink() const { return sink_; }
  void adjustNumberOfMsgInTotalTo(int32_t total) { sink_->setNumberOfMsgInTotal(total); }

  // Shows one message (main thread).
  void updateProgressDialogDuringDiagnosisOrClearing_F_Thread(const ProgressDialogInfoForUpdate& info);
  // The worker has ended (main thread).
  void operationEnded();

  void theCancelBtnTapped();
  void theOKBtnTapped();
  // The run was told to stop (by Cancel, or from outside): no Cancel, no running texts, the
  // run's end once its worker has ended.
  void showStopping();
  void setRun(Run run) { run_ = run; }

  // The title bar; the screen that runs the operation may name it.
  NavigationBar* navigationBar;
  QString theTitleText;
  TextView* explanationTV;
  QProgressBar* progressPB;
  TextView* diagnoseDoneTV;
  QPushButton* okBtn;
  QPushButton* cancelBtn;

  bool workerEnded() const { return workerEnded_; }
  // The run was told to stop and has not shown its end yet.
  bool stopping() const { return stopping_ && !endShown_; }

 private:
  class Sink;
  void setBar(int32_t percent);
  void finish();
  // The end of a diagnosis with N units asked; the end of a clearing.
  void showDiagnosisEnd(const QString& explanation, int32_t unitsAsked);
  void showClearingEnd(const QString& explanation);
  // The end of a run stopped by Cancel, with what it did before it stopped.
  void showCancelledEnd();

  MainDataManager& mainDataManager_;
  ProgressDialogDelegate* delegate_;
  std::shared_ptr<ProgressSink> sink_;
  Run run_ = Run::Diagnosis;
  bool endShown_ = false;
  bool workerEnded_ = false;
  bool stopping_ = false;
  int32_t unitsAsked_ = 0;  // of a diagnosis, as its progress messages counted them
};

}  // namespace torvex
