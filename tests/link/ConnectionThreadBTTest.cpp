#include <gtest/gtest.h>

#include <random>

#include "link/LinkTestSupport.h"
#include "procedures/ProtocolLogic.h"

namespace torvex {
namespace {

using test::FakeAdapter;
using test::FakeReply;
using std::chrono::milliseconds;

class ConnectionThreadBTTest : public ::testing::Test, public test::LinkFixture {
 protected:
  // Writes the adapter command on the connection and reads its answer.
  CommAnswer exchange(const std::string& command, bool multiframe = false) {
    CommMessage m = ProtocolLogic::createCommMessageELM(command);
    m.isMultiframe = multiframe;
    auto conn = link->connection();
    conn->sendBTMessage(m);
    return conn->getBTResponseCheckingMessageConsistency(m);
  }
  static std::string text(const CommAnswer& a) { return a.text(); }
};

TEST_F(ConnectionThreadBTTest, AnswerIsReadUpToThePromptInAnyChunking) {
  connect();
  const std::string reply = "18 02 FF FF\r58 00\r\r>";
  const std::vector<std::vector<size_t>> chunkings = {{}, {1, 1, 1, 1, 1}, {11, 1}, {12, 5, 2}};
  for (const auto& chunks : chunkings) {
    fake.reply("Q", FakeReply::rawBytes(reply).inChunks(chunks));
    EXPECT_EQ(text(exchange("Q")), "18 02 FF FF#58 00##>");
  }
  // The display text of the session-log line leaves the prompt out.
  EXPECT_NE(platform.console.text().find("< >18 02 FF FF#58 00##< BT"), std::string::npos);
}

TEST_F(ConnectionThreadBTTest, BytesOutsideThePrintableRangeBecomeHashes) {
  connect();
  fake.reply("Q", FakeReply::rawBytes(std::string("a\x1f\x20\x7d\x7e\x80\n\x00z\r>", 11)));
  EXPECT_EQ(text(exchange("Q")), "a# }####z#>");
}

// Random bytes in random chunks: the answer is every byte up to the prompt, mapped, and the read
// ends at the prompt.
TEST_F(ConnectionThreadBTTest, RandomBytesInRandomChunksGiveTheMappedAnswer) {
  connect();
  FakeReply current;
  std::mutex m;
  fake.onRequest([&](const std::string&) -> std::optional<FakeReply> {
    std::lock_guard g(m);
    return current;
  });
  std::mt19937 rng(7);
  for (int round = 0; round < 40; ++round) {
    std::string body;
    size_t len = rng() % 300;
    for (size_t i = 0; i < len; ++i) {
      char c = static_cast<char>(rng() % 256);
      body += c == '>' ? '<' : c;
    }
    std::vector<size_t> chunks;
    for (size_t left = body.size() + 1; left > 0;) {
      size_t chunk = 1 + rng() % std::min<size_t>(left, 64);
      chunks.push_back(chunk);
      left -= chunk;
    }
    {
      std::lock_guard g(m);
      current = FakeReply::rawBytes(body + ">").inChunks(chunks);
    }
    // Line breaks before the answer's first character are no part of it.
    std::string expected;
    const size_t first = body.find_first_not_of("\r\n");
    for (unsigned char c : body.substr(std::min(first, body.size())))
      expected += (c < 0x20 || c > 0x7D) ? '#' : static_cast<char>(c);
    EXPECT_EQ(text(exchange("Q")), expected + ">") << round;
  }
}

TEST_F(ConnectionThreadBTTest, BytesAfterThePromptStayWithTheirChunkOnly) {
  connect();
  fake.reply("Q", FakeReply::rawBytes("OK\r\r>XY"));
  EXPECT_EQ(text(exchange("Q")), "OK##>XY");
  fake.reply("R", FakeReply::text({"DONE"}));
  EXPECT_EQ(text(exchange("R")), "R#DONE##>");
}

TEST_F(ConnectionThreadBTTest, OutputArrivingBetweenRequestsIsDroppedBeforeTheNextWrite) {
  connect();
  fake.reply("Q", FakeReply::text({"OK"}));
  exchange("Q");
  fake.sendUnsolicited("LATE ANSWER\r\r>");
  fake.reply("R", FakeReply::text({"MINE"}));
  EXPECT_EQ(text(exchange("R")), "R#MINE##>");
}

TEST_F(ConnectionThreadBTTest, MultiFrameReadGoesPastAnEarlyPromptOnlyForOwnAdapters) {
  const std::string reply = ">AT CAF1\rOK\r\r>";
  for (int adapterClass : {kAdapterClassOwnOld, kAdapterClassOwnNew, kAdapterClassOther}) {
    SCOPED_TRACE(adapterClass);
    test::LinkFixture f;
    f.hooks->adapterClass = adapterClass;
    f.connect();
    // Any other adapter ends the read at its first prompt, whatever follows later.
    f.fake.reply("AT CAF1", adapterClass == kAdapterClassOther ? FakeReply::rawBytes(">")
                                                               : FakeReply::rawBytes(reply).inChunks({1}));
    CommMessage m = ProtocolLogic::createCommMessageELM("AT CAF1");
    m.isMultiframe = true;
    auto conn = f.link->connection();
    conn->sendBTMessage(m);
    std::string got = conn->getBTResponseCheckingMessageConsistency(m).text();
    if (adapterClass == kAdapterClassOther) {
      EXPECT_EQ(got, ">");
    } else {
      EXPECT_EQ(got, ">AT CAF1#OK##>");
      EXPECT_NE(f.platform.console.text().find(">>AT CAF1#OK##< BT"), std::string::npos);
    }
  }
}

TEST_F(ConnectionThreadBTTest, CafOneSplitOverTwoChunksCountsAsSeen) {
  hooks->adapterClass = kAdapterClassOwnOld;
  connect();
  fake.reply("AT CAF1", FakeReply::rawBytes(">AT CAF1\rOK\r\r>").inChunks({6, 4}));
  EXPECT_EQ(text(exchange("AT CAF1", true)), ">AT CAF1#OK##>");
}

TEST_F(ConnectionThreadBTTest, SilenceEndsTheReadAtTheAnswerStartDeadline) {
  LinkTiming timing = test::fastTiming();
  timing.answerStartDeadline = milliseconds(300);
  connect(timing);
  fake.reply("Q", FakeReply::silence());
  CommAnswer a = exchange("Q");
  EXPECT_TRUE(a.buffer.empty());
  EXPECT_EQ(a.responseType, kResponseRawAnswer);
  EXPECT_EQ(mdm->connectionStatus.load(), kConnectionUp);
  EXPECT_TRUE(ConnectionTestFlag::canContinueWithConnectionTest());
}

// A request the link refuses to write (it does not fit the write area) has no answer to wait
// for: its read ends at once with an empty answer and counts no silence, so refusals in a row
// never make the adapter count as gone, and the next request is answered as usual.
TEST_F(ConnectionThreadBTTest, ARequestTheLinkRefusesToWriteIsNotReadFor) {
  LinkTiming timing = test::fastTiming();
  timing.answerStartDeadline = milliseconds(100);
  connect(timing);
  const std::string tooLong(kWriteAreaLen, 'A');
  for (int i = 0; i <= kSilentAnswersUntilLost; ++i) {
    SCOPED_TRACE(i);
    CommAnswer a = exchange(tooLong);
    EXPECT_TRUE(a.buffer.empty());
    EXPECT_EQ(a.responseType, kResponseRawAnswer);
  }
  const std::string log = platform.console.text();
  EXPECT_NE(log.find(">" + tooLong + "< not sent: too long for the write area"), std::string::npos);
  EXPECT_EQ(log.find("schedulerForMinimumTimeForMessageToStart_fired"), std::string::npos);
  EXPECT_FALSE(link->hasLostConnection());
  EXPECT_EQ(mdm->connectionStatus.load(), kConnectionUp);
  EXPECT_EQ(requestsAfterCheck(), std::vector<std::string>{});
  EXPECT_EQ(text(exchange("ATI")), "ATI#ELM327 v1.5##>");
}

TEST_F(ConnectionThreadBTTest, IncompleteAnswerEndsAtTheReceptionDeadlineAndFailsTheLink) {
  LinkTiming timing = test::fastTiming();
  timing.receptionDeadline = milliseconds(1500);
  connect(timing);
  fake.reply("Q", FakeReply::withoutPrompt({"PART"}));
  CommAnswer a = exchange("Q");
  // What came without its prompt is no answer: it comes back empty.
  EXPECT_EQ(text(a), "");
  EXPECT_NE(platform.console.text().find(" answer without its prompt, dropped: 7 bytes"),
            std::string::npos);
  EXPECT_EQ(mdm->connectionStatus.load(), kConnectionFailed);
  EXPECT_FALSE(ConnectionTestFlag::canContinueWithConnectionTest());

  // While the status is 2 nothing is written, and a read gives an empty raw answer.
  fake.clearReceived();
  CommAnswer b = exchange("ATI");
  EXPECT_TRUE(b.buffer.empty());
  EXPECT_EQ(b.responseType, kResponseRawAnswer);
  EXPECT_TRUE(fake.received().empty());
}

TEST_F(ConnectionThreadBTTest, AnswerLargerThanTheLimitIsAFailedRead) {
  connect();
  fake.reply("Q", FakeReply::rawBytes(std::string(kMaxAnswerBytes + 100, 'A') + "\r>"));
  CommAnswer a = exchange("Q");
  EXPECT_TRUE(a.buffer.empty());
  fake.reply("R", FakeReply::text({"OK"}));
  EXPECT_EQ(text(exchange("R")), "R#OK##>");
}

TEST_F(ConnectionThreadBTTest, ReadCounterCountsReadsFromZeroInTheSessionLog) {
  const int32_t tag = ProtocolLogic::adapterCommandCounter();
  connect();
  exchange("ATI");
  const std::string log = platform.console.text();
  // The counter of this connection object, then the request's tag.
  EXPECT_NE(log.find("RAW: >0000< >" + std::to_string(tag) + "< >ATZ<"), std::string::npos);
  EXPECT_NE(log.find("RAW: >0001< >" + std::to_string(tag + 1) + "< >ATI< >ATI#ELM327 v1.5##< BT"),
            std::string::npos);
  EXPECT_EQ(link->connection()->receivedMessagesCounter(), 2);
}

TEST_F(ConnectionThreadBTTest, TelegramIsWrittenAsItsServiceBytes) {
  connect();
  Bytes frame{0x84, 0x12, 0xF1, 0x18, 0x02, 0xFF, 0xFF, 0x1E};
  CommMessage m(frame, 10, 0x12, MSG_ID_READ_DTC_KWP, 3, kProtocolKLine);
  link->connection()->sendBTMessage(m);
  ASSERT_TRUE(fake.waitForRequests(2));
  EXPECT_EQ(fake.received().back(), "18 02 FF FF");
  EXPECT_EQ(link->connection()->currentMessageString(), "18 02 FF FF");
}

}  // namespace
}  // namespace torvex
