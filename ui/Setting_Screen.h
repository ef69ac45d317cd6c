#pragma once

#include <QLabel>
#include <QMap>
#include <QPushButton>

#include "ui/ActionBar_Base_Screen.h"
#include "ui/kit/Controls.h"
#include "ui/kit/MailComposer.h"

namespace torvex {

// The second tab: the four communication settings and the two log mails.
class Setting_Screen : public ActionBar_Base_Screen {
  Q_OBJECT

 public:
  Setting_Screen(MainDataManager& mainDataManager, std::shared_ptr<InterBT> link,
                       QWidget* parent = nullptr);

  void viewWillAppear() override;
  void refreshScreen();

  void communicationDepthSCtapped(SegmentedControl* control);
  void communicationSpeedSCtapped(SegmentedControl* control);
  void connectionMethodSCtapped(SegmentedControl* control);
  void additinalOBDSCtapped(SegmentedControl* control);
  void sendLogBtntapped();
  void sendEngineLogBtntapped();

  // Lays the four groups and the two buttons out for a screen of the given height.
  void adjustLayout(int screenHeight);

  QLabel* navigationBar;
  SegmentedControl* communicationDepthSC;
  SegmentedControl* communicationSpeedSC;
  SegmentedControl* connectionMethodSC;
  SegmentedControl* additionalOBDSC;
  QLabel* communicationDepthLbl;
  QLabel* communicationSpeedLbl;
  QLabel* connectionMethodLbl;
  QLabel* additionalOBDLbl;
  QPushButton* sendLogBtn;
  QPushButton* sendEngineLogBtn;
  QWidget* settingsV0;
  QWidget* settingsV1;
  QWidget* settingsV2;
  QWidget* settingsV3;
  QMap<int, QWidget*> theSettings;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Composes the mail of the log file with that name and shows the composer.
  void showPicker(const std::string& logFileName);
  void mailComposeControllerDidFinish(MailComposer* composer, MailComposer::Result result);
};

}  // namespace torvex
