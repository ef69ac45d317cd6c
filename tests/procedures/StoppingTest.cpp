#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <sstream>
#include <thread>

#include "procedures/FaultMemoryRuns.h"
#include "procedures/IdentifyECUV.h"
#include "procedures/MonitoringRun.h"
#include "procedures/ProcedureFixture.h"

// A stop (Cancel, the window closed, an ending signal) ends a run at once, wherever it is: the
// request in progress is abandoned, nothing more goes to the adapter, no connection is opened
// anew, and the answer the adapter still sends is no answer to any later request.
namespace torvex {
namespace {

using test::FakeReply;
using test::kIdentAnswer;

const char* const kKLineDetection = "86 F1 12 41 00 BE 1F B8 11 70 ";
// A command no run sends: asked after a stopped run, it must get its own answer.
const char* const kProbe = "AT RD";

// Deadlines no test waits out: a run that ends while the adapter holds its request has
// abandoned that request.
LinkTiming deadlinesNeverReached() {
  LinkTiming t = test::fastTiming();
  t.answerStartDeadline = std::chrono::minutes(10);
  t.receptionDeadline = std::chrono::minutes(10);
  return t;
}

enum class StopRun {
  KLineDiagnosis,          // every unit: the functional request on the K-line, then each unit
  KLineClearing,
  CanDiagnosis,            // one unit
  CanDiagnosisOfEveryUnit, // the five passes of the functional search over CAN, then each unit
  CanMonitoring,
  Identification
};

std::string runName(StopRun r) {
  switch (r) {
    case StopRun::KLineDiagnosis: return "KLineDiagnosis";
    case StopRun::KLineClearing: return "KLineClearing";
    case StopRun::CanDiagnosis: return "CanDiagnosis";
    case StopRun::CanDiagnosisOfEveryUnit: return "CanDiagnosisOfEveryUnit";
    case StopRun::CanMonitoring: return "CanMonitoring";
    case StopRun::Identification: return "Identification";
  }
  return "?";
}

// A run of the table at a communication speed: 1 "normal", 0 "langsam" (a pause before every
// read, and the adapter's long time-out).
struct StopCase {
  StopRun run;
  int speed;
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << runName(c.run) << " at speed " << c.speed; }

std::vector<std::string> logLines(const std::string& console) {
  std::vector<std::string> lines;
  std::istringstream in(console);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// What a log line says after its operation's name, from the request's first mark on.
std::string fromTheRequest(const std::string& line) {
  const size_t open = line.find('>', line.find("] - "));
  return open == std::string::npos ? std::string() : line.substr(open);
}

// The texts of the requests the log says were sent, in order (a request kept back is logged as
// not sent).
std::vector<std::string> loggedAsSent(const std::string& console) {
  std::vector<std::string> texts;
  for (const std::string& line : logLines(console)) {
    if (line.find("sendBTMessage:") == std::string::npos || line.find("not sent") != std::string::npos)
      continue;
    const std::string marked = fromTheRequest(line);
    const size_t close = marked.find('<');
    if (!marked.empty() && close != std::string::npos) texts.push_back(marked.substr(1, close - 1));
  }
  return texts;
}

// The lines of the log that say a request was not sent, from the request on.
std::vector<std::string> notSentLines(const std::string& console) {
  std::vector<std::string> lines;
  for (const std::string& line : logLines(console))
    if (line.find(" not sent: ") != std::string::npos) lines.push_back(fromTheRequest(line));
  return lines;
}

// Whether the log names a unit as diagnosed that the run then did not ask: its "-> diagnosing:"
// line is the last before the run's end.
bool namesAUnitNotAsked(const std::string& console) {
  const std::vector<std::string> lines = logLines(console);
  for (size_t i = lines.size(); i-- > 0;)
    if (lines[i].find(" -> diagnosing: ") != std::string::npos)
      return i + 1 < lines.size() && lines[i + 1].find("Diagnosis INTERRUPTED") != std::string::npos;
  return false;
}

// What a monitoring run showed and how it ended.
struct MonitoringRecord : MonitoringSink {
  void showValue(const std::string&, int inFieldNumber) override {
    ++shown;
    if (inFieldNumber == 1 && stopAfterSecondSlot) stopAfterSecondSlot->store(false);
  }
  void showAlertWithText(const std::string&) override {}
  void monitoringEnded(bool connectionLost) override {
    lost = connectionLost;
    ++ended;
  }
  std::atomic<bool>* stopAfterSecondSlot = nullptr;
  std::atomic<int> shown{0};
  std::atomic<int> ended{0};
  std::atomic<bool> lost{false};
};

class StopTable : public test::ProcedureFixture, public ::testing::WithParamInterface<StopCase> {
 protected:
  void SetUp() override {
    fake.reply("0100", FakeReply::text({kKLineDetection}));
    fake.unitAnswers(0x12, "1A 80", kIdentAnswer);
    fake.unitAnswers(0x12, "18 02 FF FF", {0x58, 0x01, 0x12, 0x34, 0x20});
    fake.unitAnswers(0x40, "18 02 FF FF", {0x58, 0x01, 0x56, 0x78, 0x20});
    fake.unitAnswers(0x40, "14 FF FF", {0x54, 0xFF, 0xFF});
    fake.unitAnswers(0x12, "21 F0", {0x61, 0xF0, 0x11, 0x22});
    size_t slot = 0;
    for (const char* id : {"0x4201", "0x4202"}) {
      ECUParameter* p = mdm->records().make<ECUParameter>();
      p->msg = id;
      p->dType = 2;
      p->fa = 1;
      p->name = id;
      p->indexID = static_cast<int32_t>(mdm->allECUVariantParameters.size());
      mdm->allECUVariantParameters.push_back(p);
      selection_[slot++] = p->indexID;
    }
  }
  void TearDown() override { ConnectionTestFlag::setCanContinueWithConnectionTest(true); }

  // A new connection, then a new car with the run's units chosen; nothing received yet.
  void prepare(StopRun kind, int speed = 1, LinkTiming timing = deadlinesNeverReached()) {
    mdm->communicationSpeed = 1;
    connect(timing);
    ASSERT_EQ(mdm->connectionStatus.load(), kConnectionUp);
    mdm->communicationSpeed = speed;
    prepareRun(kind);
  }
  // A new car with the run's units chosen, on the connection as it is; nothing received yet.
  void prepareRun(StopRun kind) {
    const bool can = kind == StopRun::CanDiagnosis || kind == StopRun::CanDiagnosisOfEveryUnit ||
                     kind == StopRun::CanMonitoring;
    choose(eModel, kind == StopRun::Identification ? kProtocolUnknown : can ? kProtocolCAN : kProtocolKLine);
    mdm->lastUsedCommunicationMode = kProtocolUnknown;
    mdm->additionalOBDdiagnosis = kind == StopRun::KLineDiagnosis || kind == StopRun::KLineClearing;
    mdm->functionParameter = kFunctionParameterAvailable;
    mdm->engineParameterLogFlag = false;
    hooks->stages.clear();
    if (kind == StopRun::KLineDiagnosis || kind == StopRun::CanDiagnosisOfEveryUnit)
      selectForDiagnosis({0x12, 0x40, 0x60});  // every unit
    if (kind == StopRun::CanDiagnosis) selectForDiagnosis({0x40});
    if (kind == StopRun::KLineClearing)
      for (int a : {0x12, 0x40}) unit(a).selectedForClearing = true;
    canContinue = true;
    ConnectionTestFlag::setCanContinueWithConnectionTest(true);
    progress = std::make_unique<test::RecordingProgress>();
    monitoring = std::make_unique<MonitoringRecord>();
    fake.clearReceived();
    platform.console.clear();
    accepted = fake.connectionsAccepted();
    readsBefore = link->connection()->receivedMessagesCounter();
  }

  // The run, on the calling thread, until it ends (a monitoring run after one pass).
  void run(StopRun kind) {
    switch (kind) {
      case StopRun::KLineDiagnosis:
      case StopRun::CanDiagnosis:
      case StopRun::CanDiagnosisOfEveryUnit:
        return FaultMemoryRuns::performDiagnosis(context(), *progress, canContinue);
      case StopRun::KLineClearing:
        return FaultMemoryRuns::performClearing(context(), *progress, canContinue);
      case StopRun::CanMonitoring: {
        monitoring->stopAfterSecondSlot = &canContinue;
        MonitoringRun(context(), selection_, *monitoring).performMonitoringThread(canContinue);
        return;
      }
      case StopRun::Identification:
        return IdentifyECUV(link, std::shared_ptr<ConnectionTestProgressSink>(hooks, hooks.get()), nullptr)
            .identifyMotorThread();
    }
  }
  // What Cancel, a closed window or an ending signal does to the run.
  void stop(StopRun kind) {
    if (kind == StopRun::Identification)
      ConnectionTestFlag::setCanContinueWithConnectionTest(false);
    else
      canContinue = false;
  }

  bool ended(int message) {
    for (const auto& m : progress->messages())
      if (m.messageID == message) return true;
    return false;
  }

  std::atomic<bool> canContinue{true};
  std::unique_ptr<test::RecordingProgress> progress;
  std::unique_ptr<MonitoringRecord> monitoring;
  // What a run reached: how it ended, the values it showed, the engine it found.
  std::string outcome() {
    std::string o;
    for (int m : {kMsgDiagnosisDone, kMsgClearingDone, kMsgConnectionLost})
      if (ended(m)) o += "message " + std::to_string(m) + ", ";
    o += std::to_string(monitoring->shown.load()) + " values, stages " +
         testing::PrintToString(hooks->stagesSeen()) + ", engine " +
         (mdm->workableModell->motor ? mdm->workableModell->motor->name : "none");
    return o;
  }
  // Waits until the log shows the text (false after a minute).
  bool waitForLogged(const std::string& text) {
    for (auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1); !logged(text);)
      if (std::chrono::steady_clock::now() > until) return false;
      else std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
  }

  // The reads the link made since the run was prepared.
  int reads() const { return link->connection()->receivedMessagesCounter() - readsBefore; }

  MonitoringSelection selection_{-1, -1, -1, -1, -1, -1};
  int accepted = 0;
  int readsBefore = 0;
};

// The index of the last request a stop at request i may leave sent: i itself, or, for a raw
// frame of a split write (the link writes them without reading), the "AT CAF1" after them: the
// frames after the held one go out as long as the stop has not come.
size_t lastSentBeforeTheStop(const std::vector<std::string>& requests, size_t i) {
  const auto from = requests.begin() + static_cast<long>(i);
  const bool inSplitWrite =
      std::find(std::make_reverse_iterator(from), requests.rend(), "AT CAF0") <
      std::find(std::make_reverse_iterator(from), requests.rend(), "AT CAF1");
  if (!inSplitWrite || requests[i] == "AT CAF0") return i;
  return static_cast<size_t>(std::find(from, requests.end(), "AT CAF1") - requests.begin());
}

TEST_P(StopTable, AStopAtAnyRequestAbandonsItAndSendsNothingMore) {
  const StopRun kind = GetParam().run;
  const int speed = GetParam().speed;
  ASSERT_NO_FATAL_FAILURE(prepare(kind, speed));
  run(kind);
  const std::vector<std::string> clean = fake.received();
  ASSERT_GT(clean.size(), 5u);
  EXPECT_TRUE(fake.unanswered().empty());
  EXPECT_EQ(loggedAsSent(platform.console.text()), clean);
  if (kind == StopRun::KLineDiagnosis || kind == StopRun::CanDiagnosis ||
      kind == StopRun::CanDiagnosisOfEveryUnit) {
    EXPECT_TRUE(ended(kMsgDiagnosisDone));
  }
  if (kind == StopRun::KLineClearing) {
    EXPECT_TRUE(ended(kMsgClearingDone));
  }
  if (kind == StopRun::CanMonitoring) {
    EXPECT_EQ(monitoring->shown.load(), 2);
  }

  for (size_t i = 0; i < clean.size(); ++i) {
    SCOPED_TRACE("stopped at request " + std::to_string(i) + " of " + std::to_string(clean.size()) +
                 ": " + clean[i]);
    ASSERT_NO_FATAL_FAILURE(prepare(kind, speed));
    fake.holdNext([n = i](const std::string&) mutable { return n-- == 0; });
    auto done = std::async(std::launch::async, [&] { run(kind); });
    ASSERT_TRUE(fake.waitUntilHeld(std::chrono::seconds(60)));
    stop(kind);
    const bool endedInTime = done.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    // The run ended while the adapter still held its request.
    EXPECT_TRUE(endedInTime && fake.waitUntilHeld(std::chrono::milliseconds(0)))
        << "the request in progress was not abandoned";
    fake.releaseHeld();
    done.wait();
    const std::string runLog = platform.console.text();
    const int runReads = reads();

    // The late answer is no answer to the next request, which gets its own.
    const auto probe = link->getResponseToCommMessage(ProtocolLogic::createCommMessageELM(kProbe));
    ASSERT_TRUE(probe.has_value());
    EXPECT_EQ(std::string(probe->buffer.begin(), probe->buffer.end()).rfind(kProbe, 0), 0u)
        << std::string(probe->buffer.begin(), probe->buffer.end());
    std::vector<std::string> sent = fake.received();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), kProbe);
    sent.pop_back();
    // The log calls sent exactly what the adapter received (the probe's answer shows that all
    // of it has come in), and nothing was read for a request that never went out.
    EXPECT_EQ(loggedAsSent(runLog), sent);
    EXPECT_FALSE(namesAUnitNotAsked(runLog));
    EXPECT_LE(runReads, static_cast<int>(sent.size()));
    EXPECT_TRUE(sent.size() > i && sent.size() <= lastSentBeforeTheStop(clean, i) + 1 &&
                std::equal(sent.begin(), sent.end(), clean.begin()))
        << "sent after the stop: " << testing::PrintToString(sent);
    EXPECT_EQ(fake.connectionsAccepted(), accepted) << "opened anew after the stop";
    // The link is up; what the adapter was set to is no longer taken for granted.
    EXPECT_FALSE(link->hasLostConnection());
    EXPECT_EQ(mdm->connectionStatus.load(), kConnectionUp);
    EXPECT_EQ(mdm->lastUsedCommunicationMode.load(), COMM_PROT_ID_NONE);
    EXPECT_EQ(link->lastECUIDUsedStr(), "");
    // Nothing passes for an end the run did not reach.
    EXPECT_FALSE(ended(kMsgDiagnosisDone) || ended(kMsgClearingDone) || ended(kMsgConnectionLost));
    if (kind == StopRun::CanMonitoring) {
      EXPECT_EQ(monitoring->ended.load(), 1);
      EXPECT_FALSE(monitoring->lost.load());
      EXPECT_EQ(monitoring->shown.load(), 0) << "a slot showed a value of an abandoned request";
    }
    if (kind == StopRun::Identification) {
      EXPECT_EQ(mdm->workableModell->motor, nullptr);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Stopping, StopTable,
    ::testing::Values(StopCase{StopRun::KLineDiagnosis, 1}, StopCase{StopRun::KLineClearing, 1},
                      StopCase{StopRun::CanDiagnosis, 1}, StopCase{StopRun::CanDiagnosisOfEveryUnit, 1},
                      StopCase{StopRun::CanMonitoring, 1}, StopCase{StopRun::Identification, 1},
                      StopCase{StopRun::KLineDiagnosis, 0}, StopCase{StopRun::CanDiagnosisOfEveryUnit, 0},
                      StopCase{StopRun::CanMonitoring, 0}),
    [](const ::testing::TestParamInfo<StopCase>& info) {
      return runName(info.param.run) + (info.param.speed == 0 ? "AtSlowSpeed" : "");
    });

// An adapter still at work on the request a stop abandoned (a unit that answers slowly) stops
// that work when the next run's first line arrives, answers "STOPPED" and ignores the line, as
// an ELM327 does. The next run takes "STOPPED" as no answer, sends the line again and runs as
// it would have without the stop.
class StoppedAdapterTable : public StopTable {};

TEST_P(StoppedAdapterTable, TheNextRunTakesStoppedAsNoAnswerAndAsksAgain) {
  const StopRun kind = GetParam().run;
  ASSERT_NO_FATAL_FAILURE(prepare(kind));
  run(kind);
  const std::vector<std::string> clean = fake.received();
  const std::string cleanOutcome = outcome();
  // The run's first request to a unit keeps the adapter busy; the stop comes meanwhile.
  const auto toUnit = std::find_if(clean.begin(), clean.end(),
                                   [](const std::string& r) { return r.rfind("AT", 0) != 0; });
  ASSERT_NE(toUnit, clean.end());
  SCOPED_TRACE("stopped at " + *toUnit);

  ASSERT_NO_FATAL_FAILURE(prepare(kind));
  fake.busyWith([n = toUnit - clean.begin()](const std::string&) mutable { return n-- == 0; });
  auto stopped = std::async(std::launch::async, [&] { run(kind); });
  ASSERT_TRUE(fake.waitUntilBusy(std::chrono::seconds(60)));
  stop(kind);
  ASSERT_EQ(stopped.wait_for(std::chrono::seconds(60)), std::future_status::ready);

  ASSERT_NO_FATAL_FAILURE(prepareRun(kind));
  run(kind);
  EXPECT_EQ(fake.ignored(), std::vector<std::string>{clean.front()});
  std::vector<std::string> expected = clean;
  expected.insert(expected.begin(), clean.front());
  EXPECT_EQ(fake.received(), expected);
  EXPECT_EQ(outcome(), cleanOutcome);
  EXPECT_EQ(fake.connectionsAccepted(), accepted);
  EXPECT_FALSE(link->hasLostConnection());
}

INSTANTIATE_TEST_SUITE_P(
    Stopping, StoppedAdapterTable,
    ::testing::Values(StopCase{StopRun::KLineDiagnosis, 1}, StopCase{StopRun::KLineClearing, 1},
                      StopCase{StopRun::CanDiagnosisOfEveryUnit, 1}, StopCase{StopRun::CanMonitoring, 1},
                      StopCase{StopRun::Identification, 1}),
    [](const ::testing::TestParamInfo<StopCase>& info) { return runName(info.param.run); });

// At the slow communication speed every read begins with a pause: a stop gives it up at once.
TEST_F(StopTable, AStopEndsTheSlowSpeedPauseAtOnce) {
  LinkTiming timing = deadlinesNeverReached();
  timing.slowSpeedPause = std::chrono::minutes(3);
  ASSERT_NO_FATAL_FAILURE(prepare(StopRun::KLineDiagnosis, 0, timing));
  auto done = std::async(std::launch::async, [&] { run(StopRun::KLineDiagnosis); });
  ASSERT_TRUE(fake.waitForRequests(1));
  stop(StopRun::KLineDiagnosis);
  EXPECT_EQ(done.wait_for(std::chrono::seconds(60)), std::future_status::ready)
      << "the pause before the read was waited out";
  done.wait();
  EXPECT_EQ(fake.received(), std::vector<std::string>{"ATRV"});
  EXPECT_EQ(loggedAsSent(platform.console.text()), fake.received());
  EXPECT_FALSE(link->hasLostConnection());
  EXPECT_FALSE(ended(kMsgDiagnosisDone) || ended(kMsgConnectionLost));
}

// The link check's second "ATRV" finds the adapter gone, and connecting to it again hangs (its
// WiFi dropped): a stop ends the wait for the connection at once. The link is lost, and the run
// says so.
TEST_F(StopTable, AStopEndsAReconnectWhoseConnectHangs) {
  LinkTiming timing = deadlinesNeverReached();
  timing.writeDeadline = std::chrono::minutes(10);
  ASSERT_NO_FATAL_FAILURE(prepare(StopRun::KLineDiagnosis, 1, timing));
  fake.injectFault(1, test::FakeFault::Close, [](const std::string& r) { return r == "ATRV"; });
  fake.hangNewConnections();
  auto done = std::async(std::launch::async, [&] { run(StopRun::KLineDiagnosis); });
  ASSERT_TRUE(waitForLogged("[ConnectionThreadBT reconnect]"));
  stop(StopRun::KLineDiagnosis);
  EXPECT_EQ(done.wait_for(std::chrono::seconds(60)), std::future_status::ready)
      << "the connect was waited out";
  done.wait();
  EXPECT_EQ(fake.received(), (std::vector<std::string>{"ATRV", "ATRV"}));
  EXPECT_EQ(fake.connectionsAccepted(), accepted);
  EXPECT_TRUE(link->hasLostConnection());
  EXPECT_TRUE(ended(kMsgConnectionLost));
  EXPECT_FALSE(ended(kMsgDiagnosisDone));
}

// Without a stop, a reconnect whose connect does not come up within its deadline leaves the link
// lost at once: no request of the run waits on the half-made connection or is logged as sent.
TEST_F(StopTable, AReconnectThatDoesNotComeUpEndsTheLinkAsLost) {
  LinkTiming timing = deadlinesNeverReached();
  timing.answerStartDeadline = std::chrono::milliseconds(200);  // the silent "ATRV"
  timing.writeDeadline = std::chrono::milliseconds(300);        // the connect that hangs
  ASSERT_NO_FATAL_FAILURE(prepare(StopRun::KLineDiagnosis, 1, timing));
  fake.injectFault(1, test::FakeFault::SilentOnce, [](const std::string& r) { return r == "ATRV"; });
  fake.hangNewConnections();
  run(StopRun::KLineDiagnosis);
  EXPECT_EQ(fake.received(), (std::vector<std::string>{"ATRV", "ATRV"}));
  EXPECT_EQ(loggedAsSent(platform.console.text()), fake.received());
  EXPECT_FALSE(logged("Exception during write"));
  EXPECT_TRUE(link->hasLostConnection());
  EXPECT_TRUE(ended(kMsgConnectionLost));
  EXPECT_FALSE(ended(kMsgDiagnosisDone));
}

// A connection test whose connect hangs (the adapter takes no connection): the check closes the
// connection itself once it is stopped or its write deadline passes. The check's "ATZ" never
// reached the adapter, and the log says why in the program's own words, never as an error of the
// adapter's, whenever the stop comes: the writer waiting for the connection may see the stop
// itself, or only the close it causes. A stop leaves the link as it is (the check failed); the
// write deadline leaves it lost.
TEST_F(StopTable, AConnectionCheckWhoseConnectHangsLogsWhyItGaveUpWheneverItIs) {
  struct Row {
    const char* name;
    int stopAfterPumps;  // -1: no stop, the write deadline passes
    const char* reason;  // the "ATZ" not sent, because ...
    bool lost;
  };
  // The check's first pump comes once the test runs: a stop before it would be undone by the
  // test's own start.
  const Row rows[] = {
      {"stopped in the first slice", 1, "the run was stopped", false},
      {"stopped after two slices", 2, "the run was stopped", false},
      {"stopped after three slices", 3, "the run was stopped", false},
      {"stopped after five slices", 5, "the run was stopped", false},
      {"stopped after nine slices", 9, "the run was stopped", false},
      {"the write deadline passed", -1, "the connection did not come up within the write deadline",
       true},
  };
  choose(eModel);
  fake.hangNewConnections();
  withPump = true;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    platform.console.clear();
    hooks->stages.clear();
    const int pumpsBefore = hooks->pumps.load();
    std::thread closer([&] {
      if (row.stopAfterPumps < 0) return;
      while (hooks->pumps.load() < pumpsBefore + row.stopAfterPumps) std::this_thread::yield();
      ConnectionTestFlag::setCanContinueWithConnectionTest(false);
    });
    LinkTiming timing = deadlinesNeverReached();
    timing.pollSlice = std::chrono::milliseconds(20);
    timing.writeDeadline =
        row.stopAfterPumps < 0 ? std::chrono::milliseconds(300) : std::chrono::minutes(10);
    connect(timing);
    closer.join();
    const std::string log = platform.console.text();
    EXPECT_EQ(hooks->stagesSeen(), std::vector<int>{kStageNoConnection});
    EXPECT_EQ(mdm->connectionStatus.load(), kConnectionFailed);
    EXPECT_TRUE(fake.received().empty());
    EXPECT_EQ(loggedAsSent(log), fake.received());
    const auto notSent = notSentLines(log);
    ASSERT_EQ(notSent.size(), 1u) << log;
    EXPECT_EQ(notSent[0].rfind(std::string(">ATZ< not sent: ") + row.reason, 0), 0u) << notSent[0];
    EXPECT_EQ(notSent[0].find("connect:"), std::string::npos) << notSent[0];
    EXPECT_EQ(link->hasLostConnection(), row.lost) << log;
    EXPECT_EQ(log.find("[ConnectionThreadBT connectionLost]") != std::string::npos, row.lost) << log;
  }
}

// The connection test's check runs on the main thread: a stop of the test (the window closed)
// abandons its read of the answer to "ATZ" at once; the check fails, no identification starts
// and nothing more is sent. While it waits, the main thread keeps its events running, and a pump
// that has no events to run does not make the wait a busy loop.
TEST_F(StopTable, AStopEndsTheConnectionCheckAtOnce) {
  choose(eModel);
  withPump = true;
  fake.holdNext([](const std::string& r) { return r == "ATZ"; });
  std::thread closer([&] {
    ASSERT_TRUE(fake.waitUntilHeld(std::chrono::seconds(60)));
    // Some slices of waiting, then the stop.
    for (int p = hooks->pumps.load(); hooks->pumps.load() < p + 3;) std::this_thread::yield();
    ConnectionTestFlag::setCanContinueWithConnectionTest(false);
  });
  LinkTiming timing = deadlinesNeverReached();
  timing.pollSlice = std::chrono::milliseconds(20);
  const auto start = std::chrono::steady_clock::now();
  connect(timing);
  const auto waited = std::chrono::steady_clock::now() - start;
  closer.join();
  EXPECT_TRUE(fake.waitUntilHeld(std::chrono::milliseconds(0))) << "the check's read was not abandoned";
  fake.releaseHeld();
  EXPECT_EQ(hooks->stagesSeen(), std::vector<int>{kStageNoConnection});
  EXPECT_EQ(hooks->identifications.load(), 0);
  EXPECT_EQ(mdm->connectionStatus.load(), kConnectionFailed);
  EXPECT_TRUE(fake.waitForRequests(1));
  EXPECT_EQ(fake.received(), std::vector<std::string>{"ATZ"});
  // The pump returns at once; between two pumps the check waited out the rest of its slice.
  const int pumps = hooks->pumps.load();
  EXPECT_GE(pumps, 3);
  EXPECT_GE(waited, (pumps - 2) * timing.pollSlice) << pumps << " pumps";
}

}  // namespace
}  // namespace torvex
