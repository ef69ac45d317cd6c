// The coding session record: parsing of read answers into coding lines, essential lines and
// validity, creation for the chosen vehicle, and copies.
#include "procedures/CodingTestSupport.h"

namespace torvex {
namespace {

using test::answerOf;

class CodingSessionTest : public test::CodingFixture {};

// Each answer read for a line the E89 KOMBI's parameters use (essential) and for one they do
// not, behind one of the system's own adapters.
TEST_F(CodingSessionTest, ReadAnswersBecomeLinesOrFailByEssentialLine) {
  chooseVehicle("E89");
  ownAdapter();
  const auto& kombi = variant("E89", "KOMBI", 8);
  const Bytes essential = kombi.possibleECUCodings.front()->lineNumber;
  // A line of the variant that no parameter uses, or else an id the variant does not have.
  Bytes spare{0x3F, 0x3F};
  for (const auto& id : kombi.lineNumbers) {
    CodingPossibilityForECU probe(kombi, id, 0, 1, "", "");
    if (!kombi.lineIsEssentialForCoding(probe.lineNumber[0], probe.lineNumber[1])) {
      spare = probe.lineNumber;
      break;
    }
  }
  auto idText = [](const Bytes& id) { return CodingPossibilityForECU::createLineNumberStrFromByteArray(id); };

  struct Case {
    const char* what;
    std::string text;           // the reply after the echo line; "-" for no answer at all
    std::optional<Bytes> line;  // the line appended, nothing for none
    const char* logEntry;
    bool invalidForAnyLine = false;
    bool kLine = false;  // as it came over the K-line, with the unit's check byte
  };
  // A positive answer with the id and the data bytes (the last one the check byte), its format
  // byte stating `more` bytes more than it holds.
  auto reply = [](const Bytes& id, const std::string& data, int more = 0) {
    const int held = 3 + static_cast<int>(std::count(data.begin(), data.end(), ' '));
    return hexByteText(static_cast<uint8_t>(0x80 + held + more)) + " F1 60 62 " +
           CodingPossibilityForECU::createLineNumberStrFromByteArray(id) + " " + data;
  };
  // The same as the unit sends it over the K-line, its check byte the sum of the bytes before
  // it; the byte at `changed` (counted from the format byte) altered after the sum was taken.
  auto kLineReply = [](const Bytes& id, const Bytes& data, std::optional<size_t> changed = std::nullopt) {
    Bytes reply{0x62, id[0], id[1]};
    reply.insert(reply.end(), data.begin(), data.end());
    std::string line = test::FakeAdapter::kLineLine(0x60, reply);
    if (changed) line[3 * *changed + 1] = line[3 * *changed + 1] == '0' ? '1' : '0';
    return line;
  };
  for (const Bytes& id : {essential, spare}) {
    const bool isEssential = id == essential;
    const Case cases[] = {
        {"good", reply(id, "05 1A 3C FF"), Bytes{id[0], id[1], 0x05, 0x1A, 0x3C}, nullptr},
        {"eight tokens: the id and one data byte", reply(id, "05 CC"), Bytes{id[0], id[1], 0x05}, nullptr},
        {"negative answer, seven tokens", "83 F1 60 7F 22 31 FF", std::nullopt,
         "<-CODING-NEW-LINE-TOO-SHORT->83 F1 60 7F 22 31 FF<"},
        {"no data", "NO DATA", std::nullopt, "<-CODING-NEW-LINE-TOO-SHORT->NO DATA<"},
        {"no answer", "-", std::nullopt, "<-CODING-NEW-LINE-COMM-ANSWER-NULL-><"},
        {"a token of three characters", reply(id, "05 1A3 3C FF"), std::nullopt,
         "<-CODING-NEW-LINE-LENGTH-OF-BYTES-NOT-EQUAL-TWO->"},
        {"a token that is no hex", reply(id, "05 ZZ 3C FF"), std::nullopt, "<-CODING-NEW-LINE-NOT-HEX->"},
        {"the answer of another line", "86 F1 60 62 31 99 05 1A 3C FF", std::nullopt,
         "<-CODING-NEW-LINE-NOT-THE-REQUESTED-LINE->"},
        // A frame lost or repeated on the way: the bytes held differ from the format byte.
        {"a byte fewer than the format byte states", reply(id, "05 1A 3C FF", 1), std::nullopt,
         "<-CODING-NEW-LINE-BYTE-COUNT-NOT-AS-FORMAT-BYTE->", true},
        {"six bytes more than the format byte states", reply(id, "05 1A 3C 05 1A 3C 01 FF", -6),
         std::nullopt, "<-CODING-NEW-LINE-BYTE-COUNT-NOT-AS-FORMAT-BYTE->", true},
        {"a format byte that states no count", "80 F1 60 62 " + idText(id) + " 05 FF", std::nullopt,
         "<-CODING-NEW-LINE-BYTE-COUNT-NOT-AS-FORMAT-BYTE->", true},
        {"positive answer of another service", "86 F1 60 6E " + idText(id) + " 05 1A 3C FF",
         std::nullopt, "<-CODING-NEW-LINE-NOT-THE-REQUESTED-LINE->"},
        {"response pending, then the answer", "83 F1 60 7F 22 78 FF#" + reply(id, "07 08 FF"),
         Bytes{id[0], id[1], 0x07, 0x08}, nullptr},
        // Over the K-line the check byte is the unit's: a byte changed on the way shows there.
        {"K-line, its check byte right", kLineReply(id, {0x05, 0x1A, 0x3C}),
         Bytes{id[0], id[1], 0x05, 0x1A, 0x3C}, nullptr, false, true},
        {"K-line, a data byte changed", kLineReply(id, {0x05, 0x1A, 0x3C}, 7), std::nullopt,
         "<-CODING-NEW-LINE-CHECK-BYTE-WRONG->", true, true},
        {"K-line, the check byte changed", kLineReply(id, {0x05, 0x1A, 0x3C}, 9), std::nullopt,
         "<-CODING-NEW-LINE-CHECK-BYTE-WRONG->", true, true},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (isEssential ? " (essential)" : " (not essential)"));
      platform.console.clear();
      CodingSessionInformation s = sessionFor("E89", "KOMBI", 8);
      std::optional<CommAnswer> answer;
      if (c.text != "-")
        answer = answerOf("22 " + idText(id) + "#" + c.text + "##>",
                          c.kLine ? kResponseRawAnswer : kResponseValidAnswer);
      s.addNetDataLine(answer, id[0], id[1]);
      if (c.line) {
        ASSERT_EQ(s.netData.size(), 1u);
        EXPECT_EQ(s.netData[0], *c.line);
        EXPECT_TRUE(s.isValid);
      } else {
        EXPECT_TRUE(s.netData.empty());
        EXPECT_EQ(s.isValid, !isEssential && !c.invalidForAnyLine);
        EXPECT_TRUE(logged(c.logEntry)) << log();
      }
    }
  }
}

TEST_F(CodingSessionTest, EveryFailedLineIsEssentialBehindAForeignAdapterAndInScratchSessions) {
  chooseVehicle("E89");
  const Bytes spare{0x3F, 0x3F};  // no line of the variant
  CodingSessionInformation foreign = sessionFor("E89", "KOMBI", 8);
  foreign.addNetDataLine(answerOf("22 3F 3F#NO DATA##>"), 0x3F, 0x3F);
  EXPECT_FALSE(foreign.isValid);

  ownAdapter();
  CodingSessionInformation own = sessionFor("E89", "KOMBI", 8);
  own.addNetDataLine(answerOf("22 3F 3F#NO DATA##>"), 0x3F, 0x3F);
  EXPECT_TRUE(own.isValid);
  CodingSessionInformation scratch = CodingSessionInformation::dummySession();
  EXPECT_TRUE(scratch.isValid);
  scratch.addNetDataLine(std::nullopt, 0x3F, 0x3F);
  EXPECT_FALSE(scratch.isValid);
}

TEST_F(CodingSessionTest, CreationTakesTheChosenVehiclesCodingModel) {
  {
    CodingSessionInformation none;
    EXPECT_FALSE(none.isValid);
    EXPECT_EQ(none.currentModellName, "default");
    ASSERT_NE(none.currentModell, nullptr);
    EXPECT_EQ(none.currentModell->name, "default");
    EXPECT_TRUE(none.currentModell->codableECUsForFahrzeug.empty());
    EXPECT_EQ(none.currentECUIDtoBeUsedForCoding, -1);
    EXPECT_EQ(none.currentECUVariant->codingIndex, 255);
  }
  chooseVehicle("E60 E61");
  CodingSessionInformation s;
  EXPECT_TRUE(s.isValid);
  EXPECT_EQ(s.currentModellName, "E60 E61");
  EXPECT_EQ(s.currentModell->name, "E60");
  EXPECT_FALSE(s.isDummySession);
}

TEST_F(CodingSessionTest, CloneIsIndependentAndKeepsValidityAndUnitName) {
  chooseVehicle("E89");
  CodingSessionInformation s = sessionFor("E89", "KOMBI", 8, {{0x30, 0x00, 0x01, 0x02}});
  s.linesToWrite = {0};
  s.isValid = false;
  const auto* p = s.currentECUVariant->possibleECUCodings.front();
  p->correctCodingValuesForSessionIfNecessary(CodingFieldValue{0x7E, 0}, s.sessionCodingValues);

  CodingSessionInformation copy = s.cloneSession();
  EXPECT_FALSE(copy.isValid);
  EXPECT_EQ(copy.currentECUName, "KOMBI");
  EXPECT_EQ(copy.currentECUVariant, s.currentECUVariant);
  EXPECT_EQ(copy.currentECUIDtoBeUsedForCoding, s.currentECUIDtoBeUsedForCoding);
  EXPECT_EQ(copy.linesToWrite, std::vector<int>{0});
  EXPECT_EQ(copy.sessionCodingValues.size(), 1u);
  copy.netData[0][2] = 0x55;
  copy.linesToWrite.push_back(3);
  EXPECT_EQ(s.netData[0][2], 0x01);
  EXPECT_EQ(s.linesToWrite, std::vector<int>{0});

  s.isDummySession = true;
  EXPECT_FALSE(s.cloneSession().isDummySession);
}

}  // namespace
}  // namespace torvex
