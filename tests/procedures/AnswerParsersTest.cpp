/*
 * Tests how adapter answer texts are read. AnswerText splits a raw answer into lines and reads hex
 * bytes from them. dropStatusLinesBeforeAnswer removes the adapter's status lines. The procedures'
 * parsers are fed random texts under a fixture. The last test drives identification, car-maker and
 * OBD fault reading and live values through a fake adapter that puts status lines before each
 * answer, on K-line and on CAN. In the texts here, '#' separates lines.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "link/InterBT.h"
#include "core/AnswerText.h"
#include "procedures/FehlerLesenECUV.h"
#include "procedures/IdentifyECUV.h"
#include "procedures/ParameterAbfragen.h"
#include "procedures/ProcedureFixture.h"

namespace torvex {
namespace {

using test::FakeReply;

// The part before the first '#' is the echo and the empty line of '##' is not counted, which
// leaves three lines: the pending answer, the real answer and the prompt '>'.
TEST(AnswerTextTest, LinesAndBytesStayInsideTheirLine) {
  const std::string t = "18 02 FF FF#83 F1 40 7F 18 78 ##86 F1 40 58 01 12 34 NO DATA#>";
  Bytes b(t.begin(), t.end());
  AnswerText text(b);
  ASSERT_TRUE(text.hasDelimiter());
  ASSERT_EQ(text.lines().size(), 3u);
  const AnswerLine& pending = text.lines()[0];
  const AnswerLine& real = text.lines()[1];
  // The line holding 7F 18 78 counts as pending, so answerLineIndex skips it and gives 1, the real
  // answer.
  EXPECT_TRUE(text.isResponsePending(pending));
  EXPECT_EQ(text.answerLineIndex(), 1);
  // Byte indexes count hex pairs from the line's start: in "86 F1 40 58 01 12 34", index 3 is 58
  // and index 6 is 34.
  EXPECT_EQ(text.byteAt(real, 3), uint8_t{0x58});
  EXPECT_EQ(text.byteAt(real, 6), uint8_t{0x34});
  EXPECT_EQ(text.byteAt(real, 7), std::nullopt);  // "NO" is no byte
  EXPECT_EQ(text.byteAt(real, 8), std::nullopt);  // "DA" stands inside a word
  EXPECT_EQ(text.byteAt(pending, 7), std::nullopt);  // past the line's end
  EXPECT_EQ(text.byteAt(real, -1), std::nullopt);
  EXPECT_EQ(text.byteAt(text.lines()[2], 0), std::nullopt);  // the prompt

  // Without any '#' there is no delimiter, so no line can hold an answer and the index is -1.
  const std::string noEcho = "ATZ";
  Bytes nb(noEcho.begin(), noEcho.end());
  EXPECT_FALSE(AnswerText(nb).hasDelimiter());
  EXPECT_EQ(AnswerText(nb).answerLineIndex(), -1);
}

// The adapter's status lines between the echo and the answer go, with their line ends; the
// same words anywhere else, and every other line, stay.
TEST(AnswerTextTest, StatusLinesBeforeTheAnswerAreDropped) {
  // Only status lines right after the echo go. "UNABLE TO CONNECT" stays, "SEARCHING..." after an
  // answer stays, and status text with no echo before it stays.
  const std::pair<const char*, const char*> cases[] = {
      {"0100#SEARCHING...#86 F1 12 41 00 ##>", "0100#86 F1 12 41 00 ##>"},
      {"1A 80#BUS INIT: ...OK##9F F1 12 5A 80 ##>", "1A 80#9F F1 12 5A 80 ##>"},
      {"1A 80##SEARCHING...##BUS INIT: OK#83 F1 12 7F 1A 78 ##>", "1A 80##83 F1 12 7F 1A 78 ##>"},
      {"1A 80#BUS INIT: ...ERROR##>", "1A 80#>"},
      {"0100#SEARCHING...#UNABLE TO CONNECT##>", "0100#UNABLE TO CONNECT##>"},
      {"03#48 6B 12 43 01 33 #SEARCHING...##>", "03#48 6B 12 43 01 33 #SEARCHING...##>"},
      {"SEARCHING...#OK##>", "SEARCHING...#OK##>"},
      {"SEARCHING...", "SEARCHING..."},
      {"", ""},
  };
  // Each raw text is changed in place and then compared with its kept form.
  for (const auto& [raw, kept] : cases) {
    Bytes b(raw, raw + std::char_traits<char>::length(raw));
    dropStatusLinesBeforeAnswer(b);
    EXPECT_EQ(std::string(b.begin(), b.end()), kept);
  }
}

// Every reader of an adapter answer takes any text: the sanitizers watch a run over random
// texts made of the characters adapter answers consist of.
class AnswerParsersTest : public test::ProcedureFixture {};

// Return values are not checked. The test passes when no call crashes or trips a sanitizer and no
// stored OBD code is 0.
TEST_F(AnswerParsersTest, AnyTextGivesAResultOrItsAbsence) {
  choose(eModel, kProtocolCAN);
  ECUParameter* ds2 = mdm->records().make<ECUParameter>();
  ds2->msg = "B812F1042C100000";
  ds2->adrLen = 2;
  ds2->pos = 6;
  ds2->dType = 8;
  ECUParameter* record = mdm->records().make<ECUParameter>();
  record->msg = "0x5896";
  record->dType = 7;
  record->indexID = static_cast<int32_t>(mdm->allECUVariantParameters.size());
  mdm->allECUVariantParameters.push_back(record);
  // The selection names the record by its index, with -1 in the other five slots.
  const MonitoringSelection selection{record->indexID, -1, -1, -1, -1, -1};

  const std::string alphabet = "0123456789ABCDEF      ##\r\n>7EF1.OKNDTA?";
  // A fixed seed makes every run feed the same 3000 texts.
  std::mt19937 random(20260314);
  for (int i = 0; i < 3000; ++i) {
    std::string t;
    // Lengths run from 0 to 79 characters.
    const int length = static_cast<int>(random() % 80);
    for (int k = 0; k < length; ++k) t += alphabet[random() % alphabet.size()];
    // Every third text starts like an echoed 03 with a CAN header, and every fifth like an echoed
    // 1A 80 with a K-line answer. Multiples of 15 get both, the K-line part in front.
    if (i % 3 == 0) t = "03#7E8 " + t;
    if (i % 5 == 0) t = "1A 80#9A F1 12 5A " + t;
    CommAnswer a(Bytes(t.begin(), t.end()), 10, 22, 0x12, 0, kResponseRawAnswer);
    AnswerText text(a.buffer);
    // Indexes up to 29 run past the end of most lines, so the past-the-end path is taken too.
    for (const AnswerLine& line : text.lines())
      for (int n = 0; n < 30; ++n) {
        text.byteAt(line, n);
        text.byteAt(line, n, 1);
      }
    text.answerLineIndex();
    FehlerLesenECUV::extractAllOBDErrors_CAN(a);
    FehlerLesenECUV::extractAllOBDErrors_KWP(a);
    ParameterAbfragen::extractParameterValue(a, *ds2);
    ParameterAbfragen::extractParameterValueForMWB(a, *record, selection);
    IdentifyECUV::extractVariantenAndDiagIndexFromDS3BT(a, false);
    IdentifyECUV::extractVoltageFromELMResponse(a);
    IdentifyECUV::extractAnswerToATIFromELMResponse(a);
    IdentifyECUV::extractAnswerToCEAFromELMResponse(a);
    InterBT::convertCANbufferIntoKWPFormat(a);
  }
  // Whatever the texts held, no stored OBD code is the empty code 0.
  for (const auto& k : mdm->workableModell->workableECUKategorien)
    for (const auto& u : k->workableECUs)
      for (const auto& f : u->faults()) EXPECT_NE(f.fehlerCode, 0);
}

// The adapter's status lines before an answer ("SEARCHING..." while it chooses the protocol on
// its own, "BUS INIT: ...OK" while it wakes the K-line) are no answer: identification, fault
// reading (car-maker and OBD) and live values each read the answer that follows them.
TEST_F(AnswerParsersTest, StatusLinesBeforeAnswersLeaveTheRealAnswer) {
  // The variant that identification must settle on in every run below.
  ECUVariant* variant = referenceVariant("3257");
  ECUParameter* word = mdm->records().make<ECUParameter>();  // K-line: "2C 10 00 8F", bytes 5 and 6
  word->msg = "B812F1042C100000";
  word->adrLen = 2;
  // 143 is 0x8F, the last byte of the request 2C 10 00 8F answered below.
  word->adr = 143;
  word->pos = 6;
  word->dType = 5;
  ECUParameter* record = mdm->records().make<ECUParameter>();  // CAN: the first slot of the record
  record->msg = "0x5896";
  record->dType = 5;
  // Each parameter's indexID is its position in allECUVariantParameters, which a
  // MonitoringSelection uses to name it.
  for (ECUParameter* p : {word, record}) {
    p->fa = 1;
    p->indexID = static_cast<int32_t>(mdm->allECUVariantParameters.size());
    mdm->allECUVariantParameters.push_back(p);
  }
  // The hook captures this by reference, so it answers 0100 and 03 in the form of the protocol the
  // loop set last.
  int protocol = kProtocolKLine;
  fake.onRequest([&protocol](const std::string& r) -> std::optional<FakeReply> {
    const bool can = protocol == kProtocolCAN;
    if (r == "0100")
      return FakeReply::text({can ? "7E8 06 41 00 BE 1F B8 11 " : "86 F1 12 41 00 BE 1F B8 11 70 "});
    // Both answers carry the codes 01 33 and 02 00. The K-line one pads with 00 00, which must not
    // become a stored code, so either protocol gives the set checked at the end.
    if (r == "03")
      return FakeReply::text({can ? "7E8 06 43 02 01 33 02 00 "
                                  : "48 6B 12 43 01 33 02 00 00 00 4E "});
    // Other requests get nothing from this hook.
    return std::nullopt;
  });
  fake.unitAnswers(0x12, "1A 80", test::kIdentAnswer);
  // The body unit's answer 58 01 12 34 20 yields the single fault 0x1234 checked below.
  fake.unitAnswers(0x40, "18 02 FF FF", {0x58, 0x01, 0x12, 0x34, 0x20});
  // Supplies the 12 34 that the K-line live value reads as 0x1234.
  fake.unitAnswers(0x12, "2C 10 00 8F", {0x6C, 0x10, 0x12, 0x34});
  // Supplies the 56 78 that the CAN live value reads as 0x5678.
  fake.unitAnswers(0x12, "21 F0", {0x61, 0xF0, 0x56, 0x78, 0, 0, 0, 0, 0});
  // Each status line alone and both together, for K-line and for CAN: six runs.
  const std::vector<std::vector<std::string>> statuses = {
      {"SEARCHING..."}, {"BUS INIT: ...OK"}, {"SEARCHING...", "BUS INIT: ...OK"}};
  for (int p : {kProtocolKLine, kProtocolCAN}) {
    for (const auto& status : statuses) {
      SCOPED_TRACE(std::to_string(p) + " " + testing::PrintToString(status));
      protocol = p;
      fake.statusLinesBeforeAnswers(status);
      // The car is chosen anew each run with no protocol given, so identification itself has to
      // arrive at p.
      WorkableModell& car = choose(eModel);
      connectAndIdentify();
      EXPECT_EQ(car.communicationProtocolToUse.load(), p);
      EXPECT_EQ(car.motor, variant);

      WorkableECU& body = unit(0x40);
      EXPECT_TRUE(FehlerLesenECUV::findFaultsForWECU(body, p));
      ASSERT_EQ(body.faults().size(), 1u);
      EXPECT_EQ(body.faults()[0].fehlerCode, 0x1234);

      ParameterAbfragen::startMonitoringRun();
      ECUParameter* live = p == kProtocolCAN ? record : word;
      const MonitoringSelection selection{live->indexID, -1, -1, -1, -1, -1};
      const ResultFromParameterAbfrage value =
          ParameterAbfragen::getResultFromParameterAbfrage(selection, *live, 0, p);
      EXPECT_TRUE(value.valueOK);
      EXPECT_FLOAT_EQ(value.theValue, p == kProtocolCAN ? 0x5678 : 0x1234);

      FehlerLesenECUV::findOBDfaults(context());
      std::set<int> obd;
      // A set makes the check ignore the order of the codes and any repeats.
      for (const auto& f : unit(0x12).faults()) obd.insert(f.fehlerCode);
      EXPECT_EQ(obd, (std::set<int>{0x0133, 0x0200}));
    }
  }
  // Leaves the fake with no status lines once the loop ends.
  fake.statusLinesBeforeAnswers({});
}

}  // namespace
}  // namespace torvex
