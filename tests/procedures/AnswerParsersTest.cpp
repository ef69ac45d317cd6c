#include <gtest/gtest.h>

#include <random>

#include "link/InterBT.h"
#include "core/AnswerText.h"
#include "procedures/FehlerLesenECUV.h"
#include "procedures/IdentifyECUV.h"
#include "procedures/ParameterAbfragen.h"
#include "procedures/ProcedureFixture.h"

namespace torvex {
namespace {

TEST(AnswerTextTest, LinesAndBytesStayInsideTheirLine) {
  const std::string t = "18 02 FF FF#83 F1 40 7F 18 78 ##86 F1 40 58 01 12 34 NO DATA#>";
  Bytes b(t.begin(), t.end());
  AnswerText text(b);
  ASSERT_TRUE(text.hasDelimiter());
  ASSERT_EQ(text.lines().size(), 3u);
  const AnswerLine& pending = text.lines()[0];
  const AnswerLine& real = text.lines()[1];
  EXPECT_TRUE(text.isResponsePending(pending));
  EXPECT_EQ(text.answerLineIndex(), 1);
  EXPECT_EQ(text.byteAt(real, 3), uint8_t{0x58});
  EXPECT_EQ(text.byteAt(real, 6), uint8_t{0x34});
  EXPECT_EQ(text.byteAt(real, 7), std::nullopt);  // "NO" is no byte
  EXPECT_EQ(text.byteAt(real, 8), std::nullopt);  // "DA" stands inside a word
  EXPECT_EQ(text.byteAt(pending, 7), std::nullopt);  // past the line's end
  EXPECT_EQ(text.byteAt(real, -1), std::nullopt);
  EXPECT_EQ(text.byteAt(text.lines()[2], 0), std::nullopt);  // the prompt

  const std::string noEcho = "ATZ";
  Bytes nb(noEcho.begin(), noEcho.end());
  EXPECT_FALSE(AnswerText(nb).hasDelimiter());
  EXPECT_EQ(AnswerText(nb).answerLineIndex(), -1);
}

// Every reader of an adapter answer takes any text: the sanitizers watch a run over random
// texts made of the characters adapter answers consist of.
class AnswerParsersTest : public test::ProcedureFixture {};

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
  const MonitoringSelection selection{record->indexID, -1, -1, -1, -1, -1};

  const std::string alphabet = "0123456789ABCDEF      ##\r\n>7EF1.OKNDTA?";
  std::mt19937 random(20260314);
  for (int i = 0; i < 3000; ++i) {
    std::string t;
    const int length = static_cast<int>(random() % 80);
    for (int k = 0; k < length; ++k) t += alphabet[random() % alphabet.size()];
    if (i % 3 == 0) t = "03#7E8 " + t;
    if (i % 5 == 0) t = "1A 80#9A F1 12 5A " + t;
    CommAnswer a(Bytes(t.begin(), t.end()), 10, 22, 0x12, 0, kResponseRawAnswer);
    AnswerText text(a.buffer);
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

}  // namespace
}  // namespace torvex
