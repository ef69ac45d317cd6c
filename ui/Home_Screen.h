#pragma once

#include <QLabel>
#include <QMap>
#include <QPushButton>

#include "ui/ActionBar_Base_Screen.h"
#include "ui/Diagnosis_Screen.h"
#include "ui/Coding_Screen.h"
#include "ui/ProgressDialogDuringConnectionTest_F.h"
#include "ui/SelectParameter_Screen.h"
#include "ui/VehicleChoice.h"

namespace torvex {

class WorkableModell;

// The first tab: the chosen vehicle, the connection with the battery voltage, the faults found,
// the codable units and the parameter information, each row with its button.
class Home_Screen : public ActionBar_Base_Screen,
                    public FahrzeugKategoryDelegate,
                    public ConnectionTestDialogDelegate,
                    public DiagnosisScreenDelegate,
                    public ParameterScreenDelegate,
                    public CodingScreenDelegate {
  Q_OBJECT

 public:
  Home_Screen(MainDataManager& mainDataManager, std::shared_ptr<InterBT> link,
                    QWidget* parent = nullptr);

  void viewWillAppear() override;

  void selectFahrzeugModellBtnTapped();
  void verbindungBtnTapped();
  void diagnose_ScreenBtnTapped();
  void coding_ScreenBtnTapped();
  void parameter_ScreenBtnTapped();

  void showConnectFirstScreen();
  void showFirstInfoScreen();
  void updateAllDependingDataOnScreen();
  void adjustElementsOnScreenToScreenSize(int screenHeight);

  void select_FahrzeugKategoryVCDidFinishWithFahrzeugModell(FahrzeugModell* model) override;
  void progressDialogDuringConnectionTest_F_VCDidFinish() override;
  void diagnosis_ScreenVCDidFinish() override;
  void parameter_ScreenVCDidFinish() override;
  void coding_ScreenVCDidFinish() override;

  // The connection test after the address check: refused while one is being started.
  void testConnectionAndIdentifyMotor();
  void testConnectionBluetooth();
  void startBTConnectionTest();
  // The session log's header lines of a connection test.
  void writeSessionLogHeader();

  // The texts of the rows, computed from the car under diagnosis and the adapter state.
  static QString connectionText(const MainDataManager& mdm);
  static QString faultsText(const WorkableModell* car);
  static QString parameterInfoText(const WorkableModell* car);

  QLabel* navigationBar;
  QLabel *fahrzeugModellLbl, *verbindungLbl, *diagnoseLbl, *codingLbl, *parameterLbl;
  QPushButton *fahrzeugModellBtn, *verbindungBtn, *diagnoseBtn, *codingBtn, *parameterBtn;
  QLabel *fahrzeugModellTF, *verbindungTF, *diagnoseTF, *codingTF, *parameterTF;
  QWidget *functionV0, *functionV1, *functionV2, *functionV3, *functionV4;
  QMap<int, QWidget*> theFunctions;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  class ConnectionStatusWatcher;
  bool infoShownForThisLoad_ = false;
  // Told by the link when the tested connection is lost or restored; refreshes the rows.
  std::shared_ptr<ConnectionStatusListener> connectionStatusWatcher_;
};

}  // namespace torvex
