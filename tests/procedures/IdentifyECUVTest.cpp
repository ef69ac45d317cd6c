/*
 * Drives engine identification through the fixture's fake adapter and checks what it leaves
 * behind: the chosen protocol, the identified engine variant, the adapter's version and voltage,
 * the function flags and the stages sent to the progress hooks. Each test scripts the adapter's
 * answers with reply, unitAnswers or an onRequest callback, runs connectAndIdentify, then counts
 * the requests the fake received. Table-driven tests let a callback read the current case through
 * a pointer set before each run, and call choose and clearReceived per case so each case starts
 * with no requests counted. The answer readers of IdentifyECUV are also called directly on
 * hand-built adapter answers, and one test replays the recorded simulator session.
 */
#include <gtest/gtest.h>

#include "procedures/IdentifyECUV.h"
#include "procedures/ProcedureFixture.h"
#include "simulator/CarSimulator.h"

namespace torvex {
namespace {

using test::FakeAdapter;
using test::FakeReply;

using test::kIdentAnswer;
using test::kIdentId;

class IdentifyECUVTest : public test::ProcedureFixture {
 protected:
  // The stages after the progress steps: every stage but the last few must be 3.
  std::vector<int> outcomeStages() {
    std::vector<int> out;
    // Progress steps can come any number of times, so they are dropped; what is left is the
    // ordered list of outcome stages that the tests compare whole.
    for (int s : hooks->stagesSeen())
      if (s != kStageProgress) out.push_back(s);
    return out;
  }
  // True when every stage before the last outcomes entries is a progress step; with stages
  // progress, progress, engine identified and outcomes 1, indices 0 and 1 are checked and both
  // pass.
  bool onlyProgressBefore(size_t outcomes) {
    auto all = hooks->stagesSeen();
    // A list shorter than the outcomes asked for cannot hold them, so the check fails rather than
    // passing with nothing to test.
    if (all.size() < outcomes) return false;
    for (size_t i = 0; i + outcomes < all.size(); ++i)
      if (all[i] != kStageProgress) return false;
    return true;
  }

  void engineAnswersKLine() {
    // A K-line detection answer from unit 12: format byte 86 is 0x80 + 6 for the six data bytes 41
    // 00 BE 1F B8 11, F1 is the tester, and 70 closes the frame.
    fake.reply("0100", FakeReply::text({"86 F1 12 41 00 BE 1F B8 11 70 "}));
    // Unit 12 then answers the identification telegram 1A 80 with the shared identification
    // answer.
    fake.unitAnswers(0x12, "1A 80", kIdentAnswer);
  }
};

TEST_F(IdentifyECUVTest, KLineEngineIsFoundThroughTheReferenceTable) {
  choose(eModel);
  // Kept so the test can check that the engine, and the first unit of the first category, point at
  // this very variant.
  ECUVariant* v = referenceVariant("3257", true, true);
  engineAnswersKLine();
  fake.reply("ATRV", FakeReply::text({"12.6V"}));
  connectAndIdentify();

  WorkableModell& car = *mdm->workableModell;
  EXPECT_EQ(car.communicationProtocolToUse.load(), kProtocolKLine);
  EXPECT_EQ(car.motor, v);
  EXPECT_EQ(car.workableECUKategorien[0]->workableECUs[0]->identifiedVariant, v);
  EXPECT_EQ(mdm->elmVersion(), "ELM327 v1.5");
  EXPECT_EQ(mdm->elmVoltage(), "12.6V");
  EXPECT_TRUE(mdm->functionDiagnose.load());
  EXPECT_EQ(mdm->functionParameter.load(), kFunctionParameterAvailable);
  EXPECT_EQ(mdm->lastUsedCommunicationMode.load(), kProtocolKLine);
  EXPECT_EQ(outcomeStages(), std::vector<int>{kStageEngineIdentified});
  EXPECT_TRUE(onlyProgressBefore(1));
  // Detection found the K-line with the first round; no extended-address command on it.
  EXPECT_EQ(countOf("0100"), 2u);
  EXPECT_EQ(countOf("AT CEA 12"), 0u);
  // The first identification telegram brought the id: no further telegram to the engine.
  EXPECT_EQ(countOf("1A 80"), 1u);
  EXPECT_EQ(countOf("18 02 FF FF"), 0u);
  EXPECT_TRUE(logged("identifyECUVariant identified NEW:  3257"));
}

TEST_F(IdentifyECUVTest, UnknownOrOldEngineGetsAVariantNamedByItsId) {
  // The same run twice: once with no reference at all, once with a reference for 3257 whose first
  // flag is false, which the test's name calls old; both must fall back to a variant named by the
  // id.
  for (bool listedButOld : {false, true}) {
    SCOPED_TRACE(listedButOld);
    choose(eModel);
    mdm->allDMERefsWithECUVariantObjects.clear();
    if (listedButOld) referenceVariant("3257", false, true);
    // Cleared first, so the later check shows that identification sets it again.
    mdm->functionDiagnose = false;
    engineAnswersKLine();
    connectAndIdentify();
    WorkableModell& car = *mdm->workableModell;
    ASSERT_NE(car.motor, nullptr);
    EXPECT_EQ(car.motor->name, kIdentId);
    EXPECT_TRUE(car.motor->parameterList.empty());
    EXPECT_EQ(car.workableECUKategorien[0]->workableECUs[0]->identifiedVariant, nullptr);
    EXPECT_TRUE(mdm->functionDiagnose.load());
    EXPECT_EQ(mdm->functionParameter.load(), kFunctionParameterNone);
    EXPECT_EQ(outcomeStages(), std::vector<int>{kStageEngineIdentified});
  }
}

TEST_F(IdentifyECUVTest, SilentEngineOnKLineEndsWithStageTwoAfterTwentyRounds) {
  choose(eModel);
  // Only detection is answered; unit 12 is given no answer to 1A 80, so every identification round
  // runs out.
  fake.reply("0100", FakeReply::text({"86 F1 12 41 00 BE 1F B8 11 70 "}));
  connectAndIdentify();
  EXPECT_EQ(mdm->workableModell->motor, nullptr);
  EXPECT_EQ(mdm->functionParameter.load(), kFunctionParameterNone);
  EXPECT_FALSE(mdm->functionDiagnose.load());
  // Twenty rounds, each with two 1A 80 telegrams and one 18 02 FF FF, give the counts 40 and 20.
  EXPECT_EQ(countOf("1A 80"), 40u);
  EXPECT_EQ(countOf("18 02 FF FF"), 20u);
  EXPECT_EQ(outcomeStages(), std::vector<int>{kStageNoEngineAnswer});
  EXPECT_TRUE(logged("Engine name: could not identify engine Name"));
}

// An answer that never ends passes the link's reception deadline: the connection counts as
// failed and the connection test may not go on. The rounds stop, the progress steps that
// follow report stage 0, and no outcome stage comes.
TEST_F(IdentifyECUVTest, LostConnectionTurnsProgressIntoStageZeroWithoutOutcome) {
  choose(eModel);
  fake.reply("0100", FakeReply::text({"86 F1 12 41 00 BE 1F B8 11 70 "}));
  fake.reply("1A 80", FakeReply::withoutPrompt({"NO DATA"}));
  LinkTiming timing = test::fastTiming();
  timing.receptionDeadline = std::chrono::milliseconds(5000);
  connectAndIdentify(timing);
  ASSERT_NE(mdm->connectionStatus.load(), kConnectionUp);
  EXPECT_EQ(countOf("1A 80"), 1u);
  auto stages = hooks->stagesSeen();
  ASSERT_FALSE(stages.empty());
  EXPECT_EQ(stages.back(), kStageNoConnection);
  // Apart from the final no-connection stage only progress steps may appear, so no outcome stage
  // slipped in.
  for (int s : stages) EXPECT_TRUE(s == kStageProgress || s == kStageNoConnection) << s;
  EXPECT_EQ(mdm->workableModell->motor, nullptr);
}

TEST_F(IdentifyECUVTest, CanEngineWithAndWithoutExtendedAddressSupport) {
  struct Case {
    const char* name;
    bool adapterKnowsCEA;
    bool engineAnswers;
    std::vector<int> outcome;
  };
  // Each case says whether the adapter accepts AT CEA 12 and whether the engine answers; a refused
  // command is reported as its own stage before the engine's outcome.
  const Case cases[] = {
      {"supported", true, true, {kStageEngineIdentified}},
      {"refused, engine answers", false, true,
       {kStageCanWithoutExtendedAddress, kStageEngineIdentified}},
      {"refused, engine silent", false, false,
       {kStageCanWithoutExtendedAddress, kStageCanWithoutExtendedAddressNoEngine}},
  };
  const Case* current = nullptr;
  // The callback reads the case through current, set by the loop before each run; it answers "?"
  // to refuse the extended-address command and NO DATA to silence the engine, and returns no reply
  // of its own for any other request.
  fake.onRequest([&current](const std::string& request) -> std::optional<FakeReply> {
    if (request == "AT CEA 12" && !current->adapterKnowsCEA) return FakeReply::text({"?"});
    if (request == "1A 80" && !current->engineAnswers) return FakeReply::text({"NO DATA"});
    return std::nullopt;
  });
  referenceVariant("3257", true, true);
  // A detection answer in CAN form, from identifier 7E8, so the CAN path is taken.
  fake.reply("0100", FakeReply::text({"7E8 06 41 00 BE 1F B8 11 "}));
  fake.unitAnswers(0x12, "1A 80", kIdentAnswer);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    current = &c;
    choose(eModel);
    // Reset to 3 before each case; an OK answer to AT CEA 12 turns it into 1 and "?" into 2, as
    // the answer-reader test below also checks.
    mdm->supportsEA = 3;
    fake.clearReceived();
    connectAndIdentify();
    EXPECT_EQ(mdm->workableModell->communicationProtocolToUse.load(), kProtocolCAN);
    EXPECT_EQ(mdm->supportsEA.load(), c.adapterKnowsCEA ? 1 : 2);
    EXPECT_EQ(outcomeStages(), c.outcome);
    EXPECT_EQ(mdm->workableModell->motor != nullptr, c.engineAnswers);
    // The CAN set-up ran before the identification telegrams.
    auto from = receivedFrom("AT PB E1 01");
    ASSERT_FALSE(from.empty());
    EXPECT_EQ(from.front(), "AT PB E1 01");
  }
}

TEST_F(IdentifyECUVTest, NoDetectionAnswerProbesCanAndFindsTheEngineThere) {
  choose(eModel);
  // The request written without a space gets a CAN-form negative answer (7F 1A 12) from identifier
  // 612, while the spaced 1A 80 of identification gets the identification answer.
  fake.reply("1A80", FakeReply::text({"612 F1 03 7F 1A 12 "}));
  fake.unitAnswers(0x12, "1A 80", kIdentAnswer);
  connectAndIdentify();
  EXPECT_EQ(countOf("0100"), 6u);  // three rounds without an answer
  EXPECT_EQ(countOf("AT@1"), 1u);
  EXPECT_EQ(mdm->workableModell->communicationProtocolToUse.load(), kProtocolCAN);
  ASSERT_NE(mdm->workableModell->motor, nullptr);
  // The engine the reference table names for this id, else a variant named by the id.
  auto known = mdm->allDMERefsWithECUVariantObjects.find("08" + std::string(kIdentId));
  // The expected name follows the rule under test: a reference with isNew set gives its own name,
  // otherwise the id itself, so the check holds whether or not the table is built.
  const std::string expected = known != mdm->allDMERefsWithECUVariantObjects.end() && known->second->isNew
                                   ? known->second->name
                                   : std::string(kIdentId);
  EXPECT_EQ(mdm->workableModell->motor->name, expected);
}

TEST_F(IdentifyECUVTest, FModelSkipsDetectionAndEndsWithTheFModelFallback) {
  choose(fModel);
  // 62 F1 50 is the positive answer to the read of F1 50; the F model sends no 1A 80 and gets the
  // fixed name F-Model.
  fake.unitAnswers(0x12, "22 F1 50", {0x62, 0xF1, 0x50, 0x01, 0x02});
  connectAndIdentify();
  EXPECT_EQ(countOf("0100"), 0u);
  EXPECT_EQ(countOf("AT CEA 12"), 2u);  // detection, then the CAN set-up
  EXPECT_EQ(mdm->workableModell->communicationProtocolToUse.load(), kProtocolCAN);
  ASSERT_NE(mdm->workableModell->motor, nullptr);
  EXPECT_EQ(mdm->workableModell->motor->name, "F-Model");
  EXPECT_EQ(countOf("22 F1 50"), 1u);
  EXPECT_EQ(countOf("1A 80"), 0u);
  EXPECT_EQ(outcomeStages(), std::vector<int>{kStageEngineIdentified});
}

TEST_F(IdentifyECUVTest, LiveValuesOfAComplexEngineOverCanNeedTheOwnAdapter) {
  struct Case {
    int protocol;
    int adapterClass;
    int functionParameter;
  };
  // Over CAN only an adapter of the own classes keeps live values available, another adapter
  // leaves them to the own adapter only, and the same other adapter on the K-line keeps them.
  const Case cases[] = {
      {kProtocolCAN, kAdapterClassOther, kFunctionParameterOwnAdapterOnly},
      {kProtocolCAN, kAdapterClassOwnOld, kFunctionParameterAvailable},
      {kProtocolCAN, kAdapterClassOwnNew, kFunctionParameterAvailable},
      {kProtocolKLine, kAdapterClassOther, kFunctionParameterAvailable},
  };
  referenceVariant("91", true, true);
  fake.unitAnswers(0x12, "1A 80", kIdentAnswer);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.adapterClass);
    choose(eModel, c.protocol);  // a protocol known from an earlier test is kept
    hooks->adapterClass = c.adapterClass;
    fake.clearReceived();
    connectAndIdentify();
    // With the protocol already chosen, detection is skipped and 0100 is never sent.
    EXPECT_EQ(countOf("0100"), 0u);
    EXPECT_EQ(mdm->functionParameter.load(), c.functionParameter);
    EXPECT_EQ(outcomeStages(), std::vector<int>{kStageEngineIdentified});
  }
}

TEST_F(IdentifyECUVTest, DetectionChoicesAndTheAlternativeMethod) {
  struct Case {
    const char* name;
    bool alternative;
    std::vector<std::string> detectionAnswer;
    int protocol;
    size_t detectionRequests;  // "0100"
  };
  // In the first case the detection answer holds a CAN line and a K-line line and the K-line wins
  // after two 0100 requests; in the second the alternative method sends no 0100 and uses CAN.
  const Case cases[] = {
      {"K-line and CAN lines: K-line wins", false,
       {"7E8 06 41 00 BE 1F B8 11 ", "86 F1 12 41 00 BE 1F B8 11 70 "}, kProtocolKLine, 2},
      {"alternative method forces CAN", true, {"86 F1 12 41 00 BE 1F B8 11 70 "}, kProtocolCAN, 0},
  };
  const Case* current = nullptr;
  // Only 0100 is answered by the callback, from the current case; all other requests get no reply
  // from it.
  fake.onRequest([&current](const std::string& r) -> std::optional<FakeReply> {
    if (r == "0100") return FakeReply::text(current->detectionAnswer);
    return std::nullopt;
  });
  fake.unitAnswers(0x12, "1A 80", kIdentAnswer);
  mdm->communicationSpeed = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    current = &c;
    choose(eModel);
    mdm->connectionMethodAlternativeOnly = c.alternative;
    fake.clearReceived();
    connectAndIdentify();
    EXPECT_EQ(mdm->workableModell->communicationProtocolToUse.load(), c.protocol);
    EXPECT_EQ(countOf("0100"), c.detectionRequests);
    // The slow speed's answer timeout: sent by the normal detection, never by the alternative
    // one (the adapter set-up after detection sends its own).
    auto all = fake.received();
    // The adapter set-up after detection starts with ATWS on the K-line and with AT PB E1 01 over
    // CAN, so only an AT ST FA sent before it belongs to detection; if the command is absent, find
    // returns end and the whole list is counted.
    auto setUp = std::find(all.begin(), all.end(), "ATWS");
    if (c.protocol == kProtocolCAN) setUp = std::find(all.begin(), all.end(), "AT PB E1 01");
    EXPECT_EQ(std::count(all.begin(), setUp, "AT ST FA"), c.alternative ? 0 : 1);
    EXPECT_EQ(outcomeStages(), std::vector<int>{kStageEngineIdentified});
  }
}

// With the variant table built, an engine that answers with the id of an engine reference is
// identified as that reference's variant.
TEST_F(IdentifyECUVTest, RealEngineReferencesIdentifyTheirVariant) {
  // Fewer than 370 variants means the full table is not there, so no engine reference of the
  // needed kind can be counted on.
  if (mdm->allECUVariants.size() < 370)
    GTEST_SKIP() << "the ECU variant table is not built yet";
  std::string key;
  ECUVariant* expected = nullptr;
  // Takes the first reference that is new and whose ten-character key is 08 followed by eight hex
  // characters, the form the identification answer carries.
  for (const auto& [k, v] : mdm->allDMERefsWithECUVariantObjects)
    if (v && v->isNew && k.size() == 10 && k.rfind("08", 0) == 0) {
      key = k;
      expected = v;
      break;
    }
  ASSERT_NE(expected, nullptr) << "no engine reference of the identification kind";
  Bytes answer = kIdentAnswer;
  // The id is data bytes 10, 11, 8 and 9 of the answer (after 5A 80).
  const int at[] = {12, 13, 10, 11};
  for (int i = 0; i < 4; ++i)
    answer[static_cast<size_t>(at[i])] = hexStringToByte(key.substr(2 + 2 * i, 2));
  choose(eModel);
  fake.reply("0100", FakeReply::text({"86 F1 12 41 00 BE 1F B8 11 70 "}));
  fake.unitAnswers(0x12, "1A 80", answer);
  connectAndIdentify();
  EXPECT_EQ(mdm->workableModell->motor, expected);
  EXPECT_EQ(outcomeStages(), std::vector<int>{kStageEngineIdentified});
}

TEST_F(IdentifyECUVTest, AnswerReadersStoreWhatTheAdapterSaid) {
  auto answer = [](const std::string& text) {
    return std::optional<CommAnswer>(CommAnswer(Bytes(text.begin(), text.end()), 10, 22, 0, 0, 23));
  };
  IdentifyECUV::extractVoltageFromELMResponse(answer("ATRV#12.6V##>"));
  EXPECT_EQ(mdm->elmVoltage(), "12.6V");
  IdentifyECUV::extractVoltageFromELMResponse(answer("ATRV#13.1V"));  // 11 characters: whole
  EXPECT_EQ(mdm->elmVoltage(), "ATRV#13.1V");
  // An answer without a voltage leaves the stored value as it was.
  IdentifyECUV::extractVoltageFromELMResponse(answer("ATRV#NO VOLTAGE##>"));
  EXPECT_EQ(mdm->elmVoltage(), "ATRV#13.1V");
  IdentifyECUV::extractVoltageFromELMResponse(answer("ATRV######.9##>"));  // window kept inside
  EXPECT_EQ(mdm->elmVoltage().size(), 5u);
  // A missing answer stores nothing and only logs.
  IdentifyECUV::extractVoltageFromELMResponse(std::nullopt);
  EXPECT_TRUE(logged("extractVoltageFromELMResponse: >NO VOLTAGE FOUND, NULL!<"));

  IdentifyECUV::extractAnswerToATIFromELMResponse(answer("ATI#ELM327 v2.1##>"));
  EXPECT_EQ(mdm->elmVersion(), "ELM327 v2.1");
  // An ATI answer without a version text stores the fixed text no Version Info.
  IdentifyECUV::extractAnswerToATIFromELMResponse(answer("ATI#OK##>"));
  EXPECT_EQ(mdm->elmVersion(), "no Version Info");

  mdm->supportsEA = 3;
  // No answer keeps 3; "?" gives 2 and OK gives 1.
  IdentifyECUV::extractAnswerToCEAFromELMResponse(std::nullopt);
  EXPECT_EQ(mdm->supportsEA.load(), 3);
  IdentifyECUV::extractAnswerToCEAFromELMResponse(answer("AT CEA 12#?##>"));
  EXPECT_EQ(mdm->supportsEA.load(), 2);
  IdentifyECUV::extractAnswerToCEAFromELMResponse(answer("AT CEA 12#OK##>"));
  EXPECT_EQ(mdm->supportsEA.load(), 1);

  // The result is the index of the needle's first match; a needle longer than the data, or an
  // empty one, gives -1.
  EXPECT_EQ(IdentifyECUV::findStartIndex(Bytes{'a', 'F', '1'}, Bytes{'F', '1'}), 1);
  EXPECT_EQ(IdentifyECUV::findStartIndex(Bytes{'F'}, Bytes{'F', '1'}), -1);
  EXPECT_EQ(IdentifyECUV::findStartIndex(Bytes{}, Bytes{}), -1);
}

TEST_F(IdentifyECUVTest, IdTextNeedsTheWholeIdentificationLine) {
  auto answer = [](const std::string& text) {
    return std::optional<CommAnswer>(CommAnswer(Bytes(text.begin(), text.end()), 10, 15, 18, 0, 23));
  };
  const std::string line = "9A F1 12 5A 80 00 00 07 55 78 09 10 0E 00 0F 32 57 20 05 ";
  const std::string head = "1A 80#";
  // head is six characters and "9A " three more, so h is 9, where "F1 12 5A " starts.
  const size_t h = head.size() + 3;  // index of "F1 12 5A "
  struct Case {
    std::string text;
    bool fModel;
    std::string id;
  };
  // From F1 on, 51 characters are seventeen "XX " pairs through "20 "; cutting off just the space
  // after 20 already yields no id. A # inside a pair, NO DATA or an empty answer yield none
  // either, except NO DATA for an F model, which gives F-Model.
  const Case cases[] = {
      {head + line, false, kIdentId},
      {(head + line).substr(0, h + 51), false, kIdentId},
      {(head + line).substr(0, h + 50), false, ""},
      {head + "9A F1 12 5A 80 00 00 07 55 78 09 10 0E 00 0F 3# 57 20 05 ", false, ""},
      {head + "NO DATA##>", false, ""},
      {head + "NO DATA##>", true, "F-Model"},
      {"", true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(IdentifyECUV::extractVariantenAndDiagIndexFromDS3BT(answer(c.text), c.fModel), c.id);
  }
  EXPECT_EQ(IdentifyECUV::extractVariantenAndDiagIndexFromDS3BT(std::nullopt, false), "");
}

TEST_F(IdentifyECUVTest, OnlyOneLongOperationAtATime) {
  // The blocker spins until release is set, holding the single long-operation slot while the rest
  // of the test runs.
  std::atomic<bool> release{false};
  ASSERT_TRUE(LongOperation::start("blocker", [&] {
    while (!release.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }));
  EXPECT_TRUE(LongOperation::isRunning());
  EXPECT_FALSE(LongOperation::start("second", [] {}));
  // A connection test whose check passes while a worker is alive cannot identify the engine.
  choose(eModel);
  link = test::makeTestLink(*mdm, fake.endpoint(), test::fastTiming());
  LinkHooks h;
  // Aliasing constructor: the sink shares ownership with hooks but points at the same object as a
  // ConnectionTestProgressSink.
  h.progress = std::shared_ptr<ConnectionTestProgressSink>(hooks, hooks.get());
  h.identification = std::make_shared<EngineIdentification>(link, h.progress, nullptr);
  link->setHooks(h);
  link->setState(kInterfaceStateStarting);
  link->connectBluetooth();
  // With the blocker alive the connection test reports no connection and nothing else.
  EXPECT_EQ(hooks->stagesSeen(), std::vector<int>{kStageNoConnection});
  release = true;
  // Once the blocker ends the slot frees within the minute, and a new operation is accepted again.
  ASSERT_TRUE(LongOperation::waitUntilIdle(std::chrono::seconds(60)));
  EXPECT_TRUE(LongOperation::start("third", [] {}));
}

// The simulation mode replays the recorded engine session: a whole connection test with the
// K-line detection and the identification rounds, answered in order without a miss.
TEST_F(IdentifyECUVTest, SimulatorReplaysTheEngineSessionWithIdentification) {
  mdm->appMode = kAppModeSimulation;
  choose(eModel);
  connectAndIdentify(test::fastTiming(), AdapterEndpoint{"127.0.0.1", 1});

  // CANT FIND absent from the console means every request found its recorded answer.
  EXPECT_EQ(platform.console.text().find("CANT FIND"), std::string::npos);
  // The count pins the whole exchange: a run that stopped early or sent more messages would change
  // it.
  EXPECT_EQ(link->connection()->carSimulator()->messageCounter, 75);
  WorkableModell& car = *mdm->workableModell;
  EXPECT_EQ(car.communicationProtocolToUse.load(), kProtocolKLine);
  EXPECT_EQ(mdm->elmVoltage(), "14.0V");
  EXPECT_EQ(mdm->elmVersion(), "ELM327 v1.5");
  EXPECT_TRUE(mdm->functionDiagnose.load());
  EXPECT_EQ(outcomeStages(), std::vector<int>{kStageEngineIdentified});
  ASSERT_NE(car.motor, nullptr);

  // Which variant the id names is known only with the full variant table.
  if (mdm->allECUVariants.size() < 370)
    GTEST_SKIP() << "the ECU variant table is not built yet: the id " << kIdentId
                 << " identified the fallback engine";
  EXPECT_NE(car.motor->name, kIdentId);
  EXPECT_EQ(car.motor, mdm->allDMERefsWithECUVariantObjects.at("08" + std::string(kIdentId)));
}

}  // namespace
}  // namespace torvex
