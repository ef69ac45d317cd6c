/*
 * Tests the car simulator's replay of a recorded engine session. The default constructor fills
 * allElements with entries keyed by a four-digit position, a dash and the exact request text, and
 * read looks up the key built from messageCounter. The first tests check that a lookup needs both
 * position and text, that only a consuming read moves the counter, that a miss is logged yet still
 * moves it, and that write keeps only the latest bytes. The last two drive a link in simulation
 * mode, so the requests the link sends must line up with the recorded positions one by one.
 */
#include <gtest/gtest.h>

#include "core/MainDataManager.h"
#include "link/ConnectionThreadBT.h"
#include "link/InterBT.h"
#include "procedures/ProtocolLogic.h"
#include "simulator/CarSimulator.h"
#include "support/FakeAdapter.h"
#include "support/TestDatabase.h"
#include "support/TestPlatform.h"

namespace torvex {
namespace {

std::string str(const std::optional<Bytes>& b) {
  return b ? std::string(b->begin(), b->end()) : std::string("<none>");
}

class CarSimulatorTest : public ::testing::Test {
 protected:
  // makeTestLink installs the link as the InterBT singleton; resetting it here keeps one test's
  // link from reaching into the next.
  void TearDown() override { InterBT::replaceSingleton(nullptr); }

  test::TestPlatform platform;
  // Built on the fake platform's services, so log lines land in platform.console where the tests
  // search for them.
  MainDataManager mdm{platform.services(), test::sharedDatabase(), "127.0.0.1"};
};

TEST_F(CarSimulatorTest, NewEngineHoldsTheEngineSessionAtPositionZero) {
  CarSimulator sim;
  EXPECT_EQ(sim.allElements.size(), 126u);
  EXPECT_EQ(sim.messageCounter, 0);
  // Positions run from 0000 to 0125, so the key one past the last position has no entry.
  EXPECT_TRUE(sim.getResponseForMsg("0000-ATZ"));
  EXPECT_TRUE(sim.getResponseForMsg("0125-03 30 50 01"));
  EXPECT_FALSE(sim.getResponseForMsg("0126-03 22 40 0D"));
  // With false as the last argument the read only peeks; the answer starts with the echoed request
  // text.
  EXPECT_EQ(str(sim.read(nullptr, 0, "ATZ", false)), "ATZ######ELM327 v1.5####");
  EXPECT_EQ(sim.messageCounter, 0);  // a peek leaves the position
  // With true the entry is consumed and messageCounter moves on by one.
  EXPECT_EQ(str(sim.read(nullptr, 0, "ATZ", true)), "ATZ######ELM327 v1.5####");
  EXPECT_EQ(sim.messageCounter, 1);
  EXPECT_NE(platform.console.text().find("-[CarSimulator init] -  -> init BT Simulation"),
            std::string::npos);
}

TEST_F(CarSimulatorTest, AnswersAreFoundByPositionAndExactText) {
  CarSimulator sim;
  // The same request "1A 80" at positions 19 and 24 has different answers, so a lookup is decided
  // by position as well as text.
  EXPECT_NE(*sim.getResponseForMsg("0019-1A 80"), *sim.getResponseForMsg("0024-1A 80"));
  EXPECT_NE(sim.getResponseForMsg("0019-1A 80")->find("SEARCHING..."), std::string::npos);
  // Text must match exactly: a dropped blank or an added line end finds nothing.
  EXPECT_FALSE(sim.getResponseForMsg("0019-1A80"));
  EXPECT_FALSE(sim.getResponseForMsg("0003-ATSP0\r\n"));
  // Different positions may still hold identical answers.
  EXPECT_EQ(*sim.getResponseForMsg("0076-03 22 40 00"), *sim.getResponseForMsg("0124-03 22 40 00"));
  int headers = 0;
  // substr(5) skips the four digits and the dash, so only the request text is compared.
  for (const auto& [key, value] : sim.allElements)
    if (key.substr(5) == "ATSH B8 12 F1") ++headers;
  EXPECT_EQ(headers, 1);
  EXPECT_TRUE(sim.getResponseForMsg("0075-ATSH B8 12 F1"));
  EXPECT_EQ(*sim.getResponseForMsg("0074-1A 80"),
            "1A 80##9F F1 12 5A 80 00 00 07 55 78 09 10 0E 00 0F 32 57 20 05 02 01 08 00 10 59 FF "
            "FF FF FF FF FF FF FF FF 9F ####");
  // keyFor pads to four digits; at 10000 the position takes five, which no recorded key uses.
  EXPECT_EQ(CarSimulator::keyFor(7, "ATI"), "0007-ATI");
  EXPECT_EQ(CarSimulator::keyFor(10000, "ATI"), "10000-ATI");
}

TEST_F(CarSimulatorTest, MissStillMovesThePositionAndLaterRequestsAreAnswered) {
  CarSimulator sim;
  // No ATI entry exists at position 0, so the read returns none and logs the key it tried.
  EXPECT_FALSE(sim.read(nullptr, 0, "ATI", true));
  EXPECT_NE(platform.console.text().find(
                " ***************************** CANT FIND SIMULATION ENTRY FOR KEY: >0000-ATI<"),
            std::string::npos);
  EXPECT_EQ(sim.messageCounter, 1);
  // Counter 1 now selects "0001-ATZ", which is recorded.
  EXPECT_EQ(str(sim.read(nullptr, 0, "ATZ", true)), "ATZ######ELM327 v1.5####");
  // Past the last position every read misses, whatever the text.
  sim.messageCounter = 126;
  EXPECT_FALSE(sim.read(nullptr, 0, "03 22 40 0D", true));
  sim.messageCounter = 10000;
  EXPECT_FALSE(sim.read(nullptr, 0, "ATZ", true));
}

TEST_F(CarSimulatorTest, EmptyRecordedAnswerIsNoneWithoutAMissEntry) {
  // The Empty tag starts with no entries, so the test alone decides the table.
  CarSimulator sim{CarSimulator::Empty{}};
  sim.allElements["0000-ATRV"] = "";
  platform.console.clear();
  // An empty recorded answer gives none, but is logged with its key rather than as a miss.
  EXPECT_FALSE(sim.read(nullptr, 0, "ATRV", true));
  EXPECT_NE(platform.console.text().find(">>KEY: 0000-ATRV -><"), std::string::npos);
  EXPECT_EQ(platform.console.text().find("CANT FIND"), std::string::npos);
}

TEST_F(CarSimulatorTest, WriteKeepsTheBytesOnly) {
  CarSimulator sim;
  // The second write replaces the first instead of appending, and neither write touches the
  // position or the table.
  sim.write({1, 2, 3});
  sim.write({4});
  EXPECT_EQ(sim.requestBufferArray, Bytes{4});
  EXPECT_EQ(sim.messageCounter, 0);
  EXPECT_EQ(sim.allElements.size(), 126u);
}

// The simulation mode runs a connection test against the recording: every request the link
// makes, its own header commands included, is answered in order without a miss.
TEST_F(CarSimulatorTest, ConnectionTestReplaysTheEngineSessionWithoutAMiss) {
  mdm.appMode = kAppModeSimulation;
  auto link = test::makeTestLink(mdm, AdapterEndpoint{"127.0.0.1", 1}, test::fastTiming());
  link->setState(kInterfaceStateStarting);
  link->connectBluetooth();
  ASSERT_EQ(mdm.connectionStatus.load(), kConnectionUp);
  auto conn = link->connection();
  ASSERT_TRUE(conn->isSimulation());
  // Connecting already consumed one recorded entry.
  EXPECT_EQ(conn->carSimulator()->messageCounter, 1);

  auto command = [&](const char* text) {
    return link->getResponseToCommMessage(ProtocolLogic::createCommMessageELM(text));
  };
  auto telegram = [&](int msgID) {
    return link->getResponseToCommMessage(
        ProtocolLogic::createCommMessageUSB(0x12, msgID, 1, 1, kProtocolKLine));
  };
  // These eleven commands must come in exactly this order and number; one more or fewer would
  // shift every later key onto the wrong position and miss.
  for (const char* c : {"ATZ", "ATZ", "ATSP0", "ATE1", "ATH1", "ATL0", "ATI", "ATRV", "0100",
                        "0100", "ATRV"})
    command(c);
  ProtocolLogic::setCommunicationToMode(*link, kProtocolKLine);
  std::optional<CommAnswer> ident;
  // Each full pass sends identification twice and a fault read once; the last pass stops after its
  // first identification, so ident holds the last answer read.
  for (int pass = 0; pass < 12; ++pass) {
    ident = telegram(MSG_ID_IDENTIFICATION);
    if (pass == 11) break;
    telegram(MSG_ID_IDENTIFICATION);
    telegram(MSG_ID_READ_DTC_KWP);
  }
  ASSERT_TRUE(ident);
  // The link appends the prompt '>' to the recorded text.
  EXPECT_EQ(ident->text(),
            "1A 80##9F F1 12 5A 80 00 00 07 55 78 09 10 0E 00 0F 32 57 20 05 02 01 08 00 10 59 FF "
            "FF FF FF FF FF FF FF FF 9F ####>");
  // Index 3 after the header picks the 5A of "9F F1 12 5A ...".
  auto id = ProtocolLogic::getByteAtIndexWithCheckSkippingHeader(3, ident->buffer);
  ASSERT_TRUE(id);
  EXPECT_EQ(id->theValue, 0x5A);
  // 75 means the last entry consumed was position 0074, the answer compared in the second test.
  EXPECT_EQ(conn->carSimulator()->messageCounter, 75);
  EXPECT_EQ(platform.console.text().find("CANT FIND"), std::string::npos);
}

TEST_F(CarSimulatorTest, ReadAfterAFailedCheckTakesOneAnswerWithoutPrompt) {
  mdm.appMode = kAppModeSimulation;
  auto link = test::makeTestLink(mdm, AdapterEndpoint{"127.0.0.1", 1}, test::fastTiming());
  link->setState(kInterfaceStateStarting);
  link->connectBluetooth();
  // With the connection marked failed the exchange reads one answer without waiting for a prompt,
  // so no '>' is appended.
  mdm.connectionStatus = kConnectionFailed;
  auto a = link->getResponseToCommMessage(ProtocolLogic::createCommMessageELM("ATZ"));
  ASSERT_TRUE(a);
  EXPECT_EQ(a->text(), "ATZ######ELM327 v1.5####");
}

}  // namespace
}  // namespace torvex
