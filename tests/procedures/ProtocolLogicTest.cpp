/*
 * Tests the static helpers of ProtocolLogic: building request frames per message id, adapter
 * command messages that draw tags from one shared counter, splitting a coding write into CAN
 * frames, checksums, hex text, reading bytes out of adapter replies, and data-type sizes. The
 * first tests need no link. The last two run on a LinkFixture whose fake adapter records each
 * request text, and each calls connect() before touching ProtocolLogic.
 */
#include <gtest/gtest.h>

#include "link/LinkTestSupport.h"
#include "procedures/ProtocolLogic.h"

namespace torvex {
namespace {

// Keeps the characters as they are, so "1A 80" stays five bytes of text for the reply parsers.
Bytes bytesOf(const std::string& s) { return Bytes(s.begin(), s.end()); }

TEST(ProtocolLogicTest, TelegramTableBuildsEachFrame) {
  struct Case {
    int msgID;
    Bytes frame;
  };
  // Every id is built with the same arguments, so the frames differ only by message id. The id 99,
  // which is not in the table, must give an empty buffer.
  const Case cases[] = {
      {MSG_ID_IDENTIFICATION, {0x82, 0x40, 0xF1, 0x1A, 0x80, 0x00}},
      {MSG_ID_READ_DTC_KWP, {0x84, 0x40, 0xF1, 0x18, 0x02, 0xFF, 0xFF, 0x00}},
      {MSG_ID_CLEAR_DTC_KWP, {0x83, 0x40, 0xF1, 0x14, 0xFF, 0xFF, 0x00}},
      {MSG_ID_READ_CODING_INDEX, {0x82, 0x40, 0xF1, 0x1A, 0x9B, 0x00}},
      {MSG_ID_READ_DATA_BY_ID, {0x83, 0x40, 0xF1, 0x22, 0x30, 0x02, 0x00}},
      {MSG_ID_ECU_RESET, {0x82, 0x40, 0xF1, 0x11, 0x01, 0x00}},
      {MSG_ID_START_SESSION, {0x82, 0x40, 0xF1, 0x10, 0x87, 0x00}},
      {MSG_ID_MWB_PREPARE, {0x83, 0x40, 0xF1, 0x22, 0x25, 0x03, 0x00}},
      {MSG_ID_MWB_CLEAR, {0x83, 0x40, 0xF1, 0x2C, 0xF0, 0x04, 0x00}},
      {MSG_ID_MWB_READ, {0x82, 0x40, 0xF1, 0x21, 0xF0, 0x00}},
      {MSG_ID_READ_F150, {0x83, 0x40, 0xF1, 0x22, 0xF1, 0x50, 0x00}},
      {MSG_ID_READ_DTC_UDS, {0x83, 0x40, 0xF1, 0x19, 0x02, 0x0C, 0x00}},
      {MSG_ID_CLEAR_DTC_UDS, {0x84, 0x40, 0xF1, 0x14, 0xFF, 0xFF, 0xFF, 0x00}},
      {99, {}},
  };
  for (const Case& c : cases) {
    // The address is passed as 0x140, yet each message is expected to carry 0x40 as its ecuID.
    CommMessage m = ProtocolLogic::createCommMessageUSB(0x140, c.msgID, 77, 2, 0x30, 0x02, kProtocolCAN);
    EXPECT_EQ(m.buffer, c.frame) << c.msgID;
    EXPECT_EQ(m.protID, 10);
    EXPECT_EQ(m.ecuID, 0x40);
    EXPECT_EQ(m.msgID, c.msgID);
    EXPECT_EQ(m.commTag, 77);
    EXPECT_EQ(m.commProt, kProtocolCAN);
    EXPECT_EQ(m.requiredNumberOfRepetitions, 2);
  }
}

TEST(ProtocolLogicTest, AdapterCommandsCountTheirTagsAcrossCallers) {
  // The counter is shared by every caller in the process, so the test reads its current value
  // instead of assuming one. The two calls then take that value and the next one.
  int32_t first = ProtocolLogic::adapterCommandCounter();
  CommMessage a = ProtocolLogic::createCommMessageELM("ATZ");
  CommMessage b = ProtocolLogic::createCommMessageELM("AT CEA 12", 99);
  EXPECT_EQ(a.commTag, first);
  EXPECT_EQ(b.commTag, first + 1);
  EXPECT_EQ(b.buffer, bytesOf("AT CEA 12"));
  EXPECT_EQ(b.msgID, MSG_ID_ELM_COMMAND);
  EXPECT_EQ(b.commProt, kProtocolKLine);
  EXPECT_EQ(b.protID, 10);
  EXPECT_EQ(b.ecuID, 0);
}

TEST(ProtocolLogicTest, CodingWriteFrameAndItsCanSplit) {
  Bytes line{0x30, 0x02};
  for (int i = 1; i <= 12; ++i) line.push_back(static_cast<uint8_t>(i));
  CommMessage w = ProtocolLogic::createCommMessageUSB(0x40, MSG_ID_WRITE_CODING_LINE, 3, 1, line,
                                                      kProtocolCAN);
  // The service bytes are 0x2E followed by the 14-byte line, 15 in all. With three leading bytes
  // and a trailing checksum, the buffer holds 19.
  ASSERT_EQ(w.buffer.size(), 19u);  // 15 service bytes
  EXPECT_EQ(w.buffer[0], 0x81 + 14);
  EXPECT_EQ(w.buffer[3], 0x2E);
  // The last byte is the checksum over every byte before it.
  EXPECT_EQ(w.buffer.back(), ProtocolLogic::computeKWPCS(Bytes(w.buffer.begin(), w.buffer.end() - 1)));
  EXPECT_EQ(w.protID, kProtocolCAN);

  // The frames carry the 15 service bytes without the checksum. The first frame holds 0x10, the
  // length 0x0F and five bytes; 0x21 and 0x22 carry six and four more, and the last frame is
  // padded with 0xFF.
  auto frames = ProtocolLogic::splitCommMessageForCanCoding(w);
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(frames[0].buffer, (Bytes{0x10, 0x0F, 0x2E, 0x30, 0x02, 1, 2}));
  EXPECT_EQ(frames[1].buffer, (Bytes{0x21, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(frames[2].buffer, (Bytes{0x22, 9, 10, 11, 12, 0xFF, 0xFF}));
  for (const auto& f : frames) {
    EXPECT_TRUE(f.isMultiframe);
    EXPECT_EQ(f.ecuID, 0x40);
    EXPECT_EQ(f.msgID, MSG_ID_WRITE_CODING_LINE);
  }
  // For these inputs, both the builder and the splitter return nothing rather than a frame.
  EXPECT_TRUE(ProtocolLogic::createCommMessageUSB(0x40, MSG_ID_IDENTIFICATION, 3, 1, line, 38).buffer.empty());
  EXPECT_TRUE(ProtocolLogic::splitCommMessageForCanCoding(CommMessage({1, 2, 3}, 10, 0, 41, 0, 38)).empty());
}

TEST(ProtocolLogicTest, ChecksumsAndHexText) {
  Bytes d{0x80, 0x12, 0xF1, 0xFF};
  // Sum of the bytes kept to its low byte: 0x80+0x12+0xF1+0xFF = 0x282, giving 0x82.
  EXPECT_EQ(ProtocolLogic::computeKWPCS(d), 0x82);
  // The end index is exclusive: 0x12+0xF1 = 0x103 gives 0x03. An empty range gives 0, and an end
  // past the size is cut, so 0xF1+0xFF = 0x1F0 gives 0xF0.
  EXPECT_EQ(ProtocolLogic::computeKWPCS_startIndex_endIndex(d, 1, 3), 0x03);
  EXPECT_EQ(ProtocolLogic::computeKWPCS_startIndex_endIndex(d, 3, 3), 0);
  EXPECT_EQ(ProtocolLogic::computeKWPCS_startIndex_endIndex(d, 2, 99), 0xF0);
  EXPECT_EQ(ProtocolLogic::computeDS2CS({0x01, 0x02, 0x04}), 0x07);
  EXPECT_EQ(ProtocolLogic::toHexString({0x01, 0xAB, 0xFF}), "01 AB FF");
  EXPECT_EQ(ProtocolLogic::toHexString({}), "");
  // With one number, that many leading bytes are shown; with two, a start and a count.
  EXPECT_EQ(ProtocolLogic::toHexString(d, 3), "80 12 F1");
  EXPECT_EQ(ProtocolLogic::toHexString(d, 1, 2), "12 F1");
  EXPECT_EQ(ProtocolLogic::toHexString(d, 3, 9), "FF");  // a range past the end is cut
}

TEST(ProtocolLogicTest, AnswerBytesAreReadAfterTheEchoLine) {
  struct Case {
    const char* answer;
    int n;
    int expected;  // -1: no byte
  };
  // Index 0 is the first byte after the first line break, so the echoed request is skipped.
  // Without a break there is no byte. The "NO DATA" reply is not rejected: it is read pairwise as
  // 0, 0xDA and 0x0A.
  const Case cases[] = {
      {"1A 80#5A 80 01#>", 0, 0x5A}, {"1A 80#5A 80 01#>", 1, 0x80}, {"1A 80#5A 80 01#>", 2, 0x01},
      {"1A 80#5A 80 01#>", 3, -1},   {"1A 80 5A 80 01", 0, -1},     {"18 02 FF FF##NO DATA##>", 0, 0},
      {"18 02 FF FF##NO DATA##>", 1, 0xDA}, {"18 02 FF FF##NO DATA##>", 2, 0x0A},
      {"X\r\n 5 6", 0, 0x05},        {"X#5A", -1, -1},              {"X#", 0, -1},
  };
  for (const Case& c : cases) {
    auto r = ProtocolLogic::getByteAtIndexWithCheckSkippingHeader(c.n, bytesOf(c.answer));
    if (c.expected < 0) {
      EXPECT_FALSE(r) << c.answer << " " << c.n;
    } else {
      ASSERT_TRUE(r) << c.answer << " " << c.n;
      EXPECT_EQ(r->theValue, c.expected) << c.answer << " " << c.n;
      EXPECT_EQ(r->theValue2, 0);
    }
  }
  // This variant skips no header: index 1 is the echo's second byte. A lone final digit at index 2
  // gives no byte.
  auto at = ProtocolLogic::getByteAtIndexWithCheck(1, bytesOf("1A 80 5A"), 0);
  ASSERT_TRUE(at);
  EXPECT_EQ(at->theValue, 0x80);
  EXPECT_FALSE(ProtocolLogic::getByteAtIndexWithCheck(2, bytesOf("1A 80 5"), 0));
}

TEST(ProtocolLogicTest, DataTypeSizes) {
  const std::pair<int, int> cases[] = {{2, 1}, {3, 1}, {5, 2}, {7, 2}, {8, 4}, {10, 1}, {0, 1}};
  // The unlisted type 0 falls back to one byte.
  for (auto [type, size] : cases) EXPECT_EQ(ProtocolLogic::numberOfBytesForDataType(type), size) << type;
}

class ProtocolLogicLinkTest : public ::testing::Test, public test::LinkFixture {};

TEST_F(ProtocolLogicLinkTest, SetUpSequencesPerModeAndSpeed) {
  struct Case {
    int mode;
    int speed;
    std::vector<std::string> commands;
    int after;
  };
  // The cases run in order on one connection. Each clears the recorded requests, so only that
  // mode's sequence is compared, along with the mode it leaves recorded.
  const std::vector<Case> cases = {
      {kProtocolCAN, 1,
       {"ATZ", "AT PB E1 01", "AT CRA 612", "ATSH6F1", "AT FC SH 6F1", "AT FC SD 12 30 0F 02",
        "AT FC SM1", "AT CEA 12", "AT CM600", "AT CF600", "ATH1", "AT SP B", "AT BI"},
       kProtocolCAN},
      {kProtocolOBD, 1, {"ATZ", "ATH1", "ATSP0"}, kProtocolOBD},
      {kProtocolKLine, 0, {"ATZ", "ATWS", "ATH1", "ATE1", "ATKW0", "ATSP0", "AT ST FA"}, kProtocolKLine},
      {kProtocolUnknown, 1, {"ATZ", "ATSP0", "ATH1", "ATE1", "ATL0", "ATKW0"}, kProtocolUnknown},
  };
  connect();
  for (const Case& c : cases) {
    fake.clearReceived();
    mdm->communicationSpeed = c.speed;
    ProtocolLogic::setCommunicationToMode(c.mode);  // through the process's interface
    EXPECT_EQ(fake.received(), c.commands) << c.mode;
    EXPECT_EQ(mdm->lastUsedCommunicationMode.load(), c.after);
  }
}

TEST_F(ProtocolLogicLinkTest, LinkCheckReopensTheStreamsOnlyWhenTheSecondAnswerIsEmpty) {
  connect();
  ProtocolLogic::reconnect();
  // The adapter answered both checks, so the streams are not reopened.
  EXPECT_EQ(requestsAfterCheck(), (std::vector<std::string>{"ATRV", "ATRV"}));
  EXPECT_EQ(fake.connectionsAccepted(), 1);

  LinkTiming timing = test::fastTiming();
  // A short deadline lets the two silent "ATRV" requests fail quickly.
  timing.answerStartDeadline = std::chrono::milliseconds(300);
  test::LinkFixture f;
  f.connect(timing);
  f.fake.reply("ATRV", test::FakeReply::silence());
  f.fake.reply("ATRV", test::FakeReply::silence());
  f.fake.reply("ATRV", test::FakeReply::text({"12.0V"}));
  // Both checks go unanswered, so the streams are reopened: a second accepted connection on f's
  // fake. The third reply is left for the next request at 341.
  ProtocolLogic::reconnect();
  auto a = f.link->getResponseToCommMessage(ProtocolLogic::createCommMessageELM("ATRV"));
  EXPECT_EQ(f.answerText(a), "ATRV#12.0V##>");
  EXPECT_EQ(f.fake.connectionsAccepted(), 2);
}

}  // namespace
}  // namespace torvex
