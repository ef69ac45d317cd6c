/*
 * Shows four two- or three-way settings and two buttons that mail a log file. Each segmented
 * control mirrors one MainDataManager field. refreshScreen writes the manager's values into the
 * controls, both at construction and on every viewWillAppear. Each change of a control writes back
 * at once. Positions are set by hand in adjustLayout on every resize. A log button builds a mail
 * with the file attached when it exists, presents a composer and dismisses it when the composer
 * finishes.
 */
#include "ui/Setting_Screen.h"

#include <QVBoxLayout>

#include "core/MainDataManager.h"
#include "platform/Mail.h"

namespace torvex {

namespace {

constexpr int kGroupTop = Style::kNavigationBarHeight + 16;
constexpr int kGroupHeight = 68;
constexpr int kButtonHeight = 42;

// The caption and control are handed back through the reference parameters, so the caller's fields
// point at the widgets created here; only the group widget is returned.
QWidget* makeGroup(QWidget* parent, QLabel*& caption, SegmentedControl*& control, const char* key,
                   const char* name) {
  auto* group = new QWidget(parent);
  auto* layout = new QVBoxLayout(group);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(6);
  caption = new QLabel(tr_(key), group);
  Style::setTextRole(caption, Style::TextRole::Body);
  control = new SegmentedControl(group);
  control->setObjectName(name);
  layout->addWidget(caption);
  layout->addWidget(control);
  return group;
}

}  // namespace

Setting_Screen::Setting_Screen(MainDataManager& mainDataManager, std::shared_ptr<InterBT> link,
                                QWidget* parent)
    : ActionBar_Base_Screen(mainDataManager, std::move(link), parent) {
  setObjectName("Setting_Screen");
  setTabItem("Settings", "pinion2");

  navigationBar = new NavigationBar(tr_("Settings "), this);
  navigationBar->setObjectName("navigationBar");

  settingsV0 = makeGroup(this, communicationDepthLbl, communicationDepthSC, "Kommunikations-Tiefe",
                         "communicationDepthSC");
  settingsV1 = makeGroup(this, communicationSpeedLbl, communicationSpeedSC,
                         "Kommunikations-Geschwindigkeit", "communicationSpeedSC");
  settingsV2 = makeGroup(this, connectionMethodLbl, connectionMethodSC, "Verbindungs-Methode",
                         "connectionMethodSC");
  settingsV3 = makeGroup(this, additionalOBDLbl, additionalOBDSC, "Zusätzliche OBD Diagnose",
                         "additionalOBDSC");
  // For the two-segment controls index 0 means off and any other index means on, matching
  // refreshScreen and the tapped handlers.
  communicationDepthSC->setTitles({tr_("normal"), tr_("verstaerkt")});
  // The speed control gets its slow segment in front of normal and fast.
  communicationSpeedSC->setTitles({tr_("normal"), tr_("schnell")});
  communicationSpeedSC->insertSegment(0, tr_("langsam"));
  connectionMethodSC->setTitles({tr_("normal"), tr_("alternativ")});
  additionalOBDSC->setTitles({tr_("nein"), tr_("ja")});

  sendLogBtn = new QPushButton(tr_("Sende Debug Log"), this);
  sendLogBtn->setObjectName("sendLogBtn");
  sendEngineLogBtn = new QPushButton(tr_("Sende Engine Log"), this);
  sendEngineLogBtn->setObjectName("sendEngineLogBtn");

  // adjustLayout looks groups up by the keys 0 to 3, so all four have to be present.
  theSettings = {{0, settingsV0}, {1, settingsV1}, {2, settingsV2}, {3, settingsV3}};

  connect(communicationDepthSC, &SegmentedControl::valueChanged, this,
          [this] { communicationDepthSCtapped(communicationDepthSC); });
  connect(communicationSpeedSC, &SegmentedControl::valueChanged, this,
          [this] { communicationSpeedSCtapped(communicationSpeedSC); });
  connect(connectionMethodSC, &SegmentedControl::valueChanged, this,
          [this] { connectionMethodSCtapped(connectionMethodSC); });
  connect(additionalOBDSC, &SegmentedControl::valueChanged, this,
          [this] { additinalOBDSCtapped(additionalOBDSC); });
  connect(sendLogBtn, &QPushButton::clicked, this, [this] { sendLogBtntapped(); });
  connect(sendEngineLogBtn, &QPushButton::clicked, this, [this] { sendEngineLogBtntapped(); });
  // The controls show the manager's values before the screen is first displayed.
  refreshScreen();
}

void Setting_Screen::resizeEvent(QResizeEvent* event) {
  ActionBar_Base_Screen::resizeEvent(event);
  adjustLayout(height());
}

void Setting_Screen::adjustLayout(int screenHeight) {
  navigationBar->setGeometry(0, 0, width(), Style::kNavigationBarHeight);
  // Example: at a height of 568 the gap is 20, so groups start 88 px apart and bottom is kGroupTop
  // + 332; at 480 the gap is 5, the step is 73 and bottom is kGroupTop + 287.
  const int gap = screenHeight > 480 ? 20 : 5;
  const int w = width() - 2 * Style::kMargin;
  for (int i = 0; i < 4; ++i)
    theSettings.value(i)->setGeometry(Style::kMargin, kGroupTop + i * (kGroupHeight + gap), w, kGroupHeight);
  const int bottom = kGroupTop + 3 * (kGroupHeight + gap) + kGroupHeight;
  // The buttons sit 20 and 70 px below the last group; being 42 high, they leave 8 px between
  // them.
  sendLogBtn->setGeometry(Style::kMargin, bottom + 20, w, kButtonHeight);
  sendEngineLogBtn->setGeometry(Style::kMargin, bottom + 70, w, kButtonHeight);
}

void Setting_Screen::viewWillAppear() {
  MainDataManager::myLogI("-[Setting_Screen viewWillAppear:]", " ->");
  refreshScreen();
}

void Setting_Screen::refreshScreen() {
  MainDataManager* mdm = mainDataManager();
  // Without a manager the controls keep whatever they show.
  if (!mdm) return;
  communicationDepthSC->setSelectedSegmentIndex(mdm->communicationEnhancedDepthFlag ? 1 : 0);
  // The speed is stored as the raw segment index: 0 slow, 1 normal, 2 fast, after the insert at
  // index 0.
  communicationSpeedSC->setSelectedSegmentIndex(mdm->communicationSpeed);
  connectionMethodSC->setSelectedSegmentIndex(mdm->connectionMethodAlternativeOnly ? 1 : 0);
  additionalOBDSC->setSelectedSegmentIndex(mdm->additionalOBDdiagnosis ? 1 : 0);
}

// Each handler quietly does nothing when there is no manager.
void Setting_Screen::communicationDepthSCtapped(SegmentedControl* control) {
  if (MainDataManager* mdm = mainDataManager())
    mdm->communicationEnhancedDepthFlag = control->selectedSegmentIndex() != 0;
}

void Setting_Screen::communicationSpeedSCtapped(SegmentedControl* control) {
  if (MainDataManager* mdm = mainDataManager())
    mdm->communicationSpeed = control->selectedSegmentIndex();
}

void Setting_Screen::connectionMethodSCtapped(SegmentedControl* control) {
  if (MainDataManager* mdm = mainDataManager())
    mdm->connectionMethodAlternativeOnly = control->selectedSegmentIndex() != 0;
}

void Setting_Screen::additinalOBDSCtapped(SegmentedControl* control) {
  if (MainDataManager* mdm = mainDataManager())
    mdm->additionalOBDdiagnosis = control->selectedSegmentIndex() != 0;
}

void Setting_Screen::sendLogBtntapped() {
  MainDataManager* mdm = mainDataManager();
  if (mdm) showPicker(mdm->mLogFileName);
}

// This exact name is also what showPicker compares against to choose the engine-log subject.
void Setting_Screen::sendEngineLogBtntapped() { showPicker("EngineLog_Torvex.txt"); }

void Setting_Screen::showPicker(const std::string& logFileName) {
  MainDataManager* mdm = mainDataManager();
  if (!mdm) return;
  const PlatformServices& platform = mdm->platform();
  const std::string version =
      platform.device.shortVersion + " - " + platform.device.buildVersion + " QJ";
  MailMessage mail;
  mail.to = supportAddress(*platform.userDefaults);
  // Any name other than the engine log's gets the general subject, including the debug log's.
  mail.subject = (logFileName == "EngineLog_Torvex.txt" ? "iPhone Torvex Engine Log QJ "
                                                         : "iPhone Torvex Log QJ ") + version;
  // The body is simply a copy of the subject.
  mail.body = mail.subject;
  // Whatever lies under the name is attached as it stands (a link not followed): the send
  // refuses anything but a regular file and says so.
  if (platform.documents.hasEntry(logFileName)) {
    mail.attachmentPath = platform.documents.pathFor(logFileName);
    mail.attachmentName = logFileName;
    mail.attachmentMimeType = "text/plain";
  }
  auto* composer = new MailComposer(mail);
  // The callback captures this, so the composer must finish while the screen still exists.
  composer->didFinish = [this](MailComposer* c, MailComposer::Result r) {
    mailComposeControllerDidFinish(c, r);
  };
  presentViewController(composer, true);
}

void Setting_Screen::mailComposeControllerDidFinish(MailComposer*, MailComposer::Result) {
  // The composer is dismissed whatever the result, whether sent, saved, cancelled or failed.
  dismissViewController(true);
}

}  // namespace torvex
