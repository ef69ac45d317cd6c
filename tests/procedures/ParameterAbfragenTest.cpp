#include <gtest/gtest.h>

#include <memory>

#include "core/AnswerText.h"
#include "link/InterBT.h"
#include "procedures/ParameterAbfragen.h"
#include "procedures/FramedAnswers.h"
#include "procedures/ProcedureFixture.h"
#include "support/TestDatabase.h"

namespace torvex {
namespace {

using test::FakeAdapter;
using test::FakeReply;

class ParameterAbfragenTest : public test::ProcedureFixture {
 protected:
  ParameterAbfragenTest() { ParameterAbfragen::startMonitoringRun(); }

  // A parameter appended to the central object's list; answers its index.
  ECUParameter* parameter(const std::string& msg, int dType, int pos = 0, int adrLen = 0,
                          int adr = 0, float fa = 1, float fb = 0) {
    ECUParameter* p = mdm->records().make<ECUParameter>();
    p->msg = msg;
    p->dType = static_cast<uint8_t>(dType);
    p->pos = static_cast<uint8_t>(pos);
    p->adrLen = static_cast<uint8_t>(adrLen);
    p->adr = adr;
    p->fa = fa;
    p->fb = fb;
    p->name = "P" + std::to_string(mdm->allECUVariantParameters.size());
    p->indexID = static_cast<int32_t>(mdm->allECUVariantParameters.size());
    mdm->allECUVariantParameters.push_back(p);
    return p;
  }
  static CommAnswer answer(const std::string& text) {
    return CommAnswer(Bytes(text.begin(), text.end()), 10, 24, 0x12, 2, kResponseRawAnswer);
  }
};

TEST_F(ParameterAbfragenTest, SingleRequestTelegrams) {
  struct Case {
    const char* msg;
    int adrLen;
    int adr;
    int protocol;
    Bytes buffer;
    int protID;
  };
  const Case cases[] = {
      {"120509030C", 0, 0, kProtocolKLine, {0x12, 0x05, 0x09, 0x03, 0x0C, 0x00}, 2},
      {"B812F1032C1000", 0, 0, kProtocolKLine, {0xB8, 0x12, 0xF1, 0x03, 0x2C, 0x10, 0x00, 0x00}, 4},
      {"8312F1220001", 0, 0, kProtocolCAN, {0x83, 0x12, 0xF1, 0x22, 0x00, 0x01, 0xA9}, kProtocolCAN},
      {"B812F1042C100000", 2, 143, kProtocolKLine,
       {0x84, 0x12, 0xF1, 0x2C, 0x10, 0x00, 0x8F, 0x52}, kProtocolKLine},
      {"B812F1042C100000", 1, 143, kProtocolKLine,
       {0x84, 0x12, 0xF1, 0x2C, 0x00, 0x8F, 0x00, 0x42}, kProtocolKLine},
      {"8312F1042C100000", 2, 143, kProtocolKLine, Bytes(8, 0), kProtocolKLine},
      {"B81", 2, 143, kProtocolKLine, Bytes{0x00}, kProtocolKLine},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.msg);
    ECUParameter* p = parameter(c.msg, 2, 1, c.adrLen, c.adr);
    CommMessage m = ParameterAbfragen::createParameterRequestMessage(*p, c.protocol);
    EXPECT_EQ(m.buffer, c.buffer);
    EXPECT_EQ(m.protID, c.protID);
    EXPECT_EQ(m.ecuID, 0x12);
    EXPECT_EQ(m.msgID, MSG_ID_PARAMETER_REQUEST);
    EXPECT_EQ(m.commTag, 2);
    EXPECT_EQ(m.commProt, c.protocol);
  }
  EXPECT_TRUE(logged("error creating message, expected DS2 telegram as base but did not get it"));
}

TEST_F(ParameterAbfragenTest, DynamicRecordDefinitionAndPositions) {
  ECUParameter* word = parameter("0x5896", 5);
  ECUParameter* byte = parameter("0x4A10", 2);
  ECUParameter* odd = parameter("0x1234", 10);
  ECUParameter* absent = parameter("0x7777", 2);
  const MonitoringSelection s{word->indexID, -1, byte->indexID, -1, -1, odd->indexID};
  CommMessage m = ParameterAbfragen::createMWBRequestMessage(s, kProtocolCAN);
  Bytes expected{0xA6, 0x12, 0xF1, 0x2C, 0xF0, 0x02, 0x01, 0x02, 0x58, 0x96, 0x01,
                 0x02, 0x03, 0x01, 0x58, 0x0C, 0x01, 0x02, 0x04, 0x01, 0x4A, 0x10, 0x01,
                 0x02, 0x05, 0x01, 0x58, 0x0C, 0x01, 0x02, 0x06, 0x01, 0x58, 0x0C, 0x01,
                 0x02, 0x07, 0x01, 0x12, 0x34, 0x01};
  expected.push_back(ProtocolLogic::computeKWPCS(expected));
  EXPECT_EQ(m.buffer, expected);
  EXPECT_EQ(m.buffer.size(), 42u);
  EXPECT_EQ(m.msgID, MSG_ID_MWB_DEFINE);
  EXPECT_EQ(m.ecuID, 0x12);
  EXPECT_EQ(ParameterAbfragen::getIndexOfParameterReturnValueForMWBParameter(s, *word), 1);
  EXPECT_EQ(ParameterAbfragen::getIndexOfParameterReturnValueForMWBParameter(s, *byte), 4);
  EXPECT_EQ(ParameterAbfragen::getIndexOfParameterReturnValueForMWBParameter(s, *odd), 7);
  EXPECT_EQ(ParameterAbfragen::getIndexOfParameterReturnValueForMWBParameter(s, *absent), 0);
  // A parameter that is not in the record has no value, whatever the answer holds.
  auto r = ParameterAbfragen::extractParameterValueForMWB(
      answer("21 F0#8A F1 12 61 F0 01 02 03 04 05 06 07 08 FF#>"), *absent, s);
  EXPECT_FALSE(r.valueOK);
}

TEST_F(ParameterAbfragenTest, DecodingByDataType) {
  struct Case {
    const char* name;
    std::string text;
    int dType;
    float fa;
    float fb;
    bool ok;
    float value;
  };
  const std::string echo = "2C 10 00 8F#";
  const Case cases[] = {
      {"byte", echo + "86 F1 12 6C 10 FF 7F 01 02 5B#>", 2, 1, 0, true, 255},
      {"signed byte", echo + "86 F1 12 6C 10 FF 7F 01 02 5B#>", 3, 1, 0, true, -1},
      {"word", echo + "86 F1 12 6C 10 FF FE 01 02 5B#>", 5, 1, 0, true, 65534},
      {"signed word", echo + "86 F1 12 6C 10 FF FE 01 02 5B#>", 7, 1, 0, true, -2},
      {"long", echo + "86 F1 12 6C 10 00 01 02 03 5B#>", 8, 1, 0, true, 66051},
      {"scaled", echo + "86 F1 12 6C 10 64 00 00 00 5B#>", 2, 0.5f, -10, true, 40},
      {"unknown type", echo + "86 F1 12 6C 10 64 00 00 00 5B#>", 10, 1, 0, false, 0},
      {"negative", echo + "83 F1 12 7F 2C 31 5B#>", 2, 1, 0, false, 0},
      {"pending, then the value",
       echo + "83 F1 12 7F 2C 78 5B#86 F1 12 6C 10 2A 00 00 00 5B#>", 2, 1, 0, true, 42},
      {"pending only", echo + "83 F1 12 7F 2C 78 5B#>", 2, 1, 0, false, 0},
      {"cut short", echo + "86 F1 12 6C 10 2A#>", 5, 1, 0, false, 0},
      {"adapter words", echo + "NO DATA##>", 2, 1, 0, false, 0},
      {"no line", "2C 10 00 8F", 2, 1, 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Value at answer byte 5 (position 6 in DS2 form).
    ECUParameter* p = parameter("B812F1042C100000", c.dType, 6, 2, 143, c.fa, c.fb);
    auto r = ParameterAbfragen::extractParameterValue(answer(c.text), *p);
    EXPECT_EQ(r.valueOK, c.ok);
    EXPECT_FLOAT_EQ(r.theValue, c.value);
  }
  ECUParameter* p = parameter("B812F1042C100000", 2, 6, 2, 143);
  EXPECT_FALSE(ParameterAbfragen::extractParameterValue(std::nullopt, *p).valueOK);
  EXPECT_TRUE(logged("commAnswer==null!!!"));
}

// Requests in the B8 form ("B8 12 F1", a length byte, the service): only the positive answer to
// the request's own service and identifier carries a value, whether the answer's format byte
// holds its length or a separate length byte follows the addresses.
TEST_F(ParameterAbfragenTest, B8TelegramsTakeOnlyThePositiveAnswerToTheirOwnRequest) {
  struct Case {
    const char* name;
    const char* msg;
    std::string reply;  // the line after the echo
    bool ok;
  };
  // A word at position 8 of the B8 form: answer byte 7 where the format byte carries the length,
  // byte 8 after a separate length byte.
  const Case cases[] = {
      {"positive", "B812F103224000", "87 F1 12 62 40 00 00 12 34 00 72", true},
      {"positive, separate length byte", "B812F103224000", "80 F1 12 07 62 40 00 00 12 34 00 72", true},
      {"positive, B8 form", "B812F103224000", "B8 F1 12 07 62 40 00 00 12 34 00 AA", true},
      {"positive, one-byte identifier", "B812F1022113", "87 F1 12 61 13 AA 55 12 34 00 43", true},
      {"an OBD mode-03 frame", "B812F103224000", "87 F1 12 43 00 00 00 12 34 00 13", false},
      {"negative", "B812F103224000", "83 F1 12 7F 22 31 58", false},
      {"negative, separate length byte", "B812F103224000", "80 F1 12 03 7F 22 31 58", false},
      {"another identifier", "B812F103224000", "87 F1 12 62 40 03 00 12 34 00 75", false},
      {"another service, same identifier", "B812F103224000", "87 F1 12 61 40 00 00 12 34 00 71", false},
      {"another local identifier", "B812F1022113", "87 F1 12 61 14 AA 55 12 34 00 44", false},
      {"separate length byte, cut short", "B812F103224000", "80 F1 12 09 62 40 00 12 34 00 00 74", false},
      {"adapter words", "B812F103224000", "NO DATA", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ECUParameter* p = parameter(c.msg, 5, 8);
    ASSERT_EQ(ParameterAbfragen::createParameterRequestMessage(*p, kProtocolKLine).protID, 4);
    auto r = ParameterAbfragen::extractParameterValue(answer("03 22 40 00#" + c.reply + "##>"), *p);
    EXPECT_EQ(r.valueOK, c.ok);
    EXPECT_FLOAT_EQ(r.theValue, c.ok ? 0x1234 : 0);
  }

  // Over the adapter: a car that answers the request with a mode-03 frame shows no value.
  choose(eModel, kProtocolKLine);
  connectQuietly();
  ProtocolLogic::setCommunicationToMode(*link, kProtocolKLine);
  ECUParameter* p = parameter("B812F103224000", 5, 8);
  const MonitoringSelection s{p->indexID, -1, -1, -1, -1, -1};
  fake.unitAnswers(0x12, "03 22 40 00", {0x43, 0x00, 0x00, 0x00, 0x12, 0x34, 0x00});
  fake.unitAnswers(0x12, "03 22 40 00", {0x62, 0x40, 0x00, 0x00, 0x12, 0x34, 0x00});
  EXPECT_FALSE(ParameterAbfragen::getResultFromParameterAbfrage(s, *p, 0, kProtocolKLine).valueOK);
  auto r = ParameterAbfragen::getResultFromParameterAbfrage(s, *p, 0, kProtocolKLine);
  EXPECT_TRUE(r.valueOK);
  EXPECT_FLOAT_EQ(r.theValue, 0x1234);
  EXPECT_EQ(countOf("ATSH B8 12 F1"), 1u);
}

using test::Framing;
constexpr Framing kFramings[] = {Framing::LengthInFormat, Framing::LengthAfter80,
                                 Framing::LengthAfterB8, Framing::Can};

// size bytes counting up from the head's end, with the bytes given at their places.
Bytes longData(Bytes head, size_t size, size_t at, const Bytes& value) {
  for (size_t i = head.size(); i < size; ++i) head.push_back(static_cast<uint8_t>(i));
  std::copy(value.begin(), value.end(), head.begin() + static_cast<long>(at));
  return head;
}

// One live value and an answer's data. A request text "0x...." is a slot of the dynamic record
// (read with 21 F0), alone in the selection or behind a word.
struct FramingRow {
  const char* name;
  const char* msg;
  int adrLen;
  int adr;
  int pos;
  int dType;
  bool behindAWord;
  Bytes data;
  bool ok;
  float value;  // as read where the format byte carries the length
};
const FramingRow kFramingRows[] = {
    // The address form, 84 12 F1 2C 10 00 8F: position 6, answer byte 5 with the length in the
    // format byte.
    {"address form", "B812F1042C100000", 2, 143, 6, 2, false, {0x6C, 0x10, 0x55, 0x66, 0x77, 0x88}, true, 0x55},
    {"address form, one address byte", "B812F1042C100000", 1, 143, 6, 5, false, {0x6C, 0x00, 0x12, 0x34}, true, 0x1234},
    {"address form, negative", "B812F1042C100000", 2, 143, 6, 2, false, {0x7F, 0x2C, 0x31}, false, 0},
    {"address form, another identifier", "B812F1042C100000", 2, 143, 6, 2, false, {0x6C, 0x11, 0x55}, false, 0},
    // The value's place lies past the data the frame states: the check byte there is no value.
    {"address form, the value past the data", "B812F1042C100000", 2, 143, 6, 2, false, {0x6C, 0x10}, false, 0},
    // B8 requests: 03 22 40 00 and 02 21 13.
    {"B8 request", "B812F103224000", 0, 0, 8, 5, false, {0x62, 0x40, 0x00, 0x00, 0x12, 0x34, 0x00}, true, 0x1234},
    {"B8 request, one-byte identifier", "B812F1022113", 0, 0, 6, 7, false, {0x61, 0x13, 0xFF, 0x38, 0x00}, true, -200},
    {"B8 request, 56 bytes", "B812F103224000", 0, 0, 58, 7, false,
     longData({0x62, 0x40, 0x00}, 56, 54, {0xFF, 0x38}), true, -200},
    {"B8 request, 56 bytes, a word inside", "B812F103224000", 0, 0, 30, 5, false,
     longData({0x62, 0x40, 0x00}, 56, 26, {0xAB, 0xCD}), true, 0xABCD},
    {"B8 request, negative", "B812F103224000", 0, 0, 8, 5, false, {0x7F, 0x22, 0x31}, false, 0},
    {"B8 request, another identifier", "B812F103224000", 0, 0, 8, 5, false,
     {0x62, 0x40, 0x03, 0x00, 0x12, 0x34, 0x00}, false, 0},
    // Plain requests, 84 12 F1 2C 10 04 20 and 83 12 F1 22 40 00.
    {"plain request", "8412F12C100420", 0, 1056, 5, 5, false, {0x6C, 0x10, 0xAB, 0xCD}, true, 0xABCD},
    {"plain request, 56 bytes", "8312F1224000", 0, 0, 40, 8, false,
     longData({0x62, 0x40, 0x00}, 56, 37, {0x00, 0x01, 0x02, 0x03}), true, 66051},
    {"plain request, negative", "8412F12C100420", 0, 1056, 5, 5, false, {0x7F, 0x2C, 0x12}, false, 0},
    // The dynamic record, 21 F0: 61 F0, then the slots.
    {"dynamic record", "0x4A10", 0, 0, 0, 2, false, {0x61, 0xF0, 0x2A}, true, 0x2A},
    {"dynamic record, behind a word", "0x4A10", 0, 0, 0, 3, true, {0x61, 0xF0, 0x12, 0x34, 0xF6}, true, -10},
    {"dynamic record, negative", "0x4A10", 0, 0, 0, 2, false, {0x7F, 0x21, 0x31}, false, 0},
    {"dynamic record, another record", "0x4A10", 0, 0, 0, 2, false, {0x61, 0xF1, 0x2A}, false, 0},
    {"dynamic record, a word half past the data", "0x4A10", 0, 0, 0, 5, false, {0x61, 0xF0, 0x2A}, false, 0},
    // Long answers to 83 12 F1 22 40 00 (position p is data byte p - 3), with the value at the
    // end of the data, or a byte or word just past it: there stands the check byte, or, over
    // CAN, the link's filler, whose format byte stops at FF for 127 bytes and more.
    {"63 bytes, a word at the end", "8312F1224000", 0, 0, 64, 5, false,
     longData({0x62, 0x40, 0x00}, 63, 61, {0xAB, 0xCD}), true, 0xABCD},
    {"63 bytes, a byte past the data", "8312F1224000", 0, 0, 66, 2, false, longData({0x62, 0x40, 0x00}, 63, 0, {}), false, 0},
    {"126 bytes, a word at the end", "8312F1224000", 0, 0, 127, 5, false,
     longData({0x62, 0x40, 0x00}, 126, 124, {0xAB, 0xCD}), true, 0xABCD},
    {"126 bytes, a word over the end", "8312F1224000", 0, 0, 128, 5, false, longData({0x62, 0x40, 0x00}, 126, 0, {}), false, 0},
    {"127 bytes, a word at the end", "8312F1224000", 0, 0, 128, 7, false,
     longData({0x62, 0x40, 0x00}, 127, 125, {0xFF, 0x38}), true, -200},
    {"127 bytes, a word over the end", "8312F1224000", 0, 0, 129, 5, false, longData({0x62, 0x40, 0x00}, 127, 0, {}), false, 0},
    {"127 bytes, a byte past the data", "8312F1224000", 0, 0, 130, 2, false, longData({0x62, 0x40, 0x00}, 127, 0, {}), false, 0},
    {"128 bytes, a byte at the end", "8312F1224000", 0, 0, 130, 3, false,
     longData({0x62, 0x40, 0x00}, 128, 127, {0xF6}), true, -10},
    {"128 bytes, a byte past the data", "8312F1224000", 0, 0, 131, 2, false, longData({0x62, 0x40, 0x00}, 128, 0, {}), false, 0},
    {"255 bytes, a long at the end", "8312F1224000", 0, 0, 254, 8, false,
     longData({0x62, 0x40, 0x00}, 255, 251, {0x00, 0x01, 0x02, 0x03}), true, 66051},
    {"255 bytes, a long over the end", "8312F1224000", 0, 0, 255, 8, false, longData({0x62, 0x40, 0x00}, 255, 0, {}), false, 0},
};
// "Response pending" lines before the answer change nothing.
constexpr int kPendingLines[] = {0, 1, 2};

class ParameterAbfragenFramingTest : public ParameterAbfragenTest {
 protected:
  // The row's parameter and its selection.
  std::pair<ECUParameter*, MonitoringSelection> parameterOf(const FramingRow& row) {
    MonitoringSelection selection{-1, -1, -1, -1, -1, -1};
    size_t slot = 0;
    if (row.behindAWord) selection[slot++] = parameter("0x5896", 5)->indexID;
    ECUParameter* p = parameter(row.msg, row.dType, row.pos, row.adrLen, row.adr);
    selection[slot] = p->indexID;
    return {p, selection};
  }
  // The text the link sends for the row's value (for the record, its read).
  static std::string requestText(const ECUParameter& p) {
    if (p.isMWBParameterOnlyForMultiframe()) return "21 F0";
    const Bytes b = ParameterAbfragen::createParameterRequestMessage(p, kProtocolKLine).buffer;
    return hexPairsText(Bytes(b.begin() + 3, b.end() - 1));
  }
  static uint8_t serviceOf(const std::string& request) { return *hexPairValue(request.substr(0, 2)); }
  // The value read from the answer the link makes of the adapter's lines of the row's data.
  std::optional<ResultFromParameterAbfrage> read(const FramingRow& row, Framing f, bool cutShort, int pending) {
    auto [p, selection] = parameterOf(row);
    const std::string request = requestText(*p);
    const auto lines = test::framedAnswer(f, 0x12, row.data, cutShort, pending, serviceOf(request));
    if (!lines) return std::nullopt;
    std::string text = request;
    for (const std::string& line : *lines) text += "\r" + line;
    text += "\r\r>";
    std::optional<CommAnswer> a =
        CommAnswer(Bytes(text.begin(), text.end()), 10, 24, 0x12, 2, kResponseRawAnswer);
    if (f == Framing::Can) {
      a = InterBT::convertCANbufferIntoKWPFormat(*a);
      // The converted answer keeps the count of its data; a long one begins with B8 (56 bytes)
      // or FF (127 and more) and states its own length all the same.
      if (a && a->responseType == kResponseValidAnswer) {
        EXPECT_EQ(a->convertedLength, static_cast<int>(row.data.size()));
        AnswerText converted(a->buffer);
        if (row.data.size() == 56) {
          EXPECT_EQ(converted.byteAt(converted.lines()[0], 0), uint8_t{0xB8});
        }
      }
    }
    return p->isMWBParameterOnlyForMultiframe()
               ? ParameterAbfragen::extractParameterValueForMWB(a, *p, selection)
               : ParameterAbfragen::extractParameterValue(a, *p);
  }
};

// A value's place counts from its answer's service byte: the same data gives the same value and
// validity however the answer is framed, and behind however many "response pending" lines; a
// frame cut short gives none.
TEST_F(ParameterAbfragenFramingTest, TheSameDataGivesTheSameValueInEveryFraming) {
  for (const FramingRow& row : kFramingRows)
    for (Framing f : kFramings)
      for (int pending : kPendingLines)
        for (bool cutShort : {false, true}) {
          SCOPED_TRACE(std::string(row.name) + ", " + test::framingName(f) + ", " + std::to_string(pending) +
                       " pending" + (cutShort ? ", cut short" : ""));
          const auto r = read(row, f, cutShort, pending);
          if (!r) continue;
          EXPECT_EQ(r->valueOK, row.ok && !cutShort);
          EXPECT_FLOAT_EQ(r->theValue, row.ok && !cutShort ? row.value : 0);
        }
}

// Through the link: the same rows over the K-line, each framing as the adapter writes it, and
// over CAN, whose frames the link joins and converts.
TEST_F(ParameterAbfragenFramingTest, OverTheAdapterTheSameDataGivesTheSameValue) {
  choose(eModel, kProtocolKLine);
  connectQuietly();
  struct Scripted {
    std::string request;  // answered with the lines of the case at hand
    std::vector<std::string> lines;
  };
  auto scripted = std::make_shared<Scripted>();
  fake.onRequest([scripted](const std::string& r) -> std::optional<FakeReply> {
    if (r != scripted->request) return std::nullopt;
    return FakeReply::text(scripted->lines);
  });
  for (int protocol : {kProtocolKLine, kProtocolCAN}) {
    ProtocolLogic::setCommunicationToMode(*link, protocol);
    for (const FramingRow& row : kFramingRows)
      for (Framing f : kFramings)
        for (int pending : kPendingLines) {
          if ((f == Framing::Can) != (protocol == kProtocolCAN)) continue;
          SCOPED_TRACE(std::string(row.name) + ", " + test::framingName(f) + ", " + std::to_string(pending) +
                       " pending");
          auto [p, selection] = parameterOf(row);
          scripted->request = requestText(*p);
          auto framedLines = test::framedAnswer(f, 0x12, row.data, false, pending, serviceOf(scripted->request));
          if (!framedLines) continue;
          scripted->lines = *framedLines;
          ParameterAbfragen::startMonitoringRun();  // asks anew, takes over no earlier answer
          const auto r = ParameterAbfragen::getResultFromParameterAbfrage(selection, *p, 0, protocol);
          EXPECT_EQ(r.valueOK, row.ok);
          EXPECT_FLOAT_EQ(r.theValue, row.ok ? row.value : 0);
        }
  }
}

// A DS2 row (request 12 05 0B 03, sent as 03 behind the header 12 05 0B) is read as the table
// gives it: the value at byte pos of the answer line after the echo, as the line stands; none
// from a 7F at byte 3 or a byte that is missing. Its answer is the unit's own DS2 frame
// (address, length, status A0, data, check byte), which carries no service byte plus 0x40. The
// same lines give the same values when the adapter writes them.
struct Ds2Row {
  const char* name;
  int pos;
  int dType;
  std::vector<std::string> lines;  // the adapter's lines after the echo
  bool ok;
  float value;
};
const Ds2Row kDs2Rows[] = {
    {"a DS2 frame", 4, 5, {"12 0C A0 01 02 03 04 05 06 5A 08 EB"}, true, 0x0203},
    {"a DS2 frame, a byte at its end", 10, 2, {"12 0C A0 01 02 03 04 05 06 5A 08 EB"}, true, 0x08},
    {"a DS2 frame, 7F at byte 3", 4, 5, {"12 06 A0 7F 10 DB"}, false, 0},
    {"a DS2 frame, the word half past the line", 4, 5, {"12 05 A0 2A 9D"}, false, 0},
    // Lines in the KWP 2000 form, read as they stand all the same.
    {"a positive KWP answer", 4, 5, {"84 F1 12 43 12 34 56 66"}, true, 0x1234},
    {"another service's answer, a value all the same", 4, 5, {"84 F1 12 62 12 34 56 85"}, true, 0x1234},
    {"a negative KWP answer", 4, 5, {"83 F1 12 7F 03 12 1A"}, false, 0},
    {"the word's second byte is the line's last", 4, 5, {"82 F1 12 43 12 DA"}, true, 0x12DA},
    {"the word's second byte missing", 4, 5, {"82 F1 12 43 12"}, false, 0},
    {"a response pending line first", 4, 5, {"83 F1 12 7F 03 78 80", "84 F1 12 43 12 34 56 66"}, false, 0},
    {"adapter words", 4, 5, {"NO DATA"}, false, 0},
};

TEST_F(ParameterAbfragenTest, Ds2RowsTakeTheValueAtTheirPositionOfTheLineAsItStands) {
  auto check = [](const Ds2Row& row, const ResultFromParameterAbfrage& r) {
    EXPECT_EQ(r.valueOK, row.ok);
    EXPECT_FLOAT_EQ(r.theValue, row.ok ? row.value : 0);
  };
  for (const Ds2Row& row : kDs2Rows) {
    SCOPED_TRACE(row.name);
    ECUParameter* p = parameter("12050B03", row.dType, row.pos);
    ASSERT_EQ(ParameterAbfragen::createParameterRequestMessage(*p, kProtocolKLine).protID, 2);
    std::string text = "03";
    for (const std::string& line : row.lines) text += "\r" + line;
    check(row, ParameterAbfragen::extractParameterValue(answer(text + "\r\r>"), *p));
  }

  // Over the adapter.
  choose(eModel, kProtocolKLine);
  connectQuietly();
  ProtocolLogic::setCommunicationToMode(*link, kProtocolKLine);
  auto lines = std::make_shared<std::vector<std::string>>();
  fake.onRequest([lines](const std::string& r) -> std::optional<FakeReply> {
    if (r != "03") return std::nullopt;
    return FakeReply::text(*lines);
  });
  for (const Ds2Row& row : kDs2Rows) {
    SCOPED_TRACE(std::string(row.name) + ", over the adapter");
    ECUParameter* p = parameter("12050B03", row.dType, row.pos);
    *lines = row.lines;
    ParameterAbfragen::startMonitoringRun();
    const MonitoringSelection s{p->indexID, -1, -1, -1, -1, -1};
    check(row, ParameterAbfragen::getResultFromParameterAbfrage(s, *p, 0, kProtocolKLine));
  }
  EXPECT_EQ(countOf("ATSH 12 05 0B"), 1u);
}

TEST_F(ParameterAbfragenTest, PositionsWithTheSameTelegramShareOneAnswer) {
  choose(eModel, kProtocolKLine);
  connectQuietly();
  ProtocolLogic::setCommunicationToMode(*link, kProtocolKLine);
  fake.clearReceived();
  fake.unitAnswers(0x12, "2C 10 00 8F", {0x6C, 0x10, 0x12, 0x34});
  ECUParameter* first = parameter("B812F1042C100000", 2, 6, 2, 143);
  ECUParameter* second = parameter("B812F1042C100000", 2, 7, 2, 143);
  const MonitoringSelection s{first->indexID, -1, second->indexID, -1, -1, -1};

  auto pass = [&] {
    auto a = ParameterAbfragen::getResultFromParameterAbfrage(s, *first, 0, kProtocolKLine);
    auto b = ParameterAbfragen::getResultFromParameterAbfrage(s, *second, 2, kProtocolKLine);
    EXPECT_TRUE(a.valueOK);
    EXPECT_TRUE(b.valueOK);
    EXPECT_FLOAT_EQ(a.theValue, 0x12);
    EXPECT_FLOAT_EQ(b.theValue, 0x34);
  };
  pass();
  EXPECT_EQ(countOf("2C 10 00 8F"), 1u);
  EXPECT_EQ(countOf("ATSH 84 12 F1"), 1u);
  pass();  // the next pass asks again at its first position
  EXPECT_EQ(countOf("2C 10 00 8F"), 2u);

  // A position alone asks every time.
  ParameterAbfragen::getResultFromParameterAbfrage(s, *first, 0, kProtocolKLine);
  ParameterAbfragen::getResultFromParameterAbfrage(s, *first, 0, kProtocolKLine);
  EXPECT_EQ(countOf("2C 10 00 8F"), 4u);

  // A new run does not take over the answer of the run before.
  ParameterAbfragen::startMonitoringRun();
  EXPECT_FALSE(ParameterAbfragen::lastResponse());
  ParameterAbfragen::getResultFromParameterAbfrage(s, *second, 2, kProtocolKLine);
  EXPECT_EQ(countOf("2C 10 00 8F"), 5u);
  // initParameterAbfragen alone keeps the answer: the other parameter takes it over.
  ParameterAbfragen::initParameterAbfragen();
  ParameterAbfragen::getResultFromParameterAbfrage(s, *first, 0, kProtocolKLine);
  EXPECT_EQ(countOf("2C 10 00 8F"), 5u);
}

TEST_F(ParameterAbfragenTest, DynamicRecordOverCanIsDefinedOnceAndReadOncePerPass) {
  choose(eModel, kProtocolCAN);
  connectQuietly();
  ProtocolLogic::setCommunicationToMode(*link, kProtocolCAN);
  fake.clearReceived();
  ECUParameter* word = parameter("0x5896", 5, 0, 0, 0, 0.1f, 0);
  ECUParameter* byte = parameter("0x4A10", 3);
  const MonitoringSelection s{word->indexID, byte->indexID, -1, -1, -1, -1};
  fake.unitAnswers(0x12, "21 F0", {0x61, 0xF0, 0x12, 0x34, 0xF6, 0x00, 0x00, 0x00, 0x00});

  auto a = ParameterAbfragen::getResultFromParameterAbfrage(s, *word, 0, kProtocolCAN);
  auto b = ParameterAbfragen::getResultFromParameterAbfrage(s, *byte, 1, kProtocolCAN);
  ASSERT_TRUE(a.valueOK);
  ASSERT_TRUE(b.valueOK);
  EXPECT_FLOAT_EQ(a.theValue, 0.1f * 0x1234);
  EXPECT_FLOAT_EQ(b.theValue, -10);
  EXPECT_EQ(countOf("22 25 03"), 1u);
  EXPECT_EQ(countOf("2C F0 04"), 1u);
  EXPECT_EQ(countOf("21 F0"), 1u);
  // The definition went out as raw CAN frames and arrived whole.
  auto writes = fake.reassembledWrites();
  ASSERT_EQ(writes.size(), 1u);
  Bytes define = ParameterAbfragen::createMWBRequestMessage(s, kProtocolCAN).buffer;
  EXPECT_EQ(writes[0], Bytes(define.begin() + 3, define.end() - 1));
}

}  // namespace
}  // namespace torvex

namespace torvex {
namespace {

// Rows of the compiled-in table through the reader: the request each row's address makes and
// the value its scaling gives.
TEST(ParameterTableThroughTheReader, RowsMakeTheirRequestsAndValues) {
  test::TestPlatform platform;
  MainDataManager mdm(platform.services(), test::sharedDatabase(), "127.0.0.1");
  ParameterAbfragen::startMonitoringRun();
  const auto& rows = mdm.allECUVariantParameters;
  ASSERT_EQ(rows.size(), 2956u);
  for (int index : {0, 8, 83, 155, 227, 309, 384}) {
    SCOPED_TRACE(index);
    const ECUParameter& p = *rows[static_cast<size_t>(index)];
    ASSERT_EQ(p.msg, "B812F1042C100000");
    ASSERT_EQ(p.pos, 6);
    ASSERT_EQ(p.dType, 5);
    CommMessage m = ParameterAbfragen::createParameterRequestMessage(p, kProtocolKLine);
    const uint8_t ah = static_cast<uint8_t>(p.adr >> 8), al = static_cast<uint8_t>(p.adr);
    Bytes expected = p.adrLen == 2 ? Bytes{0x84, 0x12, 0xF1, 0x2C, 0x10, ah, al}
                                   : Bytes{0x84, 0x12, 0xF1, 0x2C, ah, al, 0x00};
    ASSERT_EQ(m.buffer.size(), 8u);
    EXPECT_EQ(Bytes(m.buffer.begin(), m.buffer.begin() + 7), expected);

    // raw = 256 * answer byte 5 + answer byte 6, value = fa * raw + fb in single precision.
    // The positive answer repeats the identifier the request asked for (its byte after 2C).
    const std::string identifier = ProtocolLogic::toHexString(m.buffer, 4, 1);
    const std::string text = "2C 10 00 8F#86 F1 12 6C " + identifier + " 12 34 00 00 5B#>";
    CommAnswer a(Bytes(text.begin(), text.end()), 10, 24, 0x12, 2, kResponseRawAnswer);
    auto r = ParameterAbfragen::extractParameterValue(a, p);
    ASSERT_TRUE(r.valueOK);
    const float raw = 256.0f * 0x12 + 0x34;
    const float product = p.fa * raw;
    EXPECT_EQ(r.theValue, product + p.fb);
  }
  // Row 8 is the battery voltage: 0x1400 counts make about 12.6 V.
  const ECUParameter& battery = *rows[8];
  const std::string text = "2C 10 00 2F#86 F1 12 6C 10 14 00 00 00 5B#>";
  CommAnswer a(Bytes(text.begin(), text.end()), 10, 24, 0x12, 2, kResponseRawAnswer);
  auto r = ParameterAbfragen::extractParameterValue(a, battery);
  ASSERT_TRUE(r.valueOK);
  EXPECT_NEAR(r.theValue, 12.57f, 0.01f);
  EXPECT_EQ(battery.einh, "V");
}

}  // namespace
}  // namespace torvex
