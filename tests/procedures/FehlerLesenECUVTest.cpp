#include <gtest/gtest.h>

#include <memory>

#include "procedures/FehlerLesenECUV.h"
#include "procedures/FramedAnswers.h"
#include "procedures/ProcedureFixture.h"

namespace torvex {
namespace {

using test::FakeAdapter;
using test::FakeReply;

// Code and type of each fault of a unit, in the order stored.
std::vector<std::pair<int, int>> faultsOf(const WorkableECU& u) {
  std::vector<std::pair<int, int>> out;
  for (const auto& f : u.faults()) out.emplace_back(f.fehlerCode, f.fehlerType);
  return out;
}

using Faults = std::vector<std::pair<int, int>>;

class FehlerLesenECUVTest : public test::ProcedureFixture {
 protected:
  void setUp(FahrzeugModell* model, int protocol) {
    choose(model, protocol);
    connectQuietly();
    ProtocolLogic::setCommunicationToMode(*link, protocol);
    fake.clearReceived();
  }
};

TEST_F(FehlerLesenECUVTest, CarMakerFaultsOnKLineAndCan) {
  // Three records: one fault, the FF FF filler, a second fault (a CAN answer of several frames).
  const Bytes answer{0x58, 0x03, 0x12, 0x34, 0x20, 0xFF, 0xFF, 0x00, 0xAB, 0xCD, 0x08};
  for (int protocol : {kProtocolKLine, kProtocolCAN}) {
    SCOPED_TRACE(protocol);
    setUp(eModel, protocol);
    fake.unitAnswers(0x40, "18 02 FF FF", answer);
    WorkableECU& u = unit(0x40);
    EXPECT_TRUE(FehlerLesenECUV::findFaultsForWECU(u, protocol));
    EXPECT_EQ(faultsOf(u), (Faults{{0x1234, kFaultTypeCarMaker}, {0xABCD, kFaultTypeCarMaker}}));
    EXPECT_EQ(u.responseType.load(), kResponseValidAnswer);
    EXPECT_EQ(u.identifiedVariant, cas->ECUVariants[0]);
    EXPECT_EQ(countOf("18 02 FF FF"), 1u);
    EXPECT_EQ(countOf("22 F1 50"), 0u);
  }
}

TEST_F(FehlerLesenECUVTest, AttemptsPerUnitUntilAPositiveLine) {
  setUp(eModel, kProtocolKLine);
  struct Case {
    int address;
    bool enhancedDepth;
    size_t requests;
  };
  const Case silent[] = {{0x40, false, 1}, {0x40, true, 6}, {0x12, false, 15}};
  for (const Case& c : silent) {
    SCOPED_TRACE(c.address);
    mdm->communicationEnhancedDepthFlag = c.enhancedDepth;
    fake.clearReceived();
    WorkableECU& u = unit(c.address);
    u.responseType = kResponseNoValidAnswer;
    EXPECT_FALSE(FehlerLesenECUV::findFaultsForWECU(u, kProtocolKLine));
    EXPECT_EQ(countOf("18 02 FF FF"), c.requests);
    EXPECT_EQ(u.responseType.load(), kResponseNoValidAnswer);  // "NO DATA" names no unit
  }
  // The engine refuses twice, then answers: three attempts, the refusals leave no mark.
  mdm->communicationEnhancedDepthFlag = false;
  fake.unitAnswers(0x12, "18 02 FF FF", {0x7F, 0x18, 0x22});
  fake.unitAnswers(0x12, "18 02 FF FF", {0x7F, 0x18, 0x22});
  fake.unitAnswers(0x12, "18 02 FF FF", {0x58, 0x00});
  fake.clearReceived();
  WorkableECU& engineUnit = unit(0x12);
  EXPECT_TRUE(FehlerLesenECUV::findFaultsForWECU(engineUnit, kProtocolKLine));
  EXPECT_EQ(countOf("18 02 FF FF"), 3u);
  EXPECT_EQ(engineUnit.responseType.load(), kResponseValidAnswer);
  EXPECT_TRUE(engineUnit.faults().empty());
}

TEST_F(FehlerLesenECUVTest, EachLineGoesToTheUnitThatSentIt) {
  setUp(eModel, kProtocolKLine);
  fake.reply("18 02 FF FF",
             FakeReply::text({FakeAdapter::kLineLine(0x40, {0x58, 0x01, 0x11, 0x11, 0x00}),
                              FakeAdapter::kLineLine(0x5A, {0x58, 0x01, 0x33, 0x33, 0x00}),
                              FakeAdapter::kLineLine(0x60, {0x58, 0x01, 0x22, 0x22, 0x00})}));
  EXPECT_TRUE(FehlerLesenECUV::findFaultsForWECU(unit(0x60), kProtocolKLine));
  EXPECT_EQ(faultsOf(unit(0x40)), (Faults{{0x1111, 1}}));
  EXPECT_EQ(faultsOf(unit(0x60)), (Faults{{0x2222, 1}}));
  EXPECT_EQ(unit(0x40).responseType.load(), kResponseValidAnswer);
  // The unlisted sender's faults are dropped by the car-maker read.
  EXPECT_EQ(mdm->workableModell->findFirstWorkableECUWithID(0x5A), nullptr);
}

TEST_F(FehlerLesenECUVTest, TruncatedPendingAndGarbledAnswers) {
  setUp(eModel, kProtocolKLine);
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    bool positive;
    Faults faults;
    int responseType;
  };
  const Case cases[] = {
      // A line shorter than its format byte announces was cut off: no positive answer, and
      // nothing read from it.
      {"three records promised, two there",
       {"8A F1 40 58 03 12 34 20 AB CD 08 "}, false, {}, 22},
      {"second record cut in half", {"87 F1 40 58 02 12 34 20 56"}, false, {}, 22},
      {"records within the announced length, the count promising more",
       {"88 F1 40 58 03 12 34 20 AB CD 08 7E "}, true, {{0x1234, 1}, {0xABCD, 1}}, 21},
      {"count missing", {"81 F1 40 58"}, true, {}, 21},
      {"pending, then the real answer",
       {"83 F1 40 7F 18 78 63 ", "85 F1 40 58 01 0A 0B 20 12 "}, true, {{0x0A0B, 1}}, 21},
      {"pending only", {"83 F1 40 7F 18 78 63 "}, false, {}, 22},
      {"negative", {"83 F1 40 7F 18 12 63 "}, false, {}, 22},
      {"adapter words", {"SEARCHING...", "NO DATA", "?", "BUS INIT: ...ERROR"}, false, {}, 20},
      {"not hex", {"8G F1 4O 58 01 12 34 "}, false, {}, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fake.onRequest([&c](const std::string& r) -> std::optional<FakeReply> {
      if (r == "18 02 FF FF") return FakeReply::text(c.lines);
      return std::nullopt;
    });
    WorkableECU& u = unit(0x40);
    u.clearFaults();
    u.responseType = kResponseNoValidAnswer;
    EXPECT_EQ(FehlerLesenECUV::findFaultsForWECU(u, kProtocolKLine), c.positive);
    EXPECT_EQ(faultsOf(u), c.faults);
    EXPECT_EQ(u.responseType.load(), c.responseType);
  }
}

TEST_F(FehlerLesenECUVTest, UdsFaultsOnTheFChassis) {
  setUp(fModel, kProtocolCAN);
  struct Case {
    const char* name;
    Bytes answer;
    Faults faults;
    int responseType;
  };
  const Case cases[] = {
      {"two records",
       {0x59, 0x02, 0xFF, 0x12, 0x34, 0x56, 0x08, 0xAB, 0xCD, 0xEF, 0x08},
       {{0x123456, 1}, {0xABCDEF, 1}}, 21},
      {"second record cut short", {0x59, 0x02, 0xFF, 0x12, 0x34, 0x56, 0x08, 0xAB, 0xCD},
       {{0x123456, 1}}, 21},
      {"negative", {0x7F, 0x19, 0x31}, {}, 20},
  };
  const Case* current = nullptr;
  fake.onRequest([&current](const std::string& r) -> std::optional<FakeReply> {
    if (r == "19 02 0C") return FakeReply::text(FakeAdapter::canLines(0x40, current->answer));
    return std::nullopt;
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    current = &c;
    fake.clearReceived();
    WorkableECU& u = unit(0x40);
    u.clearFaults();
    u.responseType = kResponseNoValidAnswer;
    EXPECT_TRUE(FehlerLesenECUV::findFaultsForWECU(u, kProtocolCAN));
    EXPECT_EQ(faultsOf(u), c.faults);
    EXPECT_EQ(u.responseType.load(), c.responseType);
    // 22 F1 50 first, then the UDS read; any answer to it spares the KWP2000 read.
    auto from = receivedFrom("22 F1 50");
    EXPECT_EQ(countOf("22 F1 50"), 1u);
    EXPECT_EQ(countOf("19 02 0C"), 1u);
    EXPECT_EQ(countOf("18 02 FF FF"), 0u);
  }
  // No answer at all to the UDS read (the link gives none): the KWP2000 read follows.
  link->setState(kInterfaceStateLost);
  EXPECT_FALSE(FehlerLesenECUV::findFaultsForWECU(unit(0x40), kProtocolCAN));
}

// A unit that asks to wait sends its real answer after the "response pending" frame; the
// real one counts, on the K-line (see above) and over CAN, for KWP2000 and UDS alike.
TEST_F(FehlerLesenECUVTest, PendingCanAnswerIsFollowedByTheRealOne) {
  struct Case {
    FahrzeugModell* model;
    const char* request;
    std::string pending;
    Bytes real;
    int code;
  };
  const Case cases[] = {
      {eModel, "18 02 FF FF", "640 F1 03 7F 18 78 ", {0x58, 0x01, 0x12, 0x34, 0x20}, 0x1234},
      {fModel, "19 02 0C", "640 F1 03 7F 19 78 ",
       {0x59, 0x02, 0xFF, 0x12, 0x34, 0x56, 0x08}, 0x123456},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.request);
    setUp(c.model, kProtocolCAN);
    fake.onRequest([&c](const std::string& r) -> std::optional<FakeReply> {
      if (r != c.request) return std::nullopt;
      std::vector<std::string> lines{c.pending};
      for (const auto& l : FakeAdapter::canLines(0x40, c.real)) lines.push_back(l);
      return FakeReply::text(lines);
    });
    WorkableECU& u = unit(0x40);
    EXPECT_TRUE(FehlerLesenECUV::findFaultsForWECU(u, kProtocolCAN));
    EXPECT_EQ(faultsOf(u), (Faults{{c.code, 1}}));
    EXPECT_EQ(u.responseType.load(), kResponseValidAnswer);
  }
  // A pending frame alone stays what it is: not a positive answer.
  setUp(eModel, kProtocolCAN);
  fake.onRequest([](const std::string& r) -> std::optional<FakeReply> {
    if (r == "18 02 FF FF") return FakeReply::text({"640 F1 03 7F 18 78 "});
    return std::nullopt;
  });
  WorkableECU& u = unit(0x40);
  EXPECT_FALSE(FehlerLesenECUV::findFaultsForWECU(u, kProtocolCAN));
  EXPECT_TRUE(u.faults().empty());
  EXPECT_NE(u.responseType.load(), kResponseValidAnswer);
}

// One car-maker fault read and its answer: whole records, then the first bytes of one more (a
// record cut short at the end of the data, or only its status byte missing). KWP2000 (18 02 FF FF): 58, the count, records of a
// code word and a status byte (code 0x1000 + j). UDS on the F chassis (19 02 0C): 59 02, the
// mask, records of a code of three bytes and a status byte (code 0x100000 + j).
struct FaultFramingRow {
  const char* name;
  bool uds;
  int records;
  int partial;   // bytes of the record cut short
  int promised;  // the KWP2000 count byte
};
const FaultFramingRow kFaultFramingRows[] = {
    {"KWP2000, no record", false, 0, 0, 0},
    {"KWP2000, a record without its status byte", false, 1, 2, 2},
    {"KWP2000, 18 records: 56 bytes, B8 as the format byte", false, 18, 0, 18},
    {"KWP2000, 63 bytes, the last record cut to one byte", false, 20, 1, 21},
    {"KWP2000, 126 bytes", false, 41, 1, 42},
    {"KWP2000, 127 bytes", false, 41, 2, 42},
    {"KWP2000, 128 bytes, the count promising one more", false, 42, 0, 43},
    {"KWP2000, 129 bytes, the last record cut to one byte", false, 42, 1, 43},
    {"KWP2000, 255 bytes", false, 84, 1, 85},
    {"UDS, two records", true, 2, 0, 0},
    {"UDS, 62 bytes, a record without its status byte", true, 14, 3, 0},
    {"UDS, 63 bytes", true, 15, 0, 0},
    {"UDS, 126 bytes", true, 30, 3, 0},
    {"UDS, 127 bytes", true, 31, 0, 0},
    {"UDS, 128 bytes", true, 31, 1, 0},
    {"UDS, 129 bytes", true, 31, 2, 0},
    {"UDS, 255 bytes", true, 63, 0, 0},
};

// The row's answer data from the service byte on, and the faults its records give: a record
// whose code bytes all came is a fault, without its status byte too.
std::pair<Bytes, Faults> faultAnswer(const FaultFramingRow& row) {
  Bytes data = row.uds ? Bytes{0x59, 0x02, 0xFF} : Bytes{0x58, static_cast<uint8_t>(row.promised)};
  Faults faults;
  for (int j = 0; j < row.records; ++j) {
    const uint8_t low = static_cast<uint8_t>(j);
    data = test::concat(data, row.uds ? Bytes{0x10, 0x00, low, 0x08} : Bytes{0x10, low, 0x20});
    faults.emplace_back(row.uds ? 0x100000 + j : 0x1000 + j, kFaultTypeCarMaker);
  }
  const Bytes cut = row.uds ? Bytes{0x10, 0xEE, 0xEE, 0x08} : Bytes{0x10, 0xEE, 0x20};
  data.insert(data.end(), cut.begin(), cut.begin() + row.partial);
  if (row.partial >= (row.uds ? 3 : 2)) faults.emplace_back(row.uds ? 0x10EEEE : 0x10EE, kFaultTypeCarMaker);
  return {data, faults};
}

// Records count from the answer's service byte and lie within the data it states, in every
// framing of a fault answer: the length in the format byte (B8 too: 0x80 + 56), a separate
// length byte behind 80, and over CAN, whose filler after the data is no record even where the
// format byte stops at FF. "Response pending" lines before the answer change nothing; a frame
// cut short gives no fault and no positive answer.
TEST_F(FehlerLesenECUVTest, RecordsLieWithinTheDataInEveryFraming) {
  struct Scripted {
    std::string request;  // answered with the lines of the case at hand
    std::vector<std::string> lines;
  };
  auto scripted = std::make_shared<Scripted>();
  using test::Framing;
  for (bool uds : {false, true})
    for (Framing f : {Framing::LengthInFormat, Framing::LengthAfter80, Framing::Can}) {
      setUp(uds ? fModel : eModel, f == Framing::Can ? kProtocolCAN : kProtocolKLine);
      fake.onRequest([scripted](const std::string& r) -> std::optional<FakeReply> {
        if (r != scripted->request) return std::nullopt;
        return FakeReply::text(scripted->lines);
      });
      scripted->request = uds ? "19 02 0C" : "18 02 FF FF";
      for (const FaultFramingRow& row : kFaultFramingRows)
        for (int pending : {0, 1, 2})
          for (bool cutShort : {false, true}) {
            if (row.uds != uds) continue;
            SCOPED_TRACE(std::string(row.name) + ", " + test::framingName(f) + ", " +
                         std::to_string(pending) + " pending" + (cutShort ? ", cut short" : ""));
            const auto [data, faults] = faultAnswer(row);
            auto lines = test::framedAnswer(f, 0x40, data, cutShort, pending, uds ? 0x19 : 0x18, false);
            if (!lines) continue;
            scripted->lines = *lines;
            WorkableECU& u = unit(0x40);
            u.clearFaults();
            u.responseType = kResponseNoValidAnswer;
            FehlerLesenECUV::findFaultsForWECU(u, f == Framing::Can ? kProtocolCAN : kProtocolKLine);
            EXPECT_EQ(faultsOf(u), cutShort ? Faults{} : faults);
            EXPECT_EQ(u.responseType.load() == kResponseValidAnswer, !cutShort);
          }
    }
}

TEST_F(FehlerLesenECUVTest, UnitWithoutVariantIsNotAsked) {
  setUp(eModel, kProtocolKLine);
  ECU* bare = mdm->records().make<ECU>("BARE", 0x70, mdm->allECUKategorien[1]);
  WorkableECU u(bare);
  EXPECT_FALSE(FehlerLesenECUV::findFaultsForWECU(u, kProtocolKLine));
  EXPECT_TRUE(fake.received().empty());
  EXPECT_EQ(u.responseType.load(), kResponseNotYetAsked);
}

TEST_F(FehlerLesenECUVTest, ObdFaultsInTheKLineLayout) {
  setUp(eModel, kProtocolKLine);
  fake.reply("03", FakeReply::text({"SEARCHING...", "48 6B 10 43 01 33 00 00 00 00 4C ",
                                    "48 6B 12 43 02 00 01 33 00 00 4D "}));
  fake.reply("07", FakeReply::text({"48 6B 12 47 01 33 00 00 00 00 4C "}));
  fake.reply("0A", FakeReply::text({"48 6B 12 7F 0A 12 4C ", "NO DATA"}));
  WorkableModell& car = *mdm->workableModell;
  FehlerLesenECUV::findOBDfaults();
  EXPECT_EQ(fake.received(), (std::vector<std::string>{"0100", "0120", "0101", "03", "03", "07",
                                                      "07", "0A", "0A", "0100", "0100"}));
  // The sender 0x10 is not listed: it joins the Other category.
  WorkableECU* obd = car.findFirstWorkableECUWithID(0x10);
  ASSERT_NE(obd, nullptr);
  EXPECT_EQ(obd, car.workableECUKategorien.back()->workableECUs.front().get());
  EXPECT_EQ(faultsOf(*obd), (Faults{{0x0133, 3}}));
  EXPECT_EQ(obd->responseType.load(), kResponseValidAnswer);
  // Asked twice, stored once; the same code as a stored and as a pending fault stays twice.
  EXPECT_EQ(faultsOf(unit(0x12)), (Faults{{0x0200, 3}, {0x0133, 3}, {0x0133, 7}}));
  // Adapter words and the negative answer made no unit.
  EXPECT_EQ(car.workableECUKategorien.back()->workableECUs.size(), 1u);
}

TEST_F(FehlerLesenECUVTest, ObdFaultsInTheCanLayoutAcrossFrames) {
  setUp(eModel, kProtocolCAN);
  fake.reply("03", FakeReply::text({"7E8 06 43 02 01 33 02 00 "}));
  fake.reply("07", FakeReply::text({"7E8 10 0A 47 04 01 33 02 00 ", "7E9 02 47 00 ",
                                    "7E8 21 03 00 04 00 00 00 00 "}));
  fake.reply("0A", FakeReply::text({"SEARCHING...", "7E8 03 7F 0A 31 "}));
  WorkableModell& car = *mdm->workableModell;
  FehlerLesenECUV::findOBDfaults();
  // 7E8 is the engine's OBD identifier: its codes belong to the engine unit 0x12, as on the
  // K-line; no unit at 0x18 is made for them.
  WorkableECU& engine = unit(0x12);
  WorkableECU* e9 = car.findFirstWorkableECUWithID(0x19);
  ASSERT_NE(e9, nullptr);
  EXPECT_EQ(faultsOf(engine), (Faults{{0x0133, 3}, {0x0200, 3}, {0x0133, 7}, {0x0200, 7},
                                      {0x0300, 7}, {0x0400, 7}}));
  EXPECT_EQ(engine.responseType.load(), kResponseValidAnswer);
  EXPECT_EQ(car.findFirstWorkableECUWithID(0x18), nullptr);
  EXPECT_TRUE(e9->faults().empty());
  EXPECT_EQ(e9->responseType.load(), kResponseValidAnswer);
  EXPECT_EQ(car.workableECUKategorien.back()->workableECUs.size(), 1u);
}

TEST_F(FehlerLesenECUVTest, ObdParsersTakeAnyText) {
  choose(eModel, kProtocolCAN);
  const std::string texts[] = {
      "", "#", "03", "03#>", "03##########>", "03#7E8 10 FF 43 01 02 03 04#>",
      "03#7E8 21 01 33 00 00 00 00 00#>", "03#7E8 07 43 09 01 33 02#>",
      "03#7E8 10 14 43 09 01 33 02 00#7E8 23 03 00 04 00 05 00 06#>",
      "03#48 6B 10 43 01 33 00 00 00 00 4C#48 6B 11 43 01#>", std::string(300, 'F'),
      "03#7E8 06 43 02 01 33 02 00", "03#\x01\x02\xFF 43 02#>"};
  for (const std::string& t : texts) {
    SCOPED_TRACE(t);
    CommAnswer a(Bytes(t.begin(), t.end()), 10, 22, 0, 0, kResponseRawAnswer);
    FehlerLesenECUV::extractAllOBDErrors_CAN(a);
    FehlerLesenECUV::extractAllOBDErrors_KWP(a);
  }
  WorkableModell& car = *mdm->workableModell;
  // Only whole codes were stored: those of the complete frames, of a message whose later
  // frames never came only the codes its first frame holds whole (0x0203), nothing from a
  // consecutive frame without its first frame.
  EXPECT_EQ(faultsOf(unit(0x12)), (Faults{{0x0203, 3}, {0x0133, 3}, {0x0200, 3}}));
  WorkableECU* k10 = car.findFirstWorkableECUWithID(0x10);
  ASSERT_NE(k10, nullptr);
  EXPECT_EQ(faultsOf(*k10), (Faults{{0x0133, 3}}));
  WorkableECU* k11 = car.findFirstWorkableECUWithID(0x11);  // answered, its line holds no code
  ASSERT_NE(k11, nullptr);
  EXPECT_TRUE(k11->faults().empty());
}

}  // namespace
}  // namespace torvex
