#include <gtest/gtest.h>

#include "procedures/FaultMemoryRuns.h"
#include "procedures/FehlerLesenECUV.h"
#include "procedures/FehlerLoeschenECUV.h"
#include "procedures/ProcedureFixture.h"

namespace torvex {
namespace {

using test::FakeAdapter;
using test::FakeReply;
using Triples = std::vector<std::vector<int>>;

class FaultMemoryRunsTest : public test::ProcedureFixture {
 protected:
  void setUp(FahrzeugModell* model, int protocol) {
    choose(model, protocol);
    connectQuietly();
  }
  // The units the K-line requests went to, in the order their headers were sent.
  std::vector<std::string> readHeaders() {
    std::vector<std::string> out;
    for (const auto& r : fake.received())
      if (r.rfind("ATSH 84 ", 0) == 0) out.push_back(r.substr(8, 2));
    return out;
  }

  test::RecordingProgress progress;
  std::atomic<bool> canContinue{true};
};

TEST_F(FaultMemoryRunsTest, UnitClearingTelegramsPerChassis) {
  struct Case {
    bool fChassis;
    int protocol;
    std::vector<std::string> requests;
  };
  const Case cases[] = {
      {false, kProtocolKLine, {"ATSH 83 40 F1", "14 FF FF"}},
      {true, kProtocolCAN, {"14 FF FF FF", "14 FF FF"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.protocol);
    setUp(c.fChassis ? fModel : eModel, c.protocol);
    WorkableECU& u = unit(0x40);
    FehlerLesenECUV::addFaultCodeToWECU(&u, 0x12, 0x34);
    EXPECT_TRUE(FehlerLoeschenECUV::clearFaultsForWECU(u, c.protocol));
    std::vector<std::string> sent;
    for (const auto& r : fake.received())
      if (r.rfind("14 ", 0) == 0 || r.rfind("ATSH", 0) == 0) sent.push_back(r);
    EXPECT_EQ(sent, c.requests);
    EXPECT_EQ(u.faults().size(), 1u);  // clearing leaves the car's list as it was
  }
}

TEST_F(FaultMemoryRunsTest, ObdClearingSequenceAndItsProgress) {
  setUp(eModel, kProtocolKLine);
  EXPECT_TRUE(FehlerLoeschenECUV::clearOBDFaultsStartingProgressValueAt(40, 80, &progress));
  EXPECT_EQ(fake.received(),
            (std::vector<std::string>{"ATZ", "ATWS", "ATE1", "ATH1", "ATRV", "ATSP0", "ATDP",
                                      "ATDPN", "0100", "0120", "0101", "03", "07", "0A", "04",
                                      "04", "03", "07", "0A"}));
  Triples expected;
  for (int v : {52, 55, 57, 60, 62, 65, 67, 70, 72}) expected.push_back({v, kMsgClearingStep, 0});
  EXPECT_EQ(progress.triples(), expected);

  // Without a connection every request comes back at once without an answer; still true.
  link->setState(kInterfaceStateLost);
  test::RecordingProgress second;
  EXPECT_TRUE(FehlerLoeschenECUV::clearOBDFaultsStartingProgressValueAt(40, 80, &second));
  EXPECT_EQ(second.triples(), expected);
}

TEST_F(FaultMemoryRunsTest, ClearingReadsClearsAndReadsEachSelectedUnit) {
  setUp(eModel, kProtocolKLine);
  fake.unitAnswers(0x40, "18 02 FF FF", {0x58, 0x01, 0x12, 0x34, 0x20});
  fake.unitAnswers(0x60, "18 02 FF FF", {0x58, 0x01, 0x56, 0x78, 0x20});
  unit(0x40).selectedForClearing = true;
  unit(0x60).selectedForClearing = true;
  FaultMemoryRuns::performClearing(context(), progress, canContinue);
  EXPECT_EQ(progress.triples(), (Triples{{10, 2, 0}, {20, 2, 0}, {30, 2, 0}, {40, 2, 0},
                                         {60, 2, 1}, {70, 2, 1}, {80, 2, 1}, {90, 2, 1},
                                         {100, kMsgClearingDone, 0}}));
  // Per unit: two reads, then four times a clear and a read.
  std::vector<std::string> perUnit;
  for (const auto& r : receivedFrom("ATSH 84 40 F1"))
    if (r == "18 02 FF FF" || r == "14 FF FF") perUnit.push_back(r == "14 FF FF" ? "C" : "R");
  EXPECT_EQ(perUnit, (std::vector<std::string>{"R", "R", "C", "R", "C", "R", "C", "R", "C", "R",
                                               "R", "R", "C", "R", "C", "R", "C", "R", "C", "R"}));
  // The codes the units still report stay listed once.
  EXPECT_EQ(unit(0x40).faults().size(), 1u);
  EXPECT_EQ(unit(0x60).faults().size(), 1u);
  EXPECT_EQ(countOf("04"), 0u);  // no OBD clearing without the setting
}

TEST_F(FaultMemoryRunsTest, ClearingWithObdWhenTheEngineIsSelected) {
  setUp(eModel, kProtocolKLine);
  mdm->additionalOBDdiagnosis = true;
  unit(0x12).selectedForClearing = true;
  unit(0x40).selectedForClearing = true;
  FaultMemoryRuns::performClearing(context(), progress, canContinue);
  EXPECT_EQ(progress.triples(),
            (Triples{{5, 2, 0}, {10, 2, 0}, {15, 2, 0}, {20, 2, 0}, {30, 2, 1}, {35, 2, 1},
                     {40, 2, 1}, {45, 2, 1}, {55, 2, 0}, {60, 2, 0}, {65, 2, 0}, {70, 2, 0},
                     {75, 2, 0}, {80, 2, 0}, {85, 2, 0}, {90, 2, 0}, {95, 2, 0}, {100, kMsgClearingDone, 0}}));
  EXPECT_EQ(countOf("04"), 2u);
  EXPECT_EQ(countOf("ATSP0"), 3u);  // K-line set-up, OBD set-up, and the OBD clearing's own
}

// A run cancelled before it began sends nothing at all, not even its link check.
TEST_F(FaultMemoryRunsTest, CancelledRunsSendNothing) {
  for (const bool clearing : {false, true}) {
    SCOPED_TRACE(clearing ? "clearing" : "diagnosis");
    setUp(eModel, kProtocolKLine);
    selectForDiagnosis({0x40});
    unit(0x40).selectedForClearing = true;
    const int accepted = fake.connectionsAccepted();
    canContinue = false;
    test::RecordingProgress recorded;
    if (clearing)
      FaultMemoryRuns::performClearing(context(), recorded, canContinue);
    else
      FaultMemoryRuns::performDiagnosis(context(), recorded, canContinue);
    EXPECT_TRUE(recorded.messages().empty());
    EXPECT_TRUE(fake.received().empty());
    EXPECT_EQ(fake.connectionsAccepted(), accepted);
    EXPECT_TRUE(logged(clearing ? " -> CLEARING INTERRUPTED" : " -> Diagnosis INTERRUPTED"));
    EXPECT_FALSE(logged("iPhone Fault Report - Torvex"));
    EXPECT_TRUE(mdm->workableModell->diagnosisIncomplete.load() || clearing);
    canContinue = true;
  }
}

TEST_F(FaultMemoryRunsTest, DiagnosisOfAllUnitsAsksEveryAnsweringAddressInOrder) {
  setUp(eModel, kProtocolKLine);
  std::string header;
  fake.onRequest([&header](const std::string& r) -> std::optional<FakeReply> {
    if (r.rfind("ATSH", 0) == 0) header = r;
    if (r == "18 02 FF FF" && header == "ATSH C4 EF F1")
      return FakeReply::text({FakeAdapter::kLineLine(0x5A, {0x58, 0x00}),
                              FakeAdapter::kLineLine(0x40, {0x58, 0x00}),
                              FakeAdapter::kLineLine(0x12, {0x58, 0x00})});
    return std::nullopt;
  });
  fake.unitAnswers(0x12, "18 02 FF FF", {0x58, 0x00});
  fake.unitAnswers(0x40, "18 02 FF FF", {0x58, 0x01, 0x12, 0x34, 0x20});
  fake.unitAnswers(0x5A, "18 02 FF FF", {0x58, 0x01, 0x0A, 0x0B, 0x20});
  WorkableModell& car = *mdm->workableModell;
  car.createNewWECUinOtherKategorieWithECUID(0x77);  // left over from an earlier diagnosis
  selectForDiagnosis({0x12, 0x40, 0x60, 0x77});
  car.clearAllIdentifiedAndStoredFaultsOnlyInWorkableModell();
  FaultMemoryRuns::performDiagnosis(context(), progress, canContinue);

  EXPECT_EQ(countOf("ATSH C4 EF F1"), 1u);
  EXPECT_EQ(readHeaders(), (std::vector<std::string>{"12", "40", "5A", "60", "77"}));
  EXPECT_EQ(progress.triples(), (Triples{{10, 1, 0}, {20, 1, 0}, {40, 1, 0}, {20, 1, 1},
                                         {40, 1, 2}, {60, 1, 3}, {80, 1, 4}, {100, 1, 5},
                                         {100, kMsgDiagnosisDone, 5}}));
  // The unlisted answering address was asked as a new unit of the Other category; the
  // Other category was emptied first and refilled.
  const auto& other = car.workableECUKategorien.back()->workableECUs;
  ASSERT_EQ(other.size(), 2u);
  EXPECT_EQ(other[0]->getGroupID(), 0x5A);
  EXPECT_EQ(other[0]->faults().size(), 1u);
  EXPECT_EQ(other[0]->responseType.load(), kResponseValidAnswer);
  EXPECT_EQ(other[1]->getGroupID(), 0x77);
  EXPECT_EQ(unit(0x40).faults().size(), 1u);
  EXPECT_EQ(unit(0x12).responseType.load(), kResponseValidAnswer);
  EXPECT_EQ(unit(0x60).responseType.load(), kResponseNoValidAnswer);
  EXPECT_TRUE(logged("iPhone Fault Report - Torvex"));
}

TEST_F(FaultMemoryRunsTest, DiagnosisOfSomeUnitsWithObdAndItsProgress) {
  setUp(eModel, kProtocolKLine);
  mdm->additionalOBDdiagnosis = true;
  fake.reply("03", FakeReply::text({"48 6B 12 43 01 33 00 00 00 00 4C "}));
  selectForDiagnosis({0x60, 0x40});
  FaultMemoryRuns::performDiagnosis(context(), progress, canContinue);
  EXPECT_EQ(countOf("ATSH C4 EF F1"), 0u);
  EXPECT_EQ(readHeaders(), (std::vector<std::string>{"40", "60"}));
  EXPECT_EQ(progress.triples(),
            (Triples{{10, 1, 0}, {8, 1, 1}, {16, 1, 2}, {100, kMsgDiagnosisDone, 2}}));
  EXPECT_EQ(countOf("03"), 2u);
  EXPECT_EQ(unit(0x12).faults().size(), 1u);
  EXPECT_EQ(mdm->lastUsedCommunicationMode.load(), kProtocolOBD);
}

// The bar of a diagnosis of three addresses: 10 after the link check, 20 and 40 around the
// functional request (only with every unit selected), (k / T) per unit with T = N, or N + 10
// with the extra OBD read (which sends nothing), then the done message with N.
TEST_F(FaultMemoryRunsTest, DiagnosisProgressOfThreeUnits) {
  struct Case {
    const char* name;
    bool everyUnitSelected;
    bool obd;
    Triples expected;
  };
  const Case cases[] = {
      {"all selected", true, false,
       {{10, 1, 0}, {20, 1, 0}, {40, 1, 0}, {33, 1, 1}, {66, 1, 2}, {100, 1, 3}, {100, 4, 3}}},
      {"all selected, extra OBD", true, true,
       {{10, 1, 0}, {20, 1, 0}, {40, 1, 0}, {7, 1, 1}, {15, 1, 2}, {23, 1, 3}, {100, 4, 3}}},
      {"three of four selected", false, false,
       {{10, 1, 0}, {33, 1, 1}, {66, 1, 2}, {100, 1, 3}, {100, 4, 3}}},
      {"three of four selected, extra OBD", false, true,
       {{10, 1, 0}, {7, 1, 1}, {15, 1, 2}, {23, 1, 3}, {100, 4, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setUp(eModel, kProtocolKLine);
    mdm->additionalOBDdiagnosis = c.obd;
    // Every unit of the car, or the same three beside an Other unit left from an earlier
    // diagnosis that is not selected (then no functional request is sent).
    if (!c.everyUnitSelected) mdm->workableModell->createNewWECUinOtherKategorieWithECUID(0x77);
    selectForDiagnosis({0x12, 0x40, 0x60});
    test::RecordingProgress recorded;
    FaultMemoryRuns::performDiagnosis(context(), recorded, canContinue);
    // The functional request finds nobody: the addresses to diagnose stay the selected ones.
    EXPECT_EQ(recorded.triples(), c.expected);
    EXPECT_EQ(readHeaders(), (std::vector<std::string>{"12", "40", "60"}));
    EXPECT_EQ(countOf("ATSH C4 EF F1"), c.everyUnitSelected ? 1u : 0u);
  }
}

// The bar of a clearing of two units: (10k + 2p) / T for pass p of the k-th unit, T = 20, or 40
// with the extra OBD setting; the OBD clearing adds its own steps only when the engine unit is
// among the units.
TEST_F(FaultMemoryRunsTest, ClearingProgressOfTwoUnits) {
  struct Case {
    const char* name;
    bool obd;
    int first;
    int second;
    Triples expected;
  };
  const Triples kObdUnits = {{5, 2, 0}, {10, 2, 0}, {15, 2, 0}, {20, 2, 0},
                             {30, 2, 1}, {35, 2, 1}, {40, 2, 1}, {45, 2, 1}};
  Triples withEngine = kObdUnits;
  for (int v : {55, 60, 65, 70, 75, 80, 85, 90, 95}) withEngine.push_back({v, 2, 0});
  withEngine.push_back({100, kMsgClearingDone, 0});
  Triples withoutEngine = kObdUnits;
  withoutEngine.push_back({100, kMsgClearingDone, 0});
  const Case cases[] = {
      {"without extra OBD", false, 0x40, 0x60,
       {{10, 2, 0}, {20, 2, 0}, {30, 2, 0}, {40, 2, 0}, {60, 2, 1}, {70, 2, 1}, {80, 2, 1}, {90, 2, 1},
        {100, kMsgClearingDone, 0}}},
      {"extra OBD with the engine unit", true, 0x12, 0x40, withEngine},
      {"extra OBD without the engine unit", true, 0x40, 0x60, withoutEngine},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setUp(eModel, kProtocolKLine);
    mdm->additionalOBDdiagnosis = c.obd;
    unit(c.first).selectedForClearing = true;
    unit(c.second).selectedForClearing = true;
    test::RecordingProgress recorded;
    FaultMemoryRuns::performClearing(context(), recorded, canContinue);
    EXPECT_EQ(recorded.triples(), c.expected);
    EXPECT_EQ(countOf("04"), c.obd && c.first == 0x12 ? 2u : 0u);
  }
}

TEST_F(FaultMemoryRunsTest, WorkersRunOneAtATimeAndTellTheirEnd) {
  setUp(eModel, kProtocolKLine);
  selectForDiagnosis({0x40});
  std::atomic<bool> release{false};
  ASSERT_TRUE(LongOperation::start("blocker", [&] {
    while (!release.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }));
  auto sink = std::make_shared<test::RecordingProgress>();
  auto flag = std::make_shared<std::atomic<bool>>(true);
  EXPECT_FALSE(FaultMemoryRuns::startDiagnosisWorker(context(), sink, flag));
  EXPECT_FALSE(FaultMemoryRuns::startClearingWorker(context(), sink, flag));
  release = true;
  ASSERT_TRUE(LongOperation::waitUntilIdle(std::chrono::seconds(60)));
  EXPECT_EQ(sink->ended.load(), 0);

  ASSERT_TRUE(FaultMemoryRuns::startDiagnosisWorker(context(), sink, flag));
  ASSERT_TRUE(LongOperation::waitUntilIdle(std::chrono::seconds(120)));
  EXPECT_EQ(sink->ended.load(), 1);
  ASSERT_FALSE(sink->messages().empty());
  EXPECT_EQ(sink->messages().back().messageID, kMsgDiagnosisDone);

  unit(0x40).selectedForClearing = true;
  auto clearing = std::make_shared<test::RecordingProgress>();
  ASSERT_TRUE(FaultMemoryRuns::startClearingWorker(context(), clearing, flag));
  ASSERT_TRUE(LongOperation::waitUntilIdle(std::chrono::seconds(120)));
  EXPECT_EQ(clearing->ended.load(), 1);
  EXPECT_EQ(clearing->messages().back().messageID, kMsgClearingDone);
}

}  // namespace
}  // namespace torvex
