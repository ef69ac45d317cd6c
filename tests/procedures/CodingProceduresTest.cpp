// The coding procedures over the fake adapter: coding index and fill, the vehicle-order read,
// the read-out with its backup file, backup files (content, check, load, listing), the write
// with read-back, and the three check-byte fix-ups.
#include "core/CoreFixture.h"
#include "procedures/CodingExtraFunction.h"
#include "procedures/CodingTestSupport.h"

namespace torvex {
namespace {

using test::FakeCodingUnit;
using test::RecordingSink;

// Unit addresses. The read-out refusal below expects 0x78 to appear in the log as ECUID V120, its
// decimal form.
constexpr int kIHKA = 0x78;
constexpr int kKOMBI = 0x60;

// Adds nothing to the coding fixture. Each test chooses a vehicle before it asks for that
// vehicle's variants, sessions or a connection.
class CodingProceduresTest : public test::CodingFixture {};

// ---------------------------------------------------------------- coding index and fill

TEST_F(CodingProceduresTest, CodingIndexReadsTakeOnlyPositiveAnswers) {
  chooseVehicle("E89");
  connect();
  FakeCodingUnit unit(fake, kKOMBI, 9);
  // One scripted reply and the coding index it should give, or none where the reply must be
  // refused.
  struct Case {
    const char* request;
    Bytes reply;  // empty: NO DATA
    std::optional<int> codingIndex;
  };
  const Case cases[] = {
      {"1A 9B", {0x5A, 0x9B, 0x07, 0x33}, 7},
      {"1A 9B", {0x5A, 0x9B}, std::nullopt},      // ends right after 5A 9B
      {"1A 9B", {0x7F, 0x1A, 0x12}, std::nullopt},
      {"1A 9B", {}, std::nullopt},
      {"1A 80", {0x5A, 0x80, 1, 2, 3, 4, 5, 6, 7, 0x31, 0}, 0x31},
      {"1A 80", {0x5A, 0x80, 1, 2, 3, 4, 5, 6, 7}, std::nullopt},  // too short for byte 12
      {"1A 80", {0x7F, 0x1A, 0x78, 0, 0, 0, 0, 0, 0, 0x31, 0}, std::nullopt},
      {"1A 80", {0x5A, 0x81, 1, 2, 3, 4, 5, 6, 7, 0x31, 0}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.request) + " " + ProtocolLogic::toHexString(c.reply));
    unit.script(c.request, {c.reply});
    // 1A 9B cases go through the plain coding-index read, which takes the index from the third
    // byte (5A 9B 07 → 7). 1A 80 cases go through the identification read, which takes it from the
    // tenth byte (… 07 31 → 0x31). That is why the nine-byte answer gives none. A wrong echo (5A
    // 81) or a negative answer gives none even with 0x31 in place.
    auto r = std::string(c.request) == "1A 9B" ? CodingECUV::getCIFromReadCIMessage(kKOMBI)
                                               : CodingECUV::getCIFromIdentifyDS3Message(kKOMBI);
    // Whether an index is present must match before its value is compared, so a refused reply that
    // still yields a value fails here.
    ASSERT_EQ(r.has_value(), c.codingIndex.has_value());
    if (r) {
      EXPECT_EQ(r->theValue, *c.codingIndex);
    }
  }

  // Over the K-line an answer that lost a byte before the coding index gives none, not the byte
  // after the index.
  test::FakeAdapter kLine;
  // Switching the protocol and reconnecting to a fresh fake adapter sends the next reads over the
  // K-line, where replies are scripted as whole text lines.
  mdm->workableModell->communicationProtocolToUse = kProtocolKLine;
  connect(test::fastTiming(), kLine.endpoint());
  // Builds the K-line text of a reply and deletes the token-th three-character byte token from it.
  // The rest of the line, check byte included, stays as it was.
  auto lost = [](const Bytes& data, size_t token) {
    return test::FakeReply::text({test::FakeAdapter::kLineLine(kKOMBI, data).erase(3 * token, 3)});
  };
  // After token 6 is removed, the byte after the index, 0x11, moves up to where the index was. The
  // read must give no index rather than that byte.
  kLine.reply("1A 80", lost({0x5A, 0x80, 1, 2, 3, 4, 5, 6, 7, 0x09, 0x11}, 6));
  // The same for the plain coding-index read: one token of its line is removed before the index.
  kLine.reply("1A 9B", lost({0x5A, 0x9B, 0x07, 0x33}, 5));
  EXPECT_FALSE(CodingECUV::getCIFromIdentifyDS3Message(kKOMBI));
  EXPECT_FALSE(CodingECUV::getCIFromReadCIMessage(kKOMBI));
}

TEST_F(CodingProceduresTest, FillFindsTheVariantOrInvalidatesTheSession) {
  chooseVehicle("E89");
  connect();
  const Bytes none;
  // ci builds a 1A 9B answer and id builds an identification answer, each with the given value in
  // its index position.
  auto ci = [](int v) { return Bytes{0x5A, 0x9B, static_cast<uint8_t>(v)}; };
  auto id = [](int v) { return Bytes{0x5A, 0x80, 1, 2, 3, 4, 5, 6, 7, static_cast<uint8_t>(v), 0}; };
  struct Case {
    const char* what;
    bool fast;
    std::vector<Bytes> readCI, ident;
    int variant;  // the variant's coding index afterwards (255: none)
    bool valid;
    const char* logEntry;
  };
  // Read from the cases: the fast fill skips 1A 9B. A 1A 9B read that fails in its second pass is
  // dropped with a log line, and the identification decides. A 1A 9B index without any
  // identification is not enough. A missing identification answer is tolerated, but two differing
  // ones invalidate the session. So does an index the unit does not list, or FF.
  const Case cases[] = {
      {"both agree", false, {ci(9)}, {id(9)}, 9, true, nullptr},
      {"1A 9B only in its first pass", false, {ci(9), none}, {id(8)}, 8, true,
       "get CI with c_ci_lesen failed"},
      {"identification only in pass 1", false, {none}, {id(9), none}, 9, true, nullptr},
      {"two different indexes", false, {ci(8)}, {id(9)}, 255, false,
       "  got two different CIs: 8  (c_ci_lesen), 9 (ID)"},
      {"1A 9B but no identification", false, {ci(9)}, {none}, 255, false, nullptr},
      {"an index the unit does not list", true, {}, {id(0x0A)}, 255, false, nullptr},
      {"read value FF", true, {}, {id(0xFF)}, 255, false, nullptr},
      {"fast", true, {}, {id(5)}, 5, true, nullptr},
      {"identification passes disagree, fast", true, {}, {id(5), id(9), id(5)}, 255, false,
       " the identification gave two different CIs: 5, 9"},
      {"identification passes disagree", false, {ci(9)}, {id(9), none, id(8)}, 255, false,
       " the identification gave two different CIs: 9, 8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform.console.clear();
    // A fresh fake unit for each case, so the scripted answers of one case do not reach the next.
    FakeCodingUnit unit(fake, kKOMBI, 0);
    if (!c.readCI.empty()) unit.script("1A 9B", c.readCI);
    unit.script("1A 80", c.ident);
    // 255 is the coding index that stands for none, as in the variant column of the cases.
    CodingSessionInformation s = sessionFor("E89", "KOMBI", 255);
    RecordingSink sink;
    CodingECUV::fillCurrentSessionWithCodingIndexVariantForECU(s, sink, c.fast);
    // Even after a failed fill the session keeps a variant, whose index reads 255.
    EXPECT_EQ(s.currentECUVariant->codingIndex, c.variant);
    EXPECT_EQ(s.isValid, c.valid);
    // The step count depends only on the mode, 6 normally and 4 fast, whatever the unit answers.
    EXPECT_EQ(sink.steps(), c.fast ? 4 : 6);
    if (c.logEntry) {
      EXPECT_TRUE(logged(c.logEntry)) << log();
    }
    // Each fill asks for the identification three times and, unless fast, for 1A 9B twice before
    // that. A disagreeing pass does not cut the sequence short.
    std::vector<std::string> expected = {"1A 80", "1A 80", "1A 80"};
    if (!c.fast) expected.insert(expected.begin(), {"1A 9B", "1A 9B"});
    EXPECT_EQ(unit.unitRequests(), expected);
  }
  EXPECT_EQ(mdm->elmVoltage(), "14.0V");
}

TEST_F(CodingProceduresTest, VehicleOrderReadStopsAtTheEndMarkerAFailedLineOrAfter256Lines) {
  chooseVehicle("E89");
  connect();
  {
    FakeCodingUnit cas(fake, 0x40, 9);
    cas.setLine({0x10, 0x10, 0x57, 0x42});
    cas.setLine({0x3F, 0x00, 0x01, 0x02, 0x03});
    cas.setLine({0x3F, 0x01, 0x04, 0x05, 0x06});
    cas.setLine({0x3F, 0x02, 0x07, 0xFF, 0xFF});
    cas.setLine({0x3F, 0x03, 0x07, 0x08, 0x09});
    RecordingSink sink;
    // Progress is two steps in each of the three blocks, however many lines are read.
    CodingECUV::getFGAndFAAndLogIt(sink);
    EXPECT_EQ(cas.unitRequests(),
              (std::vector<std::string>{"22 10 10", "22 3F 00", "22 3F 01", "22 3F 02"}));
    EXPECT_EQ(sink.steps(), 2);
  }
  {
    // A unit without lines: the failed 10 10 does not stop the read, but the failed 3F 00 ends it
    // with a log entry.
    FakeCodingUnit cas(fake, 0x40, 9);
    RecordingSink sink;
    CodingECUV::getFGAndFAAndLogIt(sink);
    EXPECT_EQ(cas.unitRequests(), (std::vector<std::string>{"22 10 10", "22 3F 00"}));
    EXPECT_TRUE(logged("<CODING-FA-LINE-3F-00-WAS-INVALID>"));
    EXPECT_EQ(sink.steps(), 2);
  }
  {
    FakeCodingUnit cas(fake, 0x40, 9);
    for (int n = 0; n < 256; ++n) cas.setLine({0x3F, static_cast<uint8_t>(n), 0x01, 0x02});
    RecordingSink sink;
    CodingECUV::getFGAndFAAndLogIt(sink);
    EXPECT_EQ(cas.reads(), 1 + 256);
    EXPECT_TRUE(logged("<CODING-FA-LINES-STOPPED-AFTER-256-LINES>"));
    EXPECT_EQ(sink.steps(), 2);
  }
}

// ---------------------------------------------------------------- read-out and backup files

TEST_F(CodingProceduresTest, ReadOutReadsEveryLineAndWritesTheBackupFile) {
  chooseVehicle("E89");
  ownAdapter();
  connect();
  // The fixed clock decides the backup's name; the 30 seconds do not appear in it.
  platform.clock.setNow(test::localTimePoint(2014, 3, 9, 17, 5, 30, 0));
  const auto& ihka = variant("E89", "IHKA", 1);
  checkFound("E89", "IHKA", 1);
  FakeCodingUnit unit(fake, kIHKA, 1);
  // Two parallel arrays, the first and second id bytes, indexed by line.
  const auto ids = ihka.getLineNumberArrays();
  std::vector<Bytes> lines;
  for (size_t i = 0; i < ids[0].size(); ++i) {
    // Each line's data differ by i, so a mix-up between lines would show in netData.
    lines.push_back({ids[0][i], ids[1][i], 0x10, static_cast<uint8_t>(i), 0xA5});
    unit.setLine(lines.back());
  }
  CodingSessionInformation s = sessionFor("E89", "IHKA", 255);
  RecordingSink sink;
  CodingECUV::backupDataBeforeCodingAndUpdateProgress(s, sink);

  ASSERT_TRUE(s.isValid);
  EXPECT_EQ(s.netData, lines);
  EXPECT_EQ(sink.outcomes(), std::vector<int>{kMsgBackupWritten});
  // Every line read twice, the two reads agreeing; each line takes its whole share of steps.
  EXPECT_EQ(unit.reads(), 2 * static_cast<int>(lines.size()));
  // With n lines the total is 4 + kReadsOfALineAtMost × n, the same whether a line needed two
  // reads or more.
  EXPECT_EQ(sink.steps(), 4 + CodingECUV::kReadsOfALineAtMost * static_cast<int>(lines.size()));
  // Vehicle, unit, V with the coding index in decimal, date, hours+minutes, mode.
  const std::string name = "E89_IHKA_V1_2014-03-09_17+05_READ";
  EXPECT_EQ(documentNames(), std::vector<std::string>{name});
  EXPECT_EQ(test::readFile(documents() / name), CodingECUV::backupFileContent(lines));
  // The file just written passes the backup check for the same session.
  EXPECT_TRUE(CodingECUV::isCodingBackupFileValidForCurrentECUVariant(name, s));

  // A second read-out in the same minute keeps the first file.
  writeDocument(name, "kept");
  CodingSessionInformation again = sessionFor("E89", "IHKA", 255);
  CodingECUV::backupDataBeforeCodingAndUpdateProgress(again, sink);
  // The name is taken by a file with other content, so the new backup gets the suffix _2 and the
  // old file keeps "kept".
  EXPECT_EQ(documentNames(), (std::vector<std::string>{name, name + "_2"}));
  EXPECT_EQ(test::readFile(documents() / name), "kept");
}

TEST_F(CodingProceduresTest, ReadOutRefusals) {
  chooseVehicle("E89");
  connect();
  {  // a JBBF behind a foreign adapter is read, then refused: message 15, no file
    const auto& jbbf = variant("E89", "JBBF", 3);
    checkFound("E89", "JBBF", 3);
    // The JBBF answers at address 0. No ownAdapter call comes before this block, unlike the two
    // after it.
    FakeCodingUnit unit(fake, 0x00, 3);
    const auto ids = jbbf.getLineNumberArrays();
    for (size_t i = 0; i < ids[0].size(); ++i) unit.setLine({ids[0][i], ids[1][i], 0x01});
    CodingSessionInformation s = sessionFor("E89", "JBBF", 255);
    RecordingSink sink;
    CodingECUV::backupDataBeforeCodingAndUpdateProgress(s, sink);
    EXPECT_FALSE(s.isValid);
    // Every line was read into netData even though the outcome is a refusal. The empty folder is
    // checked at the end.
    EXPECT_EQ(s.netData.size(), ids[0].size());
    EXPECT_EQ(sink.outcomes(), std::vector<int>{kMsgBackupFailedIncompatible});
  }
  {  // a failed fast fill: message 8, no line read
    FakeCodingUnit unit(fake, kIHKA, 1);
    // With the identification silent the fill fails, and the read-out stops before any line.
    unit.silenceIdentification();
    ownAdapter();
    CodingSessionInformation s = sessionFor("E89", "IHKA", 255);
    RecordingSink sink;
    CodingECUV::backupDataBeforeCodingAndUpdateProgress(s, sink);
    EXPECT_FALSE(s.isValid);
    EXPECT_EQ(unit.reads(), 0);
    EXPECT_EQ(sink.outcomes(), std::vector<int>{kMsgBackupFailedOwnAdapter});
    // The log names the unit by its address in decimal, 0x78 = 120, and by CI 255 for the index
    // not found.
    EXPECT_TRUE(logged("CodingECUV.backupCodingData: Session was invalid: Modell: _E89_ ECUID: _V120_ CI: _V255"));
  }
  {  // a line without parameters that the unit does not answer: no backup of every line, none
    // Only 30 00 carries a parameter. 30 01 has none, yet it belongs to the variant and so to the
    // backup.
    const auto& v = ownVariant("SZM", 1, {"30 00", "30 01"}, {{"30 00", 0, 0x01}});
    codableUnit("E89", 0x33, v);
    FakeCodingUnit unit(fake, 0x33, 1);
    // Only 30 00 is set on the unit, so the read of 30 01 gets no answer.
    unit.setLine({0x30, 0x00, 0x01});
    ownAdapter();
    CodingSessionInformation s = ownSession(v, 0x33, {});
    RecordingSink sink;
    CodingECUV::backupDataBeforeCodingAndUpdateProgress(s, sink);
    EXPECT_FALSE(s.isValid);
    EXPECT_EQ(sink.outcomes(), std::vector<int>{kMsgBackupFailedOwnAdapter});
    EXPECT_TRUE(logged("<CODING-BACKUP-INCOMPLETE> line 30 01 was not read"));
  }
  // None of the three refusals leaves a file in the folder.
  EXPECT_TRUE(documentNames().empty());
}

// A line whose answer lost or gained bytes on the way is no line of the unit: over CAN the
// adapter drops or repeats a consecutive frame of the answer, over the K-line a byte of the
// answer is lost or comes twice. The read-out reports no backup and writes none, the session
// stays invalid, and a write of it sends nothing to the unit.
TEST_F(CodingProceduresTest, ReadOutOfALineThatLostOrGainedBytesBacksUpAndWritesNothing) {
  constexpr int kUnit = 0x33;
  const Bytes long0{0x30, 0x00, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};  // answered in three CAN frames
  const Bytes short1{0x30, 0x01, 0x11, 0x22};
  const Bytes ident{0x5A, 0x80, 1, 2, 3, 4, 5, 6, 7, 0x01, 0x11};
  // The K-line answer to the read of 30 00 with a data byte lost (-1) or twice (+1), the format
  // byte and check byte as the unit sent them.
  auto kLineAnswer = [&](int change) {
    Bytes reply{0x62};
    reply.insert(reply.end(), long0.begin(), long0.end());
    std::string line = test::FakeAdapter::kLineLine(kUnit, reply);
    // Nine byte tokens into the line. Erasing there drops one data byte, and inserting a copy of
    // that token doubles it. The format and check bytes stay as sent, so the byte count no longer
    // matches.
    const size_t at = 3 * (3 + 6);
    return change < 0 ? line.erase(at, 3) : line.insert(at, line.substr(at, 3));
  };
  struct Case {
    const char* what;
    std::optional<test::FakeFault> fault;  // over CAN
    int kLineChange;                       // over the K-line
  };
  const Case cases[] = {
      {"CAN: a consecutive frame lost", test::FakeFault::DropFrame, 0},
      {"CAN: a consecutive frame repeated", test::FakeFault::RepeatFrame, 0},
      {"K-line: a byte lost", std::nullopt, -1},
      {"K-line: a byte repeated", std::nullopt, +1},
  };
  chooseVehicle("E89");
  ownAdapter();
  const auto& v = ownVariant("SZM", 1, {"30 00", "30 01"}, {{"30 00", 2, 0x03}});
  codableUnit("E89", kUnit, v);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The CAN cases fault the adapter and the K-line cases script a changed answer; the kind of
    // case picks the protocol.
    mdm->workableModell->communicationProtocolToUse = c.fault ? kProtocolCAN : kProtocolKLine;
    test::FakeAdapter adapter;  // one of its own for each case
    connect(test::fastTiming(), adapter.endpoint());
    platform.console.clear();
    // The fake unit answers CAN requests. In the K-line cases the answers come from the adapter's
    // scripted replies below.
    FakeCodingUnit unit(adapter, kUnit, 1);  // over CAN
    unit.setLine(long0);
    unit.setLine(short1);
    if (c.fault) {
      // Index 0 with this filter faults the first read of 22 30 00, the line answered in three
      // frames.
      adapter.injectFault(0, *c.fault, [](const std::string& r) { return r == "22 30 00"; });
    } else {
      adapter.unitAnswers(kUnit, "1A 80", ident);
      adapter.unitAnswers(kUnit, "22 30 01", Bytes{0x62, 0x30, 0x01, 0x11, 0x22});
      // Only 30 00 gets the altered line; 1A 80 and 30 01 come back well formed.
      adapter.reply("22 30 00", test::FakeReply::text({kLineAnswer(c.kLineChange)}));
    }
    CodingSessionInformation s = ownSession(v, kUnit, {});
    RecordingSink sink;
    CodingECUV::backupDataBeforeCodingAndUpdateProgress(s, sink);
    EXPECT_FALSE(s.isValid);
    EXPECT_EQ(sink.outcomes(), std::vector<int>{kMsgBackupFailedOwnAdapter});
    EXPECT_TRUE(documentNames().empty());
    if (!c.fault) {
      EXPECT_TRUE(logged("<-CODING-NEW-LINE-BYTE-COUNT-NOT-AS-FORMAT-BYTE->")) << log();
    }

    // The user picks a value and writes, over CAN.
    mdm->workableModell->communicationProtocolToUse = kProtocolCAN;
    const CodingPossibilityForECU& p = *v.possibleECUCodings[0];
    // Value index 3 is applied to a session that never got its backup; the write must still
    // refuse.
    CodingECUV::applyCodingPossibilityToSessionWithCodingValue(s, p, p.possibleCodingValues[3]);
    s.linesToWrite = {0};
    adapter.clearReceived();
    CodingECUV::writeSessionToCarAndUpdateProgressBar(s, sink);
    // The same sink holds both outcomes in order: the failed backup, then the refused write.
    EXPECT_EQ(sink.outcomes(), (std::vector<int>{kMsgBackupFailedOwnAdapter, kMsgCodingWriteFailed}));
    // The adapter received nothing during the write, not even the 1A 9B that other writes begin
    // with.
    EXPECT_TRUE(adapter.received().empty());
    EXPECT_EQ(unit.writes(), 0);
    EXPECT_EQ(unit.line(0x30, 0x00), long0);
  }
}

// "Backup done" comes only once the file is on the disk; a folder that does not take the file
// ends the read-out saying that the backup could not be written, and the session stays invalid.
TEST_F(CodingProceduresTest, ReadOutReportsTheBackupOnlyOnceItsFileIsWritten) {
  const auto unit = readyForAReadOutOfTheIHKA();

  // Notes which files the folder holds when "backup done" arrives.
  struct WatchingSink : RecordingSink {
    explicit WatchingSink(std::filesystem::path folder) : folder(std::move(folder)) {}
    // Lists the folder during delivery, before the message is recorded, so filesAtDone shows the
    // disk at the moment the outcome is reported.
    void sendMessage(const ProgressDialogInfoForUpdate& info) override {
      if (info.messageID == kMsgBackupWritten)
        for (const auto& e : std::filesystem::directory_iterator(folder)) filesAtDone.push_back(e.path());
      RecordingSink::sendMessage(info);
    }
    std::filesystem::path folder;
    std::vector<std::filesystem::path> filesAtDone;
  };
  using Fault = DocumentsFolder::WriteFault;
  struct Case {
    const char* what;
    std::optional<Fault> fault;
    bool documentsIsAFile;
    bool written;
  };
  const Case cases[] = {
      {"a folder that takes the file", std::nullopt, false, true},
      {"a read-only folder", Fault{EROFS, std::nullopt}, false, false},
      {"a full disk", Fault{ENOSPC, 10}, false, false},
      {"a full disk before the first byte", Fault{ENOSPC, 0}, false, false},
      {"a file where the folder should be", std::nullopt, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(documents());
    if (c.documentsIsAFile) {
      // documents() becomes a regular file, so no backup can be created inside it.
      std::ofstream(documents()) << "not a folder";
    } else {
      std::filesystem::create_directories(documents());
    }
    // Sets the fault for the following document writes. ENOSPC carries a second field, 0 in the
    // case named for the first byte.
    platform.documents.injectWriteFault(c.fault);
    platform.console.clear();
    CodingSessionInformation s = sessionFor("E89", "IHKA", 255);
    WatchingSink sink(documents());
    CodingECUV::backupDataBeforeCodingAndUpdateProgress(s, sink);
    EXPECT_EQ(s.isValid, c.written);
    EXPECT_EQ(sink.outcomes(), std::vector<int>{c.written ? kMsgBackupWritten : kMsgBackupNotWritten});
    // A file in place of the folder cannot be listed, so the name checks are skipped for that
    // case.
    if (c.documentsIsAFile) continue;
    // A failed write must leave no partial or temporary file. A good one must leave only the final
    // name.
    const std::vector<std::string> names = documentNames();  // no temporary file is left either
    if (c.written) {
      ASSERT_EQ(names.size(), 1u);
      // When "backup done" arrived, the folder already held the final file and nothing else.
      EXPECT_EQ(sink.filesAtDone, std::vector<std::filesystem::path>{documents() / names[0]});
      EXPECT_EQ(test::readFile(documents() / names[0]), CodingECUV::backupFileContent(s.netData));
    } else {
      EXPECT_TRUE(names.empty());
      EXPECT_TRUE(logged("CodingECUV.writeBackupFile: FAILED - E89_IHKA_V1_")) << log();
    }
  }
  // Clears the write fault so it does not outlast the loop.
  platform.documents.injectWriteFault(std::nullopt);
}

// The read-out codes nothing on a coding index that its reads do not agree on: the
// identification reads with each other, and with the index the compatibility check found.
TEST_F(CodingProceduresTest, ReadOutRefusedWhenTheCodingIndexReadsDisagree) {
  chooseVehicle("E89");
  ownAdapter();
  connect();
  auto id = [](int v) { return Bytes{0x5A, 0x80, 1, 2, 3, 4, 5, 6, 7, static_cast<uint8_t>(v), 0}; };
  const Bytes none;
  struct Case {
    const char* what;
    std::vector<Bytes> ident;
    std::optional<int> checked;  // the coding index the compatibility check found
    const char* logEntry;        // nullptr: the read-out goes on
  };
  // The last case shows that an identification read without an answer is not a disagreement; the
  // two reads that answered agree on 1.
  const Case cases[] = {
      {"one identification answer differs", {id(1), id(2), id(1)}, 1,
       "the identification gave two different CIs: 1, 2"},
      {"the unit reports another index than the check found", {id(2)}, 1,
       "<CODING-READOUT-REFUSED> coding index 2 read, the compatibility check found 1"},
      {"the check did not find the unit", {id(1)}, std::nullopt,
       "<CODING-READOUT-REFUSED> coding index 1 read, the compatibility check found none"},
      {"one identification read without an answer", {id(1), none, id(1)}, 1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(documents());
    std::filesystem::create_directories(documents());
    platform.console.clear();
    // Removes any unit an earlier case registered, so a case without checkFound really has no
    // check result.
    mdm->workableModell->clearCodableECUs();
    // Records the index the compatibility check found for IHKA, which the read-out compares with
    // its own reading.
    if (c.checked) checkFound("E89", "IHKA", *c.checked);
    FakeCodingUnit unit(fake, kIHKA, 1);
    unit.script("1A 80", c.ident);
    // The unit holds the lines of both index 1 and index 2, so a refusal comes from the index
    // comparison alone, not from a missing line.
    for (int index : {1, 2}) {
      const auto ids = variant("E89", "IHKA", index).getLineNumberArrays();
      for (size_t i = 0; i < ids[0].size(); ++i) unit.setLine({ids[0][i], ids[1][i], 0x10});
    }
    CodingSessionInformation s = sessionFor("E89", "IHKA", 255);
    RecordingSink sink;
    CodingECUV::backupDataBeforeCodingAndUpdateProgress(s, sink);
    if (c.logEntry) {
      EXPECT_FALSE(s.isValid);
      EXPECT_EQ(sink.outcomes(), std::vector<int>{kMsgBackupFailedOwnAdapter});
      // Every refusal happens before any line is read.
      EXPECT_EQ(unit.reads(), 0);
      EXPECT_TRUE(documentNames().empty());
      EXPECT_TRUE(logged(c.logEntry)) << log();
    } else {
      EXPECT_TRUE(s.isValid);
      EXPECT_EQ(sink.outcomes(), std::vector<int>{kMsgBackupWritten});
      EXPECT_EQ(documentNames().size(), 1u);
    }
  }
}

TEST_F(CodingProceduresTest, BackupFileNameAndContent) {
  chooseVehicle("E60 E61");
  // Coding index 0x31, which the file name below shows in decimal as V49.
  const auto& v = ownVariant("CAS", 0x31, {"30 02", "30 03"}, {{"30 02", 0, 0x01}});
  CodingSessionInformation s = ownSession(v, 0x40, {{0x30, 0x02, 0x01}, {0x30, 0x03, 0xFF, 0x10}});
  // Each line is hex bytes, each followed by a blank, then a newline. The last field is the sum of
  // all bytes modulo 256: 30+02+01+30+03+FF+10 = 0x175, written 75.
  EXPECT_EQ(CodingECUV::backupFileContent(s.netData), "30 02 01 \n30 03 FF 10 \n75 ");
  // No lines give the sum 00.
  EXPECT_EQ(CodingECUV::backupFileContent({}), "00 ");
  const auto t = test::localTimePoint(2014, 3, 9, 17, 5, 0, 0);
  // A vehicle name with a blank keeps it in the file name, and the time is hours+minutes.
  EXPECT_EQ(CodingECUV::backupFileName(s, kBackupModeRead, t), "E60 E61_CAS_V49_2014-03-09_17+05_READ");
  EXPECT_EQ(CodingECUV::backupFileName(s, kBackupModeWrite, t), "E60 E61_CAS_V49_2014-03-09_17+05_WRITE");
  // A mode other than read or write leaves the part after the last underscore empty.
  EXPECT_EQ(CodingECUV::backupFileName(s, 7, t), "E60 E61_CAS_V49_2014-03-09_17+05_");

  // An invalid session is not written: the call returns false and the folder stays empty.
  s.isValid = false;
  EXPECT_FALSE(CodingECUV::writeBackupFileFromCodingSessionInformation(s, kBackupModeRead));
  EXPECT_TRUE(documentNames().empty());
}

TEST_F(CodingProceduresTest, BackupCheckRefusesMalformedOrForeignFilesWithAReason) {
  chooseVehicle("E89");
  // 30 02 carries a parameter; 30 03 and 30 04 do not.
  const auto& v = ownVariant("CAS", 5, {"30 02", "30 03", "30 04"}, {{"30 02", 0, 0x01}});
  // The session's own lines lack 30 04. A refused file must leave these lines untouched.
  const std::vector<Bytes> unitLines = {{0x30, 0x02, 0x01}, {0x30, 0x03, 0xFF, 0x10}};
  struct Case {
    const char* what;
    std::string text;
    const char* reason;  // nullptr: valid
  };
  // Sums of the valid file: 0x175 for the first two lines plus 30+04+01 = 0x35 gives 0x1AA,
  // written AA. "A byte changed" keeps 75 where its lines add up to 76.
  const Case cases[] = {
      {"a line of the variant missing", "30 02 01 \n30 03 FF 10 \n75 ",
       "the line 30 04 of the unit's coding index 5 is missing"},
      {"every line, one the unit lacks", "30 02 01 \n30 03 FF 10 \n30 04 01 \nAA ", nullptr},
      {"a byte changed, the sum kept", "30 02 02 \n30 03 FF 10 \n75 ", "does not match"},
      {"a line longer than the unit's", "30 02 01 00 \n30 03 FF 10 \n75 ", "has 4 bytes"},
      {"a byte of three digits", "30 02 001 \n30 03 FF 10 \n75 ", "\"001\" is not a byte"},
      {"a byte that is no hex", "30 02 0G \n30 03 FF 10 \n75 ", "\"0G\" is not a byte"},
      {"two blanks in a row", "30 02  01 \n30 03 FF 10 \n75 ", "\"\" is not a byte"},
      {"no check sum", "30 02 01 \n30 03 FF 10 \n", "check sum at the end"},
      {"a check sum above FF", "30 02 01 \n30 03 FF 10 \n175 ", "check sum at the end"},
      {"empty", "", "empty"},
      {"a line too short", "30 02 \n32 ", "too short"},
      {"a line of another unit", "30 02 01 \n31 00 01 \n65 ", "is not a line of the unit"},
      {"lines out of order", "30 03 FF 10 \n30 02 01 \n75 ", "line 1 (30 03) is out of the order"},
      {"a line twice", "30 02 01 \n30 02 01 \n66 ", "line 2 (30 02) comes twice"},
      {"the parameter's line missing", "30 03 FF 10 \n42 ", "the line 30 02 of the unit's coding index 5 is missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case writes the same name, overwriting the previous case's file.
    writeDocument("E89_CAS_V5_test", c.text);
    CodingSessionInformation s = ownSession(v, 0x40, unitLines);
    // The check returns validity and a reason; each expected reason is a substring of that reason.
    auto check = CodingECUV::checkCodingBackupFile("E89_CAS_V5_test", s);
    EXPECT_EQ(check.valid, c.reason == nullptr) << check.reason;
    if (c.reason) {
      EXPECT_NE(check.reason.find(c.reason), std::string::npos) << check.reason;
    }
    // Loading agrees with the check: it succeeds exactly when the check gave no reason.
    EXPECT_EQ(CodingECUV::fillCodingSessionInformationFromBackup("E89_CAS_V5_test", s), !c.reason);
    EXPECT_EQ(s.isValid, c.reason == nullptr);
    if (c.reason) {
      EXPECT_EQ(s.netData, unitLines);  // a refused file changes no line
      // The refusal is logged with the file name and the check's reason.
      EXPECT_TRUE(logged("<CODING-BACKUP-REFUSED> E89_CAS_V5_test: " + check.reason));
    }
  }
  // A name with no file behind it is not valid.
  EXPECT_FALSE(CodingECUV::isCodingBackupFileValidForCurrentECUVariant("missing", ownSession(v, 0x40, unitLines)));
  // A name that climbs out of the folder is refused as well.
  EXPECT_FALSE(CodingECUV::isCodingBackupFileValidForCurrentECUVariant("../x", ownSession(v, 0x40, unitLines)));
  // Without a variant only a file without lines fits.
  writeDocument("empty", "00 ");
  CodingSessionInformation bare;
  EXPECT_TRUE(CodingECUV::fillCodingSessionInformationFromBackup("empty", bare));
  EXPECT_TRUE(bare.netData.empty());
}

TEST_F(CodingProceduresTest, LoadedBackupMarksOnlyChangedParameterLinesAndARefusedOneWritesNothing) {
  chooseVehicle("E89");
  connect();
  // Parameters on 30 00, 30 01 and 30 02; 30 03 has none.
  const auto& v = ownVariant("CAS", 5, {"30 00", "30 01", "30 02", "30 03"},
                             {{"30 00", 0, 0x01}, {"30 01", 0, 0x01}, {"30 02", 0, 0x01}});
  CodingSessionInformation s = ownSession(
      v, 0x40, {{0x30, 0x00, 0x00, 0x00}, {0x30, 0x01, 0x00, 0x00}, {0x30, 0x02, 0x01}, {0x30, 0x03, 0x05}});
  s.linesToWrite = {1};  // the user changed 30 01 and has not written it
  // The backup differs in 30 00 (a parameter's line) and 30 03 (no parameter); 30 01 equals
  // the changed session line, so the unit still holds something else there.
  const std::vector<Bytes> backup = {
      {0x30, 0x00, 0x01, 0x00}, {0x30, 0x01, 0x00, 0x00}, {0x30, 0x02, 0x01}, {0x30, 0x03, 0x06}};
  // Written in the format backupFileContent produces, so the file passes the check.
  writeDocument("E89_CAS_V5_b", CodingECUV::backupFileContent(backup));
  ASSERT_TRUE(CodingECUV::fillCodingSessionInformationFromBackup("E89_CAS_V5_b", s));
  EXPECT_EQ(s.netData, backup);
  // 30 00 is added because it differs and carries a parameter, and 30 01 stays marked from before.
  // 30 02 is unchanged. 30 03 differs but has no parameter, so it is not marked, though it now
  // holds the backup's 06.
  EXPECT_EQ(s.linesToWrite, (std::vector<int>{0, 1}));
  EXPECT_TRUE(s.hasBeenLoadedFromBackup);
  EXPECT_TRUE(s.isValid);

  // A refused file leaves the session invalid, and the write sends nothing to the unit.
  FakeCodingUnit unit(fake, 0x40, 5);
  // Those bytes add up to 0xCE, so the sum 99 does not match and the file is refused.
  writeDocument("E89_CAS_V5_bad", "30 00 01 00 \n30 01 00 00 \n30 02 01 \n30 03 06 \n99 ");
  EXPECT_FALSE(CodingECUV::fillCodingSessionInformationFromBackup("E89_CAS_V5_bad", s));
  RecordingSink sink;
  // The refused load has left the session invalid, so the write refuses before it contacts the
  // unit.
  CodingECUV::writeSessionToCarAndUpdateProgressBar(s, sink);
  EXPECT_EQ(sink.outcomes(), std::vector<int>{kMsgCodingWriteFailed});
  // Not even 1A 9B reaches the unit.
  EXPECT_TRUE(unit.unitRequests().empty());
  EXPECT_TRUE(logged("<CODING-WRITE-REFUSED-SESSION-INVALID>"));
}

TEST_F(CodingProceduresTest, BackupsAreListedByVehicleUnitAndTheWholeCodingIndex) {
  chooseVehicle("E60 E61");
  // Coding index 5. Names with V50 or V59 begin with V5 as well and must not be taken.
  const auto& v = ownVariant("CAS", 5, {"30 02"}, {});
  for (const char* name : {"E60 E61_CAS_V5_2014-03-09_17+05_READ", "E60 E61_CAS_V5_2014-03-09_17+05_READ_2",
                           "e60 e61_cas_v5_2014-01-01_10+00_READ", "E60 E61_CAS_V50_2014-03-09_17+05_READ",
                           "E60 E61_CAS_V59_2014-03-09_17+05_READ", "E60 E61 M_CAS_V5_2014-03-09_17+05_READ",
                           "E60 E61_KOMBI_V5_2014-03-09_17+05_READ", "E60 E61_CAS_V5"})
    writeDocument(name, "00 ");
  // Kept: the two V5 files of E60 E61 CAS and a lower-case one, so case is ignored. Dropped: V50,
  // V59, vehicle E60 E61 M, unit KOMBI, and a name that ends at V5.
  EXPECT_EQ(CodingECUV::getAllBackupsForSession(ownSession(v, 0x40, {})),
            (std::vector<std::string>{"E60 E61_CAS_V5_2014-03-09_17+05_READ",
                                      "E60 E61_CAS_V5_2014-03-09_17+05_READ_2",
                                      "e60 e61_cas_v5_2014-01-01_10+00_READ"}));
}

// A backup must hold exactly the lines of the session's coding index, and be a file of the
// folder itself.
TEST_F(CodingProceduresTest, ARenamedBackupOfAnotherIndexOrALinkIsNotLoaded) {
  chooseVehicle("E89");
  // Index 9 has one line more than index 5, and its parameter sits at other bits of 30 00.
  const auto& v5 = ownVariant("CAS", 5, {"30 00", "30 02"}, {{"30 00", 0, 0x03}});
  const auto& v9 = ownVariant("CAS", 9, {"30 00", "30 01", "30 02"}, {{"30 00", 0, 0x30}});
  // The backup of a unit of index 5, renamed to a name of index 9.
  const std::string renamed = "E89_CAS_V9_2014-03-09_17+05_READ";
  // A file holding index 5's two lines, saved under an index 9 name.
  writeDocument(renamed, CodingECUV::backupFileContent({{0x30, 0x00, 0x02}, {0x30, 0x02, 0x00}}));
  const std::vector<Bytes> unitLines = {{0x30, 0x00, 0x10}, {0x30, 0x01, 0x00}, {0x30, 0x02, 0x00}};
  CodingSessionInformation s = ownSession(v9, 0x40, unitLines);
  // The check goes by the session's variant, not by the file name, so the missing 30 01 decides.
  EXPECT_EQ(CodingECUV::checkCodingBackupFile(renamed, s).reason,
            "the line 30 01 of the unit's coding index 9 is missing");
  EXPECT_FALSE(CodingECUV::fillCodingSessionInformationFromBackup(renamed, s));
  EXPECT_FALSE(s.isValid);
  // The refused load leaves the session's lines as they were.
  EXPECT_EQ(s.netData, unitLines);
  CodingSessionInformation own = ownSession(v5, 0x40, {{0x30, 0x00, 0x01}, {0x30, 0x02, 0x00}});
  EXPECT_TRUE(CodingECUV::fillCodingSessionInformationFromBackup(renamed, own));  // its own index takes it

  // A symbolic link to a good backup of index 9 elsewhere, and a folder, named like backups.
  const std::string good = CodingECUV::backupFileContent(unitLines);
  // A valid index 9 backup outside the documents folder.
  std::ofstream(platform.root / "elsewhere", std::ios::binary) << good;
  const std::string link = "E89_CAS_V9_2014-03-09_18+00_READ";
  // A symbolic link in the folder, named like a backup, pointing at that file.
  std::filesystem::create_symlink(platform.root / "elsewhere", documents() / link);
  // A directory named like a backup.
  std::filesystem::create_directory(documents() / "E89_CAS_V9_2014-03-09_19+00_READ");
  writeDocument("E89_CAS_V9_2014-03-09_20+00_READ", good);
  CodingSessionInformation fresh = ownSession(v9, 0x40, unitLines);
  // Only regular files are listed. The renamed file is listed although it fails the check, so the
  // listing goes by name alone.
  EXPECT_EQ(CodingECUV::getAllBackupsForSession(fresh),
            (std::vector<std::string>{renamed, "E89_CAS_V9_2014-03-09_20+00_READ"}));
  // The link is refused even though its target holds the right lines.
  EXPECT_FALSE(CodingECUV::isCodingBackupFileValidForCurrentECUVariant(link, fresh));
  EXPECT_FALSE(CodingECUV::fillCodingSessionInformationFromBackup(link, fresh));
  EXPECT_TRUE(CodingECUV::fillCodingSessionInformationFromBackup("E89_CAS_V9_2014-03-09_20+00_READ", fresh));
}

// ---------------------------------------------------------------- write with read-back

TEST_F(CodingProceduresTest, WriteSendsTheChangedLinesAndReadsThemBack) {
  chooseVehicle("E89");
  connect();
  // A parameter on 30 01 at data byte 1 with mask 0x30.
  const auto& v = ownVariant("IHKA", 1, {"30 00", "30 01", "30 02"}, {{"30 01", 1, 0x30}});
  FakeCodingUnit unit(fake, kIHKA, 1);
  const Bytes short0{0x30, 0x00, 0x11, 0x22};
  // Data byte 1 is 0x45. Value 3 shifted by 4 gives 0x45 | 0x30 = 0x75, the byte the assertion
  // below expects.
  const Bytes long1{0x30, 0x01, 1, 0x45, 3, 4, 5, 6, 7, 8, 9};  // a split write over CAN
  const Bytes short2{0x30, 0x02, 0x0F, 0x0E};
  for (const Bytes& l : {short0, long1, short2}) unit.setLine(l);
  CodingSessionInformation s = ownSession(v, kIHKA, {short0, long1, short2});
  // A direct edit of 30 02's first data byte, 0F to 0A, outside any parameter.
  s.netData[2][2] = 0x0A;
  s.linesToWrite = {1, 2};
  CodingECUV::applyCodingPossibilityToSessionWithCodingValue(s, *v.possibleECUCodings[0],
                                                             v.possibleECUCodings[0]->possibleCodingValues[3]);
  ASSERT_EQ(s.netData[1][3], 0x75);

  // 1 step to start, 6 for each of the two lines, and 1 for the closing 11 01: 1 + 12 + 1 = 14.
  ASSERT_EQ(CodingECUV::writeStepsInTotal(s), 1 + 6 * 2 + 1);
  RecordingSink sink(CodingECUV::writeStepsInTotal(s));
  CodingECUV::writeSessionToCarAndUpdateProgressBar(s, sink);
  EXPECT_EQ(sink.outcomes(), std::vector<int>{kMsgCodingWriteDone});
  EXPECT_TRUE(s.isValid);
  EXPECT_EQ(unit.line(0x30, 0x01), s.netData[1]);
  EXPECT_EQ(unit.line(0x30, 0x02), s.netData[2]);
  EXPECT_EQ(unit.line(0x30, 0x00), short0);
  // 1A 9B comes first. Each line is written with 2E and read back with 22 before the next line,
  // and 11 01 comes last.
  EXPECT_EQ(unit.unitRequests(),
            (std::vector<std::string>{"1A 9B", "2E 30 01 01 75 03 04 05 06 07 08 09", "22 30 01",
                                      "2E 30 02 0A 0E", "22 30 02", "11 01"}));
  // One reassembled multi-frame write: the 11-byte 30 01 line went out split, and 30 02 went in
  // one piece.
  EXPECT_EQ(fake.reassembledWrites().size(), 1u);
  EXPECT_EQ(sink.stepMessages(), 1 + 6 + 6 + 1);
  // Attempts are numbered from 0.
  EXPECT_TRUE(logged("<CODING-WRITING-IHKA-LINE-30 01-ATTEMPT-0>"));
  EXPECT_TRUE(logged("CodingECUV.writeCodingData: END "));
}

TEST_F(CodingProceduresTest, WriteWithoutLinesStillStartsTheSessionAndResets) {
  chooseVehicle("E89");
  connect();
  struct Case {
    const char* unitName;
    std::vector<std::string> requests;
  };
  // After 1A 9B, CSM gets 10 87, KOMBI and JBBF get 11 01, and CAS and DWA get nothing, even with
  // no line to write.
  const Case cases[] = {
      {"CSM", {"1A 9B", "10 87"}}, {"KOMBI", {"1A 9B", "11 01"}}, {"CAS", {"1A 9B"}},
      {"DWA", {"1A 9B"}},          {"JBBF", {"1A 9B", "11 01"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unitName);
    FakeCodingUnit unit(fake, 0x40, 1);
    CodingSessionInformation s = ownSession(ownVariant(c.unitName, 1, {"30 00"}, {}), 0x40, {});
    RecordingSink sink;
    CodingECUV::writeSessionToCarAndUpdateProgressBar(s, sink);
    EXPECT_EQ(unit.unitRequests(), c.requests);
    EXPECT_EQ(sink.outcomes(), std::vector<int>{kMsgCodingWriteDone});
  }
}

// The write's progress reaches its total when the write is done and never passes it, however
// many attempts a line takes and whether the unit is reset afterwards.
TEST_F(CodingProceduresTest, WriteProgressNeverPassesItsTotal) {
  chooseVehicle("E89");
  connect();
  const Bytes line0{0x30, 0x00, 0x00, 0x11}, line1{0x30, 0x01, 0x00, 0x22};
  const Bytes wrong0{0x62, 0x30, 0x00, 0x00, 0xEE};  // a read-back of 30 00 with another byte
  const Bytes stored;                                // the line the unit holds
  struct Case {
    const char* unit;
    std::vector<int> linesToWrite;
    std::vector<Bytes> readBacks;  // the unit's answers to its reads, the last one staying
    int total;
    bool done;
  };
  // IHKA's three attempts still total 1 + 6 + 1, so retries add no steps. CSM has an extra step
  // and no reset step. CAS has neither. LMA without lines counts 1 + 1. FRM fails on its first
  // line of a 14-step total.
  const Case cases[] = {
      {"IHKA", {0}, {wrong0, wrong0, stored}, 1 + 6 + 1, true},  // the third attempt, then a reset
      {"KOMBI", {0, 1}, {wrong0, wrong0, stored}, 1 + 6 + 6 + 1, true},
      {"JBBF", {1}, {stored}, 1 + 6 + 1, true},
      {"CSM", {0}, {stored}, 1 + 1 + 6, true},
      {"CAS", {0, 1}, {stored}, 1 + 6 + 6, true},
      {"LMA", {}, {stored}, 1 + 1, true},
      {"FRM", {0, 1}, {wrong0}, 1 + 6 + 6 + 1, false},  // the first line fails
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit);
    FakeCodingUnit unit(fake, 0x40, 1);
    unit.setLine(line0);
    unit.setLine(line1);
    unit.readAnswers(c.readBacks);
    CodingSessionInformation s = ownSession(ownVariant(c.unit, 1, {"30 00", "30 01"}, {}), 0x40, {line0, line1});
    s.linesToWrite = c.linesToWrite;
    // The total is known before the write, from the unit and the number of lines to write.
    EXPECT_EQ(CodingECUV::writeStepsInTotal(s), c.total);
    RecordingSink sink(c.total);
    CodingECUV::writeSessionToCarAndUpdateProgressBar(s, sink);
    EXPECT_EQ(sink.outcomes(), std::vector<int>{c.done ? kMsgCodingWriteDone : kMsgCodingWriteFailed});
    EXPECT_LE(sink.stepMessages(), c.total);
    if (c.done) {
      EXPECT_EQ(sink.stepMessages(), c.total);
    }
  }
}

TEST_F(CodingProceduresTest, WriteFailsWhenTheUnitReadsBackWrong) {
  chooseVehicle("E89");
  connect();
  const auto& v = ownVariant("KOMBI", 8, {"30 00"}, {});
  const Bytes written{0x30, 0x00, 0x00, 0x11, 0x11};
  struct Case {
    const char* what;
    std::vector<Bytes> readBack;  // empty: the stored line
    int writes, reads;
    bool verified;
  };
  // A well-formed read-back with other content costs one read per attempt: 3 attempts, 3 reads. A
  // negative answer or another line's answer is read three times per attempt: 3 × 3 = 9. A
  // malformed answer followed by the right one verifies in the first attempt with a second read.
  const Case cases[] = {
      {"a different data byte", {{0x62, 0x30, 0x00, 0x00, 0x11, 0x12}}, 3, 3, false},
      {"a longer line", {{0x62, 0x30, 0x00, 0x00, 0x11, 0x11, 0x00}}, 3, 3, false},
      {"a negative answer", {{0x7F, 0x22, 0x31}}, 3, 9, false},
      {"the answer of another line", {{0x62, 0x30, 0x01, 0x00, 0x11, 0x11}}, 3, 9, false},
      {"malformed first, then right", {{0x7F, 0x22, 0x31}, {}}, 1, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform.console.clear();
    FakeCodingUnit unit(fake, kKOMBI, 8);
    unit.readAnswers(c.readBack);
    CodingSessionInformation s = ownSession(v, kKOMBI, {written});
    s.linesToWrite = {0};
    RecordingSink sink;
    CodingECUV::writeSessionToCarAndUpdateProgressBar(s, sink);
    EXPECT_EQ(unit.writes(), c.writes);
    EXPECT_EQ(unit.reads(), c.reads);
    EXPECT_EQ(s.isValid, c.verified);
    EXPECT_EQ(sink.outcomes(), std::vector<int>{c.verified ? kMsgCodingWriteDone : kMsgCodingWriteFailed});
    if (!c.verified) {
      for (int attempt = 0; attempt < 3; ++attempt)
        EXPECT_TRUE(logged("<CODING-WRITING-KOMBI-LINE-30 00-ATTEMPT-" + std::to_string(attempt) + ">"));
      // The last request is the read of 30 00, so a failed write ends without the 11 01 that KOMBI
      // gets after a done write.
      EXPECT_EQ(unit.unitRequests().back().rfind("22 30 00", 0), 0u);  // no reset after a failure
    }
  }
}

TEST_F(CodingProceduresTest, WriteRefusedWithoutAnAnswerOrOffCan) {
  const Bytes line{0x30, 0x00, 0x01, 0x02};
  {  // no connection: 1A 9B gets no answer
    chooseVehicle("E89");
    // A link on the fake endpoint without connect, so 1A 9B gets no answer and the write fails
    // before any line.
    link = test::makeTestLink(*mdm, fake.endpoint(), test::fastTiming());
    const auto& v = ownVariant("CAS", 1, {"30 00"}, {});
    CodingSessionInformation s = ownSession(v, 0x40, {line});
    s.linesToWrite = {0};
    RecordingSink sink;
    CodingECUV::writeSessionToCarAndUpdateProgressBar(s, sink);
    EXPECT_EQ(sink.outcomes(), std::vector<int>{kMsgCodingWriteFailed});
    EXPECT_FALSE(s.isValid);
  }
  {  // the K-line does not carry a coding write
    // The vehicle is chosen with the K-line protocol.
    chooseVehicle("E89", kProtocolKLine);
    connect();
    FakeCodingUnit unit(fake, 0x40, 1);
    const auto& v = ownVariant("CAS", 1, {"30 00"}, {});
    CodingSessionInformation s = ownSession(v, 0x40, {line});
    s.linesToWrite = {0};
    RecordingSink sink;
    // Clears what connect sent, so received() holds only what the write sends.
    fake.clearReceived();
    CodingECUV::writeSessionToCarAndUpdateProgressBar(s, sink);
    EXPECT_EQ(sink.outcomes(), std::vector<int>{kMsgCodingWriteFailed});
    EXPECT_FALSE(s.isValid);
    // Nothing at all is sent, not even 1A 9B.
    EXPECT_TRUE(fake.received().empty());
    EXPECT_TRUE(logged("<CODING-WRITE-REFUSED-NOT-CAN>"));
  }
}

// ---------------------------------------------------------------- values and fix-ups

TEST_F(CodingProceduresTest, ValuesEnterTheirBitsAndAreReadBack) {
  chooseVehicle("E89");
  // Three parameters on 30 02: mask 0x30 on data byte 0, 0x01 on byte 1, and 0xFF on byte 4.
  const auto& v = ownVariant("CAS", 1, {"30 02"},
                             {{"30 02", 0, 0x30}, {"30 02", 1, 0x01}, {"30 02", 4, 0xFF}});
  // A two-byte parameter on data bytes 4 and 5, whose value carries 0x12 and 0x34.
  auto& twoByte = *possibilities_.emplace_back(
      std::make_unique<CodingPossibilityForECU>(v, "30 02", 4, 0xFF, "w", "d"));
  twoByte.addCodingValue("w", 0x12, 0x34);

  // Data bytes 45 FE followed by four zeros.
  CodingSessionInformation s = ownSession(v, 0x40, {{0x30, 0x02, 0x45, 0xFE, 0, 0, 0, 0}});
  CodingECUV::applyCodingPossibilityToSessionWithCodingValue(s, *v.possibleECUCodings[0],
                                                             CodingValue::initWithKey("3", 3));
  // 0x45 has both mask bits clear; 3 shifted left by 4 is 0x30, giving 0x75.
  EXPECT_EQ(s.netData[0][2], 0x75);
  EXPECT_EQ(CodingECUV::getCurrentByteFromSessionForCodingPossibility(s, *v.possibleECUCodings[0])->theValue, 3);
  CodingECUV::applyCodingPossibilityToSessionWithCodingValue(s, *v.possibleECUCodings[1],
                                                             CodingValue::initWithKey("1", 1));
  // FE with bit 0 set gives FF.
  EXPECT_EQ(s.netData[0][3], 0xFF);
  CodingECUV::applyCodingPossibilityToSessionWithCodingValue(s, twoByte, twoByte.possibleCodingValues[0]);
  // The two-byte value fills data bytes 4 and 5, which are line positions 6 and 7.
  EXPECT_EQ(s.netData[0], (Bytes{0x30, 0x02, 0x75, 0xFF, 0, 0, 0x12, 0x34}));
  auto current = CodingECUV::getCurrentByteFromSessionForCodingPossibility(s, twoByte);
  ASSERT_TRUE(current);
  EXPECT_EQ(current->theValue, 0x12);
  EXPECT_EQ(current->theValue2, 0x34);

  // A line that is missing or too short changes nothing and reads nothing.
  const auto& far = ownVariant("CAS", 1, {"30 02", "30 05"}, {{"30 02", 9, 0x01}, {"30 05", 0, 0x01}});
  // The first parameter's position 9 lies past the 8-byte line, and 30 05 is not in the session at
  // all.
  for (const auto* p : far.possibleECUCodings) {
    const Bytes before = s.netData[0];
    CodingECUV::applyCodingPossibilityToSessionWithCodingValue(s, *p, CodingValue::initWithKey("1", 1));
    EXPECT_EQ(s.netData[0], before);
    EXPECT_FALSE(CodingECUV::getCurrentByteFromSessionForCodingPossibility(s, *p));
  }
  EXPECT_TRUE(logged("CodingECUV.applyCodingPossibilityToSessionWithCodingValue: netData of session was not ok"));
  // The application logs the whole line before and after a change; these two entries are from the
  // first value.
  EXPECT_TRUE(logged("BEFORE fullLine=30 02 45 FE 00 00 00 00 "));
  EXPECT_TRUE(logged("AFTER  fullLine=30 02 75 FE 00 00 00 00 "));
  // The shift is the number of trailing zero bits: 0x30 → 4, 0x80 → 7, and 0x00 gives 0.
  EXPECT_EQ(CodingECUV::numberOfShiftsForMask(0x01), 0);
  EXPECT_EQ(CodingECUV::numberOfShiftsForMask(0x30), 4);
  EXPECT_EQ(CodingECUV::numberOfShiftsForMask(0x80), 7);
  EXPECT_EQ(CodingECUV::numberOfShiftsForMask(0xFF), 0);
  EXPECT_EQ(CodingECUV::numberOfShiftsForMask(0x00), 0);
  // A leading blank and 0x are accepted, and the value is cut to its low byte: 0x1F3 → 0xF3.
  EXPECT_EQ(CodingECUV::hexStringToByte(" 0x1F3"), 0xF3);
}

TEST_F(CodingProceduresTest, CheckByteFixUps) {
  struct Case {
    const char* what;
    const char* unit;
    const char* vehicle;
    int codingIndex;
    Bytes line;
    int position;
    uint8_t value;
    Bytes after;
  };
  // Worked check bytes, with positions counted from the first data byte. KOMBI: 11 ^ 22 ^ 33 = 00
  // and 01 ^ 02 ^ 04 = 07. DWA: 12 ^ 34 ^ 56 = 70. CTM: ~(0F ^ F0) = 00 and ~01 = FE.
  const Case cases[] = {
      {"KOMBI: first data byte = XOR after it", "KOMBI", "E89", 8,
       {0x30, 0x50, 0xAA, 0x00, 0x22, 0x33}, 1, 0x11, {0x30, 0x50, 0x00, 0x11, 0x22, 0x33}},
      {"KOMBI: 5A 01 02 04", "KOMBI", "E89", 8,
       {0x30, 0x50, 0x5A, 0x01, 0x02, 0x00}, 3, 0x04, {0x30, 0x50, 0x07, 0x01, 0x02, 0x04}},
      {"DWA: last data byte = XOR before it", "DWA", "E89", 9,
       {0x30, 0x00, 0x12, 0x34, 0x00, 0x00}, 2, 0x56, {0x30, 0x00, 0x12, 0x34, 0x56, 0x70}},
      {"DWA of the E89 at coding index 7: no check byte", "DWA", "E89", 7,
       {0x30, 0x00, 0x12, 0x34, 0x00, 0x00}, 2, 0x56, {0x30, 0x00, 0x12, 0x34, 0x56, 0x00}},
      {"DWA of the E60 E61 gets its check byte", "DWA", "E60 E61", 7,
       {0x30, 0x00, 0x12, 0x34, 0x00, 0x00}, 2, 0x56, {0x30, 0x00, 0x12, 0x34, 0x56, 0x70}},
      {"CTM: complement of the XOR before it", "CTM", "E89", 1,
       {0x30, 0x01, 0x0F, 0x00, 0x00}, 1, 0xF0, {0x30, 0x01, 0x0F, 0xF0, 0x00}},
      {"CTM: 01 00", "CTM", "E89", 1, {0x30, 0x01, 0x00, 0x00}, 0, 0x01, {0x30, 0x01, 0x01, 0xFE}},
      {"a value that leaves its byte: no fix-up", "KOMBI", "E89", 8,
       {0x30, 0x50, 0xAA, 0x11, 0x22}, 1, 0x11, {0x30, 0x50, 0xAA, 0x11, 0x22}},
      {"a line with one data byte is refused", "KOMBI", "E89", 8, {0x30, 0x50, 0x05}, 0, 0x01,
       {0x30, 0x50, 0x05}},
      {"a value on KOMBI's check byte is refused", "KOMBI", "E89", 8,
       {0x30, 0x50, 0xAA, 0x11, 0x22}, 0, 0x01, {0x30, 0x50, 0xAA, 0x11, 0x22}},
      {"a value on DWA's check byte is refused", "DWA", "E89", 9,
       {0x30, 0x00, 0x12, 0x34, 0x00}, 2, 0x01, {0x30, 0x00, 0x12, 0x34, 0x00}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    chooseVehicle(c.vehicle);
    const std::string id = CodingPossibilityForECU::createLineNumberStrFromByteArray(c.line);
    // Each parameter has mask 0xFF at the case's position on the case's line.
    const auto& v = ownVariant(c.unit, c.codingIndex, {"30 7F", id}, {{id, c.position, 0xFF}});
    const auto& p = *v.possibleECUCodings[0];
    // Every case's possibility carries a recomputation kind, including the E89 DWA at index 7,
    // whose last byte nonetheless stays 00.
    ASSERT_NE(p.extraFunction, CodingExtraFunctionKind::none);
    // The fix-up finds its line by id: a missing earlier line of the variant does not matter.
    CodingSessionInformation s = ownSession(v, 0x41, {c.line});
    // In the "leaves its byte" case the byte already holds 11, so the line stays AA 11 22 although
    // 11 ^ 22 = 33.
    CodingECUV::applyCodingPossibilityToSessionWithCodingValue(s, p, CodingValue::initWithKey("x", c.value));
    EXPECT_EQ(s.netData[0], c.after);
  }
  // Both refusals are logged with the line id.
  EXPECT_TRUE(logged("refused, the value would change the check byte of 30 50"));
  EXPECT_TRUE(logged("refused, the line 30 50 is too short for its check byte"));
  // The fix-up objects follow the variant's name.
  chooseVehicle("E89");
  const auto& dwa = ownVariant("DWA", 1, {"30 00"}, {{"30 00", 0, 1}});
  const auto& other = ownVariant("CAS", 1, {"30 00"}, {{"30 00", 0, 1}});
  // DWA gets the DWA check-byte object, while CAS gets none.
  EXPECT_NE(dynamic_cast<ExtraCoding_DWA_CS*>(
                CodingExtraFunction::getExtraCodingFunctionIfAvailable(*dwa.possibleECUCodings[0], dwa).get()),
            nullptr);
  EXPECT_FALSE(CodingExtraFunction::getExtraCodingFunctionIfAvailable(*other.possibleECUCodings[0], other));
}

// The check byte reaches the unit: each of the three fix-ups applied, written and read back.
TEST_F(CodingProceduresTest, FixedUpLinesAreWrittenWithTheirCheckByte) {
  chooseVehicle("E89");
  connect();
  struct Case {
    const char* unit;
    int address;
    Bytes line;
    Bytes expected;
  };
  // Value 0x11 goes to data byte 1 in each case. KOMBI puts 11 ^ 22 ^ 33 = 00 in front. DWA puts
  // 12 ^ 11 ^ 56 = 55 at the end. CTM puts ~(0F ^ 11) = ~1E = E1 at the end.
  const Case cases[] = {
      {"KOMBI", kKOMBI, {0x30, 0x50, 0xAA, 0x00, 0x22, 0x33}, {0x30, 0x50, 0x00, 0x11, 0x22, 0x33}},
      {"DWA", 0x41, {0x30, 0x50, 0x12, 0x00, 0x56, 0x00}, {0x30, 0x50, 0x12, 0x11, 0x56, 0x55}},
      {"CTM", 0x24, {0x30, 0x50, 0x0F, 0x00, 0x00}, {0x30, 0x50, 0x0F, 0x11, 0xE1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit);
    FakeCodingUnit unit(fake, c.address, 9);
    unit.setLine(c.line);
    const auto& v = ownVariant(c.unit, 9, {"30 50"}, {{"30 50", 1, 0xFF}});
    CodingSessionInformation s = ownSession(v, c.address, {c.line});
    s.linesToWrite = {0};
    CodingECUV::applyCodingPossibilityToSessionWithCodingValue(s, *v.possibleECUCodings[0],
                                                               CodingValue::initWithKey("x", 0x11));
    RecordingSink sink;
    CodingECUV::writeSessionToCarAndUpdateProgressBar(s, sink);
    EXPECT_EQ(sink.outcomes(), std::vector<int>{kMsgCodingWriteDone});
    // The line the unit stores after write and read-back carries the recomputed check byte.
    EXPECT_EQ(unit.line(0x30, 0x50), c.expected);
  }
}

}  // namespace
}  // namespace torvex

namespace torvex {
namespace {

// Worked examples of the coding tables, through the value application of a session: the
// values placed in their lines, and the instrument cluster's and alarm system's check bytes
// recomputed by their fix-ups.
TEST_F(CodingProceduresTest, WorkedExamplesOfTheCodingTables) {
  struct Case {
    const char* model;
    const char* vehicle;
    const char* unit;
    int codingIndex;
    Bytes line;  // data bytes after the line's id, which is taken from the first parameter
    std::vector<std::pair<const char*, const char*>> choices;  // parameter, value
    Bytes expected;                                            // data bytes afterwards
  };
  // n bytes of b, with the listed positions overwritten.
  auto filled = [](size_t n, uint8_t b, std::map<size_t, uint8_t> at) {
    Bytes d(n, b);
    for (auto [i, v] : at) d[i] = v;
    return d;
  };
  // KOMBI index 4: 12 ^ 34 ^ 00 ^ FF ^ AC ^ 01 ^ 80 = F4. Index 6: 4B ^ 00 ^ 10 ^ 06 ^ 90 ^ 78 ^
  // 00 = B5. E70: 01 ^ 78 = 79. DWA's last byte is the XOR before it. Choosing the same value
  // twice must give the same line.
  const Case cases[] = {
      {"E60", "E60 E61", "CAS", 5, filled(20, 0, {{2, 0x05}}),
       {{"KOMFORTOEFFNUNG", "aktiv"}, {"KOMFORTSCHLIESSUNG", "nicht_aktiv"}, {"SLEEPTIMER_FH_KLRAUS", "10_min"}},
       filled(20, 0, {{2, 0x09}, {17, 0x64}})},
      {"E60", "E60 E61", "KOMBI", 4, {0xF1, 0x12, 0x34, 0x00, 0xFF, 0xA9, 0x01, 0x80},
       {{"TEMPOMAT_SETZ_ANZ_DAUER", "6_s"}, {"TEMPOMAT_SETZ_ANZ_DAUER", "6_s"}},
       {0xF4, 0x12, 0x34, 0x00, 0xFF, 0xAC, 0x01, 0x80}},
      {"E60", "E60 E61", "KOMBI", 6, {0xF5, 0x4B, 0x00, 0x10, 0x06, 0xD0, 0x78, 0x00},
       {{"CC_GURTWARNUNG", "nicht_aktiv"}}, {0xB5, 0x4B, 0x00, 0x10, 0x06, 0x90, 0x78, 0x00}},
      {"E60", "E60 E61", "DWA", 2, {0x11, 0x22, 0x33, 0x44, 0x00, 0x55, 0x00, 0x00},
       {{"QUIT_AKUST_SCHAERF", "aktiv"}},
       {0x11, 0x22, 0x33, 0x44, 0x00, 0x55, 0x08, 0x11 ^ 0x22 ^ 0x33 ^ 0x44 ^ 0x55 ^ 0x08}},
      {"R56", "R56", "KOMBI", 5, filled(16, 0, {{0, 0x55}, {1, 0x02}}),
       {{"GPS_UHR", "aktiv"}, {"GPS_UHR", "aktiv"}, {"WARNUNG_GESCHW_LIMIT", "aktiv"}},
       {}},  // checked below: the check byte 0x7B
      {"E70", "E70", "KOMBI", 3, {0x5A, 0, 0, 0, 0, 0, 0},
       {{"GPS_UHR", "aktiv"}, {"WARNUNG_GESCHW_LIMIT", "120_km_h"}}, {0x79, 0x01, 0, 0, 0, 0, 0x78}},
      {"E70", "E70", "FRM", 0x08, filled(6, 0x77, {}), {{"PWM_RL_BL_1_FKT_BL", "mittel"}},
       {0x77, 0x77, 0x88, 0x08, 0x77, 0x77}},
      {"E60", "E60 E61", "LMA", 0x33, filled(18, 0xEE, {}), {{"PWM_SIDEMARKER_BLK_V", "aus"}},
       filled(18, 0xEE, {{4, 0}, {5, 16}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.model) + " " + c.unit + " " + c.choices.front().first);
    chooseVehicle(c.vehicle);
    const auto& v = variant(c.model, c.unit, c.codingIndex);
    // The first choice's parameter gives the line id that the data bytes are placed behind.
    const auto& first = possibility(v, c.choices.front().first);
    Bytes line = first.lineNumber;
    line.insert(line.end(), c.line.begin(), c.line.end());
    // The session uses the model's own variant at the case's coding index, with this single line.
    CodingSessionInformation s = sessionFor(c.model, c.unit, c.codingIndex, {line});
    for (const auto& [name, valueName] : c.choices) {
      const auto& p = possibility(v, name);
      CodingECUV::applyCodingPossibilityToSessionWithCodingValue(s, p, value(p, valueName));
      auto current = CodingECUV::getCurrentByteFromSessionForCodingPossibility(s, p);
      ASSERT_TRUE(current);
      // Each value, read back right after it is applied, must match the one chosen.
      EXPECT_TRUE(value(p, valueName).matches(CodingFieldValue{current->theValue, current->theValue2}));
    }
    // Drops the two id bytes, so the comparison is on data bytes only.
    Bytes data(s.netData[0].begin() + 2, s.netData[0].end());
    // R56 has no expected line; only its first data byte, the check byte, is compared with 0x7B.
    if (c.expected.empty())
      EXPECT_EQ(data[0], 0x7B);
    else
      EXPECT_EQ(data, c.expected);
  }
}

}  // namespace
}  // namespace torvex
