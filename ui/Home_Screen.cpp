/*
 * The main screen: five cards show the chosen model, the connection and battery, the fault counts,
 * the codable units and a parameter info code, each card with a button for its task.
 * updateAllDependingDataOnScreen recomputes every card from MainDataManager. It runs when the
 * screen appears, after each child screen finishes, and, through ConnectionStatusWatcher on the
 * main queue, whenever the link reports a status change. The connection button picks a default
 * model if none is chosen, marks the link as starting, writes the session log header if that is
 * enabled, presents the test dialog and points the link's hooks at it before connecting. The
 * diagnosis, coding and parameter buttons open their screens only while the connection is up.
 */
#include "ui/Home_Screen.h"

#include <QGridLayout>
#include <QPointer>
#include <QTimer>

#include "core/MainDataManager.h"
#include "link/InterBT.h"
#include "procedures/IdentifyECUV.h"
#include "procedures/LongOperation.h"
#include "platform/Clock.h"
#include "ui/kit/Alert.h"
#include "ui/kit/Controls.h"
#include "ui/kit/QtMainQueue.h"

namespace torvex {

namespace {

constexpr int kRowTop = Style::kNavigationBarHeight + 14;
constexpr int kRowHeight = 68;
constexpr int kButtonWidth = 116;

// Fills the three out-parameters for the caller, and names the widgets after name: "diagnose"
// gives diagnoseRow, diagnoseTF and diagnoseBtn.
QWidget* makeRow(QWidget* parent, QLabel*& label, QPushButton*& button, QLabel*& value,
                 const char* labelKey, const char* buttonKey, const QString& name) {
  auto* row = new Card(parent);
  row->setObjectName(name + "Row");
  auto* grid = new QGridLayout(row);
  grid->setContentsMargins(12, 6, 12, 6);
  grid->setVerticalSpacing(2);
  label = new QLabel(tr_(labelKey), row);
  Style::setTextRole(label, Style::TextRole::Secondary);
  value = new QLabel(row);
  value->setObjectName(name + "TF");
  Style::setTextRole(value, Style::TextRole::Body);
  value->setWordWrap(true);
  button = new QPushButton(tr_(buttonKey), row);
  button->setObjectName(name + "Btn");
  button->setFixedWidth(kButtonWidth);
  grid->addWidget(label, 0, 0);
  grid->addWidget(value, 1, 0);
  // The button spans both rows of column 1; column 0 takes all the extra width, so long values
  // wrap instead of pushing the button aside.
  grid->addWidget(button, 0, 1, 2, 1, Qt::AlignVCenter);
  grid->setColumnStretch(0, 1);
  return row;
}

}  // namespace

// The link tells it on its own thread; the rows are refreshed on the main queue, while the
// screen exists.
class Home_Screen::ConnectionStatusWatcher : public ConnectionStatusListener {
 public:
  ConnectionStatusWatcher(Home_Screen* screen, MainQueue* queue) : screen_(screen), queue_(queue) {}
  void connectionStatusChanged() override {
    postWhileAlive(queue_, screen_,
                   [](Home_Screen& screen) { screen.updateAllDependingDataOnScreen(); });
  }

 private:
  // A guarded pointer turns null when the screen is deleted, so a late status change finds no
  // screen rather than a dangling one.
  QPointer<Home_Screen> screen_;
  MainQueue* queue_;
};

Home_Screen::Home_Screen(MainDataManager& mainDataManager, std::shared_ptr<InterBT> link,
                          QWidget* parent)
    : ActionBar_Base_Screen(mainDataManager, std::move(link), parent) {
  setObjectName("Home_Screen");
  setTabItem("Main", "input02");
  navigationBar = new NavigationBar("Torvex", this);
  navigationBar->setObjectName("navigationBar");

  functionV0 = makeRow(this, fahrzeugModellLbl, fahrzeugModellBtn, fahrzeugModellTF, "Fahrzeugmodell",
                       "auswählen", "fahrzeugModell");
  functionV1 = makeRow(this, verbindungLbl, verbindungBtn, verbindungTF, "Verbindung / Batterie",
                       "verbinden", "verbindung");
  functionV2 = makeRow(this, diagnoseLbl, diagnoseBtn, diagnoseTF, "Gefundene Fehler", "Diagnose",
                       "diagnose");
  functionV3 = makeRow(this, codingLbl, codingBtn, codingTF, "Kodierbare Steuergeräte", "kodieren",
                       "coding");
  functionV4 = makeRow(this, parameterLbl, parameterBtn, parameterTF, "Parameter Information",
                       "Parameter", "parameter");
  // Keys 0 to 4 give the top-to-bottom order that adjustElementsOnScreenToScreenSize lays out.
  theFunctions = {{0, functionV0}, {1, functionV1}, {2, functionV2}, {3, functionV3}, {4, functionV4}};

  connect(fahrzeugModellBtn, &QPushButton::clicked, this, [this] { selectFahrzeugModellBtnTapped(); });
  connect(verbindungBtn, &QPushButton::clicked, this, [this] { verbindungBtnTapped(); });
  connect(diagnoseBtn, &QPushButton::clicked, this, [this] { diagnose_ScreenBtnTapped(); });
  connect(codingBtn, &QPushButton::clicked, this, [this] { coding_ScreenBtnTapped(); });
  connect(parameterBtn, &QPushButton::clicked, this, [this] { parameter_ScreenBtnTapped(); });
  // Created once and handed to the link as its status listener in startBTConnectionTest; shared
  // ownership keeps it alive while the link holds it.
  connectionStatusWatcher_ =
      std::make_shared<ConnectionStatusWatcher>(this, mainDataManager.platform().mainQueue);
  updateAllDependingDataOnScreen();
}

void Home_Screen::resizeEvent(QResizeEvent* event) {
  ActionBar_Base_Screen::resizeEvent(event);
  adjustElementsOnScreenToScreenSize(height());
}

void Home_Screen::adjustElementsOnScreenToScreenSize(int screenHeight) {
  navigationBar->setGeometry(0, 0, width(), Style::kNavigationBarHeight);
  // Example: on a screen 568 high the gap is 35, so row 2 starts at kRowTop + 2 × (68 + 35) =
  // kRowTop + 206. At 480 or less the gap is 15 and the rows sit 83 apart.
  const int gap = screenHeight > 480 ? 35 : 15;
  for (int i = 0; i < 5; ++i)
    theFunctions.value(i)->setGeometry(Style::kMargin, kRowTop + i * (kRowHeight + gap),
                                       width() - 2 * Style::kMargin, kRowHeight);
}

void Home_Screen::viewWillAppear() {
  MainDataManager::myLogI("-[Home_Screen viewWillAppear:]", " ->");
  updateAllDependingDataOnScreen();
  adjustElementsOnScreenToScreenSize(height());
  // The flag belongs to this screen object, so the information alert appears only on its first
  // appearance.
  if (!infoShownForThisLoad_) {
    infoShownForThisLoad_ = true;
    // Once the window is up, as the phone showed it after loading the screen.
    QTimer::singleShot(0, this, [this] { showFirstInfoScreen(); });
  }
}

QString Home_Screen::connectionText(const MainDataManager& mdm) {
  // Only a connection that is up is OK and shows the battery voltage it read; a failed or lost
  // one reads as before any connection.
  const bool up = mdm.connectionStatus.load() == kConnectionUp;
  const WorkableModell* car = mdm.workableModell.get();
  // Example: with the link up, no unit responding and functionDiagnose false, the card reads
  // "nicht OK / <voltage>"; with the link down it reads "nicht OK / keine Info", whatever voltage
  // was read before.
  const bool ok = up && ((car && car->getNumberOfAllECUsThatResponded() > 0) || mdm.functionDiagnose);
  const std::string voltage = up ? mdm.elmVoltage() : std::string();
  return QString("%1 / %2").arg(ok ? tr_("OK") : tr_("nicht OK"),
                                voltage.empty() ? tr_("keine Info") : QString::fromStdString(voltage));
}

QString Home_Screen::faultsText(const WorkableModell* car) {
  int all = car ? car->getNumberOfAllIdentifiedFaults() : 0;
  // With no car or no faults the card reads "0"; 5 faults, 2 of them OBD, read "5 ...davon OBD:
  // 2".
  if (all == 0) return "0";
  return QString("%1%2%3").arg(all).arg(tr_(" ...davon OBD: ")).arg(car->getNumberOfAllIdentifiedOBDFaultsOnly());
}

QString Home_Screen::parameterInfoText(const WorkableModell* car) {
  const WorkableECU* engine = car ? car->getAnyWorkableECUInGroup(0x12) : nullptr;
  const ECUVariant* variant = engine ? engine->identifiedVariant : nullptr;
  if (!variant) return "-";
  // Example: with 2 multiframe-only and 10 plain parameters, n = 18 + 30 + 168 = 216 and the text
  // reads "216.<variant name>.566".
  const int n = 9 * static_cast<int>(variant->parameterListOnlyForMultiframeCapableConnection.size()) +
                3 * static_cast<int>(variant->parameterList.size()) + 168;
  return QString("%1.%2.%3").arg(n).arg(QString::fromStdString(variant->name)).arg(2 * n + 134);
}

void Home_Screen::updateAllDependingDataOnScreen() {
  MainDataManager* mdm = mainDataManager();
  // Without a data manager the cards keep their previous texts.
  if (!mdm) return;
  const WorkableModell* car = mdm->workableModell.get();
  fahrzeugModellTF->setText(car ? QString::fromStdString(car->name) : tr_("-"));
  verbindungTF->setText(connectionText(*mdm));
  diagnoseTF->setText(faultsText(car));
  codingTF->setText(QString::number(car ? car->getNumberOfCodeableECUs() : 0));
  parameterTF->setText(parameterInfoText(car));
}

void Home_Screen::showFirstInfoScreen() {
  AlertView::show(this, tr_("Information zur neuen Version"), tr_("Information zur neuen Version_Text"),
                  {tr_("OK")}, 1);
}

void Home_Screen::showConnectFirstScreen() {
  AlertView::show(this, tr_("Keine Verbindung"),
                  tr_("Bitte stellen Sie zuerst eine Verbindung über ein WIFI OBD Adapter zum Fahrzeug her!"),
                  {tr_("OK")}, 1);
}

void Home_Screen::selectFahrzeugModellBtnTapped() {
  MainDataManager::myLogI("-[Home_Screen selectFahrzeugModellBtnTapped:]", " ->");
  presentViewController(new Select_FahrzeugKategoryVC(*mainDataManager(), this), true);
  // The old session log goes once the picker is up; the next connection test starts a new one.
  if (MainDataManager* mdm = mainDataManager()) mdm->deleteSessionLogFile();
}

void Home_Screen::select_FahrzeugKategoryVCDidFinishWithFahrzeugModell(FahrzeugModell* model) {
  dismissViewControllerWithPushDirection("fromLeft");
  // Only the model card changes here; the other cards keep their texts until the next full
  // refresh.
  if (model) fahrzeugModellTF->setText(QString::fromStdString(model->name));
}

void Home_Screen::verbindungBtnTapped() {
  MainDataManager* mdm = mainDataManager();
  if (!mdm) return;
  if (!mdm->isCorrectlyConnectedToIP()) {
    showConnectFirstScreen();
    return;
  }
  // With no model chosen, the first category's first model is taken and a new WorkableModell built
  // for it, so the test has a car to fill; an already chosen model is left alone.
  if (!mdm->ausgewahltesFahrzeugModell && !mdm->allFahrzeugKategorien.empty() &&
      !mdm->allFahrzeugKategorien.front()->fahrzeugModelle.empty()) {
    mdm->ausgewahltesFahrzeugModell = mdm->allFahrzeugKategorien.front()->fahrzeugModelle.front();
    mdm->workableModell = std::make_unique<WorkableModell>(*mdm->ausgewahltesFahrzeugModell, *mdm);
  }
  updateAllDependingDataOnScreen();
  testConnectionAndIdentifyMotor();
}

void Home_Screen::testConnectionAndIdentifyMotor() {
  const std::shared_ptr<InterBT>& link = this->link();
  // Refused while a test is being started or any long operation (an earlier test's engine
  // identification among them) still runs.
  if (!link || link->getState() == kInterfaceStateStarting || LongOperation::isRunning()) return;
  // Marking the link as starting first makes a second tap during start-up return at the check
  // above.
  link->setState(kInterfaceStateStarting);
  // The class-wide continue flag of the connection test is set again before every test.
  ConnectionTestFlag::setCanContinueWithConnectionTest(true);
  testConnectionBluetooth();
}

void Home_Screen::testConnectionBluetooth() {
  if (link()) link()->setPermission(true);
  startBTConnectionTest();
}

void Home_Screen::startBTConnectionTest() {
  MainDataManager* mdm = mainDataManager();
  const std::shared_ptr<InterBT>& link = this->link();
  if (!mdm || !link) return;
  // Written before connecting, so the header records the settings in effect when the test starts.
  if (mdm->sessionLogFlag) writeSessionLogHeader();
  MainDataManager::myLogI("-[Home_Screen startBTConnectionTest]", " ->");
  auto* dialog = new ProgressDialogDuringConnectionTest_F(*mdm, this, link);
  presentViewController(dialog, true);
  // This test's link and identification report to this test's dialog; a later loss of the
  // connection (or its restoring) to this screen's rows.
  LinkHooks hooks = link->hooks();
  hooks.progress = dialog->sink();
  hooks.connectionStatus = connectionStatusWatcher_;
  // Built from this test's progress sink and the adapter class already in the hooks, so it must
  // come after progress is replaced.
  hooks.identification = std::make_shared<EngineIdentification>(link, hooks.progress, hooks.adapterClass);
  // The hooks are installed before connectBluetooth, so the first reports of this connect already
  // reach the new dialog.
  link->setHooks(hooks);
  link->connectBluetooth();
}

void Home_Screen::writeSessionLogHeader() {
  MainDataManager& mdm = *mainDataManager();
  // Each test begins a fresh session log with this header.
  mdm.deleteSessionLogFile();
  mdm.prepareLogFile();
  const PlatformServices& platform = mdm.platform();
  auto L = [](const char* key) { return tr_(key).toStdString(); };
  const FahrzeugModell* model = mdm.ausgewahltesFahrzeugModell;
  const std::string voltage = mdm.elmVoltage();
  const int speed = mdm.communicationSpeed;
  LocalTime t = toLocalTime(platform.clock->now());
  char date[40];
  // Written with a leading space as " YYYY-MM-DD hh:mm:ss", which fits easily in the 40-byte
  // buffer.
  std::snprintf(date, sizeof date, " %04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  const int ea = mdm.supportsEA;
  // Logged in this fixed order. Speed 0, 1 and any other value read slow, normal and fast;
  // supportsEA 1, 2 and any other value read YES, NO and UNKNOWN.
  const std::vector<std::string> lines = {
      mdm.newUniqueId(),
      "Version: " + platform.device.shortVersion + " - " + platform.device.buildVersion,
      "INFO: >" + (mdm.wifiBSSIDText ? mdm.wifiBSSIDText() : std::string()) + "<",
      date,
      "Base-MODEL: " + (model && model->baseFahrzeug ? model->baseFahrzeug->name : std::string()),
      "SELECTED-MODEL: " + (model ? model->name : std::string()),
      "BATTERY: " + (voltage.empty() ? L("keine Batterie Info") : voltage),
      "DEPTH: " + (mdm.communicationEnhancedDepthFlag ? L("Verstaerkte Kommunikation")
                                                      : L("Normale Kommunikation")),
      "SPEED: " + (speed == 0 ? L("langsam") : speed == 1 ? L("normal") : L("schnell")),
      "CONNE: " + (mdm.connectionMethodAlternativeOnly ? L("Alternative Verbindung")
                                                       : L("Normale Verbindung")),
      "Version: " + platform.device.systemVersion,
      "DEVICE: >" + platform.device.model + "< >" + platform.device.systemName + "<",
      "WIFI: >" + (mdm.wifiSSIDText ? mdm.wifiSSIDText() : std::string()) + "<",
      "ELM: >" + mdm.elmVersion() + "\n",
      std::string("COM+: >") + (ea == 1 ? "YES" : ea == 2 ? "NO" : "UNKNOWN") + "<\n",
  };
  for (const std::string& line : lines) mdm.logItToDebugProtocol(line);
}

void Home_Screen::progressDialogDuringConnectionTest_F_VCDidFinish() {
  dismissViewController(true);
  // Refreshed after the dialog is gone, so the cards show the test's result.
  updateAllDependingDataOnScreen();
}

void Home_Screen::diagnose_ScreenBtnTapped() {
  MainDataManager* mdm = mainDataManager();
  // Diagnosis and coding need the connection status to be up; the connection button checks
  // isCorrectlyConnectedToIP instead.
  if (!mdm || mdm->connectionStatus != kConnectionUp)
    showConnectFirstScreen();
  else
    presentViewController(new Diagnosis_Screen(*mdm, link(), this), true);
}

void Home_Screen::diagnosis_ScreenVCDidFinish() {
  dismissViewController(true);
  updateAllDependingDataOnScreen();
}

void Home_Screen::coding_ScreenBtnTapped() {
  MainDataManager* mdm = mainDataManager();
  if (!mdm || mdm->connectionStatus != kConnectionUp)
    showConnectFirstScreen();
  else
    presentViewController(new Coding_Screen(*mdm, link(), this), true);
}

void Home_Screen::coding_ScreenVCDidFinish() {
  dismissViewController(true);
  updateAllDependingDataOnScreen();
}

void Home_Screen::parameter_ScreenBtnTapped() {
  MainDataManager* mdm = mainDataManager();
  if (!mdm || mdm->connectionStatus != kConnectionUp) {
    showConnectFirstScreen();
    return;
  }
  auto* screen = new SelectParameter_Screen(*mdm, link(), this);
  // When opened from here, the parameter screen is asked to show its initial alert.
  screen->setShowInitialAlert(true);
  presentViewController(screen, true);
}

void Home_Screen::parameter_ScreenVCDidFinish() {
  dismissViewController(true);
  updateAllDependingDataOnScreen();
}

}  // namespace torvex
