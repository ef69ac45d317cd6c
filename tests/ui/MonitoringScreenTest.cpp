#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "core/AnswerText.h"
#include "platform/LocalizedStrings.h"
#include "procedures/LongOperation.h"
#include "procedures/MonitoringRun.h"
#include "ui/Home_Screen.h"
#include "ui/ProgressDialogDuringConnectionTest_F.h"
#include "ui/SelectParameter_Screen.h"
#include "ui/Select_ParameterVC.h"
#include "ui/VehicleChoice.h"
#include "LookCheck.h"
#include "UiHarness.h"

namespace torvex {
namespace {

using test::FakeAdapter;
using test::FakeReply;

// The engine's identification answer (after 5A 80): its id is data bytes 10, 11, 8 and 9.
const Bytes kIdentAnswer = {0x5A, 0x80, 0x00, 0x00, 0x07, 0x55, 0x78, 0x09, 0x10, 0x0E,
                            0x00, 0x0F, 0x32, 0x57, 0x20, 0x05, 0x02, 0x01, 0x08, 0x00,
                            0x10, 0x59, 0xFF, 0xFF, 0xFF, 0xFF};

// What the empty parameter list says while the car under diagnosis has no engine.
const QString kNoEngineKnown =
    "No engine is known for the chosen vehicle. Parameters can be chosen once a connection test has "
    "identified its engine.";

std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

class MonitoringScreenTest : public ::testing::Test {
 protected:
  ~MonitoringScreenTest() override {
    release();
    // A test that failed half-way leaves no worker running behind it.
    if (ui)
      for (auto* s : ui->delegate->window()->findChildren<SelectParameter_Screen*>())
        if (s->monitoringCanRun()) s->startStopMonitoringBtn->click();
    ui.reset();
  }

  // The application over a fake adapter that is a car whose engine is the first engine of the
  // database offering what the test needs: single-request parameters over K-line, or
  // multi-frame-only ones over CAN. Runs the connection test and waits for its outcome.
  void connect(int protocol, bool ownAdapter = true, std::vector<std::string> languages = {"en"}) {
    protocol_ = protocol;
    fake.reply("0100", protocol == kProtocolCAN ? FakeReply::text({"7E8 06 41 00 BE 1F B8 11 "})
                                                : FakeReply::text({"86 F1 12 41 00 BE 1F B8 11 70 "}));
    fake.onRequest([this](const std::string& r) { return answerFor(r); });
    ui = std::make_unique<test::UiHarness>(std::move(languages), fake);
    ui->platform.interfaces.addIPv4("lo", {127, 0, 0, 1}, {255, 0, 0, 0}, {127, 0, 0, 1});
    if (ownAdapter) ui->platform.wifi.network = WifiNetwork{"Torvex", "02:54:56:0A:0B:0C"};
    std::string key;
    for (const auto& [k, v] : ui->mdm().allDMERefsWithECUVariantObjects) {
      if (!v || !v->isNew || k.size() != 10 || k.rfind("08", 0) != 0) continue;
      const bool record = !v->parameterListOnlyForMultiframeCapableConnection.empty();
      if (protocol == kProtocolCAN ? record : !record && v->parameterList.size() >= 6) {
        key = k;
        variant = v;
        break;
      }
    }
    ASSERT_NE(variant, nullptr) << "no engine of the kind in the database";
    Bytes answer = kIdentAnswer;
    const int at[] = {12, 13, 10, 11};
    for (int i = 0; i < 4; ++i) answer[static_cast<size_t>(at[i])] = hexStringToByte(key.substr(2 + 2 * i, 2));
    fake.unitAnswers(0x12, "1A 80", answer);

    home = ui->find<Home_Screen>("Home_Screen");
    testConnection();
    ASSERT_EQ(ui->mdm().workableModell->motor, variant);
    ASSERT_EQ(ui->mdm().workableModell->communicationProtocolToUse.load(), protocol);
    ASSERT_TRUE(dialog->parameter_btn->isEnabled());
  }

  // Runs a connection test from the home screen and waits for its outcome.
  void testConnection() {
    home->verbindungBtnTapped();
    dialog = qobject_cast<ProgressDialogDuringConnectionTest_F*>(ui->stack().topScreen());
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(LongOperation::waitUntilIdle(std::chrono::seconds(120)));
    ASSERT_TRUE(ui->waitFor([&] { return dialog->theButtons->isVisibleTo(dialog); }));
  }
  // The monitoring screen opened from the connection test's dialog, with the engine's first two
  // usable parameters chosen for slots 1 and 4.
  struct TwoSlots {
    SelectParameter_Screen* screen = nullptr;
    ECUParameter* one = nullptr;
    ECUParameter* four = nullptr;
    MonitoringSelection selection{};
  };
  void openWithTwoSlots(TwoSlots& out) {
    dialog->theParameterBtnTapped();
    out.screen = monitoringScreen();
    ASSERT_NE(out.screen, nullptr);
    const std::vector<int> rows = usableRows(variant->parameterList);
    ASSERT_GE(rows.size(), 2u);
    out.one = variant->parameterList[static_cast<size_t>(rows[0])];
    out.four = variant->parameterList[static_cast<size_t>(rows[1])];
    choose(out.screen, 1, rows[0]);
    choose(out.screen, 4, rows[1]);
    out.selection = {-1, out.one->indexID, -1, -1, out.four->indexID, -1};
  }

  // Whether the engine answers its identification request.
  void engineAnswers(bool answers) {
    std::lock_guard guard(mutex_);
    engineSilent_ = !answers;
  }

  MainDataManager& mdm() { return ui->mdm(); }
  SelectParameter_Screen* monitoringScreen() {
    return qobject_cast<SelectParameter_Screen*>(ui->stack().topScreen());
  }
  AlertView* alert() { return AlertView::current(ui->delegate->window()); }
  // Runs what the workers posted to the main queue.
  void drain() {
    ui->platform.mainQueue.runPending();
    ui->settle();
  }

  // Chooses the row's parameter for the slot through the list, as a user does.
  void choose(SelectParameter_Screen* screen, int slot, int row) {
    screen->theParameterFields.value(slot)->button()->click();
    auto* list = qobject_cast<Select_ParameterVC*>(ui->stack().topScreen());
    ASSERT_NE(list, nullptr);
    list->theTable->tapRow(0, row);
    ui->settle();
    ASSERT_EQ(ui->stack().topScreen(), screen);
  }

  // Rows of the engine's list whose answers the test can make: values of a known data type,
  // each with its own request.
  std::vector<int> usableRows(const std::vector<ECUParameter*>& rows) {
    std::vector<int> out;
    std::set<std::string> requests;
    for (size_t r = 0; r < rows.size(); ++r) {
      const ECUParameter& p = *rows[r];
      if (p.dType != 2 && p.dType != 3 && p.dType != 5 && p.dType != 7 && p.dType != 8) continue;
      if (protocol_ == kProtocolKLine) {
        const CommMessage m = ParameterAbfragen::createParameterRequestMessage(p, kProtocolKLine);
        if (m.buffer.size() < 6 || !requests.insert(requestText(m)).second) continue;
        if (firstValueByte(p) < 3 + static_cast<int>(head(m).size())) continue;
      }
      out.push_back(static_cast<int>(r));
    }
    return out;
  }

  // The adapter's answers to the selection's requests; answers the value of each filled slot.
  std::map<int, float> scriptAnswers(const MonitoringSelection& selection) {
    std::map<int, float> values;
    std::lock_guard guard(mutex_);
    answers_.clear();
    Bytes record{0x61, 0xF0};
    for (int slot = 0; slot < 6; ++slot) {
      const int k = selection[static_cast<size_t>(slot)];
      if (k < 0) {
        record.push_back(0x00);
        continue;
      }
      const ECUParameter& p = *mdm().allECUVariantParameters[static_cast<size_t>(k)];
      const int size = ProtocolLogic::numberOfBytesForDataType(p.dType);
      const uint8_t b[4] = {static_cast<uint8_t>(0x11 * (slot + 1)), 0x05, 0x06, 0x07};
      float raw = b[0];
      if (size == 2) raw = static_cast<float>(b[0] * 256 + b[1]);
      if (size == 4) {
        raw = raw * 256.0f + b[1];
        raw = raw * 256.0f + b[2];
        raw = raw * 256.0f + b[3];
      }
      values[slot] = p.fa * raw + p.fb;
      if (protocol_ == kProtocolCAN) {
        record.insert(record.end(), b, b + size);
      } else {
        const CommMessage m = ParameterAbfragen::createParameterRequestMessage(p, kProtocolKLine);
        Bytes data = head(m);
        data.resize(static_cast<size_t>(firstValueByte(p) - 3), 0x00);
        data.insert(data.end(), b, b + size);
        answers_[requestText(m)] = data;
      }
    }
    if (protocol_ == kProtocolCAN) answers_["21 F0"] = record;
    return values;
  }

  // Holds the answer to the request until release(); held() answers whether it came.
  void hold(const std::string& request) {
    fake.holdNext([request](const std::string& r) { return r == request; });
  }
  bool held() { return fake.waitUntilHeld(std::chrono::milliseconds(0)); }
  // Lets the held request go: answered as scripted, or with the reply given.
  void release(std::optional<FakeReply> instead = std::nullopt) { fake.releaseHeld(std::move(instead)); }

  static std::string requestText(const CommMessage& m) {
    return hexPairsText(Bytes(m.buffer.begin() + 3, m.buffer.end() - 1));
  }
  // The positive answer's first bytes: the service plus 0x40 and the identifier asked for.
  static Bytes head(const CommMessage& m) {
    Bytes h{static_cast<uint8_t>(m.buffer[3] + 0x40), m.buffer[4]};
    if (m.buffer[3] == 0x22) h.push_back(m.buffer[5]);
    return h;
  }
  static int firstValueByte(const ECUParameter& p) { return p.pos - (p.msgIsInDS2Format() ? 1 : 0); }

  std::string engineLog() { return readFile(mdm().documentPath(kEngineLogFileName)); }
  std::string time() { return MonitoringRun::timeText(ui->platform.clock.now()); }
  static std::map<int, std::string> texts(const std::map<int, float>& values) {
    std::map<int, std::string> out;
    for (const auto& [slot, v] : values) out[slot] = MonitoringRun::screenValueText(v);
    return out;
  }
  bool showsValues(SelectParameter_Screen* s, const std::map<int, std::string>& shown) {
    for (const auto& [slot, text] : shown)
      if (s->theParameterFields.value(slot)->value()->text().toStdString() != text) return false;
    return true;
  }
  long long stored(const char* key) {
    return ui->platform.userDefaults.integerForKey(key).value_or(-2);
  }

  test::FakeAdapter fake;
  std::unique_ptr<test::UiHarness> ui;
  Home_Screen* home = nullptr;
  ProgressDialogDuringConnectionTest_F* dialog = nullptr;
  ECUVariant* variant = nullptr;

 private:
  std::optional<FakeReply> answerFor(const std::string& request) {
    std::lock_guard lock(mutex_);
    if (engineSilent_ && request == "1A 80") return FakeReply::text({"NO DATA"});
    auto it = answers_.find(request);
    if (it == answers_.end()) return std::nullopt;
    const Bytes data = it->second;
    if (protocol_ == kProtocolCAN) return FakeReply::text(FakeAdapter::canLines(0x12, data));
    return FakeReply::text({FakeAdapter::kLineLine(0x12, data)});
  }

  int protocol_ = kProtocolKLine;
  std::mutex mutex_;
  std::map<std::string, Bytes> answers_;
  bool engineSilent_ = false;
};

// K-line: two slots chosen through the list, their values on screen and in the engine log,
// only their requests sent, a stop in the middle of a pass, new and appended logs.
TEST_F(MonitoringScreenTest, KLineEngineSlotsValuesAndEngineLog) {
  connect(kProtocolKLine);
  dialog->theParameterBtnTapped();
  SelectParameter_Screen* screen = monitoringScreen();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(alert(), nullptr) << "opened from the connection test, without the information alert";
  EXPECT_EQ(screen->parameterNameLbl0->text(), "P1");
  EXPECT_EQ(screen->parameterNameLbl5->text(), "P6");
  EXPECT_EQ(screen->parameterValueLbl3->text(), "-");
  EXPECT_FALSE(screen->startStopMonitoringBtn->isEnabled()) << "nothing to monitor yet";
  EXPECT_FALSE(screen->logStatusBtn->isVisible());

  // The list holds the engine's single-request parameters in their order, units in brackets.
  screen->parameterBtn2->click();
  auto* list = qobject_cast<Select_ParameterVC*>(ui->stack().topScreen());
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->allParametersForCurrentEngine, variant->parameterList);
  EXPECT_EQ(list->theTable->rowCount(), static_cast<int>(variant->parameterList.size()));
  for (size_t r = 0; r < variant->parameterList.size(); ++r) {
    const ECUParameter& p = *variant->parameterList[r];
    const QString name = QString::fromStdString(p.name);
    const QString expected = p.einh.empty() || p.einh == "-" ? name : name + " (" + QString::fromStdString(p.einh) + ")";
    auto* row = qobject_cast<TextRow*>(list->theTable->rowWidget(0, static_cast<int>(r)));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->label()->text(), expected);
  }
  // Back from the list of an empty slot leaves it empty, named as before.
  list->backBtnTapped();
  ui->settle();
  EXPECT_EQ(screen->selectedParameters()[2], -1);
  EXPECT_EQ(screen->parameterNameLbl2->text(), "P3");
  EXPECT_EQ(screen->parameterValueLbl2->text(), "-");
  EXPECT_FALSE(screen->parameterUnitLbl2->isVisibleTo(screen));

  const std::vector<int> rows = usableRows(variant->parameterList);
  ASSERT_GE(rows.size(), 2u);
  ECUParameter* one = variant->parameterList[static_cast<size_t>(rows[0])];
  ECUParameter* four = variant->parameterList[static_cast<size_t>(rows[1])];
  choose(screen, 1, rows[0]);
  choose(screen, 4, rows[1]);
  EXPECT_EQ(screen->parameterNameLbl1->text().toStdString(), one->name);
  EXPECT_EQ(screen->parameterUnitLbl4->text().toStdString(), four->einh);
  EXPECT_EQ(screen->parameterValueLbl4->text(), "-");
  EXPECT_FALSE(screen->parameterUnitLbl4->isVisibleTo(screen)) << "no unit beside the empty mark";
  const MonitoringSelection selection{-1, one->indexID, -1, -1, four->indexID, -1};
  EXPECT_EQ(screen->selectedParameters(), selection);
  EXPECT_TRUE(screen->startStopMonitoringBtn->isEnabled());

  // Monitoring: only slots 1 and 4 ask, their values shown with two decimals.
  const auto values = scriptAnswers(selection);
  const auto shown = texts(values);
  const std::string request1 = requestText(ParameterAbfragen::createParameterRequestMessage(*one, kProtocolKLine));
  const std::string request4 = requestText(ParameterAbfragen::createParameterRequestMessage(*four, kProtocolKLine));
  fake.clearReceived();
  screen->startStopMonitoringBtn->click();
  EXPECT_TRUE(screen->monitoringCanRun());
  EXPECT_EQ(screen->startStopMonitoringBtn->title(), "Stop monitoring");
  EXPECT_TRUE(screen->logStatusBtn->isVisible());
  EXPECT_EQ(screen->logStatusBtn->title(), "Start logging");
  ASSERT_TRUE(ui->waitFor([&] { return showsValues(screen, shown); })) << screen->parameterValueLbl1->text().toStdString();
  EXPECT_EQ(screen->parameterValueLbl0->text(), "-");
  // A number read now stands with its unit.
  for (auto [label, p] : {std::pair{screen->parameterUnitLbl1, one}, std::pair{screen->parameterUnitLbl4, four}})
    EXPECT_EQ(label->isVisibleTo(screen), !p->einh.empty() && p->einh != "-") << p->name;

  // The engine log: no file yet, so "New" is the only choice; a header, then one line per pass.
  screen->logStatusBtn->click();
  EXPECT_EQ(screen->logStatusBtn->title(), "Stop logging");
  ASSERT_NE(alert(), nullptr);
  EXPECT_EQ(alert()->title(), "Start monitoring");
  EXPECT_EQ(alert()->message(), "Please press -New- to start a new engine log!");
  EXPECT_FALSE(mdm().engineParameterLogFlag.load()) << "logging starts with the answer";
  alert()->tapButton(0);
  ui->settle();
  EXPECT_TRUE(mdm().engineParameterLogFlag.load());
  const std::string header = time() + "\tnoParameterSelected\t" + one->name + "\tnoParameterSelected\t" +
                             "noParameterSelected\t" + four->name + "\tnoParameterSelected";
  ASSERT_TRUE(ui->waitFor([&] { return lines(engineLog()).size() >= 3; }));

  // Stopped while slot 4 waits for its answer: that pass writes nothing.
  hold(request4);
  ASSERT_TRUE(ui->waitFor([&] { return held(); }));
  const std::string before = engineLog();
  screen->startStopMonitoringBtn->click();
  EXPECT_EQ(screen->startStopMonitoringBtn->title(), "Start monitoring");
  release();
  ASSERT_TRUE(LongOperation::waitUntilIdle(std::chrono::seconds(60)));
  ui->settle();
  EXPECT_EQ(engineLog(), before);
  const auto logLines = lines(engineLog());
  ASSERT_GE(logLines.size(), 3u);
  EXPECT_EQ(logLines[0], header);
  // Every line whole: the time, "0" for the empty slots, the values with six decimals.
  const std::string sample = time() + "\t0\t" + MonitoringRun::logValueText(values.at(1)) + "\t0\t0\t" +
                             MonitoringRun::logValueText(values.at(4)) + "\t0";
  for (size_t i = 1; i < logLines.size(); ++i) EXPECT_EQ(logLines[i], sample);
  EXPECT_EQ(engineLog().back(), '\n');
  // Only the two filled slots were asked.
  for (const std::string& r : fake.received())
    if (r.rfind("AT", 0) != 0) {
      EXPECT_TRUE(r == request1 || r == request4) << r;
    }

  // Logging off, then on again: the file exists, so append or new.
  screen->logStatusBtn->click();
  EXPECT_FALSE(mdm().engineParameterLogFlag.load());
  EXPECT_EQ(screen->logStatusBtn->title(), "Start logging");
  screen->logStatusBtn->click();
  ASSERT_NE(alert(), nullptr);
  EXPECT_EQ(alert()->message(),
            "Would you like to append the new parameters to the existing log, or start a new one and delete the old?");
  alert()->tapButton(1);  // Append
  ui->settle();
  EXPECT_EQ(engineLog(), before + header + "\n");
  EXPECT_TRUE(mdm().engineParameterLogFlag.load());
  screen->logStatusBtn->click();
  screen->logStatusBtn->click();
  alert()->tapButton(0);  // New
  ui->settle();
  EXPECT_EQ(engineLog(), header + "\n");
  // Back from the list with logging on, the log button still says what a tap does.
  screen->parameterBtn0->click();
  qobject_cast<Select_ParameterVC*>(ui->stack().topScreen())->backBtnTapped();
  ui->settle();
  EXPECT_EQ(screen->logStatusBtn->title(), "Stop logging");
  EXPECT_TRUE(mdm().engineParameterLogFlag.load());
  ASSERT_TRUE(ui->screenshot("monitoring_kline_en"));
}

// The three buttons at the foot keep their places while the engine-log button comes and goes, so
// a second tap on the spot where the user started the monitoring stops it (and opens no
// engine-log question, whose "New" would delete the old log).
TEST_F(MonitoringScreenTest, FootButtonsKeepTheirPlacesSoASecondTapOnStartStops) {
  connect(kProtocolKLine);
  TwoSlots two;
  ASSERT_NO_FATAL_FAILURE(openWithTwoSlots(two));
  SelectParameter_Screen* screen = two.screen;
  scriptAnswers(two.selection);
  const WrapButton* const buttons[] = {screen->backBtn, screen->startStopMonitoringBtn, screen->logStatusBtn};
  auto places = [&] {
    std::vector<QRect> r;
    for (const WrapButton* b : buttons) r.push_back(ui->placeInWindow(b));
    return r;
  };
  const std::vector<QRect> before = places();
  // Back, start/stop and the engine log, left to right, each in a place of its own.
  for (size_t i = 1; i < before.size(); ++i) EXPECT_GT(before[i].left(), before[i - 1].right());
  EXPECT_FALSE(screen->logStatusBtn->isVisible());

  const QPoint start = before[1].center();
  EXPECT_EQ(ui->tapAt(start), screen->startStopMonitoringBtn);
  EXPECT_TRUE(screen->monitoringCanRun());
  EXPECT_TRUE(screen->logStatusBtn->isVisible());
  EXPECT_EQ(places(), before);

  EXPECT_EQ(ui->tapAt(start), screen->startStopMonitoringBtn);
  EXPECT_FALSE(screen->monitoringCanRun());
  EXPECT_EQ(screen->startStopMonitoringBtn->title(), "Start monitoring");
  EXPECT_EQ(alert(), nullptr) << "the engine-log question opened";
  EXPECT_FALSE(mdm().engineParameterLogFlag.load());
  ASSERT_TRUE(LongOperation::waitUntilIdle(std::chrono::seconds(60)));
  ui->settle();
  EXPECT_EQ(places(), before);
}

// An engine log that cannot be written: "New" in a read-only folder says that the old log could
// not be deleted and starts nothing; a disk that fills while logging stops the logging, sets the
// button back and says so once, and the log ends with its last whole line.
TEST_F(MonitoringScreenTest, EngineLogThatCannotBeWritten) {
  connect(kProtocolKLine);
  dialog->theParameterBtnTapped();
  SelectParameter_Screen* screen = monitoringScreen();
  ASSERT_NE(screen, nullptr);
  const std::vector<int> rows = usableRows(variant->parameterList);
  ASSERT_GE(rows.size(), 1u);
  ECUParameter* one = variant->parameterList[static_cast<size_t>(rows[0])];
  choose(screen, 1, rows[0]);
  const auto shown = texts(scriptAnswers({-1, one->indexID, -1, -1, -1, -1}));
  screen->startStopMonitoringBtn->click();
  ASSERT_TRUE(ui->waitFor([&] { return showsValues(screen, shown); }));
  const std::filesystem::path log = mdm().documentPath(kEngineLogFileName);
  std::ofstream(log, std::ios::binary) << "an old log line\n";
  auto alerts = [&] { return ui->stack().findChildren<AlertView*>().size(); };
  const DocumentsFolder& documents = ui->platform.documents;

  documents.injectWriteFault(DocumentsFolder::WriteFault{EROFS, std::nullopt});
  screen->logStatusBtn->click();
  ASSERT_NE(alert(), nullptr);
  alert()->tapButton(0);  // New
  ui->settle();
  documents.injectWriteFault(std::nullopt);
  ASSERT_FALSE(ui->platform.notices.shown().empty());
  EXPECT_EQ(ui->platform.notices.shown().back().text, "The engine log file could not be deleted.");
  EXPECT_FALSE(mdm().engineParameterLogFlag.load());
  EXPECT_EQ(screen->logStatusBtn->title(), "Start logging");
  EXPECT_EQ(engineLog(), "an old log line\n");
  EXPECT_EQ(alerts(), 0u);

  screen->logStatusBtn->click();
  alert()->tapButton(1);  // Append
  ui->settle();
  ASSERT_TRUE(mdm().engineParameterLogFlag.load());
  ASSERT_TRUE(ui->waitFor([&] { return lines(engineLog()).size() >= 4; }));
  // The disk fills: each write takes a few bytes, then fails.
  documents.injectWriteFault(DocumentsFolder::WriteFault{ENOSPC, 7});
  ASSERT_TRUE(ui->waitFor([&] {
    drain();
    return alert() != nullptr;
  }));
  EXPECT_FALSE(mdm().engineParameterLogFlag.load());
  EXPECT_EQ(screen->logStatusBtn->title(), "Start logging");
  EXPECT_EQ(alert()->message(),
            "The engine log could not be written: the Documents folder is full or cannot be written, or "
            "something other than a plain file lies in its place. Logging has stopped; the log ends with "
            "its last complete line.");
  // Monitoring goes on, and nothing more is said.
  const size_t asked = fake.received().size();
  ASSERT_TRUE(ui->waitFor([&] { return fake.received().size() > asked + 4; }));
  drain();
  EXPECT_EQ(alerts(), 1u);
  EXPECT_TRUE(screen->monitoringCanRun());
  documents.injectWriteFault(std::nullopt);
  const std::string kept = engineLog();
  EXPECT_EQ(kept.back(), '\n');
  // The old line, the header, then whole sample lines: the time and six values each.
  const std::vector<std::string> keptLines = lines(kept);
  ASSERT_GE(keptLines.size(), 3u);
  EXPECT_EQ(keptLines[0], "an old log line");
  for (size_t i = 2; i < keptLines.size(); ++i)
    EXPECT_EQ(std::count(keptLines[i].begin(), keptLines[i].end(), '\t'), 6) << keptLines[i];
  alert()->tapButton(0);
  screen->startStopMonitoringBtn->click();
  ASSERT_TRUE(LongOperation::waitUntilIdle(std::chrono::seconds(60)));
  drain();
  EXPECT_EQ(engineLog(), kept);
}

// Choosing a parameter and leaving the screen stop the worker; the selection is kept for the
// run and in the user defaults, and comes back for the same engine and protocol only.
TEST_F(MonitoringScreenTest, KLineSelectionKeptAcrossScreensAndRuns) {
  connect(kProtocolKLine);
  TwoSlots two;
  ASSERT_NO_FATAL_FAILURE(openWithTwoSlots(two));
  SelectParameter_Screen* screen = two.screen;
  ECUParameter* one = two.one;
  ECUParameter* four = two.four;
  const MonitoringSelection selection = two.selection;
  const auto shown = texts(scriptAnswers(selection));

  // The list pushed over the running screen stops the monitoring.
  screen->startStopMonitoringBtn->click();
  ASSERT_TRUE(ui->waitFor([&] { return showsValues(screen, shown); }));
  screen->parameterBtn0->click();
  auto* list = qobject_cast<Select_ParameterVC*>(ui->stack().topScreen());
  ASSERT_NE(list, nullptr);
  EXPECT_FALSE(screen->monitoringCanRun());
  ASSERT_TRUE(LongOperation::waitUntilIdle(std::chrono::seconds(60)));
  list->backBtnTapped();
  ui->settle();
  EXPECT_EQ(screen->startStopMonitoringBtn->title(), "Start monitoring");

  // Started again while the worker before still waits for its answer: the new run starts as
  // soon as that one has ended.
  const std::string request4 = requestText(ParameterAbfragen::createParameterRequestMessage(*four, kProtocolKLine));
  hold(request4);
  screen->startStopMonitoringBtn->click();
  ASSERT_TRUE(ui->waitFor([&] { return held(); }));
  screen->startStopMonitoringBtn->click();
  EXPECT_FALSE(screen->monitoringCanRun());
  screen->startStopMonitoringBtn->click();
  EXPECT_TRUE(screen->monitoringCanRun());
  EXPECT_EQ(screen->startStopMonitoringBtn->title(), "Stop monitoring");
  fake.clearReceived();
  release();
  ASSERT_TRUE(ui->waitFor([&] { return fake.received().size() >= 4; })) << "the new run asks";
  EXPECT_TRUE(LongOperation::isRunning());

  // Leaving the screen while monitoring runs: the worker ends, the selection is stored.
  screen->backBtn->click();
  ui->settle();
  EXPECT_EQ(ui->stack().depth(), 0) << "back to the home screen";
  ASSERT_TRUE(LongOperation::waitUntilIdle(std::chrono::seconds(60)));
  EXPECT_EQ(mdm().theIDsOfselectedParametersForMonitoring, selection);
  EXPECT_EQ(mdm().theIDofIdentifiedMotorECUVForWhichTheParametersHaveBeenSelected, variant->id);
  EXPECT_EQ(stored("c"), kProtocolKLine);
  EXPECT_EQ(stored("m"), variant->id);
  EXPECT_EQ(stored("p0"), -1);
  EXPECT_EQ(stored("p1"), std::stoll(one->pn));
  EXPECT_EQ(stored("p4"), std::stoll(four->pn));
  EXPECT_EQ(stored("p5"), -1);

  struct Case {
    const char* name;
    std::function<void()> change;
    MonitoringSelection expected;
  } cases[] = {
      {"reopened in the same run", [] {}, selection},
      {"after a restart (from the user defaults)", [] {}, selection},
      {"a stored parameter that no longer exists",
       [&] { ui->platform.userDefaults.setInteger("p4", 99999999); },
       {-1, one->indexID, -1, -1, -1, -1}},
      {"stored for another engine", [&] { ui->platform.userDefaults.setInteger("m", variant->id + 1); },
       {-1, -1, -1, -1, -1, -1}},
      {"stored for the other protocol", [&] { ui->platform.userDefaults.setInteger("c", kProtocolCAN); },
       {-1, -1, -1, -1, -1, -1}},
  };
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!first) {
      // As at start-up: the central object holds no selection.
      mdm().theIDsOfselectedParametersForMonitoring.fill(-1);
      mdm().theIDofIdentifiedMotorECUVForWhichTheParametersHaveBeenSelected = -1;
      ui->platform.userDefaults.setInteger("c", kProtocolKLine);
      ui->platform.userDefaults.setInteger("m", variant->id);
      ui->platform.userDefaults.setInteger("p1", std::stoll(one->pn));
      ui->platform.userDefaults.setInteger("p4", std::stoll(four->pn));
      c.change();
    }
    first = false;
    // From the home screen, with its information alert.
    home->parameterBtn->click();
    screen = monitoringScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(alert(), nullptr);
    EXPECT_TRUE(alert()->message().startsWith("Should the monitoring not work"));
    alert()->tapButton(0);
    ui->settle();
    EXPECT_EQ(screen->selectedParameters(), c.expected);
    for (int slot = 0; slot < 6; ++slot) {
      const int k = c.expected[static_cast<size_t>(slot)];
      const QString name = screen->theParameterFields.value(slot)->name()->text();
      if (k < 0)
        EXPECT_EQ(name, SelectParameter_Screen::emptySlotName(slot));
      else
        EXPECT_EQ(name.toStdString(), mdm().allECUVariantParameters[static_cast<size_t>(k)]->name);
    }
    screen->backBtn->click();
    ui->settle();
    ASSERT_EQ(ui->stack().depth(), 0);
  }
}

// The link lost while a slot waits for its answer: the run ends, every slot shows the empty
// mark without a unit (nothing read before looks current), the user is told, and the home
// screen shows the connection as lost when it comes to the front again.
TEST_F(MonitoringScreenTest, LostLinkLeavesNoValueThatLooksCurrent) {
  connect(kProtocolKLine);
  TwoSlots two;
  ASSERT_NO_FATAL_FAILURE(openWithTwoSlots(two));
  SelectParameter_Screen* screen = two.screen;
  const auto shown = texts(scriptAnswers(two.selection));
  screen->startStopMonitoringBtn->click();
  ASSERT_TRUE(ui->waitFor([&] { return showsValues(screen, shown); }));

  // Slot 4's request meets an adapter that drops the connection.
  hold(requestText(ParameterAbfragen::createParameterRequestMessage(*two.four, kProtocolKLine)));
  ASSERT_TRUE(ui->waitFor([&] { return held(); }));
  release(FakeReply::closeConnection());
  ASSERT_TRUE(LongOperation::waitUntilIdle(std::chrono::seconds(60)));
  ASSERT_TRUE(ui->waitFor([&] { return alert() != nullptr; }));
  EXPECT_EQ(alert()->message().toStdString(), localizedString("Monitoring_ConnectionLost"));
  for (int slot = 0; slot < 6; ++slot) {
    EXPECT_EQ(screen->theParameterFields.value(slot)->value()->text(), "-") << slot;
    EXPECT_FALSE(screen->theParameterFields.value(slot)->unit()->isVisibleTo(screen)) << slot;
  }
  EXPECT_EQ(screen->parameterNameLbl4->text().toStdString(), two.four->name);  // the choice stays
  EXPECT_FALSE(screen->monitoringCanRun());
  EXPECT_EQ(screen->startStopMonitoringBtn->title(), "Start monitoring");
  alert()->tapButton(0);
  ui->settle();
  ASSERT_TRUE(ui->screenshot("monitoring_connection_lost_en"));
  for (const std::string& p : test::lookProblems(*ui)) ADD_FAILURE() << p;

  screen->backBtn->click();
  ui->settle();
  ASSERT_EQ(ui->stack().depth(), 0);
  EXPECT_EQ(home->verbindungTF->text(), "not OK / no info");
}

// A connection test in which the engine did not answer: the engine found by the test before
// offers nothing now. The slots stay empty, the list is empty and says why, and the selection
// stored for that engine is kept, so that a later test that identifies it again brings it back.
TEST_F(MonitoringScreenTest, NoEngineAnswerOffersNoParametersAndKeepsTheStoredSelection) {
  connect(kProtocolKLine);
  TwoSlots two;
  ASSERT_NO_FATAL_FAILURE(openWithTwoSlots(two));
  SelectParameter_Screen* screen = two.screen;
  screen->backBtn->click();
  ui->settle();
  ASSERT_EQ(stored("m"), variant->id);

  engineAnswers(false);
  testConnection();
  EXPECT_EQ(mdm().workableModell->motor, nullptr);
  ASSERT_TRUE(dialog->parameter_btn->isEnabled());
  dialog->theParameterBtnTapped();
  screen = monitoringScreen();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->selectedParameters(), (MonitoringSelection{-1, -1, -1, -1, -1, -1}));
  for (int slot = 0; slot < 6; ++slot)
    EXPECT_EQ(screen->theParameterFields.value(slot)->name()->text(), SelectParameter_Screen::emptySlotName(slot));
  EXPECT_FALSE(screen->startStopMonitoringBtn->isEnabled());
  screen->parameterBtn1->click();
  auto* list = qobject_cast<Select_ParameterVC*>(ui->stack().topScreen());
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->allParametersForCurrentEngine.empty());
  EXPECT_EQ(list->theTable->rowCount(), 0);
  ASSERT_TRUE(list->reasonTV->isVisibleTo(list));
  EXPECT_EQ(list->reasonTV->toPlainText(), kNoEngineKnown);
  ASSERT_TRUE(ui->screenshot("parameter_list_no_engine_en"));
  for (const std::string& p : test::lookProblems(*ui)) ADD_FAILURE() << p;
  list->backBtnTapped();
  ui->settle();
  EXPECT_EQ(screen->parameterNameLbl1->text(), "P2");
  screen->backBtn->click();
  ui->settle();
  EXPECT_EQ(stored("m"), variant->id);
  EXPECT_EQ(stored("p1"), std::stoll(two.one->pn));
  EXPECT_EQ(stored("p4"), std::stoll(two.four->pn));

  // The engine answers again: its selection comes back.
  engineAnswers(true);
  testConnection();
  ASSERT_EQ(mdm().workableModell->motor, variant);
  dialog->theParameterBtnTapped();
  screen = monitoringScreen();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->selectedParameters(), two.selection);
  EXPECT_EQ(screen->parameterNameLbl4->text().toStdString(), two.four->name);
}

// A vehicle chosen after a connection test that identified the engine is a new car under
// diagnosis, without an engine: the list offers nothing and says that none is known for it (not
// that the last test found none). The next connection test identifies it, and the list offers
// its parameters.
TEST_F(MonitoringScreenTest, ChoosingAVehicleLeavesNoEngineUntilAConnectionTestIdentifiesIt) {
  connect(kProtocolKLine);
  dialog->theHomeBtnTapped();
  ui->settle();
  ASSERT_EQ(ui->stack().depth(), 0);

  home->selectFahrzeugModellBtnTapped();
  auto* series = qobject_cast<Select_FahrzeugKategoryVC*>(ui->stack().topScreen());
  ASSERT_NE(series, nullptr);
  series->tableView->tapRow(0, 0);
  auto* models = qobject_cast<Select_FahrzeugModellVC*>(ui->stack().topScreen());
  ASSERT_NE(models, nullptr);
  models->tableView->tapRow(0, 0);
  ui->settle();
  if (alert()) alert()->tapButton(0);  // a model the adapter hardly reaches is told so first
  ui->settle();
  ASSERT_EQ(ui->stack().depth(), 0);
  ASSERT_EQ(mdm().workableModell->motor, nullptr);
  ASSERT_EQ(mdm().connectionStatus.load(), kConnectionUp);

  auto openList = [&]() -> Select_ParameterVC* {
    home->parameter_ScreenBtnTapped();
    if (alert()) alert()->tapButton(0);  // the monitoring screen's first notice
    ui->settle();
    SelectParameter_Screen* screen = monitoringScreen();
    if (!screen) return nullptr;
    screen->parameterBtn0->click();
    return qobject_cast<Select_ParameterVC*>(ui->stack().topScreen());
  };
  auto closeList = [&](Select_ParameterVC* list) {
    list->backBtnTapped();
    ui->settle();
    monitoringScreen()->backBtn->click();
    ui->settle();
  };
  Select_ParameterVC* list = openList();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->allParametersForCurrentEngine.empty());
  ASSERT_TRUE(list->reasonTV->isVisibleTo(list));
  EXPECT_EQ(list->reasonTV->toPlainText(), kNoEngineKnown);
  closeList(list);
  ASSERT_EQ(ui->stack().depth(), 0);

  testConnection();
  ASSERT_EQ(mdm().workableModell->motor, variant);
  dialog->theHomeBtnTapped();
  ui->settle();
  list = openList();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->allParametersForCurrentEngine, variant->parameterList);
  EXPECT_FALSE(list->reasonTV->isVisibleTo(list));
  closeList(list);
}

// CAN with an engine known only by identifiers: the list shows them, one dynamic record is
// defined and read per pass. With another adapter than the own ones the values need it: they
// show "Kommunikationsproblem", with one alert per run.
TEST_F(MonitoringScreenTest, CanEngineValuesFromTheDynamicRecord) {
  for (bool ownAdapter : {true, false}) {
    SCOPED_TRACE(ownAdapter);
    ui.reset();
    // The values that need the own adapter in German.
    connect(kProtocolCAN, ownAdapter, {ownAdapter ? "en" : "de"});
    EXPECT_EQ(mdm().functionParameter.load(),
              ownAdapter ? kFunctionParameterAvailable : kFunctionParameterOwnAdapterOnly);
    dialog->theParameterBtnTapped();
    SelectParameter_Screen* screen = monitoringScreen();
    ASSERT_NE(screen, nullptr);
    const auto& offered = variant->parameterListOnlyForMultiframeCapableConnection;
    screen->parameterBtn0->click();
    auto* list = qobject_cast<Select_ParameterVC*>(ui->stack().topScreen());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->allParametersForCurrentEngine, offered);
    EXPECT_FALSE(list->reasonTV->isVisibleTo(list));
    list->keinParameterBtnTapped();
    ui->settle();
    EXPECT_EQ(screen->parameterNameLbl0->text(), "P1");

    const std::vector<int> rows = usableRows(offered);
    ASSERT_GE(rows.size(), 3u);
    choose(screen, 0, rows[0]);
    choose(screen, 2, rows[1]);
    choose(screen, 5, rows[2]);
    const MonitoringSelection selection = screen->selectedParameters();
    auto shown = texts(scriptAnswers(selection));
    if (!ownAdapter)
      for (auto& [slot, text] : shown) text = "Kommunikationsproblem";
    fake.clearReceived();
    auto readsOfTheRecord = [&] {
      const auto received = fake.received();
      return std::count(received.begin(), received.end(), "21 F0");
    };
    for (int run = 0; run < 2; ++run) {
      // A slow adapter: the answers to the definition's raw frames, a prompt after each, come
      // only with the answer to the first "AT CAF1", in one piece or in small pieces.
      fake.holdOutput([](const std::string& r) { return r.rfind("10 ", 0) == 0; },
                      [](const std::string& r) { return r == "AT CAF1"; },
                      run == 0 ? std::vector<size_t>{} : std::vector<size_t>{5});
      const auto reads = readsOfTheRecord();
      screen->startStopMonitoringBtn->click();
      // Some passes, then stop.
      ASSERT_TRUE(ui->waitFor([&] { return readsOfTheRecord() > reads + 3; }));
      screen->startStopMonitoringBtn->click();
      ASSERT_TRUE(LongOperation::waitUntilIdle(std::chrono::seconds(60)));
      // A stop between the definition's frames and its "AT CAF1" leaves the slow adapter's
      // output held back: it goes out before the answer to the next request.
      fake.holdOutput(nullptr, nullptr);
      screen->link()->getResponseToCommMessage(ProtocolLogic::createCommMessageELM("ATI"));
      drain();
      EXPECT_TRUE(showsValues(screen, shown))
          << "run " << run << ": " << screen->parameterValueLbl0->text().toStdString() << " / "
          << shown.begin()->second;
      // The unit stands beside a number, never beside the status text.
      for (const auto& [slot, text] : shown) {
        const ECUParameter* p = mdm().allECUVariantParameters[static_cast<size_t>(selection[static_cast<size_t>(slot)])];
        EXPECT_EQ(screen->theParameterFields.value(slot)->unit()->isVisibleTo(screen),
                  ownAdapter && !p->einh.empty() && p->einh != "-")
            << slot;
      }
      if (!ownAdapter) {
        ASSERT_NE(alert(), nullptr) << "one alert in run " << run;
        EXPECT_TRUE(alert()->message().startsWith("Der verwendete WIFI Adapter verfügt nicht"));
        if (run == 0) {
          ASSERT_TRUE(ui->screenshot("monitoring_can_problem_de"));
        }
        alert()->tapButton(0);
        drain();
        EXPECT_EQ(alert(), nullptr) << "only one alert in run " << run;
      }
    }
    // Each pass defined the record once, with the selection's identifiers, and read it once; a
    // pass the stop cut short (one per run at the most) may have begun its definition only.
    const auto received = fake.received();
    const auto definitions = std::count(received.begin(), received.end(), "22 25 03");
    const auto reads = std::count(received.begin(), received.end(), "21 F0");
    EXPECT_GE(definitions, reads);
    EXPECT_LE(definitions, reads + 2);
    const Bytes define = ParameterAbfragen::createMWBRequestMessage(selection, kProtocolCAN).buffer;
    const auto writes = fake.reassembledWrites();
    ASSERT_FALSE(writes.empty());
    EXPECT_EQ(writes.back(), Bytes(define.begin() + 3, define.end() - 1));
    if (ownAdapter) {
      ASSERT_TRUE(ui->screenshot("monitoring_can_en"));
    }
    screen->backBtn->click();
    ui->settle();
    EXPECT_EQ(ui->stack().depth(), 0);
  }
}

}  // namespace
}  // namespace torvex

namespace torvex {
namespace {

// Both screens in German and English with the longest parameter names of the table: nothing
// clipped, overlapping or unreadable.
TEST(MonitoringScreenLook, BothScreensWithLongNamesInGermanAndEnglish) {
  for (const char* lang : {"de", "en"}) {
    SCOPED_TRACE(lang);
    test::UiHarness ui({lang});
    MainDataManager& mdm = ui.mdm();
    FahrzeugModell* model = mdm.allFahrzeugKategorien.at(0)->fahrzeugModelle.at(0);
    mdm.workableModell = std::make_unique<WorkableModell>(*model, mdm);
    mdm.workableModell->communicationProtocolToUse = kProtocolKLine;
    // An engine offering the longest names (with units), and a few short ones.
    std::vector<ECUParameter*> byLength = mdm.allECUVariantParameters;
    std::stable_sort(byLength.begin(), byLength.end(), [](const ECUParameter* a, const ECUParameter* b) {
      return a->name.size() + a->einh.size() > b->name.size() + b->einh.size();
    });
    ECUVariant* engine = mdm.records().make<ECUVariant>("look", 4711);
    engine->parameterList.assign(byLength.begin(), byLength.begin() + 8);
    engine->parameterList.insert(engine->parameterList.end(), byLength.end() - 4, byLength.end());
    WorkableECU* unit = mdm.workableModell->getAnyWorkableECUInGroup(0x12);
    ASSERT_NE(unit, nullptr);
    unit->identifiedVariant = engine;
    mdm.workableModell->motor = engine;

    auto* home = ui.find<Home_Screen>("Home_Screen");
    auto* screen = new SelectParameter_Screen(mdm, nullptr, home);
    screen->setShowInitialAlert(true);
    home->presentViewController(screen, true);
    const QString suffix = QString("_%1").arg(lang);
    auto shot = [&](const QString& name) {
      ASSERT_TRUE(ui.screenshot(name + suffix));
    };
    ASSERT_NE(AlertView::current(ui.delegate->window()), nullptr);
    shot("monitoring_information");
    AlertView::current(ui.delegate->window())->tapButton(0);
    ui.settle();
    shot("monitoring_empty");

    // The longest names in every slot, values as wide as they come, the running state's titles.
    for (int slot = 0; slot < 6; ++slot) screen->parameterHasBeenDroppedInField(byLength[static_cast<size_t>(slot)], slot);
    const char* fixedTexts[] = {"Kommunikationsproblem", "Motor noch nicht unterstützt"};
    for (int slot = 0; slot < 6; ++slot)
      screen->showValue(slot < 2 ? tr_(fixedTexts[slot]) : QString::fromStdString(MonitoringRun::screenValueText(-2500.06f * static_cast<float>(slot))), slot);
    // A status text stands without the unit, a number with it.
    for (int slot = 0; slot < 6; ++slot) {
      const std::string& unit = byLength[static_cast<size_t>(slot)]->einh;
      EXPECT_EQ(screen->theParameterFields.value(slot)->unit()->isVisibleTo(screen),
                slot >= 2 && !unit.empty() && unit != "-")
          << slot;
    }
    screen->logStatusBtn->show();
    screen->startStopMonitoringBtn->setTitle(tr_("Stop Monitoring"));
    screen->logStatusBtn->setTitle(tr_("Stop Logging"));
    shot("monitoring_long_names");

    screen->parameterBtn3->click();
    auto* list = qobject_cast<Select_ParameterVC*>(ui.stack().topScreen());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->theTable->rowCount(), 12);
    shot("parameter_list_long_names");
    list->backBtnTapped();
    ui.settle();

    screen->logStatusBtn_tapped();
    shot("monitoring_engine_log_alert");
    AlertView::current(ui.delegate->window())->tapButton(0);
    ui.settle();
    screen->backBtn_tapped();
    ui.settle();
    EXPECT_EQ(ui.stack().depth(), 0);
    mdm.engineParameterLogFlag = false;
  }
}

}  // namespace
}  // namespace torvex
