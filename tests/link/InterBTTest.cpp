/*
 * Drives the link interface against a fake adapter through the shared LinkFixture. Most tests run
 * a connection check with connect(), whose only request is ATZ. They then issue requests through
 * getResponseToCommMessage and compare the texts the fake received with the answer buffers that
 * came back. The cases cover a passed or failed check, K-line header reuse, CAN addressing, split
 * writes, lost connections and reconnects, and functional discovery. The fixture's hooks count
 * identification starts, progress stages and main-thread pumps, and the last two tests check the
 * singleton and the adapter class kept across connection tests.
 */
#include <gtest/gtest.h>

#include "core/AnswerText.h"
#include "link/LinkTestSupport.h"
#include "procedures/ProtocolLogic.h"
#include "support/TestDatabase.h"

namespace torvex {
namespace {

using test::FakeAdapter;
using test::FakeReply;
using std::chrono::milliseconds;

// Tests here use the fixture's fake, mdm, hooks and link directly; tests with several cases build
// a fresh LinkFixture per case or per adapter class instead.
class InterBTTest : public ::testing::Test, public test::LinkFixture {
 protected:
  // Builds a telegram for unit ecu with the given message, on K-line unless told otherwise; its
  // commTag is 1, the position where the CAN test passes 5 and reads it back as commTag.
  CommMessage telegram(int ecu, int msgID, int prot = kProtocolKLine) {
    return ProtocolLogic::createCommMessageUSB(ecu, msgID, 1, 1, prot);
  }
};

TEST_F(InterBTTest, PassedCheckStartsIdentificationAndRoutesRequests) {
  connect();
  EXPECT_EQ(mdm->connectionStatus.load(), kConnectionUp);
  EXPECT_EQ(link->getState(), kInterfaceStateConnected);
  EXPECT_EQ(hooks->identifications.load(), 1);
  // A passing check reports no progress stage at all; stages are only reported on failure here.
  EXPECT_TRUE(hooks->stagesSeen().empty());
  ASSERT_EQ(fake.received(), std::vector<std::string>{"ATZ"});

  fake.reply("ATRV", FakeReply::text({"12.3V"}));
  auto answer = link->getResponseToCommMessage(ProtocolLogic::createCommMessageELM("ATRV"));
  ASSERT_TRUE(answer);
  // The expected text holds the echoed command, the reply line and the closing prompt, as
  // answerText renders the buffer.
  EXPECT_EQ(answerText(answer), "ATRV#12.3V##>");
  EXPECT_EQ(answer->responseType, kResponseRawAnswer);
  EXPECT_EQ(answer->msgID, MSG_ID_ELM_COMMAND);
}

// arrange sets up the fake and the timing before connecting; refused swaps the fake for an
// endpoint that refuses connections; lost is the expected hasLostConnection after the check.
struct FailedCheckCase {
  const char* name;
  std::function<void(FakeAdapter&, LinkTiming&)> arrange;
  bool refused;
  bool lost;  // the connection counts as lost after the check
};

TEST_F(InterBTTest, ConnectionCheckFailsWithoutAWorkingAdapter) {
  const FailedCheckCase cases[] = {
      {"refused", [](FakeAdapter&, LinkTiming&) {}, true, true},
      {"silent", [](FakeAdapter& f, LinkTiming& t) {
         // The adapter never answers ATZ, so the short answer-start deadline ends the wait, and
         // the case expects the connection to stay usable.
         f.reply("ATZ", FakeReply::silence());
         t.answerStartDeadline = milliseconds(300);
       }, false, false},
      {"no prompt", [](FakeAdapter& f, LinkTiming& t) {
         // The reply never ends in a prompt, so the reception deadline ends the read, and the case
         // expects the connection to count as lost.
         f.reply("ATZ", FakeReply::withoutPrompt({"ELM327 v1.5"}));
         t.receptionDeadline = milliseconds(500);
       }, false, true},
      {"closed", [](FakeAdapter& f, LinkTiming&) { f.reply("ATZ", FakeReply::closeConnection()); },
       false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::LinkFixture f;
    LinkTiming timing = test::fastTiming();
    c.arrange(f.fake, timing);
    // Only the refused case replaces the endpoint; the others connect to the fake, so their
    // failure comes from its replies.
    f.connect(timing, c.refused ? std::optional(FakeAdapter::refusingEndpoint()) : std::nullopt);
    EXPECT_EQ(f.mdm->connectionStatus.load(), kConnectionFailed);
    // Each failure reports exactly one stage, NoConnection, and starts no identification.
    EXPECT_EQ(f.hooks->stagesSeen(), std::vector<int>{kConnectionTestStageNoConnection});
    EXPECT_EQ(f.hooks->identifications.load(), 0);
    // The refused case never reached the fake, so there is nothing to check on its side.
    if (!c.refused) {
      // Nothing is written. A connection that was lost on the way (closed, or an answer that
      // never ended) answers nothing at all; one whose adapter stayed silent once still passes
      // requests, each with an empty raw answer.
      auto a = f.link->getResponseToCommMessage(ProtocolLogic::createCommMessageELM("ATRV"));
      EXPECT_EQ(f.link->hasLostConnection(), c.lost);
      if (c.lost) {
        EXPECT_FALSE(a);
      } else {
        ASSERT_TRUE(a);
        EXPECT_TRUE(a->buffer.empty());
        EXPECT_EQ(a->responseType, kResponseRawAnswer);
      }
      // The ATRV was never written: ATZ stays the only request the fake saw.
      EXPECT_EQ(f.fake.received(), std::vector<std::string>{"ATZ"});
    }
  }
}

// The listener never lets the check complete, so the 400 ms write deadline ends it. withPump
// installs the hooks as the main-thread pump, and a pump count above zero shows the link ran
// events while waiting.
TEST_F(InterBTTest, AdapterThatCannotBeReachedFailsTheCheckAtTheWriteDeadline) {
  test::HangingListener hanging;
  LinkTiming timing = test::fastTiming();
  timing.writeDeadline = milliseconds(400);
  withPump = true;
  connect(timing, hanging.endpoint());
  EXPECT_EQ(mdm->connectionStatus.load(), kConnectionFailed);
  // A failed check also clears the flag that lets the connection test go on.
  EXPECT_FALSE(ConnectionTestFlag::canContinueWithConnectionTest());
  EXPECT_EQ(hooks->stagesSeen(), std::vector<int>{kConnectionTestStageNoConnection});
  EXPECT_EQ(hooks->identifications.load(), 0);
  EXPECT_GT(hooks->pumps.load(), 0);  // the main thread's events kept running meanwhile
}

// Only the host is checked: a remote address or a host name throws invalid_argument, while
// loopback passes even with port 1.
TEST_F(InterBTTest, FixtureRefusesEndpointsOffThisMachine) {
  EXPECT_THROW(test::makeTestLink(*mdm, AdapterEndpoint{"10.1.2.3", 35000}, test::fastTiming()),
               std::invalid_argument);
  EXPECT_THROW(test::makeTestLink(*mdm, AdapterEndpoint{"example.com", 35000}, test::fastTiming()),
               std::invalid_argument);
  EXPECT_NO_THROW(test::makeTestLink(*mdm, AdapterEndpoint{"127.0.0.1", 1}, test::fastTiming()));
}

// The first telegram sends its header before the request, and the repeat of the same unit and
// message reuses it. A different message needs a different header, so the identification sends
// one. Both a reset of the remembered header and an ATZ force it out again, giving ten requests.
TEST_F(InterBTTest, KLineHeaderIsSentOnlyWhenItChanges) {
  connect();
  fake.unitAnswers(0x12, "18 02 FF FF", {0x58, 0x00});
  auto first = link->getResponseToCommMessage(telegram(0x12, MSG_ID_READ_DTC_KWP));
  link->getResponseToCommMessage(telegram(0x12, MSG_ID_READ_DTC_KWP));
  link->getResponseToCommMessage(telegram(0x12, MSG_ID_IDENTIFICATION));
  // Static call: it clears the remembered header, so the next telegram sends it even though it is
  // unchanged.
  InterBT::resetLastECUIDUsed();
  link->getResponseToCommMessage(telegram(0x12, MSG_ID_IDENTIFICATION));
  // An adapter reset forgets the header as well.
  link->getResponseToCommMessage(ProtocolLogic::createCommMessageELM("ATZ"));
  link->getResponseToCommMessage(telegram(0x12, MSG_ID_IDENTIFICATION));

  EXPECT_EQ(requestsAfterCheck(),
            (std::vector<std::string>{"ATSH 84 12 F1", "18 02 FF FF", "18 02 FF FF",
                                      "ATSH 82 12 F1", "1A 80", "ATSH 82 12 F1", "1A 80", "ATZ",
                                      "ATSH 82 12 F1", "1A 80"}));
  // The answer holds the echoed request and the unit's reply line as the fake formats it for
  // unitAnswers.
  EXPECT_EQ(answerText(first), "18 02 FF FF#82 F1 12 58 00 DD ##>");
}

// Each CAN telegram is preceded by three addressing commands for unit 0x40, sent again for every
// request rather than only on change.
TEST_F(InterBTTest, CanRequestSendsAddressingAndConvertsTheAnswer) {
  connect();
  fake.unitAnswers(0x40, "22 30 00", {0x62, 0x30, 0x00, 0x05, 0x1A, 0x3C});
  fake.unitAnswers(0x40, "1A 80", {0x5A, 0x80, 0, 0, 9, 0x28, 0x75, 0x35, 0xC4, 9, 6, 0xA0});
  auto read = ProtocolLogic::createCommMessageUSB(0x40, MSG_ID_READ_DATA_BY_ID, 5, 1, 0x30, 0x00,
                                                  kProtocolCAN);
  auto answer = link->getResponseToCommMessage(read);
  ASSERT_TRUE(answer);
  // The CAN reply is converted: the echo, then one line holding a leading byte, F1, the unit, the
  // data and FF. It is marked as a valid answer and keeps the request's commTag of 5.
  EXPECT_EQ(answerText(answer), "22 30 00 \r86 F1 40 62 30 00 05 1A 3C FF");
  EXPECT_EQ(answer->responseType, kResponseValidAnswer);
  EXPECT_EQ(answer->commTag, 5);

  auto ident = link->getResponseToCommMessage(telegram(0x40, MSG_ID_IDENTIFICATION, kProtocolCAN));
  EXPECT_EQ(answerText(ident), "1A 80 \r8C F1 40 5A 80 00 00 09 28 75 35 C4 09 06 A0 FF");
  EXPECT_EQ(requestsAfterCheck(),
            (std::vector<std::string>{"AT FC SD 40 30 0F 02", "ATCRA6 40", "ATCEA 40", "22 30 00",
                                      "AT FC SD 40 30 0F 02", "ATCRA6 40", "ATCEA 40", "1A 80"}));
}

// The 11-byte line makes a 16-byte buffer, which goes out as raw frames: AT AL, AT CAF0, three
// frames, then AT CAF1 three times.
TEST_F(InterBTTest, LongCodingWriteIsSplitIntoRawFramesAndReassembled) {
  connect();
  Bytes line{0x30, 0x02, 1, 2, 3, 4, 5, 6, 7, 8, 9};  // 11 bytes: a 16-byte frame
  auto write = ProtocolLogic::createCommMessageUSB(0x40, MSG_ID_WRITE_CODING_LINE, -11, 1, line,
                                                   kProtocolCAN);
  ASSERT_EQ(write.buffer.size(), 16u);
  auto answer = link->getResponseToCommMessage(write);
  ASSERT_TRUE(answer);
  EXPECT_EQ(requestsAfterCheck(),
            (std::vector<std::string>{"AT FC SD 40 30 0F 02", "ATCRA6 40", "ATCEA 40", "AT AL",
                                      "AT CAF0", "10 0C 2E 30 02 01 02 1",
                                      "21 03 04 05 06 07 08 0", "22 09 FF FF FF FF FF 0",
                                      "AT CAF1", "AT CAF1", "AT CAF1"}));
  // The service bytes are the buffer without its first three bytes and its last byte. The fake's
  // reassembly shows that the frames carried exactly those bytes.
  Bytes service(write.buffer.begin() + 3, write.buffer.end() - 1);
  EXPECT_EQ(fake.reassembledWrites(), std::vector<Bytes>{service});

  // A write of 12 bytes or fewer goes out like any telegram, and its own answer is converted.
  fake.clearReceived();
  fake.unitAnswers(0x40, "2E 30 02 01 02 03 04", {0x6E, 0x30, 0x02});
  auto shortWrite = ProtocolLogic::createCommMessageUSB(0x40, MSG_ID_WRITE_CODING_LINE, -11, 1,
                                                        Bytes{0x30, 0x02, 1, 2, 3, 4}, kProtocolCAN);
  // With a 6-byte line the buffer is 11 bytes, within the 12-byte limit, so no raw frames are
  // sent.
  ASSERT_EQ(shortWrite.buffer.size(), 11u);
  auto shortAnswer = link->getResponseToCommMessage(shortWrite);
  EXPECT_EQ(answerText(shortAnswer), "2E 30 02 01 02 03 04 \r83 F1 40 6E 30 02 FF");
  EXPECT_EQ(fake.received().back(), "2E 30 02 01 02 03 04");
}

// The dynamic record's definition: 38 service bytes, sent as seven raw frames.
CommMessage recordDefinition() {
  // Three leading bytes, then the service bytes: 2C F0 plus six 6-byte slot entries, 2 + 36 = 38.
  // A last byte follows, and the test strips the first three and the last.
  Bytes frame{0xA6, 0x12, 0xF1, 0x2C, 0xF0};
  for (uint8_t slot = 1; slot <= 6; ++slot)
    frame.insert(frame.end(), {0x02, slot, 0x01, 0x58, 0x0C, 0x01});
  frame.push_back(0x00);
  return CommMessage(frame, kProtIDDefault, 0x12, MSG_ID_MWB_DEFINE, 2, 1, kProtocolCAN);
}

// Every raw frame of a split write ends in a prompt, and a slow adapter sends those answers
// while the link already reads what follows them. However its output falls into the link's
// reads, and for every adapter class, the requests after the write each get their own answer.
TEST_F(InterBTTest, SplitWriteLeavesTheLinkInStepWithTheAdapter) {
  // heldUntil is the prefix of the request whose answer releases the frames' held output; without
  // it, output comes at once. chunks is handed to holdOutput along with it.
  struct Case {
    const char* heldUntil;  // the frames' output goes out with the answer to this request
    std::vector<size_t> chunks;
  };
  const Case cases[] = {
      {nullptr, {}},          {"22 ", {}},          {"24 ", {7}},         {"26 ", {1}},
      {"AT CAF1", {}},        {"AT CAF1", {1}},     {"AT CAF1", {5}},     {"AT CAF1", {16, 3}},
      {"AT CAF1", {27, 1}},
  };
  const CommMessage define = recordDefinition();
  const Bytes service(define.buffer.begin() + 3, define.buffer.end() - 1);
  const Bytes record{0x61, 0xF0, 1, 2, 3, 4, 5, 6, 7, 8};
  // Each adapter class gets its own fixture, but the cases share one link. Any answer left unread
  // by one case would shift the answers of every later case.
  for (int adapterClass : {kAdapterClassOther, kAdapterClassOwnOld, kAdapterClassOwnNew}) {
    test::LinkFixture f;
    f.hooks->adapterClass = adapterClass;
    f.connect();
    f.fake.unitAnswers(0x12, hexPairsText(service), {0x6C, 0xF0});
    f.fake.unitAnswers(0x12, "21 F0", record);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(adapterClass) + " " + (c.heldUntil ? c.heldUntil : "at once") +
                   " " + testing::PrintToString(c.chunks));
      if (c.heldUntil) {
        const std::string until = c.heldUntil;
        // Holding starts at the first frame, the request beginning "10 ", and ends at the request
        // starting with until.
        f.fake.holdOutput([](const std::string& r) { return r.rfind("10 ", 0) == 0; },
                          [until](const std::string& r) { return r.rfind(until, 0) == 0; },
                          c.chunks);
      }
      f.fake.clearReceived();
      ASSERT_TRUE(f.link->getResponseToCommMessage(define));
      // Clears the hold so the checks that follow are answered at once.
      f.fake.holdOutput(nullptr, nullptr);
      auto sent = f.requestsAfterCheck();
      // 3 addressing commands + AT AL + AT CAF0 + 7 frames + 3 AT CAF1 = 15.
      ASSERT_EQ(sent.size(), 15u);
      EXPECT_EQ(sent.back(), "AT CAF1");
      EXPECT_EQ(f.fake.reassembledWrites().back(), service);

      auto read = f.link->getResponseToCommMessage(
          ProtocolLogic::createCommMessageUSB(0x12, MSG_ID_MWB_READ, 2, 1, kProtocolCAN));
      EXPECT_EQ(f.answerText(read), "21 F0 \r8A F1 12 61 F0 01 02 03 04 05 06 07 08 FF");
      auto volts = f.link->getResponseToCommMessage(ProtocolLogic::createCommMessageELM("ATRV"));
      EXPECT_EQ(f.answerText(volts), "ATRV#14.0V##>");
      EXPECT_EQ(f.link->getState(), kInterfaceStateConnected);
    }
  }
}

// Without connect() the link never opens a connection: requests return nothing and the fake
// accepts none.
TEST_F(InterBTTest, RequestsGetNothingBeforeAConnectionTest) {
  link = test::makeTestLink(*mdm, fake.endpoint(), test::fastTiming());
  EXPECT_FALSE(link->getResponseToCommMessage(ProtocolLogic::createCommMessageELM("ATRV")));
  EXPECT_FALSE(link->getResponseToCommMessage(telegram(0x12, MSG_ID_IDENTIFICATION)));
  EXPECT_EQ(fake.connectionsAccepted(), 0);
}

TEST_F(InterBTTest, LostConnectionAnswersNothingUntilAReconnectRestoresIt) {
  connect();
  fake.reply("ATDP", FakeReply::closeConnection());
  // The fake closes the connection on this request.
  auto dropped = link->getResponseToCommMessage(ProtocolLogic::createCommMessageELM("ATDP"));
  ASSERT_TRUE(dropped);  // the read ends at the stream's end with what came: nothing
  EXPECT_TRUE(dropped->buffer.empty());
  // The next write fails on the dead stream: the interface is lost.
  link->getResponseToCommMessage(ProtocolLogic::createCommMessageELM("ATI"));
  // The failed write marks the interface lost, and from then on every request returns nothing.
  EXPECT_EQ(link->getState(), kInterfaceStateLost);
  EXPECT_FALSE(link->getResponseToCommMessage(ProtocolLogic::createCommMessageELM("ATI")));

  ProtocolLogic::reconnect(*link);  // both ATRV get nothing: the streams are reopened
  EXPECT_EQ(link->getState(), kInterfaceStateConnected);
  EXPECT_EQ(mdm->connectionStatus.load(), kConnectionUp);
  auto again = link->getResponseToCommMessage(ProtocolLogic::createCommMessageELM("ATRV"));
  EXPECT_EQ(answerText(again), "ATRV#14.0V##>");
  // One connection from the first check and one from the reconnect.
  EXPECT_EQ(fake.connectionsAccepted(), 2);
}

TEST_F(InterBTTest, ReconnectAfterAReceptionDeadlineRestoresTheStatusAndClearsTheHeader) {
  LinkTiming timing = test::fastTiming();
  timing.receptionDeadline = milliseconds(600);
  connect(timing);
  // Leaves unit 0x12's header remembered before the failure.
  link->getResponseToCommMessage(telegram(0x12, MSG_ID_IDENTIFICATION));
  fake.reply("ATRV", FakeReply::withoutPrompt({"12"}));
  // The prompt-less reply runs into the 600 ms reception deadline and marks the connection failed.
  link->getResponseToCommMessage(ProtocolLogic::createCommMessageELM("ATRV"));
  ASSERT_EQ(mdm->connectionStatus.load(), kConnectionFailed);
  link->reconnect();
  EXPECT_EQ(mdm->connectionStatus.load(), kConnectionUp);
  // The reconnect restores the status and clears the remembered header, so the same identification
  // sends its header again.
  EXPECT_EQ(link->lastECUIDUsedStr(), "");
  fake.clearReceived();
  link->getResponseToCommMessage(telegram(0x12, MSG_ID_IDENTIFICATION));
  EXPECT_EQ(fake.received(), (std::vector<std::string>{"ATSH 82 12 F1", "1A 80"}));
}

// A telegram first leaves unit 0x12's header in place. Discovery then sets the functional header
// and sends one request, and every reply line names a unit. The "7F" line adds no unit, so the
// result is 0x12 and 0x40.
TEST_F(InterBTTest, KLineDiscoverySendsOneFunctionalRequest) {
  connect();
  link->getResponseToCommMessage(telegram(0x12, MSG_ID_READ_DTC_KWP));
  fake.reply("18 02 FF FF", FakeReply::text({FakeAdapter::kLineLine(0x12, {0x58, 0, 0}),
                                             FakeAdapter::kLineLine(0x40, {0x58, 0, 0}),
                                             "7F 02 12 "}));
  fake.clearReceived();
  auto ids = link->x_getAllECUIDsThatRespondToFunctionalRequest(kProtocolKLine);
  EXPECT_EQ(ids, (std::set<int>{0x12, 0x40}));
  // The adapter holds the functional header now, so the next telegram sends its own again.
  link->getResponseToCommMessage(telegram(0x12, MSG_ID_READ_DTC_KWP));
  EXPECT_EQ(fake.received(), (std::vector<std::string>{"ATSH C4 EF F1", "18 02 FF FF",
                                                       "ATSH 84 12 F1", "18 02 FF FF"}));
}

// The selected model's base vehicle decides the request and the extended address. Every pass has
// the same commands: 6 for E60, giving 5 × 6 = 30, and 8 for F10, whose passes are wrapped in AT
// ST FA and AT ST 32, giving 5 × 8 + 2 = 42.
TEST_F(InterBTTest, CanDiscoveryRunsFivePassesAndCollectsTheAnswerers) {
  struct Case {
    const char* base;
    size_t commands;
    const char* cea;
    const char* request;
  };
  for (const Case& c : {Case{"E60", 30, "AT CEA EF", "18 02 FF FF"},
                        Case{"F10", 42, "AT CEA DF", "19 02 0C"}}) {
    SCOPED_TRACE(c.base);
    test::LinkFixture f;
    RecordStore& store = f.mdm->records();
    // One category, one base vehicle named by the case, and a selected model built on it.
    f.mdm->allECUKategorien = {store.make<ECUKategorie>(0)};
    f.mdm->allBaseFahrzeuge = {store.make<BaseFahrzeug>(c.base, f.mdm->allECUKategorien, store)};
    f.mdm->ausgewahltesFahrzeugModell =
        store.make<FahrzeugModell>("Model", 0, 0, f.mdm->allBaseFahrzeuge, store);
    f.connect();
    std::vector<std::string> lines = FakeAdapter::canLines(0x12, {0x59, 0x02, 0x0C});
    for (auto& l : FakeAdapter::canLines(0x40, {0x59, 2, 0x0C, 1, 2, 3, 4, 5, 6, 7, 8})) lines.push_back(l);
    // Three replies for the request, queued in order: no data, the lines of units 0x12 and 0x40,
    // and two lines that name neither.
    f.fake.reply(c.request, FakeReply::text({"NO DATA"}));
    f.fake.reply(c.request, FakeReply::text(lines));
    f.fake.reply(c.request, FakeReply::text({"7E8 03 41 00 00", "660 F1 02 58 00"}));
    auto ids = f.link->x_getAllECUIDsThatRespondToFunctionalRequest(kProtocolCAN);
    EXPECT_EQ(ids, (std::set<int>{0x12, 0x40}));
    auto sent = f.requestsAfterCheck();
    ASSERT_EQ(sent.size(), c.commands);
    size_t perPass = std::string(c.base) == "F10" ? 8 : 6;
    size_t first = std::string(c.base) == "F10" ? 1 : 0;
    if (first) {
      EXPECT_EQ(sent.front(), "AT ST FA");
      EXPECT_EQ(sent.back(), "AT ST 32");
    }
    EXPECT_EQ(sent[first + 0], "ATCM760");
    EXPECT_EQ(sent[first + 1], "ATCF620");
    EXPECT_EQ(sent[first + 2], "AT FC SH 6F1");
    EXPECT_EQ(sent[first + 3], "AT FC SD 00 30 0F 02");
    EXPECT_EQ(sent[first + 4], c.cea);
    EXPECT_EQ(sent[first + 5], c.request);
    // The fifth pass starts with ATCM700 and sends its flow control to EF.
    EXPECT_EQ(sent[first + 4 * perPass], "ATCM700");
    EXPECT_EQ(sent[first + 4 * perPass + 3], "AT FC SD EF 30 0F 02");
  }
}

}  // namespace
}  // namespace torvex

namespace torvex {
namespace {

// The singleton is cleared first and last, so no other test sees it. getSingleton gives nothing
// until a MainDataManager exists. Then it returns the same link each time, still in the created
// state, with no connection and the configured endpoint.
TEST(InterBTSingletonTest, MadeOnFirstUseWithTheConfiguredEndpoint) {
  test::TestPlatform platform;
  InterBT::replaceSingleton(nullptr);
  InterBT::configure(AdapterEndpoint{"127.0.0.1", 4711});
  EXPECT_FALSE(InterBT::getSingleton());  // no central object yet
  MainDataManager mdm(platform.services(), test::sharedDatabase(), "127.0.0.1");
  auto link = InterBT::getSingleton();
  ASSERT_TRUE(link);
  EXPECT_EQ(link->endpoint().toString(), "127.0.0.1:4711");
  EXPECT_EQ(InterBT::getSingleton(), link);
  EXPECT_EQ(link->getState(), kInterfaceStateCreated);
  EXPECT_FALSE(link->connection());
  InterBT::replaceSingleton(nullptr);
}

}  // namespace
}  // namespace torvex

namespace torvex {
namespace {

// The adapter's class is looked up once per connection test and kept for the operations that
// follow: a network lookup that fails in the middle of them changes nothing.
TEST(InterBTAdapterClassTest, IsLookedUpOncePerConnectionTestAndKept) {
  // The class from the connect is kept even after the hook starts returning Other.
  test::LinkFixture f;
  f.hooks->adapterClass = kAdapterClassOwnNew;
  f.connect();
  EXPECT_EQ(f.mdm->connectedAdapterClass.load(), kAdapterClassOwnNew);
  f.hooks->adapterClass = kAdapterClassOther;  // the lookup fails from now on
  CommMessage caf1 = ProtocolLogic::createCommMessageELM("AT CAF1");
  caf1.isMultiframe = true;
  // The reply starts with a prompt and comes one byte at a time. Reading past that early prompt
  // shows the kept own-adapter class still applies.
  f.fake.reply("AT CAF1", FakeReply::rawBytes(">AT CAF1\rOK\r\r>").inChunks({1}));
  auto conn = f.link->connection();
  conn->sendBTMessage(caf1);
  // Read past the early prompt, as for the own adapters only.
  EXPECT_EQ(conn->getBTResponseCheckingMessageConsistency(caf1).text(), ">AT CAF1#OK##>");
  EXPECT_EQ(f.mdm->connectedAdapterClass.load(), kAdapterClassOwnNew);
  // A new connection test looks the class up again and now gets Other.
  f.connect();
  EXPECT_EQ(f.mdm->connectedAdapterClass.load(), kAdapterClassOther);
}

}  // namespace
}  // namespace torvex
