#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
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

enum class StopRun { KLineDiagnosis, KLineClearing, CanDiagnosis, CanMonitoring, Identification };

std::string runName(StopRun r) {
  switch (r) {
    case StopRun::KLineDiagnosis: return "KLineDiagnosis";
    case StopRun::KLineClearing: return "KLineClearing";
    case StopRun::CanDiagnosis: return "CanDiagnosis";
    case StopRun::CanMonitoring: return "CanMonitoring";
    case StopRun::Identification: return "Identification";
  }
  return "?";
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

class StopTable : public test::ProcedureFixture, public ::testing::WithParamInterface<StopRun> {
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

  // A new car on a new connection, the run's units chosen; nothing received yet.
  void prepare(StopRun kind) {
    const bool can = kind == StopRun::CanDiagnosis || kind == StopRun::CanMonitoring;
    choose(eModel, kind == StopRun::Identification ? kProtocolUnknown : can ? kProtocolCAN : kProtocolKLine);
    connect(deadlinesNeverReached());
    ASSERT_EQ(mdm->connectionStatus.load(), kConnectionUp);
    mdm->lastUsedCommunicationMode = kProtocolUnknown;
    mdm->additionalOBDdiagnosis = kind == StopRun::KLineDiagnosis || kind == StopRun::KLineClearing;
    mdm->functionParameter = kFunctionParameterAvailable;
    mdm->engineParameterLogFlag = false;
    if (kind == StopRun::KLineDiagnosis) selectForDiagnosis({0x12, 0x40, 0x60});  // every unit
    if (kind == StopRun::CanDiagnosis) selectForDiagnosis({0x40});
    if (kind == StopRun::KLineClearing)
      for (int a : {0x12, 0x40}) unit(a).selectedForClearing = true;
    canContinue = true;
    progress = std::make_unique<test::RecordingProgress>();
    monitoring = std::make_unique<MonitoringRecord>();
    fake.clearReceived();
    accepted = fake.connectionsAccepted();
  }

  // The run, on the calling thread, until it ends (a monitoring run after one pass).
  void run(StopRun kind) {
    switch (kind) {
      case StopRun::KLineDiagnosis:
      case StopRun::CanDiagnosis:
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
  MonitoringSelection selection_{-1, -1, -1, -1, -1, -1};
  int accepted = 0;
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
  const StopRun kind = GetParam();
  ASSERT_NO_FATAL_FAILURE(prepare(kind));
  run(kind);
  const std::vector<std::string> clean = fake.received();
  ASSERT_GT(clean.size(), 5u);
  EXPECT_TRUE(fake.unanswered().empty());
  if (kind == StopRun::KLineDiagnosis || kind == StopRun::CanDiagnosis) {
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
    ASSERT_NO_FATAL_FAILURE(prepare(kind));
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

    // The late answer is no answer to the next request, which gets its own.
    const auto probe = link->getResponseToCommMessage(ProtocolLogic::createCommMessageELM(kProbe));
    ASSERT_TRUE(probe.has_value());
    EXPECT_EQ(std::string(probe->buffer.begin(), probe->buffer.end()).rfind(kProbe, 0), 0u)
        << std::string(probe->buffer.begin(), probe->buffer.end());
    std::vector<std::string> sent = fake.received();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), kProbe);
    sent.pop_back();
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

INSTANTIATE_TEST_SUITE_P(Stopping, StopTable,
                         ::testing::Values(StopRun::KLineDiagnosis, StopRun::KLineClearing,
                                           StopRun::CanDiagnosis, StopRun::CanMonitoring,
                                           StopRun::Identification),
                         [](const ::testing::TestParamInfo<StopRun>& info) { return runName(info.param); });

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
