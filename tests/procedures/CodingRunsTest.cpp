// The coding screen's three operations over the fake adapter: their progress totals (the bar
// never passes its total, and a run that goes through reaches it), and that each ends with an
// end message of its dialog.
#include "procedures/CodingRuns.h"
#include "procedures/CodingTestSupport.h"

namespace torvex {
namespace {

using test::FakeCodingUnit;

// Records the dialog's total at every step.
class TotalsSink : public test::RecordingSink {
 public:
  void sendMessage(const ProgressDialogInfoForUpdate& info) override {
    if (info.messageID == kMsgCodingStep) totals.push_back(numberOfMsgInTotal());
    RecordingSink::sendMessage(info);
  }
  std::vector<int32_t> totals;
};

class CodingRunsTest : public test::CodingFixture {
 protected:
  ProcedureContext context() { return ProcedureContext{*mdm, link}; }
};

TEST_F(CodingRunsTest, CheckTakesSixStepsPerUnitOfTheModelAndTwoForTheVehicleOrder) {
  struct Case {
    const char* vehicle;
    int32_t total;  // 6 per unit + 2
  } cases[] = {{"R56", 20}, {"E60 E61", 38}, {"E89", 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.vehicle);
    chooseVehicle(c.vehicle);
    if (!link) connect();
    const CodableFahrzeugModell& model = *CodingSessionInformation(context()).currentModell;
    // What an earlier check found goes.
    mdm->workableModell->addCodableECU(model.codableECUsForFahrzeug.front()->possibleCodingIndexVariants.front());
    const int32_t total = CodingRuns::checkStepsInTotal(model);
    EXPECT_EQ(total, c.total);
    TotalsSink sink;
    sink.setNumberOfMsgInTotal(total);
    CodingCompatibility found;
    CodingRuns::performCheckCodingCompatibility(context(), sink, found);
    // No unit answers: every unit of the model is asked, none is compatible.
    EXPECT_EQ(found.allFoundECUs.size(), model.codableECUsForFahrzeug.size());
    EXPECT_TRUE(found.allCompatibleECUs.empty());
    EXPECT_TRUE(mdm->workableModell->codableECUs().empty());
    EXPECT_EQ(sink.stepMessages(), total);
    EXPECT_EQ(sink.outcomes(), std::vector<int>{kMsgCodingCheckDone});
  }
}

TEST_F(CodingRunsTest, CheckThatLosesTheLinkSaysSoAndAsksNoFurtherUnit) {
  chooseVehicle("R56");
  connect();
  // The connection drops at the instrument cluster's first request; the CAS was asked before.
  int codingIndexReads = 0;
  fake.onRequest([&](const std::string& r) -> std::optional<test::FakeReply> {
    if (r == "1A 9B" && ++codingIndexReads == 3) return test::FakeReply::closeConnection();
    return std::nullopt;
  });
  test::RecordingSink sink;
  CodingCompatibility found;
  CodingRuns::performCheckCodingCompatibility(context(), sink, found);
  fake.onRequest(nullptr);
  EXPECT_EQ(sink.outcomes(), std::vector<int>{kMsgConnectionLost});
  EXPECT_EQ(found.allFoundECUs, std::vector<std::string>{"CAS"});
  for (const std::string& r : fake.received()) EXPECT_NE(r, "ATCEA 72") << "the FRM was asked";
}

TEST_F(CodingRunsTest, ReadOutTotalIsEightUntilTheLinesAreKnownThenEightMoreThanTheLinesReads) {
  struct Case {
    const char* vehicle;
    const char* model;
    const char* unit;
    int address;
    int codingIndex;
    size_t lines;
  } cases[] = {
      {"E60 E61", "E60", "KOMBI", 0x60, 7, 12},
      {"R56", "R56", "CAS", 0x40, 6, 10},
  };
  ownAdapter();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit);
    chooseVehicle(c.vehicle);
    if (!link) connect();
    const auto& v = variant(c.model, c.unit, c.codingIndex);
    ASSERT_EQ(v.lineNumbers.size(), c.lines);
    checkFound(c.model, c.unit, c.codingIndex);
    FakeCodingUnit unit(fake, c.address, c.codingIndex);
    const auto ids = v.getLineNumberArrays();
    for (size_t i = 0; i < ids[0].size(); ++i) {
      Bytes line{ids[0][i], ids[1][i]};
      line.resize(2 + 20, static_cast<uint8_t>(i));
      unit.setLine(line);
    }
    TotalsSink sink;
    sink.setNumberOfMsgInTotal(CodingRuns::kReadOutStepsBeforeLinesAreKnown);
    CodingSessionInformation s =
        CodingRuns::performCheckCommunicationQualityAndStartNewSessionAndWriteBackup(context(), sink, c.unit);
    ASSERT_TRUE(s.isValid);
    EXPECT_EQ(s.currentECUName, c.unit);
    EXPECT_EQ(s.netData.size(), c.lines);
    // The read-out's own fast fill under 8, then the fill that starts the line read and the
    // lines under the full total: each line its share of reads (two that agree, and the reads
    // again that a disagreement takes).
    const int32_t total = CodingECUV::kReadsOfALineAtMost * static_cast<int32_t>(c.lines) + 8;
    EXPECT_EQ(CodingRuns::readOutStepsInTotal(v), total);
    EXPECT_EQ(unit.reads(), 2 * static_cast<int>(c.lines));
    ASSERT_EQ(sink.totals.size(), static_cast<size_t>(total));
    for (size_t i = 0; i < sink.totals.size(); ++i) EXPECT_EQ(sink.totals[i], i < 4 ? 8 : total) << i;
    EXPECT_EQ(sink.steps(), total);
    EXPECT_EQ(sink.outcomes(), (std::vector<int>{kMsgCodingReadOutStarted, kMsgBackupWritten}));
  }
}

TEST_F(CodingRunsTest, ReadOutOfAUnitThatGivesNoCodingIndexEndsWithBackupFailed) {
  chooseVehicle("R56");
  connect();
  checkFound("R56", "CAS", 6);
  FakeCodingUnit unit(fake, 0x40, 6);
  unit.silenceIdentification();
  TotalsSink sink;
  sink.setNumberOfMsgInTotal(CodingRuns::kReadOutStepsBeforeLinesAreKnown);
  CodingSessionInformation s =
      CodingRuns::performCheckCommunicationQualityAndStartNewSessionAndWriteBackup(context(), sink, "CAS");
  EXPECT_FALSE(s.isValid);
  EXPECT_EQ(unit.reads(), 0);
  EXPECT_EQ(sink.steps(), 4);
  // The dialog is told the end, so it offers OK.
  EXPECT_EQ(sink.outcomes(), (std::vector<int>{kMsgCodingReadOutStarted, kMsgBackupFailedOwnAdapter}));
  EXPECT_TRUE(documentNames().empty());
}

TEST_F(CodingRunsTest, WriteRefusesWhatMustNotBeWritten) {
  ownAdapter();
  struct Case {
    const char* what;
    bool valid;
    bool lineToWrite;
    int protocol;
  } cases[] = {
      {"nothing to write (the unit would only be reset)", true, false, kProtocolCAN},
      {"an invalid session", false, true, kProtocolCAN},
      {"over the K-line", true, true, kProtocolKLine},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    chooseVehicle("R56", c.protocol);
    if (!link) connect();
    FakeCodingUnit unit(fake, 0x60, 5);
    CodingSessionInformation s = sessionFor("R56", "KOMBI", 5, {{0x30, 0x00, 0x01, 0x02, 0x03}});
    s.isValid = c.valid;
    if (c.lineToWrite) s.linesToWrite = {0};
    test::RecordingSink sink;
    CodingRuns::writeToCarAndCheckIfWritingWasSuccessful(context(), sink, s);
    EXPECT_FALSE(s.isValid);
    EXPECT_EQ(sink.outcomes(), std::vector<int>{kMsgCodingWriteFailed});
    EXPECT_TRUE(unit.unitRequests().empty());
  }
}

}  // namespace
}  // namespace torvex
