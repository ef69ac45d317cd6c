#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QMap>
#include <QVBoxLayout>
#include <atomic>
#include <memory>

#include "procedures/MonitoringRun.h"
#include "ui/ActionBar_Base_Screen.h"
#include "ui/Select_ParameterVC.h"
#include "ui/kit/Controls.h"

namespace torvex {

class ECUParameter;

// What the screen that opened the monitoring screen answers (it dismisses it).
class ParameterScreenDelegate {
 public:
  virtual ~ParameterScreenDelegate() = default;
  virtual void parameter_ScreenVCDidFinish() = 0;
};

// The views of one monitoring slot.
class Parameter_Display_Simple {
 public:
  Parameter_Display_Simple(QWidget* view, QLabel* name, QLabel* value, QLabel* unit,
                           QAbstractButton* button)
      : view_(view), name_(name), value_(value), unit_(unit), button_(button) {}

  QWidget* view() const { return view_; }
  QLabel* name() const { return name_; }
  QLabel* value() const { return value_; }
  QLabel* unit() const { return unit_; }
  QAbstractButton* button() const { return button_; }
  void setView(QWidget* v) { view_ = v; }
  void setName(QLabel* l) { name_ = l; }
  void setValue(QLabel* l) { value_ = l; }
  void setUnit(QLabel* l) { unit_ = l; }
  void setButton(QAbstractButton* b) { button_ = b; }

 private:
  QWidget* view_;
  QLabel* name_;
  QLabel* value_;
  QLabel* unit_;
  QAbstractButton* button_;
};

// Up to six live engine values of the identified engine. A tap on a field chooses its
// parameter from the engine's list; Start/Stop runs the monitoring worker, which asks the
// filled slots one after the other and shows their values; the log button switches the engine
// log on (new or appended) and off. The selection stays with the central object for the run
// and in the user defaults across runs, for the engine and protocol it was made for.
class SelectParameter_Screen : public ActionBar_Base_Screen, public Select_ParameterVCDelegate {
  Q_OBJECT

 public:
  // User-defaults keys of the stored selection.
  static constexpr const char* kKeyProtocol = "c";
  static constexpr const char* kKeyMotor = "m";
  static constexpr const char* kKeyParameterFormat = "p%d";

  SelectParameter_Screen(MainDataManager& mainDataManager, std::shared_ptr<InterBT> link,
                         ParameterScreenDelegate* delegate, QWidget* parent = nullptr);
  ~SelectParameter_Screen() override;

  void viewDidLoad();
  void viewWillAppear() override;
  void viewDidAppear() override;
  void viewWillDisappear() override;

  void initParameterFieldsWithClick();
  // The slot of a field button, -1 for any other object.
  int getButtonIndex(const QObject* button) const;
  int numberOfSelectedParameters() const;
  // Shows a slot's value text; its unit stands beside it only when the text is a number.
  void showValue(const QString& text, int inFieldNumber);
  // Every slot shows the empty mark: no value is current (the link was lost).
  void showNoCurrentValues();
  // The name an empty slot shows: "P1" to "P6".
  static QString emptySlotName(int slot);
  // Puts the parameter (none: nothing) into the slot.
  void parameterHasBeenDroppedInField(ECUParameter* parameter, int fieldID);

  void saveSelectedParametersWithCurrentMotorIDToSharedPreferences();
  void getSelectedParametersFromSharedPreferencesIfApplicableElseInitParameters();
  void reuseSelectedParametersIfPossible();

  void updateAllDependingDataOnScreen();
  void adjustElementsOnScreenToScreenSize(int screenHeight);

  void parameterBtnTapped(QObject* sender);
  void backBtn_tapped();
  void startStopMonitoringBtn_tapped();
  void logStatusBtn_tapped();
  void select_ParameterVCDidFinishWithParameter(ECUParameter* parameter) override;

  void askAppendOrNewEngineLog();
  bool checkIfFileExists(const std::string& fileName) const;
  // Answers false when the engine log did not take the header line.
  bool writeHeaderToParameterLog();
  void alertViewClickedButtonAtIndex(int tag, int buttonIndex);
  void showAlertWithText(const QString& text);

  bool showInitialAlert() const { return showInitialAlert_; }
  void setShowInitialAlert(bool show) { showInitialAlert_ = show; }
  // Whether monitoring is switched on (its worker runs, or starts once the one before it ended).
  bool monitoringCanRun() const;
  const MonitoringSelection& selectedParameters() const { return selectedParameters_; }
  int identifiedMotorECUVForWhichTheCurrentParametersHaveBeenSelected() const { return selectionMotor_; }
  int positionOfSelectedParamField() const { return positionOfSelectedParamField_; }

  NavigationBar* navigationBar;
  QWidget *parameterV0, *parameterV1, *parameterV2, *parameterV3, *parameterV4, *parameterV5;
  QLabel *parameterNameLbl0, *parameterNameLbl1, *parameterNameLbl2, *parameterNameLbl3,
      *parameterNameLbl4, *parameterNameLbl5;
  QLabel *parameterValueLbl0, *parameterValueLbl1, *parameterValueLbl2, *parameterValueLbl3,
      *parameterValueLbl4, *parameterValueLbl5;
  QLabel *parameterUnitLbl0, *parameterUnitLbl1, *parameterUnitLbl2, *parameterUnitLbl3,
      *parameterUnitLbl4, *parameterUnitLbl5;
  QAbstractButton *parameterBtn0, *parameterBtn1, *parameterBtn2, *parameterBtn3, *parameterBtn4,
      *parameterBtn5;
  QMap<int, Parameter_Display_Simple*> theParameterFields;
  WrapButton* backBtn;
  WrapButton* startStopMonitoringBtn;
  WrapButton* logStatusBtn;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  class Sink;
  // Stops the monitoring: the worker ends after the slot it is working on.
  void stopMonitoring();
  // Starts the run's worker, or tries again shortly while the worker of the run before still
  // finishes its slot.
  void startWorkerWhenPossible(const std::shared_ptr<std::atomic<bool>>& run);
  // The engine log could not take a line and has been switched off (main thread).
  void engineLogStopped();
  // The worker of the run has ended (main thread).
  void monitoringWorkerEnded(const std::shared_ptr<std::atomic<bool>>& run, bool connectionLost);
  void setLogButtonTitle();
  ECUParameter* parameterAt(int slot) const;

  ParameterScreenDelegate* delegate_;
  bool showInitialAlert_ = false;
  // The flag of the current run: set by Start, cleared by Stop or when the screen disappears;
  // each run has its own, so that a late worker never sees a later run's flag.
  std::shared_ptr<std::atomic<bool>> run_;
  // The sink of the worker started last: the worker holds it as long as it runs.
  std::weak_ptr<MonitoringSink> worker_;
  MonitoringSelection selectedParameters_{-1, -1, -1, -1, -1, -1};
  int selectionMotor_ = -1;
  int positionOfSelectedParamField_ = 0;
  QVBoxLayout* fieldsLayout_ = nullptr;
};

}  // namespace torvex
