#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <set>

#include "core/CoreFixture.h"
#include "procedures/CodingTestSupport.h"
#include "procedures/FaultMemoryRuns.h"
#include "procedures/FehlerLesenECUV.h"
#include "procedures/IdentifyECUV.h"
#include "platform/LocalizedStrings.h"
#include "procedures/ParameterAbfragen.h"
#include "procedures/ProcedureFixture.h"
#include "simulator/CarSimulator.h"

// What the runs make of an adapter that breaks: answers cut off, links lost in the middle,
// adapters that go silent or garble a check. Nothing may pass for a result the adapter did not
// give, and no run may wait for answers that will never come.
namespace torvex {
namespace {

using test::FakeAdapter;
using test::FakeFault;
using test::FakeReply;
using test::kIdentAnswer;
using test::kIdentId;
using std::chrono::milliseconds;
using Faults = std::set<std::pair<int, int>>;

const char* const kKLineDetection = "86 F1 12 41 00 BE 1F B8 11 70 ";
const char* const kCanDetection = "7E8 06 41 00 BE 1F B8 11 ";
const char* const kReport = "iPhone Fault Report - Torvex";

// Deadlines short enough that a silent adapter costs a fraction of a second per request.
LinkTiming shortDeadlines() {
  LinkTiming t = test::fastTiming();
  t.answerStartDeadline = milliseconds(200);
  t.receptionDeadline = milliseconds(500);
  t.writeDeadline = milliseconds(3000);
  return t;
}

// A short reception deadline only: an answer that never ends costs half a second, while a slow
// machine still answers every request in time.
LinkTiming overdueAnswers() {
  LinkTiming t = test::fastTiming();
  t.receptionDeadline = milliseconds(500);
  return t;
}

Faults faultsOf(const WorkableECU& u) {
  Faults out;
  for (const auto& f : u.faults()) out.insert({f.fehlerCode, f.fehlerType});
  return out;
}

bool isOutcome(int stage) {
  return stage == kStageNoConnection || stage == kStageEngineIdentified ||
         stage == kStageNoEngineAnswer || stage == kStageCanWithoutExtendedAddressNoEngine;
}

class AdapterFaultsTest : public test::ProcedureFixture {
 protected:
  // Connects the link (the identification hook only records) and forgets the check's request.
  void connectWith(LinkTiming timing) {
    connect(timing);
    ASSERT_EQ(mdm->connectionStatus.load(), kConnectionUp);
    fake.clearReceived();
  }

  // A live parameter of the engine read with "2C 10 <adr>": a word at answer bytes 5 and 6.
  ECUParameter* liveParameter(int adr) {
    ECUParameter* p = mdm->records().make<ECUParameter>();
    p->msg = "B812F1042C100000";
    p->adrLen = 2;
    p->adr = adr;
    p->pos = 6;
    p->dType = 5;
    p->fa = 1;
    p->fb = 0;
    p->name = "P" + std::to_string(mdm->allECUVariantParameters.size());
    p->indexID = static_cast<int32_t>(mdm->allECUVariantParameters.size());
    mdm->allECUVariantParameters.push_back(p);
    return p;
  }

  // The messages that end a run (done, connection lost), in order.
  std::vector<int> endMessages(test::RecordingProgress& p) {
    std::vector<int> out;
    for (const auto& m : p.messages())
      if (m.messageID == kMsgDiagnosisDone || m.messageID == kMsgClearingDone ||
          m.messageID == kMsgConnectionLost)
        out.push_back(m.messageID);
    return out;
  }

  bool received(const std::string& request) { return countOf(request) > 0; }
  // Whether the console holds the text as a line of its own.
  bool loggedLine(const std::string& line) { return logged("\n" + line + "\n"); }

  std::atomic<bool> canContinue{true};
};

// An answer cut off by a dropped connection, or a K-line frame shorter than its format byte,
// is not a positive answer: nothing is read from it and its unit does not count as answered.
TEST_F(AdapterFaultsTest, CutAnswersAreNoPositiveAnswers) {
  // The format byte 8E announces 14 data bytes; 5 came.
  const std::string cut = "8E F1 12 58 04 42 22 74 ";
  struct Case {
    const char* name;
    FakeReply reply;
    bool linkLost;
    int endMessage;
  };
  const Case cases[] = {
      {"the connection dropped in the answer", FakeReply::cutOff({cut}), true, kMsgConnectionLost},
      {"a whole answer, its frame short", FakeReply::text({cut}), false, kMsgDiagnosisDone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    choose(eModel, kProtocolKLine);
    connectWith(test::fastTiming());
    fake.onRequest([&c](const std::string& r) -> std::optional<FakeReply> {
      if (r == "18 02 FF FF") return c.reply;
      return std::nullopt;
    });
    selectForDiagnosis({0x12});
    test::RecordingProgress progress;
    FaultMemoryRuns::performDiagnosis(context(), progress, canContinue);
    EXPECT_TRUE(unit(0x12).faults().empty());
    EXPECT_NE(unit(0x12).responseType.load(), kResponseValidAnswer);
    EXPECT_EQ(link->hasLostConnection(), c.linkLost);
    EXPECT_EQ(endMessages(progress), std::vector<int>{c.endMessage});
    fake.onRequest(nullptr);
  }
}

// A link lost in the middle of a diagnosis or clearing (closed, or an answer that does not end
// within the reception deadline) ends the run at once, saying so: no done message, no report, the
// units after it not asked.
TEST_F(AdapterFaultsTest, LinkLostInTheMiddleEndsTheRunSayingSo) {
  struct Case {
    const char* name;
    bool clearing;
    FakeReply fault;
  };
  const Case cases[] = {
      {"diagnosis, connection closed", false, FakeReply::closeConnection()},
      {"diagnosis, answer overdue", false, FakeReply::withoutPrompt({"84 F1 40 58"})},
      {"clearing, connection closed", true, FakeReply::closeConnection()},
      {"clearing, answer overdue", true, FakeReply::withoutPrompt({"83 F1 40 54"})},
  };
  fake.unitAnswers(0x12, "18 02 FF FF", {0x58, 0x01, 0x12, 0x34, 0x20});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    choose(eModel, kProtocolKLine);
    connectWith(overdueAnswers());
    // The adapter fails at the unit 0x40's fault read (diagnosis) or its first clear (clearing).
    const std::string header = c.clearing ? "ATSH 83 40 F1" : "ATSH 84 40 F1";
    const std::string request = c.clearing ? "14 FF FF" : "18 02 FF FF";
    std::string last;
    fake.onRequest([&](const std::string& r) -> std::optional<FakeReply> {
      if (r.rfind("ATSH", 0) == 0) last = r;
      if (r == request && last == header) return c.fault;
      return std::nullopt;
    });
    selectForDiagnosis({0x12, 0x40, 0x60});
    for (int a : {0x12, 0x40, 0x60}) unit(a).selectedForClearing = c.clearing;
    const size_t consoleBefore = platform.console.text().size();
    test::RecordingProgress progress;
    if (c.clearing)
      FaultMemoryRuns::performClearing(context(), progress, canContinue);
    else
      FaultMemoryRuns::performDiagnosis(context(), progress, canContinue);
    // The run waited out at most the one overdue answer's reception deadline, and asked
    // nothing after the request that lost the link.
    const bool overdue = c.fault.kind == FakeReply::Kind::NoPrompt;
    EXPECT_EQ(fake.unanswered(), overdue ? std::vector{request} : std::vector<std::string>{});
    ASSERT_FALSE(fake.received().empty());
    EXPECT_EQ(fake.received().back(), request);

    EXPECT_EQ(endMessages(progress), std::vector<int>{kMsgConnectionLost});
    EXPECT_EQ(progress.messages().back().messageID, kMsgConnectionLost);
    EXPECT_EQ(platform.console.text().find(kReport, consoleBefore), std::string::npos);
    EXPECT_FALSE(received("ATSH 84 60 F1") || received("ATSH 83 60 F1"));  // never asked
    // What was read before the loss stays as read.
    EXPECT_EQ(faultsOf(unit(0x12)), (Faults{{0x1234, kFaultTypeCarMaker}}));
    EXPECT_EQ(unit(0x12).responseType.load(), kResponseValidAnswer);
    EXPECT_NE(unit(0x40).responseType.load(), kResponseValidAnswer);
    if (!c.clearing) {
      // A report written afterwards says that the diagnosis did not reach every unit.
      mdm->workableModell->createReportFileWithAllIdentifiedFaults(kReportToFileAndLog);
      const std::string report = test::readFile(platform.root / "Documents" / kFaultReportFileName);
      EXPECT_NE(report.find(localizedString("FaultReport_Incomplete")), std::string::npos) << report;
      EXPECT_NE(report.find(localizedString("FaultReport_NotAskedOrNoAnswer")), std::string::npos);
      EXPECT_EQ(report.find(localizedString("- Steuergeraet nicht verbaut/keine Antwort")),
                std::string::npos);
    }
    fake.onRequest(nullptr);
  }
}

// An adapter that keeps the connection but goes silent: after two requests in a row with no
// answer begun within the answer-start deadline the link counts as lost, and the run ends as
// when the connection closes.
TEST_F(AdapterFaultsTest, SilentAdapterIsALostLinkAfterTwoUnansweredRequests) {
  const LinkTiming timing = shortDeadlines();
  fake.unitAnswers(0x12, "18 02 FF FF", {0x58, 0x00});
  fake.unitAnswers(0x12, "1A 80", kIdentAnswer);
  referenceVariant("3257");
  std::atomic<bool> silent{false};
  std::string silentFrom;  // changed only while no request is under way
  fake.onRequest([&](const std::string& r) -> std::optional<FakeReply> {
    if (r == silentFrom) silent = true;
    if (silent) return FakeReply::silence();
    return std::nullopt;
  });
  {
    SCOPED_TRACE("diagnosis");
    silent = false;
    silentFrom = "ATSH 84 40 F1";
    choose(eModel, kProtocolKLine);
    connectWith(timing);
    selectForDiagnosis({0x12, 0x40, 0x60});
    test::RecordingProgress progress;
    FaultMemoryRuns::performDiagnosis(context(), progress, canContinue);
    // Two answer-start deadlines waited out, then nothing more asked: the adapter stays silent,
    // so a later request would be a third unanswered one.
    EXPECT_EQ(fake.unanswered(), (std::vector<std::string>{"ATSH 84 40 F1", "18 02 FF FF"}));
    EXPECT_EQ(endMessages(progress), std::vector<int>{kMsgConnectionLost});
    EXPECT_TRUE(link->hasLostConnection());
    EXPECT_EQ(mdm->connectionStatus.load(), kConnectionFailed);
    EXPECT_FALSE(received("ATSH 84 60 F1"));
  }
  {
    SCOPED_TRACE("connection test");
    silent = false;
    silentFrom = "0100";
    choose(eModel);
    fake.clearReceived();
    connectAndIdentify(timing);
    EXPECT_EQ(fake.unanswered(), (std::vector<std::string>{"0100", "0100"}));
    ASSERT_FALSE(hooks->stagesSeen().empty());
    EXPECT_EQ(hooks->stagesSeen().back(), kStageNoConnection);
    EXPECT_EQ(mdm->connectionStatus.load(), kConnectionFailed);
    EXPECT_EQ(countOf("0100"), 2u);  // the second unanswered request: nothing more is sent
  }
  fake.onRequest(nullptr);
}

// The same for a coding read-out: an adapter that goes silent while the unit's lines are
// read ends the read-out at once, with the connection-lost message and without a backup.
class CodingReadOutFaultsTest : public test::CodingFixture {};

TEST_F(CodingReadOutFaultsTest, SilentAdapterEndsTheReadOutPromptlyWithoutABackup) {
  constexpr int kCSM = 0x01;
  chooseVehicle("E70");
  connect(test::fastTiming());
  ownAdapter();  // the system's own adapter may code the CSM
  const auto& csm = variant("E70", "CSM", 8);
  checkFound("E70", "CSM", 8);
  test::FakeCodingUnit unit(fake, kCSM, 8);
  const auto ids = csm.getLineNumberArrays();
  for (size_t i = 0; i < ids[0].size(); ++i) unit.setLine({ids[0][i], ids[1][i], 0x10, 0xA5});
  ASSERT_GT(ids[0].size(), 3u);

  // A clean read-out: where its line reads begin (each behind its three addressing commands).
  fake.clearReceived();
  {
    CodingSessionInformation s = sessionFor("E70", "CSM", 255);
    test::RecordingSink sink;
    CodingECUV::backupDataBeforeCodingAndUpdateProgress(s, sink, false);  // no file
    ASSERT_TRUE(s.isValid);
  }
  const auto clean = fake.received();
  const auto firstLine = std::find_if(clean.begin(), clean.end(),
                                      [](const std::string& r) { return r.rfind("22 ", 0) == 0; });
  ASSERT_NE(firstLine, clean.end());
  const size_t silentFrom = static_cast<size_t>(firstLine - clean.begin()) - 3;

  connect(shortDeadlines());
  ownAdapter();
  fake.clearReceived();
  fake.injectFault(silentFrom, FakeFault::Silent);
  CodingSessionInformation s = sessionFor("E70", "CSM", 255);
  test::RecordingSink sink;
  CodingECUV::backupDataBeforeCodingAndUpdateProgress(s, sink);
  fake.clearFault();
  // Two answer-start deadlines waited out: the first two requests the silent adapter met.
  EXPECT_EQ(fake.unanswered(), (std::vector<std::string>{clean[silentFrom], clean[silentFrom + 1]}));
  EXPECT_EQ(sink.outcomes(), std::vector<int>{kMsgConnectionLost});
  EXPECT_FALSE(s.isValid);
  EXPECT_TRUE(documentNames().empty());
  EXPECT_EQ(fake.received().size(), silentFrom + 2);  // the two unanswered requests, no more
}

// The connection test's dialog always gets an outcome: when the link is lost while
// identification sets up the adapter, the worker's end brings stage 0.
TEST_F(AdapterFaultsTest, ConnectionTestLostDuringTheSetUpEndsWithStageZero) {
  choose(eModel);
  fake.reply("0100", FakeReply::text({kKLineDetection}));
  fake.reply("ATKW0", FakeReply::withoutPrompt({"OK"}));  // the K-line set-up of identification
  connectAndIdentify(overdueAnswers());
  auto stages = hooks->stagesSeen();
  ASSERT_FALSE(stages.empty());
  EXPECT_EQ(stages.back(), kStageNoConnection);
  for (int s : stages) EXPECT_TRUE(s == kStageProgress || s == kStageNoConnection) << s;
  EXPECT_EQ(mdm->connectionStatus.load(), kConnectionFailed);
  EXPECT_EQ(countOf("1A 80"), 0u);
}

// The connection test says what happened: a connection closed at its second request is a lost
// connection, not an engine that did not answer; one bad answer to "AT CEA 12" is asked again
// before the verdict.
TEST_F(AdapterFaultsTest, ConnectionTestTellsALostConnectionAndAsksABadCheckAgain) {
  referenceVariant("3257");
  fake.unitAnswers(0x12, "1A 80", kIdentAnswer);
  {
    SCOPED_TRACE("closed at the second request");
    choose(eModel);
    fake.reply("0100", FakeReply::text({kKLineDetection}));
    fake.injectFault(1, FakeFault::Close);  // request 0 is the check's "ATZ"
    connectAndIdentify(test::fastTiming());
    fake.clearFault();
    auto stages = hooks->stagesSeen();
    ASSERT_FALSE(stages.empty());
    EXPECT_EQ(stages.back(), kStageNoConnection);
    EXPECT_EQ(std::count(stages.begin(), stages.end(), kStageNoEngineAnswer), 0);
    EXPECT_EQ(mdm->connectionStatus.load(), kConnectionFailed);
  }
  struct Case {
    const char* name;
    std::vector<FakeReply> ceaAnswers;
    int supportsEA;
    std::vector<int> outcome;
  };
  const Case cases[] = {
      {"one garbled answer, then OK",
       {FakeReply::rawBytes("AT CEA 12\rO\x8B\r\r>"), FakeReply::text({"OK"})}, 1,
       {kStageEngineIdentified}},
      {"refused twice", {FakeReply::text({"?"})}, 2,
       {kStageCanWithoutExtendedAddress, kStageEngineIdentified}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeAdapter cea;  // an adapter of its own for the answers in turn
    cea.reply("0100", FakeReply::text({kCanDetection}));
    cea.unitAnswers(0x12, "1A 80", kIdentAnswer);
    for (const FakeReply& r : c.ceaAnswers) cea.reply("AT CEA 12", r);
    choose(eModel);
    mdm->supportsEA = 3;
    connectAndIdentify(test::fastTiming(), cea.endpoint());
    EXPECT_EQ(mdm->supportsEA.load(), c.supportsEA);
    std::vector<int> outcome;
    for (int s : hooks->stagesSeen())
      if (s != kStageProgress) outcome.push_back(s);
    EXPECT_EQ(outcome, c.outcome);
    // Detection asks up to twice; the CAN set-up sends it once more.
    auto all = cea.received();
    auto setUp = std::find(all.begin(), all.end(), "AT PB E1 01");
    EXPECT_EQ(std::count(all.begin(), setUp, "AT CEA 12"), 2);
  }
}

// CAN live values after a diagnosis with the extra OBD diagnosis: the OBD set-up resets the
// adapter's header, so the live-value request sets the CAN set-up up again before it goes out.
TEST_F(AdapterFaultsTest, CanLiveValuesAfterAnObdRunGoOutWithTheirHeader) {
  choose(eModel, kProtocolCAN);
  connectWith(test::fastTiming());
  fake.requireCanHeader(true);
  ProtocolLogic::setCommunicationToMode(*link, kProtocolCAN);  // as identification leaves it
  mdm->additionalOBDdiagnosis = true;
  selectForDiagnosis({0x40});
  test::RecordingProgress progress;
  FaultMemoryRuns::performDiagnosis(context(), progress, canContinue);
  ASSERT_EQ(endMessages(progress), std::vector<int>{kMsgDiagnosisDone});
  ASSERT_EQ(mdm->lastUsedCommunicationMode.load(), kProtocolOBD);

  fake.unitAnswers(0x12, "2C 10 00 8F", {0x6C, 0x10, 0x12, 0x34});
  ECUParameter* p = liveParameter(0x8F);
  const MonitoringSelection s{p->indexID, -1, -1, -1, -1, -1};
  ParameterAbfragen::startMonitoringRun();
  fake.clearReceived();
  auto r = ParameterAbfragen::getResultFromParameterAbfrage(context(), s, *p, 0, kProtocolCAN);
  EXPECT_TRUE(r.valueOK);
  EXPECT_FLOAT_EQ(r.theValue, 0x1234);
  EXPECT_TRUE(received("ATSH6F1"));
  EXPECT_EQ(mdm->lastUsedCommunicationMode.load(), kProtocolCAN);
  // Once set up, the next request goes out without a new set-up.
  fake.clearReceived();
  ParameterAbfragen::getResultFromParameterAbfrage(context(), s, *p, 0, kProtocolCAN);
  EXPECT_FALSE(received("ATSH6F1"));
}

// A live value comes only from the positive answer to its own request: the request's service
// id plus 0x40, then the identifier it asked for.
TEST_F(AdapterFaultsTest, LiveValuesOnlyFromThePositiveAnswerToTheirRequest) {
  struct Case {
    const char* name;
    Bytes data;  // the engine's answer to "2C 10 00 8F"
    bool valid;
  };
  const Case cases[] = {
      {"the positive answer", {0x6C, 0x10, 0x12, 0x34}, true},
      {"an OBD answer", {0x43, 0x01, 0x33, 0x00, 0x00}, false},
      {"the positive answer of another service", {0x62, 0x10, 0x12, 0x34}, false},
      {"the positive answer for another identifier", {0x6C, 0x11, 0x12, 0x34}, false},
  };
  choose(eModel, kProtocolKLine);
  connectWith(test::fastTiming());
  ProtocolLogic::setCommunicationToMode(*link, kProtocolKLine);
  ECUParameter* p = liveParameter(0x8F);
  const MonitoringSelection s{p->indexID, -1, -1, -1, -1, -1};
  const Case* current = nullptr;
  fake.onRequest([&current](const std::string& r) -> std::optional<FakeReply> {
    if (r == "2C 10 00 8F") return FakeReply::text({FakeAdapter::kLineLine(0x12, current->data)});
    return std::nullopt;
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    current = &c;
    ParameterAbfragen::startMonitoringRun();
    auto r = ParameterAbfragen::getResultFromParameterAbfrage(context(), s, *p, 0, kProtocolKLine);
    EXPECT_EQ(r.valueOK, c.valid);
    EXPECT_FLOAT_EQ(r.theValue, c.valid ? 0x1234 : 0);
  }
  fake.onRequest(nullptr);
}

// A connection test that found no protocol does not leave the car fixed on the K-line it tried
// for want of one: the next test on a working CAN car detects CAN.
TEST_F(AdapterFaultsTest, ProtocolIsKeptOnlyWhenAnAnswerConfirmedIt) {
  referenceVariant("3257");
  choose(eModel);
  fake.reply("0100", FakeReply::text({"?"}));  // ignition off
  connectAndIdentify(test::fastTiming());
  EXPECT_EQ(hooks->stagesSeen().back(), kStageNoEngineAnswer);
  EXPECT_EQ(mdm->workableModell->communicationProtocolToUse.load(), kProtocolUnknown);
  EXPECT_EQ(mdm->workableModell->getCommunicationProtocolIDToUse(), kProtocolKLine);

  // The ignition on: the same car answers on CAN.
  fake.reply("0100", FakeReply::text({kCanDetection}));
  fake.unitAnswers(0x12, "1A 80", kIdentAnswer);
  fake.clearReceived();
  connectAndIdentify(test::fastTiming());
  EXPECT_EQ(countOf("0100"), 2u);
  EXPECT_EQ(mdm->workableModell->communicationProtocolToUse.load(), kProtocolCAN);
  EXPECT_EQ(hooks->stagesSeen().back(), kStageEngineIdentified);

  // A protocol an answer confirmed is kept for the next test of the same car.
  fake.clearReceived();
  connectAndIdentify(test::fastTiming());
  EXPECT_EQ(countOf("0100"), 0u);
  EXPECT_EQ(hooks->stagesSeen().back(), kStageEngineIdentified);
}

// In the simulation mode every connection test replays the recorded session from its start,
// the protocol detection included, and succeeds like the first.
TEST_F(AdapterFaultsTest, EverySimulatedConnectionTestSucceedsLikeTheFirst) {
  mdm->appMode = kAppModeSimulation;
  choose(eModel);
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    const size_t consoleBefore = platform.console.text().size();
    connectAndIdentify(test::fastTiming(), AdapterEndpoint{"127.0.0.1", 1});
    EXPECT_EQ(platform.console.text().find("CANT FIND", consoleBefore), std::string::npos);
    EXPECT_EQ(link->connection()->carSimulator()->messageCounter, 75);
    EXPECT_EQ(hooks->stagesSeen().back(), kStageEngineIdentified);
    EXPECT_EQ(mdm->workableModell->communicationProtocolToUse.load(), kProtocolKLine);
  }
}

// Line breaks before an answer's echo (an adapter's late line feed) are skipped: the answer
// reads as if they were not there.
TEST_F(AdapterFaultsTest, LineBreaksBeforeAnAnswerAreSkipped) {
  {
    SCOPED_TRACE("K-line live value");
    choose(eModel, kProtocolKLine);
    connectWith(test::fastTiming());
    ProtocolLogic::setCommunicationToMode(*link, kProtocolKLine);
    fake.reply("2C 10 00 8F",
               FakeReply::rawBytes("\n2C 10 00 8F\r" +
                                   FakeAdapter::kLineLine(0x12, {0x6C, 0x10, 0x12, 0x34}) + "\r\r>"));
    ECUParameter* p = liveParameter(0x8F);
    const MonitoringSelection s{p->indexID, -1, -1, -1, -1, -1};
    ParameterAbfragen::startMonitoringRun();
    auto r = ParameterAbfragen::getResultFromParameterAbfrage(context(), s, *p, 0, kProtocolKLine);
    EXPECT_TRUE(r.valueOK);
    EXPECT_FLOAT_EQ(r.theValue, 0x1234);
  }
  {
    SCOPED_TRACE("CAN answer");
    choose(eModel, kProtocolCAN);
    connectWith(test::fastTiming());
    fake.reply("22 F1 50", FakeReply::rawBytes("\r\n22 F1 50\r\n612 F1 06 62 F1 50 0F 18 A0 \r\n\r\n>"));
    auto a = link->getResponseToCommMessage(
        ProtocolLogic::createCommMessageUSB(0x12, MSG_ID_READ_F150, 0, 1, kProtocolCAN));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->responseType, kResponseValidAnswer);
    EXPECT_EQ(answerText(a), "22 F1 50 \r86 F1 12 62 F1 50 0F 18 A0 FF");
  }
}

// Identification's log lines, each as a line of its own.
TEST_F(AdapterFaultsTest, IdentificationLogsItsLinesAsTheyStand) {
  struct Case {
    int protocol;
    int adapterClass;
    const char* line;
  };
  const Case cases[] = {
      {kProtocolCAN, kAdapterClassOwnOld, "IdentifyECUV We have Parameters for the found engine bec its our adapter"},
      {kProtocolCAN, kAdapterClassOther, "We have Parameters for the found engine but not with this adapter"},
      {kProtocolKLine, kAdapterClassOther, "IdentifyECUV We have Parameters for the found engine in any case"},
  };
  referenceVariant("91");  // a complex engine: its live values over CAN need the own adapter
  fake.unitAnswers(0x12, "1A 80", kIdentAnswer);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    choose(eModel, c.protocol);
    hooks->adapterClass = c.adapterClass;
    connectAndIdentify(test::fastTiming());
    EXPECT_TRUE(loggedLine(c.line));
  }
  EXPECT_TRUE(loggedLine("IdentifyECUV identifyECUVariant identified: 91 "));
  EXPECT_TRUE(loggedLine("IdentifyECUV identifyECUVariant isNewEngine: 91"));
  EXPECT_TRUE(loggedLine("Engine name: 91"));
}


// ---------------------------------------------------------------- the fault-injection table

// For every request of a connection test, of a diagnosis of three units and of a live-value run,
// the adapter meets a fault at that request: it closes the connection, goes silent, cuts its
// answer or garbles it. Every run ends within the link's deadlines, and none reports success,
// done or a value that the adapter did not give.
enum class RunKind { ConnectionTest, Diagnosis, LiveValues };

struct FaultRow {
  RunKind run;
  FakeFault fault;
};

const FaultRow kFaultRows[] = {
    {RunKind::ConnectionTest, FakeFault::Close},   {RunKind::ConnectionTest, FakeFault::Silent},
    {RunKind::ConnectionTest, FakeFault::Cut},     {RunKind::ConnectionTest, FakeFault::Garbage},
    {RunKind::Diagnosis, FakeFault::Close},        {RunKind::Diagnosis, FakeFault::Silent},
    {RunKind::Diagnosis, FakeFault::Cut},          {RunKind::Diagnosis, FakeFault::Garbage},
    {RunKind::LiveValues, FakeFault::Close},       {RunKind::LiveValues, FakeFault::Silent},
    {RunKind::LiveValues, FakeFault::Cut},         {RunKind::LiveValues, FakeFault::Garbage},
};

std::string rowName(const FaultRow& row) {
  const char* run = row.run == RunKind::ConnectionTest ? "ConnectionTest"
                    : row.run == RunKind::Diagnosis    ? "Diagnosis"
                                                       : "LiveValues";
  return std::string(run) + "_" + test::faultName(row.fault);
}
void PrintTo(const FaultRow& row, std::ostream* os) { *os << rowName(row); }

class FaultInjectionTable : public AdapterFaultsTest,
                            public ::testing::WithParamInterface<FaultRow> {
 protected:
  struct Fault {
    size_t at;
    FakeFault kind;
    size_t requests;  // of the clean run
  };

  void SetUp() override {
    fake.reply("0100", FakeReply::text({kKLineDetection}));
    fake.unitAnswers(0x12, "1A 80", kIdentAnswer);
    fake.unitAnswers(0x12, "18 02 FF FF", {0x58, 0x01, 0x12, 0x34, 0x20});
    fake.unitAnswers(0x40, "18 02 FF FF", {0x58, 0x01, 0x56, 0x78, 0x20});
    fake.unitAnswers(0x12, "2C 10 00 8F", {0x6C, 0x10, 0x12, 0x34});
    fake.unitAnswers(0x12, "2C 10 00 90", {0x6C, 0x10, 0x00, 0x2A});
    engine_ = referenceVariant("3257");
    parameters_ = {liveParameter(0x8F), liveParameter(0x90)};
  }

  // One run, clean or with the fault, on a connection of its own; checks what holds for every
  // run.
  void run(RunKind kind, std::optional<Fault> fault) {
    switch (kind) {
      case RunKind::ConnectionTest: return connectionTest(fault);
      case RunKind::Diagnosis: return diagnosis(fault);
      case RunKind::LiveValues: return liveValues(fault);
    }
  }

  void arm(const std::optional<Fault>& fault) {
    fake.clearFault();
    fake.clearReceived();
    if (fault) fake.injectFault(fault->at, fault->kind);
  }
  static bool drops(const std::optional<Fault>& f) {
    return f && (f->kind == FakeFault::Close || f->kind == FakeFault::Cut);
  }

  // The deadlines of a run: short ones where the adapter meets its fault, generous ones for
  // the clean run that all others are measured against.
  LinkTiming timingFor(const std::optional<Fault>& fault) const {
    return fault ? shortDeadlines() : test::fastTiming();
  }

  void connectionTest(const std::optional<Fault>& fault) {
    choose(eModel);
    mdm->functionDiagnose = false;
    arm(fault);
    connectAndIdentify(timingFor(fault));
    fake.clearFault();
    const auto stages = hooks->stagesSeen();
    EXPECT_TRUE(!stages.empty() && isOutcome(stages.back())) << "the dialog got no outcome";
    const bool lost = link->hasLostConnection();
    if (std::count(stages.begin(), stages.end(), kStageEngineIdentified) > 0) {
      EXPECT_EQ(mdm->workableModell->motor, engine_);
      EXPECT_FALSE(lost);
      EXPECT_EQ(mdm->connectionStatus.load(), kConnectionUp);
    }
    if (lost) {
      for (int s : stages) EXPECT_TRUE(s == kStageProgress || s == kStageNoConnection) << s;
      EXPECT_EQ(mdm->connectionStatus.load(), kConnectionFailed);
    }
    if (drops(fault)) {
      EXPECT_TRUE(lost);
    }
    if (!fault) {
      EXPECT_EQ(stages.back(), kStageEngineIdentified);
    }
  }

  void diagnosis(const std::optional<Fault>& fault) {
    choose(eModel, kProtocolKLine);
    connectWith(timingFor(fault));
    selectForDiagnosis({0x12, 0x40, 0x60});
    arm(fault);
    const size_t consoleBefore = platform.console.text().size();
    test::RecordingProgress progress;
    FaultMemoryRuns::performDiagnosis(context(), progress, canContinue);
    fake.clearFault();

    const auto ends = endMessages(progress);
    EXPECT_EQ(ends.size(), 1u);
    if (ends.size() != 1) return;
    EXPECT_EQ(progress.messages().back().messageID, ends[0]);
    const bool lost = link->hasLostConnection();
    EXPECT_EQ(ends[0] == kMsgConnectionLost, lost);
    EXPECT_EQ(platform.console.text().find(kReport, consoleBefore) != std::string::npos,
              ends[0] == kMsgDiagnosisDone);
    // Only what the units said: 0x12 and 0x40 answer with one fault each, 0x60 not at all.
    const std::map<int, Faults> said = {{0x12, {{0x1234, kFaultTypeCarMaker}}},
                                        {0x40, {{0x5678, kFaultTypeCarMaker}}}, {0x60, {}}};
    WorkableModell& car = *mdm->workableModell;
    EXPECT_TRUE(car.workableECUKategorien.back()->workableECUs.empty());
    for (const auto& [address, faults] : said) {
      WorkableECU& u = unit(address);
      const Faults found = faultsOf(u);
      EXPECT_TRUE(std::includes(faults.begin(), faults.end(), found.begin(), found.end())) << address;
      if (u.responseType.load() == kResponseValidAnswer) {
        EXPECT_NE(address, 0x60);
      }
    }
    if (!fault) {
      EXPECT_EQ(ends[0], kMsgDiagnosisDone);
      EXPECT_EQ(faultsOf(unit(0x40)), said.at(0x40));
    } else if (fault->at >= 2) {  // after the link check, which may open the connection anew
      if (drops(fault) || (fault->kind == FakeFault::Silent && fault->at + 1 < fault->requests)) {
        EXPECT_EQ(ends[0], kMsgConnectionLost);
      }
    }
  }

  void liveValues(const std::optional<Fault>& fault) {
    choose(eModel, kProtocolCAN);
    connectWith(timingFor(fault));
    ProtocolLogic::setCommunicationToMode(*link, kProtocolCAN);
    ParameterAbfragen::startMonitoringRun();
    const MonitoringSelection s{parameters_[0]->indexID, parameters_[1]->indexID, -1, -1, -1, -1};
    const float said[] = {0x1234, 0x002A};
    arm(fault);
    int valid = 0;
    for (int pass = 0; pass < 2; ++pass)
      for (int slot = 0; slot < 2; ++slot) {
        const bool lostBefore = link->hasLostConnection();
        auto r = ParameterAbfragen::getResultFromParameterAbfrage(context(), s, *parameters_[slot],
                                                                  slot, kProtocolCAN);
        if (r.valueOK) {
          ++valid;
          EXPECT_FLOAT_EQ(r.theValue, said[slot]);
        }
        if (lostBefore) {
          EXPECT_FALSE(r.valueOK);
        }
      }
    fake.clearFault();
    if (drops(fault)) {
      EXPECT_TRUE(link->hasLostConnection());
    }
    if (!fault) {
      EXPECT_EQ(valid, 4);
    }
  }

  ECUVariant* engine_ = nullptr;
  std::vector<ECUParameter*> parameters_;
};

// A run ends within the link's deadlines when it leaves few requests waiting for their prompt:
// each costs the link one deadline. Two requests in a row without an answer begun are a lost
// link, after which nothing more goes out on that connection; only the diagnosis's link check
// opens the connection anew, once, where two more may go unanswered. Every other fault leaves
// no request waiting: the connection drops at once, or the prompt comes.
TEST_P(FaultInjectionTable, EveryRequestMeetsTheFault) {
  const FaultRow row = GetParam();
  const size_t unansweredPerConnection = row.fault == FakeFault::Silent ? 2 : 0;
  const int connectionsAtMost = row.run == RunKind::Diagnosis ? 2 : 1;
  // The clean run, on one connection, leaves nothing waiting; its requests are the ones the
  // fault meets in turn.
  const int acceptedBefore = fake.connectionsAccepted();
  run(row.run, std::nullopt);
  EXPECT_EQ(fake.connectionsAccepted() - acceptedBefore, 1);
  EXPECT_TRUE(fake.unanswered().empty());
  const size_t requests = fake.received().size();
  ASSERT_GT(requests, 3u);
  for (size_t i = 0; i < requests; ++i) {
    SCOPED_TRACE("fault at request " + std::to_string(i) + " of " + std::to_string(requests));
    const int accepted = fake.connectionsAccepted();
    run(row.run, Fault{i, row.fault, requests});
    const int connections = fake.connectionsAccepted() - accepted;
    EXPECT_LE(connections, connectionsAtMost);
    EXPECT_LE(fake.unanswered().size(), unansweredPerConnection * static_cast<size_t>(connections));
    if ((row.fault == FakeFault::Close || row.fault == FakeFault::Cut) && link->hasLostConnection()) {
      EXPECT_EQ(fake.received().size(), i + 1);  // lost at the faulted request, nothing asked after
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AdapterFaults, FaultInjectionTable, ::testing::ValuesIn(kFaultRows),
                         [](const ::testing::TestParamInfo<FaultRow>& info) { return rowName(info.param); });

}  // namespace
}  // namespace torvex
