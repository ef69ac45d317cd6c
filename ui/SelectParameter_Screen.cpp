/*
 * Lets the user put up to six engine parameters into six fields and monitor their live values.
 * selectedParameters_ holds, per slot, an index into allECUVariantParameters or -1 for empty; it
 * comes from MainDataManager when the engine is the same, otherwise from user defaults, and is
 * written back to both when the screen disappears. Each Start makes a new shared atomic run flag
 * and starts a worker through MonitoringRun once no LongOperation is running, retrying on a timer;
 * Stop only clears that flag. The worker reports through a Sink, which posts to the main queue and
 * drops values read for a slot that has changed since. The engine log is switched through
 * engineParameterLogFlag after a New/Append alert.
 */
#include "ui/SelectParameter_Screen.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "core/MainDataManager.h"
#include "procedures/LongOperation.h"
#include "ui/kit/Alert.h"
#include "ui/kit/QtMainQueue.h"

namespace torvex {

namespace {

// Used for both log lines in parameterHasBeenDroppedInField, the filled and the emptied slot.
const char* const kLogName = "-[SelectParameter_Screen parameterHasBeenDroppedInField:fieldID:]";
// Every alert answers through alertViewClickedButtonAtIndex; only kTagEngineLog acts there, so the
// OK of an information alert does nothing.
constexpr int kTagInformation = 2;
constexpr int kTagEngineLog = 3;
// How often a start looks again whether the worker of the run before has ended.
constexpr int kStartRetryMs = 20;

// The tap target laid over a whole field; it draws nothing itself.
class FieldButton : public QAbstractButton {
 public:
  // Ignored size policy and a zero size hint keep the button from making the field bigger; the
  // grid stretches it over the labels.
  explicit FieldButton(QWidget* parent) : QAbstractButton(parent) {
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    setCursor(Qt::PointingHandCursor);
  }
  QSize sizeHint() const override { return {0, 0}; }

 protected:
  // Painting nothing lets the card and its labels show through.
  void paintEvent(QPaintEvent*) override {}
};

QLabel* makeLabel(QWidget* parent, const QString& name, Style::TextRole role) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  // Plain text, so a parameter name is never read as rich text.
  label->setTextFormat(Qt::PlainText);
  Style::setTextRole(label, role);
  return label;
}

// One field: the parameter's name over its value and unit, the whole field a button.
QWidget* makeField(QWidget* parent, int slot, QLabel*& name, QLabel*& value, QLabel*& unit,
                   QAbstractButton*& button) {
  auto* field = new Card(parent);
  field->setObjectName(QString("parameterV%1").arg(slot));
  auto* grid = new QGridLayout(field);
  grid->setContentsMargins(12, 5, 12, 5);
  grid->setVerticalSpacing(2);
  // Small enough that the longest names of the table fit in three lines.
  name = makeLabel(field, QString("parameterNameLbl%1").arg(slot), Style::TextRole::Caption);
  name->setWordWrap(true);
  value = makeLabel(field, QString("parameterValueLbl%1").arg(slot), Style::TextRole::Headline);
  unit = makeLabel(field, QString("parameterUnitLbl%1").arg(slot), Style::TextRole::Secondary);
  button = new FieldButton(field);
  button->setObjectName(QString("parameterBtn%1").arg(slot));
  auto* valueLine = new QHBoxLayout;
  valueLine->setSpacing(6);
  // Baseline alignment keeps value and unit on one text line despite their different text roles.
  valueLine->addWidget(value, 0, Qt::AlignBaseline);
  valueLine->addWidget(unit, 0, Qt::AlignBaseline);
  valueLine->addStretch(1);
  grid->addWidget(name, 0, 0);
  grid->addLayout(valueLine, 1, 0);
  // The button spans both grid rows and is raised above the labels, so a tap anywhere on the field
  // reaches it.
  grid->addWidget(button, 0, 0, 2, 1);
  button->raise();
  return field;
}

// The unit beside the value: shown only beside a number read now, never beside the empty
// mark or a status text; "-" (no unit) is not shown at all.
void showUnitIfValue(Parameter_Display_Simple* field) {
  // Example: value "12.5" with unit "km/h" shows the unit; value "-" is not a number and hides it,
  // as does unit "-" beside any value.
  bool number = false;
  field->value()->text().toDouble(&number);
  const QString unit = field->unit()->text();
  field->unit()->setVisible(number && !unit.isEmpty() && unit != "-");
}

// Every value change goes through here, so the unit's visibility always follows the value.
void setValue(Parameter_Display_Simple* field, const QString& text) {
  field->value()->setText(text);
  showUnitIfValue(field);
}

}  // namespace

// Hands the worker's reports to the main queue, addressed to this screen; what arrives after
// the screen is gone is dropped. A value is shown only while its slot still holds the
// parameter it was read for.
class SelectParameter_Screen::Sink : public MonitoringSink {
 public:
  // The selection is copied when the worker starts: it is what the worker reads for, whatever the
  // screen changes later.
  Sink(SelectParameter_Screen* screen, MainQueue* queue, std::shared_ptr<std::atomic<bool>> run,
       const MonitoringSelection& selection)
      : screen_(screen), queue_(queue), run_(std::move(run)), selection_(selection) {}

  void showValue(const std::string& text, int inFieldNumber) override {
    // Slot numbers outside 0..5 are dropped before indexing the selection.
    if (inFieldNumber < 0 || inFieldNumber > 5) return;
    // Example: slot 2 held index 40 at start, then the user put index 17 there; a late value read
    // for 40 finds 17 on the main thread and is not shown.
    const int readFor = selection_[static_cast<size_t>(inFieldNumber)];
    postWhileAlive(queue_, screen_, [text, inFieldNumber, readFor](SelectParameter_Screen& screen) {
      if (screen.selectedParameters()[static_cast<size_t>(inFieldNumber)] == readFor)
        screen.showValue(QString::fromStdString(text), inFieldNumber);
    });
  }
  void showAlertWithText(const std::string& text) override {
    postWhileAlive(queue_, screen_, [text](SelectParameter_Screen& screen) {
      screen.showAlertWithText(QString::fromStdString(text));
    });
  }
  void engineLogStopped() override {
    postWhileAlive(queue_, screen_,
                   [](SelectParameter_Screen& screen) { screen.engineLogStopped(); });
  }
  void monitoringEnded(bool connectionLost) override {
    // The run flag goes along, so the screen can tell whether the ending worker belongs to its
    // current run or an older one.
    postWhileAlive(queue_, screen_, [run = run_, connectionLost](SelectParameter_Screen& screen) {
      screen.monitoringWorkerEnded(run, connectionLost);
    });
  }

 private:
  QPointer<SelectParameter_Screen> screen_;
  MainQueue* queue_;
  std::shared_ptr<std::atomic<bool>> run_;
  MonitoringSelection selection_;
};

SelectParameter_Screen::SelectParameter_Screen(MainDataManager& mainDataManager,
                                               std::shared_ptr<InterBT> link,
                                               ParameterScreenDelegate* delegate, QWidget* parent)
    : ActionBar_Base_Screen(mainDataManager, std::move(link), parent), delegate_(delegate) {
  setObjectName("SelectParameter_Screen");
  QVBoxLayout* layout = layOutWithTitleBar(this, tr_("Parameter"), &navigationBar,
                                           QMargins(Style::kMargin, 8, Style::kMargin, 0));
  layout->setSpacing(8);
  fieldsLayout_ = new QVBoxLayout;
  fieldsLayout_->setContentsMargins(0, 0, 0, 0);
  // Pointers to the named members let one loop build the six fields and fill each named member.
  QWidget** views[] = {&parameterV0, &parameterV1, &parameterV2, &parameterV3, &parameterV4, &parameterV5};
  QLabel** names[] = {&parameterNameLbl0, &parameterNameLbl1, &parameterNameLbl2,
                      &parameterNameLbl3, &parameterNameLbl4, &parameterNameLbl5};
  QLabel** values[] = {&parameterValueLbl0, &parameterValueLbl1, &parameterValueLbl2,
                       &parameterValueLbl3, &parameterValueLbl4, &parameterValueLbl5};
  QLabel** units[] = {&parameterUnitLbl0, &parameterUnitLbl1, &parameterUnitLbl2,
                      &parameterUnitLbl3, &parameterUnitLbl4, &parameterUnitLbl5};
  QAbstractButton** buttons[] = {&parameterBtn0, &parameterBtn1, &parameterBtn2,
                                 &parameterBtn3, &parameterBtn4, &parameterBtn5};
  for (int i = 0; i < 6; ++i) {
    *views[i] = makeField(this, i, *names[i], *values[i], *units[i], *buttons[i]);
    // Stretch 1 each gives the six fields equal shares of the height.
    fieldsLayout_->addWidget(*views[i], 1);
    QAbstractButton* button = *buttons[i];
    // The button is captured so getButtonIndex can find its slot on a tap.
    connect(button, &QAbstractButton::clicked, this, [this, button] { parameterBtnTapped(button); });
  }
  layout->addLayout(fieldsLayout_, 1);

  ButtonRow* bottom = ButtonRow::atFootOf(this);
  backBtn = bottom->addWrapButton("backBtn");
  startStopMonitoringBtn = bottom->addWrapButton("startStopMonitoringBtn");
  logStatusBtn = bottom->addWrapButton("logStatusBtn");
  connect(backBtn, &QPushButton::clicked, this, [this] { backBtn_tapped(); });
  connect(startStopMonitoringBtn, &QPushButton::clicked, this, [this] { startStopMonitoringBtn_tapped(); });
  connect(logStatusBtn, &QPushButton::clicked, this, [this] { logStatusBtn_tapped(); });
  // Quitting ends the monitoring before the central object goes.
  if (QCoreApplication* app = QCoreApplication::instance())
    connect(app, &QCoreApplication::aboutToQuit, this, [this] { stopMonitoring(); });
  // Called last, once every widget the field wrappers refer to exists.
  viewDidLoad();
}

SelectParameter_Screen::~SelectParameter_Screen() {
  // Gone while still monitoring (the window is being torn down without the screen having
  // been closed): the worker uses the central object, so it ends after its current slot and
  // lets go of what it held before the window's owner goes on. A screen that was closed has
  // stopped its worker already and does not wait for it.
  const bool wasMonitoring = monitoringCanRun();
  stopMonitoring();
  // The wait is capped at 30000 ms in 5 ms steps; worker_ watches the sink handed to the worker
  // and expires once nothing holds that sink any more.
  for (int waited = 0; wasMonitoring && !worker_.expired() && waited < 30000; waited += 5)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  // The map owns the field wrappers it was filled with in initParameterFieldsWithClick.
  qDeleteAll(theParameterFields);
}

void SelectParameter_Screen::viewDidLoad() {
  // With no run flag, monitoringCanRun is false until the first Start.
  run_.reset();
  initParameterFieldsWithClick();
  for (auto it = theParameterFields.cbegin(); it != theParameterFields.cend(); ++it) {
    // Slots start as "P1" to "P6" with "-" as unit and value, before any selection is restored.
    it.value()->name()->setText(emptySlotName(it.key()));
    it.value()->unit()->setText("-");
    setValue(it.value(), "-");
  }
  MainDataManager& mdm = *mainDataManager();
  selectionMotor_ = mdm.theIDofIdentifiedMotorECUVForWhichTheParametersHaveBeenSelected;
  selectedParameters_ = mdm.theIDsOfselectedParametersForMonitoring;
  reuseSelectedParametersIfPossible();
  adjustElementsOnScreenToScreenSize(height());
  // The log button appears only once monitoring has been started.
  logStatusBtn->hide();
}

void SelectParameter_Screen::initParameterFieldsWithClick() {
  // Old wrappers are deleted first, so a second call neither leaks nor doubles entries; keys 0..5
  // are the slot numbers.
  qDeleteAll(theParameterFields);
  theParameterFields.clear();
  theParameterFields.insert(0, new Parameter_Display_Simple(parameterV0, parameterNameLbl0, parameterValueLbl0, parameterUnitLbl0, parameterBtn0));
  theParameterFields.insert(1, new Parameter_Display_Simple(parameterV1, parameterNameLbl1, parameterValueLbl1, parameterUnitLbl1, parameterBtn1));
  theParameterFields.insert(2, new Parameter_Display_Simple(parameterV2, parameterNameLbl2, parameterValueLbl2, parameterUnitLbl2, parameterBtn2));
  theParameterFields.insert(3, new Parameter_Display_Simple(parameterV3, parameterNameLbl3, parameterValueLbl3, parameterUnitLbl3, parameterBtn3));
  theParameterFields.insert(4, new Parameter_Display_Simple(parameterV4, parameterNameLbl4, parameterValueLbl4, parameterUnitLbl4, parameterBtn4));
  theParameterFields.insert(5, new Parameter_Display_Simple(parameterV5, parameterNameLbl5, parameterValueLbl5, parameterUnitLbl5, parameterBtn5));
}

void SelectParameter_Screen::resizeEvent(QResizeEvent* event) {
  ActionBar_Base_Screen::resizeEvent(event);
  adjustElementsOnScreenToScreenSize(height());
}

void SelectParameter_Screen::adjustElementsOnScreenToScreenSize(int screenHeight) {
  // The fields closer together on a small screen.
  fieldsLayout_->setSpacing(screenHeight > 480 ? 6 : 3);
}

// Returns -1 for a null or unknown sender, which parameterBtnTapped ignores.
int SelectParameter_Screen::getButtonIndex(const QObject* button) const {
  for (auto it = theParameterFields.cbegin(); it != theParameterFields.cend(); ++it)
    if (button && it.value()->button() == button) return it.key();
  return -1;
}

// Counts slots that are not -1; Start stays disabled at 0.
int SelectParameter_Screen::numberOfSelectedParameters() const {
  int n = 0;
  for (int k : selectedParameters_)
    if (k != -1) ++n;
  return n;
}

void SelectParameter_Screen::showValue(const QString& text, int inFieldNumber) {
  if (Parameter_Display_Simple* field = theParameterFields.value(inFieldNumber)) setValue(field, text);
}

void SelectParameter_Screen::showNoCurrentValues() {
  for (Parameter_Display_Simple* field : theParameterFields) setValue(field, "-");
}

// Slot 0 becomes "P1", slot 5 "P6".
QString SelectParameter_Screen::emptySlotName(int slot) { return QString::asprintf("P%d", slot + 1); }

// nullptr for a slot outside 0..5, an empty slot (-1), or an index past the end of the parameter
// table.
ECUParameter* SelectParameter_Screen::parameterAt(int slot) const {
  if (slot < 0 || slot > 5) return nullptr;
  const int k = selectedParameters_[static_cast<size_t>(slot)];
  const auto& table = mainDataManager()->allECUVariantParameters;
  return k >= 0 && static_cast<size_t>(k) < table.size() ? table[static_cast<size_t>(k)] : nullptr;
}

// Ignores a field ID with no field; null parameter empties the slot.
void SelectParameter_Screen::parameterHasBeenDroppedInField(ECUParameter* parameter, int fieldID) {
  Parameter_Display_Simple* field = theParameterFields.value(fieldID);
  if (!field) return;
  if (parameter) {
    field->name()->setText(QString::fromStdString(parameter->name));
    field->unit()->setText(QString::fromStdString(parameter->einh));
    // The value goes back to "-" so a value read for the slot's former parameter is not shown
    // under the new name.
    setValue(field, "-");
    // The parameter's indexID is stored as the slot entry, which parameterAt later uses as an
    // index into allECUVariantParameters.
    selectedParameters_[static_cast<size_t>(fieldID)] = parameter->indexID;
    // The message is cut to 512 bytes if name and ID are longer.
    char buf[512];
    std::snprintf(buf, sizeof buf, " ->Param: %s  paramID=%s indexID=%d in field: %d",
                  parameter->name.c_str(), parameter->pn.c_str(), parameter->indexID, fieldID);
    MainDataManager::myLogI(kLogName, buf);
  } else {
    // An empty slot looks the same however it became empty: its slot name and the empty mark.
    field->name()->setText(emptySlotName(fieldID));
    field->unit()->setText("-");
    setValue(field, "-");
    selectedParameters_[static_cast<size_t>(fieldID)] = -1;
    MainDataManager::myLogI(kLogName, " ->Param: NONE in field: " + std::to_string(fieldID));
  }
  // The count of filled slots may have changed, so the Start button's state is checked again.
  updateAllDependingDataOnScreen();
}

void SelectParameter_Screen::reuseSelectedParametersIfPossible() {
  const WorkableModell* car = mainDataManager()->workableModell.get();
  // -1 when no engine is identified.
  const int a = car && car->motor ? car->motor->id : -1;
  // A different engine, or a selection made for no engine, is replaced by what the user defaults
  // hold for this engine.
  if (a != selectionMotor_ || selectionMotor_ == -1) {
    getSelectedParametersFromSharedPreferencesIfApplicableElseInitParameters();
    selectionMotor_ = a;
    return;
  }
  // Only what the engine offers over the protocol in use goes back into its slot.
  const std::vector<ECUParameter*> offered = MonitoringRun::parametersOfferedByEngine(*mainDataManager());
  // Same engine: each slot is applied again if the engine still offers its parameter and emptied
  // otherwise.
  for (int i = 0; i < 6; ++i) {
    ECUParameter* p = parameterAt(i);
    if (p && std::find(offered.begin(), offered.end(), p) != offered.end())
      parameterHasBeenDroppedInField(p, i);
    else if (selectedParameters_[static_cast<size_t>(i)] != -1)
      parameterHasBeenDroppedInField(nullptr, i);
  }
}

void SelectParameter_Screen::getSelectedParametersFromSharedPreferencesIfApplicableElseInitParameters() {
  MainDataManager& mdm = *mainDataManager();
  const UserDefaults& defaults = *mdm.platform().userDefaults;
  // A key that was never written reads as -1 and so cannot match.
  const long long c = defaults.integerForKey(kKeyProtocol).value_or(-1);
  const long long m = defaults.integerForKey(kKeyMotor).value_or(-1);
  const WorkableModell* car = mdm.workableModell.get();
  const int motorID = car && car->motor ? car->motor->id : 0;
  // All slots are emptied first, so a protocol or engine mismatch leaves nothing selected.
  selectedParameters_.fill(-1);
  // Both the stored protocol and the stored engine ID must match the current ones; without an
  // engine, the ID compared is 0.
  if (c != MonitoringRun::protocolToUse(mdm) || m != motorID) return;
  const std::vector<ECUParameter*> offered = MonitoringRun::parametersOfferedByEngine(mdm);
  for (int i = 0; i < 6; ++i) {
    char key[8];
    // The key is made from the format with the slot number, in at most 7 characters plus the
    // terminator.
    std::snprintf(key, sizeof key, kKeyParameterFormat, i);
    const long long pn = defaults.integerForKey(key).value_or(-1);
    const int index = mdm.getECUParameterIndexWithID(std::to_string(pn));
    // A parameter the engine no longer offers (or that no longer exists) leaves its slot empty.
    ECUParameter* p = index >= 0 ? mdm.allECUVariantParameters[static_cast<size_t>(index)] : nullptr;
    if (p && std::find(offered.begin(), offered.end(), p) != offered.end())
      selectedParameters_[static_cast<size_t>(i)] = index;
  }
  // Fields are filled only after every slot is decided; empty slots keep what viewDidLoad showed.
  for (int i = 0; i < 6; ++i)
    if (ECUParameter* p = parameterAt(i)) parameterHasBeenDroppedInField(p, i);
}

void SelectParameter_Screen::saveSelectedParametersWithCurrentMotorIDToSharedPreferences() {
  MainDataManager& mdm = *mainDataManager();
  UserDefaults& defaults = *mdm.platform().userDefaults;
  const WorkableModell* car = mdm.workableModell.get();
  // Stored together with the protocol and engine ID, so a load can tell whether the parameters
  // still apply.
  defaults.setInteger(kKeyProtocol, MonitoringRun::protocolToUse(mdm));
  defaults.setInteger(kKeyMotor, car && car->motor ? car->motor->id : 0);
  for (int i = 0; i < 6; ++i) {
    char key[8];
    std::snprintf(key, sizeof key, kKeyParameterFormat, i);
    const ECUParameter* p = parameterAt(i);
    // Each slot stores its parameter's pn as a number, -1 when empty.
    defaults.setInteger(key, p ? std::atoi(p->pn.c_str()) : -1);
  }
  // Writes the defaults out now rather than leaving it for later.
  mdm.synchronizeUserDefaults();
}

void SelectParameter_Screen::updateAllDependingDataOnScreen() {
  backBtn->setTitle(tr_("zurück"));
  startStopMonitoringBtn->setTitle(monitoringCanRun() ? tr_("Stop Monitoring") : tr_("Start Monitoring"));
  // Drawn at half opacity while disabled.
  startStopMonitoringBtn->setEnabled(monitoringCanRun() || numberOfSelectedParameters() > 0);
  setLogButtonTitle();
}

void SelectParameter_Screen::setLogButtonTitle() {
  // The title says what a tap does: it follows the engine log's switch.
  logStatusBtn->setTitle(mainDataManager()->engineParameterLogFlag.load() ? tr_("Stop Logging")
                                                                          : tr_("Start Logging"));
}

void SelectParameter_Screen::viewWillAppear() {
  MainDataManager::myLogI("-[SelectParameter_Screen viewWillAppear:]", " ->");
  updateAllDependingDataOnScreen();
}

void SelectParameter_Screen::viewDidAppear() {
  // Shown on each appearance until the parameter list is first opened, which clears
  // showInitialAlert_.
  if (!showInitialAlert_) return;
  showAlertWithText(tr_(
      "Sollte das Monitoring nicht funktionieren, bitte nach etwa 60 Sekunden das Monitoring "
      "stoppen. Dann unter 'Settings' mit 'Sende Session Log' das Log zusenden. \nSo können wir "
      "den aktuellen Motor testen.\n\nHerzlichen Dank\n  Dein Velqa-Apps Team"));
}

void SelectParameter_Screen::viewWillDisappear() {
  MainDataManager& mdm = *mainDataManager();
  // Monitoring stops on every disappearance, whether or not anything is then stored.
  stopMonitoring();
  backBtn->setTitle(tr_("zurück"));
  // Without an identified engine there is nothing to choose, and nothing is stored: the
  // selection made for an engine stays, for a later connection that identifies it again.
  const WorkableModell* car = mdm.workableModell.get();
  if (!car || !car->motor) return;
  mdm.theIDofIdentifiedMotorECUVForWhichTheParametersHaveBeenSelected = selectionMotor_;
  mdm.theIDsOfselectedParametersForMonitoring = selectedParameters_;
  saveSelectedParametersWithCurrentMotorIDToSharedPreferences();
}

void SelectParameter_Screen::parameterBtnTapped(QObject* sender) {
  const int slot = getButtonIndex(sender);
  if (slot < 0) return;
  // Remembered so the list's answer lands in the slot that was tapped.
  positionOfSelectedParamField_ = slot;
  // The list receives the slot's current parameter, or null for an empty slot.
  auto* list = new Select_ParameterVC(*mainDataManager(), link(), this, parameterAt(slot));
  showInitialAlert_ = false;
  presentViewControllerWithPushDirection(list, "fromRight");
}

void SelectParameter_Screen::select_ParameterVCDidFinishWithParameter(ECUParameter* parameter) {
  // The list is dismissed before the choice is applied to the remembered slot.
  dismissViewControllerWithPushDirection("fromLeft");
  parameterHasBeenDroppedInField(parameter, positionOfSelectedParamField_);
}

void SelectParameter_Screen::backBtn_tapped() {
  if (delegate_) delegate_->parameter_ScreenVCDidFinish();
}

// True only while a run flag exists and is still set.
bool SelectParameter_Screen::monitoringCanRun() const { return run_ && run_->load(); }

void SelectParameter_Screen::stopMonitoring() {
  // Only the flag is cleared; run_ keeps pointing to it, so the ending worker's report can still
  // be matched to this run.
  if (run_) run_->store(false);
}

void SelectParameter_Screen::startStopMonitoringBtn_tapped() {
  if (monitoringCanRun()) {
    stopMonitoring();
    startStopMonitoringBtn->setTitle(tr_("Start Monitoring"));
    return;
  }
  if (numberOfSelectedParameters() == 0) return;
  // Each start gets a new flag; a worker of an earlier run keeps its own, already cleared, flag
  // and cannot run on.
  run_ = std::make_shared<std::atomic<bool>>(true);
  logStatusBtn->show();
  setLogButtonTitle();
  startStopMonitoringBtn->setTitle(tr_("Stop Monitoring"));
  startWorkerWhenPossible(run_);
}

void SelectParameter_Screen::startWorkerWhenPossible(const std::shared_ptr<std::atomic<bool>>& run) {
  // A Stop or a newer Start during the wait ends this chain of retries.
  if (run != run_ || !run->load()) return;  // stopped before it could start
  // The sink copies the selection as it is at this attempt.
  auto sink = std::make_shared<Sink>(this, mainDataManager()->platform().mainQueue, run, selectedParameters_);
  // Tried only once the worker before has ended (a refused start is logged each time).
  if (!LongOperation::isRunning() &&
      MonitoringRun::startMonitoringWorker(context(), selectedParameters_, sink, run)) {
    // worker_ is what the destructor waits on.
    worker_ = sink;
    return;
  }
  // The next attempt comes after kStartRetryMs, for as long as this run is current and its flag is
  // set.
  QTimer::singleShot(kStartRetryMs, this, [this, run] { startWorkerWhenPossible(run); });
}

void SelectParameter_Screen::monitoringWorkerEnded(const std::shared_ptr<std::atomic<bool>>& run,
                                                   bool connectionLost) {
  // A normal end, for example after Stop, changes nothing on screen.
  if (!connectionLost) return;
  // Nothing read before the link was lost is shown as if it were current.
  showNoCurrentValues();
  // An older run's lost link clears values but does not stop the current run or raise an alert.
  if (run != run_) return;
  stopMonitoring();
  startStopMonitoringBtn->setTitle(tr_("Start Monitoring"));
  showAlertWithText(tr_("Monitoring_ConnectionLost"));
}

void SelectParameter_Screen::logStatusBtn_tapped() {
  MainDataManager& mdm = *mainDataManager();
  if (mdm.engineParameterLogFlag.load()) {
    logStatusBtn->setTitle(tr_("Start Logging"));
    // Turning logging off only clears the flag; turning it on waits for the alert's answer.
    mdm.engineParameterLogFlag = false;
  } else {
    logStatusBtn->setTitle(tr_("Stop Logging"));
    askAppendOrNewEngineLog();
  }
}

bool SelectParameter_Screen::checkIfFileExists(const std::string& fileName) const {
  const std::filesystem::path path = mainDataManager()->documentPath(fileName);
  std::error_code ec;
  // The error_code overload does not throw; an empty path counts as no file.
  return !path.empty() && std::filesystem::exists(path, ec);
}

void SelectParameter_Screen::askAppendOrNewEngineLog() {
  auto answered = [this](int tag, int index) { alertViewClickedButtonAtIndex(tag, index); };
  // With a log on disk the user chooses New (index 0) or Append (index 1); without one, only New
  // is offered.
  if (checkIfFileExists(kEngineLogFileName))
    AlertView::show(this, tr_("Start Monitoring"),
                    tr_("Would you like to append the new parameters to the existing log or start "
                        "a new one deleting the old?"),
                    {tr_("New"), tr_("Append")}, kTagEngineLog, answered);
  else
    AlertView::show(this, tr_("Start Monitoring"), tr_("Please press -New- to start a new engine log!"),
                    {tr_("New")}, kTagEngineLog, answered);
}

bool SelectParameter_Screen::writeHeaderToParameterLog() {
  return MonitoringRun::writeHeaderToParameterLog(*mainDataManager(), selectedParameters_);
}

void SelectParameter_Screen::alertViewClickedButtonAtIndex(int tag, int buttonIndex) {
  if (tag != kTagEngineLog) return;
  MainDataManager& mdm = *mainDataManager();
  // Any other index, or an alert closed another way, leaves the flag as it was.
  if (buttonIndex != 0 && buttonIndex != 1) return;
  // Logging starts only into a log that took its header line; otherwise the button says again
  // what a tap does, and the user is told (an old log that could not be deleted by its notice).
  bool started = true;
  // New deletes the old log, prepares a new one and writes its header; Append only writes the
  // header.
  if (buttonIndex == 0 && !mdm.deleteEngineParameterLogFile()) {
    started = false;
  } else if ((buttonIndex == 0 && !mdm.prepareEngineLog()) || !writeHeaderToParameterLog()) {
    started = false;
    showAlertWithText(tr_("EngineLog_NotStarted"));
  }
  // The flag follows the outcome, and the button title follows the flag, correcting the title set
  // before the alert.
  mdm.engineParameterLogFlag = started;
  setLogButtonTitle();
}

void SelectParameter_Screen::engineLogStopped() {
  // The engine log switched itself off: the button follows, and the user is told once.
  setLogButtonTitle();
  showAlertWithText(tr_("EngineLog_WriteFailed"));
}

void SelectParameter_Screen::showAlertWithText(const QString& text) {
  // Answers come through the same handler, which returns at once for this tag.
  AlertView::show(this, tr_("Information"), text, {tr_("OK")}, kTagInformation,
                  [this](int tag, int index) { alertViewClickedButtonAtIndex(tag, index); });
}

}  // namespace torvex
