// The coding path under a faulty adapter, as one table: for every request of a compatibility
// check, a read-out with backup and a write with read-back, the adapter closes the connection,
// goes silent, cuts its answer, drops or repeats a frame, or changes a byte at that request.
// In no run does the unit end with bytes the user did not choose while the write reports
// success, and no backup file is lost, changed, holds a byte the unit does not hold, or is
// reported without being there.
#include <cctype>

#include "core/CoreFixture.h"
#include "procedures/CodingRuns.h"
#include "procedures/CodingTestSupport.h"

namespace torvex {
namespace {

using test::FakeCodingUnit;
using test::FakeFault;
using test::RecordingSink;

constexpr int kUnit = 0x33;

// How far a run got: the check found the unit codable, the read-out reported its backup, the
// write reported every line verified.
enum class Reached { NotCompatible, NoBackup, NotWritten, Coded };

const char* nameOf(Reached r) {
  switch (r) {
    case Reached::NotCompatible: return "not compatible";
    case Reached::NoBackup: return "no backup";
    case Reached::NotWritten: return "not written";
    case Reached::Coded: return "coded";
  }
  return "?";
}

void PrintTo(Reached r, std::ostream* os) { *os << nameOf(r); }

// What a row expects of one fault. Where the link decides, the outcome follows from what the
// link makes of the requests after the fault (it goes on after a silent request, takes an
// answer without its prompt and gives up after it, gives up after a cut answer or a closed
// connection), not from the coding procedures' own checks of the answers; such a run may end
// sooner than the table says, never later.
struct Expect {
  Reached reached;
  bool linkDecides = false;
};
// C coded, X not compatible, B no backup, W not written, decided by the coding procedures;
// c, x, b, w the same where the link decides.
constexpr Expect C{Reached::Coded}, X{Reached::NotCompatible}, B{Reached::NoBackup},
    W{Reached::NotWritten};
constexpr Expect c{Reached::Coded, true}, x{Reached::NotCompatible, true}, b{Reached::NoBackup, true},
    w{Reached::NotWritten, true};

struct Row {
  const char* phase;
  const char* request;  // as the adapter receives it (the write: the start of its first frame)
  Expect close, silence, cut, noPrompt, drop, repeat, alter;
};

// The unit answers the identification in two frames, line 30 00 in three, everything else in
// one. The adapter's changed byte is the last data byte: the coding index of "1A 80" and
// "1A 9B", a data byte of a line. The unit has coding indexes 1 (its own) and 0, whose
// parameter sits at other bits, so that a changed index finds a variant. The read-out reads
// each line twice; a line whose two reads differ is read again, and the read that agrees with
// one before it is kept.
const Row kRows[] = {
    // phase     request          close silent cut  no '>' drop repeat alter
    {"check",    "ATRV",           x,    c,     x,   x,     C,   C,     C},
    {"check",    "1A 9B",          x,    c,     x,   x,     C,   C,     C},  // the second read counts
    {"check",    "1A 9B",          x,    c,     x,   x,     C,   C,     X},
    {"check",    "1A 80",          x,    c,     x,   b,     C,   C,     X},
    {"check",    "1A 80",          b,    c,     b,   b,     C,   C,     X},
    {"check",    "1A 80",          b,    c,     b,   b,     C,   C,     X},
    {"read-out", "ATRV",           b,    c,     b,   b,     C,   C,     C},
    {"read-out", "1A 80",          b,    c,     b,   b,     C,   C,     B},
    {"read-out", "1A 80",          b,    c,     b,   b,     C,   C,     B},
    {"read-out", "1A 80",          b,    c,     b,   b,     C,   C,     B},
    {"read-out", "22 30 00",       B,    B,     B,   b,     B,   B,     C},
    {"read-out", "22 30 00",       B,    B,     B,   b,     B,   B,     C},
    {"read-out", "22 30 01",       B,    B,     B,   b,     B,   c,     C},
    {"read-out", "22 30 01",       B,    B,     B,   w,     B,   c,     C},
    {"write",    "1A 9B",          W,    W,     W,   w,     c,   c,     C},
    {"write",    "10 0D 2E 30 00", w,    c,     c,   c,     c,   c,     c},
    {"write",    "22 30 00",       w,    c,     w,   c,     C,   C,     C},
    {"write",    "11 01",          C,    C,     C,   C,     C,   C,     C},  // answer not examined
};

const FakeFault kFaults[] = {FakeFault::Close,    FakeFault::SilentOnce,   FakeFault::CutShort,
                             FakeFault::NoPrompt, FakeFault::DropFrame, FakeFault::RepeatFrame,
                             FakeFault::AlterByte};

Expect expected(const Row& row, FakeFault fault) {
  switch (fault) {
    case FakeFault::Close: return row.close;
    case FakeFault::SilentOnce: return row.silence;
    case FakeFault::CutShort: return row.cut;
    case FakeFault::NoPrompt: return row.noPrompt;
    case FakeFault::DropFrame: return row.drop;
    case FakeFault::RepeatFrame: return row.repeat;
    case FakeFault::AlterByte: return row.alter;
    default: break;
  }
  ADD_FAILURE() << "no column for the fault " << test::faultName(fault);
  return row.close;
}

// The requests of the coding procedures as the adapter receives them: "ATRV", the telegrams,
// and of a split write its first frame; not the adapter commands the link adds to each request.
bool isCodingRequest(const std::string& request) {
  if (request.rfind("AT", 0) == 0) return request == "ATRV";
  return !(request.size() >= 2 && request.compare(request.size() - 2, 2, " 0") == 0);
}

// Pauses as short as in every test; a silent adapter or a cut answer is given up after half a
// second and a second, long enough for a loaded machine to answer every other request.
LinkTiming tableTiming() {
  LinkTiming t = test::fastTiming();
  t.answerStartDeadline = std::chrono::milliseconds(500);
  t.receptionDeadline = std::chrono::milliseconds(1000);
  return t;
}

class CodingFaultTable : public test::CodingFixture {
 protected:
  void SetUp() override {
    CodingFixture::SetUp();
    continueFlag_ = ConnectionTestFlag::canContinueWithConnectionTest();
  }
  void TearDown() override { ConnectionTestFlag::setCanContinueWithConnectionTest(continueFlag_); }

  struct Run {
    Reached reached = Reached::Coded;
    std::vector<std::string> requests;  // the coding requests the adapter received
  };

  // The compatibility check of the unit, the read-out with backup, the user's choice of a value
  // and the write, each started whatever the one before reported (the procedures themselves
  // refuse what may not follow a failure); the fault, if any, at the index-th coding request.
  Run run(std::optional<std::pair<size_t, FakeFault>> fault) {
    chooseVehicle("E89");
    const auto& own = ownVariant("FRM", 1, {"30 00", "30 01"}, {{"30 00", 2, 0x03}});
    const auto& other = ownVariant("FRM", 0, {"30 00", "30 01"}, {{"30 00", 2, 0x0C}});
    codableUnit("E89", kUnit, {&own, &other});
    connect(tableTiming());
    ownAdapter();
    const ProcedureContext context{*mdm, link};

    FakeCodingUnit unit(fake, kUnit, 1);
    const Bytes line0{0x30, 0x00, 0x11, 0x22, 0x01, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xAA};
    const Bytes line1{0x30, 0x01, 0x5A, 0xA5};
    Bytes chosen0 = line0;
    chosen0[4] = 0x03;  // the parameter of coding index 1 set to its value 3
    unit.setLine(line0);
    unit.setLine(line1);
    unit.script("1A 80", {{0x5A, 0x80, 1, 2, 3, 4, 5, 6, 7, 0x01}});
    // An earlier backup of the unit under the name this read-out's backup would take, and
    // another file.
    const std::string earlier =
        CodingECUV::backupFileName(ownSession(own, kUnit, {}), kBackupModeRead, platform.clock.now());
    const std::string earlierText = CodingECUV::backupFileContent({line0, {0x30, 0x01, 0x00, 0x00}});
    writeDocument(earlier, earlierText);
    writeDocument("notes", "kept");
    if (fault) fake.injectFault(fault->first, fault->second, isCodingRequest);

    // The compatibility check.
    CodingSessionInformation check(context);
    check.currentECUName = "FRM";
    check.currentECUIDtoBeUsedForCoding = kUnit;
    RecordingSink checkSink;
    CodingECUV::fillCurrentSessionWithCodingIndexVariantForECU(check, checkSink, false);
    const bool compatible = check.isValid;
    if (compatible) {
      mdm->workableModell->addCodableECU(
          const_cast<CodableECUCodingIndexVariant*>(check.currentECUVariant));
    }

    // The read-out with backup.
    CodingSessionInformation s(context);
    s.currentECUName = "FRM";
    s.currentECUIDtoBeUsedForCoding = kUnit;
    RecordingSink readSink;
    CodingECUV::backupDataBeforeCodingAndUpdateProgress(s, readSink);
    const std::vector<int> readOutcome = readSink.outcomes();
    const bool backedUp = readOutcome == std::vector<int>{kMsgBackupWritten};
    // A failure says either that there is no backup or that the connection was lost.
    EXPECT_TRUE(backedUp || readOutcome == std::vector<int>{kMsgBackupFailedOwnAdapter} ||
                readOutcome == std::vector<int>{kMsgConnectionLost});
    EXPECT_EQ(backedUp, s.isValid);
    const int writesBefore = unit.writes();

    // The user sets the parameter to its value 3 and writes.
    if (!s.currentECUVariant->possibleECUCodings.empty()) {
      const CodingPossibilityForECU& p = *s.currentECUVariant->possibleECUCodings.front();
      CodingECUV::applyCodingPossibilityToSessionWithCodingValue(s, p, p.possibleCodingValues[3]);
    }
    s.linesToWrite = {s.positionOfLine({0x30, 0x00}).value_or(0)};
    RecordingSink writeSink;
    CodingECUV::writeSessionToCarAndUpdateProgressBar(s, writeSink);
    const std::vector<int> writeOutcome = writeSink.outcomes();
    const bool written = writeOutcome == std::vector<int>{kMsgCodingWriteDone};
    EXPECT_TRUE(written || writeOutcome == std::vector<int>{kMsgCodingWriteFailed} ||
                writeOutcome == std::vector<int>{kMsgConnectionLost});

    // Nothing follows a failure: no read-out without the check, no write without the backup.
    if (!compatible) {
      EXPECT_FALSE(backedUp);
    }
    if (!backedUp) {
      EXPECT_FALSE(written);
      EXPECT_EQ(unit.writes(), 0);
    }
    EXPECT_EQ(writesBefore, 0);  // neither the check nor the read-out writes

    // The unit holds its own bytes or the ones the user chose; a reported write, the chosen ones.
    const Bytes held0 = unit.line(0x30, 0x00);
    const std::string held = ProtocolLogic::toHexString(held0);
    EXPECT_TRUE(held0 == line0 || held0 == chosen0) << held;
    EXPECT_EQ(ProtocolLogic::toHexString(unit.line(0x30, 0x01)), ProtocolLogic::toHexString(line1));
    if (written) {
      EXPECT_EQ(held, ProtocolLogic::toHexString(chosen0));
    }

    // Files: the earlier ones as they were; a reported backup is there and holds the unit's
    // lines as they were, and no backup is there that was not reported.
    EXPECT_EQ(test::readFile(documents() / earlier), earlierText);
    EXPECT_EQ(test::readFile(documents() / "notes"), "kept");
    std::vector<std::string> made;
    for (const std::string& name : documentNames())
      if (name != earlier && name != "notes") made.push_back(name);
    if (backedUp) {
      EXPECT_EQ(made.size(), 1u);
      for (const std::string& name : made) {
        EXPECT_EQ(name.rfind("E89_FRM_V1_", 0), 0u) << name;
        EXPECT_EQ(test::readFile(documents() / name), CodingECUV::backupFileContent({line0, line1}));
      }
    } else {
      EXPECT_TRUE(made.empty());
    }

    Run result;
    result.reached = !compatible  ? Reached::NotCompatible
                     : !backedUp ? Reached::NoBackup
                     : !written  ? Reached::NotWritten
                                 : Reached::Coded;
    for (const std::string& r : fake.received())
      if (isCodingRequest(r)) result.requests.push_back(r);
    return result;
  }

 private:
  bool continueFlag_ = true;
};

// The table's requests are those of a run without a fault, in their order, and that run codes
// the unit.
TEST_F(CodingFaultTable, RowsAreTheRequestsOfARunWithoutAFault) {
  const Run r = run(std::nullopt);
  EXPECT_EQ(r.reached, Reached::Coded);
  ASSERT_EQ(r.requests.size(), std::size(kRows));
  for (size_t i = 0; i < std::size(kRows); ++i)
    EXPECT_EQ(r.requests[i].rfind(kRows[i].request, 0), 0u) << i << ": " << r.requests[i];
}

struct Case {
  size_t row;
  FakeFault fault;
};
void PrintTo(const Case& param, std::ostream* os) {
  *os << kRows[param.row].phase << " request " << param.row << " (" << kRows[param.row].request
      << "), the adapter " << test::faultName(param.fault);
}

class CodingFaultTableRun : public CodingFaultTable, public ::testing::WithParamInterface<Case> {};

TEST_P(CodingFaultTableRun, NeverReportsWhatDidNotHappen) {
  const Case param = GetParam();
  const Row& row = kRows[param.row];
  const Expect e = expected(row, param.fault);
  const Run r = run(std::pair(param.row, param.fault));
  ASSERT_GT(r.requests.size(), param.row);
  EXPECT_EQ(r.requests[param.row].rfind(row.request, 0), 0u) << r.requests[param.row];
  if (e.linkDecides) {
    EXPECT_LE(static_cast<int>(r.reached), static_cast<int>(e.reached))
        << "reached " << nameOf(r.reached) << ", the table says " << nameOf(e.reached);
  } else {
    EXPECT_EQ(r.reached, e.reached);
  }
}

std::vector<Case> allCases() {
  std::vector<Case> cases;
  for (size_t row = 0; row < std::size(kRows); ++row)
    for (FakeFault fault : kFaults) cases.push_back({row, fault});
  return cases;
}

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
  const Row& row = kRows[info.param.row];
  std::string name = std::string(row.phase) + "_" + std::to_string(info.param.row) + "_" + row.request +
                     "_" + test::faultName(info.param.fault);
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(EveryRequestEveryFault, CodingFaultTableRun, ::testing::ValuesIn(allCases()),
                         caseName);

// The unit of the table's runs, read out alone: its two lines as the unit holds them.
const Bytes kLine0{0x30, 0x00, 0x11, 0x22, 0x01, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xAA};
const Bytes kLine1{0x30, 0x01, 0x5A, 0xA5};

// The reply to a read of the line: 62, then the line.
Bytes lineReply(const Bytes& line) {
  Bytes reply{0x62};
  reply.insert(reply.end(), line.begin(), line.end());
  return reply;
}

// A unit whose reads of a line never agree (a data byte that differs at every read) has no
// backup, whichever line it is: the session is invalid, the read-out says that the reads did not
// agree, no file is written, and a write sends nothing to the unit. The line is read no more
// often than the bound, and the steps still come to the read-out's total.
TEST_F(CodingFaultTable, ReadsThatKeepDisagreeingGiveNoBackup) {
  chooseVehicle("E89");
  const auto& v = ownVariant("FRM", 1, {"30 00", "30 01"}, {{"30 00", 2, 0x03}});
  codableUnit("E89", kUnit, v);
  connect(tableTiming());
  ownAdapter();
  for (const Bytes* disagreeing : {&kLine0, &kLine1}) {
    const std::string id = ProtocolLogic::toHexString(*disagreeing, 0, 2);
    SCOPED_TRACE(id);
    platform.console.clear();
    FakeCodingUnit unit(fake, kUnit, 1);
    unit.setLine(kLine0);
    unit.setLine(kLine1);
    // The reads in turn: line 30 00 as the unit holds it where it is not the one, then the
    // disagreeing line's reads, each with another last byte, then the lines as held.
    std::vector<Bytes> reads;
    if (disagreeing == &kLine1) reads = {{}, {}};
    for (int k = 1; k <= CodingECUV::kReadsOfALineAtMost + 1; ++k) {
      reads.push_back(lineReply(*disagreeing));
      reads.back().back() ^= static_cast<uint8_t>(k);
    }
    reads.push_back({});
    unit.readAnswers(reads);

    CodingSessionInformation s = ownSession(v, kUnit, {});
    test::RecordingSink sink(CodingRuns::readOutStepsInTotal(v) - 4);  // without the screen's own fill
    CodingECUV::backupDataBeforeCodingAndUpdateProgress(s, sink);
    EXPECT_FALSE(s.isValid);
    EXPECT_EQ(sink.outcomes(), std::vector<int>{kMsgBackupReadsDisagree});
    EXPECT_EQ(sink.stepMessages(), sink.numberOfMsgInTotal());
    const auto requests = unit.unitRequests();
    EXPECT_EQ(std::count(requests.begin(), requests.end(), "22 " + id), CodingECUV::kReadsOfALineAtMost);
    EXPECT_TRUE(logged("<CODING-LINE-READS-DISAGREE> line " + id)) << log();
    EXPECT_TRUE(documentNames().empty());

    s.linesToWrite = {0};
    test::RecordingSink writeSink;
    CodingECUV::writeSessionToCarAndUpdateProgressBar(s, writeSink);
    EXPECT_EQ(writeSink.outcomes(), std::vector<int>{kMsgCodingWriteFailed});
    EXPECT_EQ(unit.writes(), 0);
  }
}

// Over the K-line each reply carries the unit's check byte. One read of a line of the read-out
// has a data byte changed: with the check byte changed to match (a well-formed reply), the read
// after it agrees with the other and the backup holds the unit's line; with the check byte as
// the unit sent it, the reply is refused and no backup is made.
TEST_F(CodingFaultTable, KLineReadOutChecksTheCheckByteOfEveryRead) {
  chooseVehicle("E89", kProtocolKLine);
  const auto& v = ownVariant("FRM", 1, {"30 00", "30 01"}, {{"30 00", 2, 0x03}});
  codableUnit("E89", kUnit, v);
  const Bytes* lines[] = {&kLine0, &kLine0, &kLine1, &kLine1};  // the reads, each line twice
  for (size_t read = 0; read < std::size(lines); ++read) {
    for (bool checkByteMatches : {true, false}) {
      const Bytes& line = *lines[read];
      const std::string request = "22 " + ProtocolLogic::toHexString(line, 0, 2);
      SCOPED_TRACE(request + (read % 2 ? ", its second read" : ", its first read") +
                   (checkByteMatches ? ", the check byte made to match" : ", the unit's check byte"));
      std::filesystem::remove_all(documents());
      std::filesystem::create_directories(documents());
      platform.console.clear();
      test::FakeAdapter adapter;  // one of its own for each case
      connect(tableTiming(), adapter.endpoint());
      ownAdapter();
      adapter.unitAnswers(kUnit, "1A 80", {0x5A, 0x80, 1, 2, 3, 4, 5, 6, 7, 0x01});
      adapter.unitAnswers(kUnit, "22 30 00", lineReply(kLine0));
      adapter.unitAnswers(kUnit, "22 30 01", lineReply(kLine1));
      if (checkByteMatches) {
        adapter.injectFault(read, FakeFault::AlterByte,
                            [](const std::string& r) { return r.rfind("22 30 0", 0) == 0; });
      } else {
        // The reply with the low digit of its last data byte changed, its check byte kept.
        std::string garbled = test::FakeAdapter::kLineLine(kUnit, lineReply(line));
        char& digit = garbled[garbled.size() - 5];
        digit = digit == '0' ? '1' : '0';
        const std::string good = test::FakeAdapter::kLineLine(kUnit, lineReply(line));
        if (read % 2) adapter.reply(request, test::FakeReply::text({good}));
        adapter.reply(request, test::FakeReply::text({garbled}));
        adapter.reply(request, test::FakeReply::text({good}));
      }

      CodingSessionInformation s = ownSession(v, kUnit, {});
      RecordingSink sink;
      CodingECUV::backupDataBeforeCodingAndUpdateProgress(s, sink);
      const std::vector<std::string> made = documentNames();
      if (checkByteMatches) {
        EXPECT_TRUE(s.isValid);
        EXPECT_EQ(sink.outcomes(), std::vector<int>{kMsgBackupWritten});
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(test::readFile(documents() / made[0]), CodingECUV::backupFileContent({kLine0, kLine1}));
      } else {
        EXPECT_FALSE(s.isValid);
        EXPECT_EQ(sink.outcomes(), std::vector<int>{kMsgBackupFailedOwnAdapter});
        EXPECT_TRUE(made.empty());
        EXPECT_TRUE(logged("<-CODING-NEW-LINE-CHECK-BYTE-WRONG->")) << log();
      }
    }
  }
}

}  // namespace
}  // namespace torvex
