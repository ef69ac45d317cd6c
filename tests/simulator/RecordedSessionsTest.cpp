/*
 * Checks every recorded session loader against its expected size and form, and pins selected
 * entries whose answers must stay exactly as recorded. kSessions pairs a loader member pointer
 * with its entry count; each check builds an Empty simulator, calls the loader through the pointer
 * and then reads allElements or getResponseForMsg. One test enforces key format and that every
 * position from 0 to the count minus one is present, one compares exact answers, and one checks
 * the tail two sessions share and the frame layout of chassis-number answers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "core/MainDataManager.h"
#include "simulator/CarSimulator.h"
#include "support/TestDatabase.h"
#include "support/TestPlatform.h"

namespace torvex {
namespace {

// One loader and the exact number of entries it must put into an empty table.
struct SessionCase {
  const char* name;
  // Called as (sim.*load)() on a freshly built simulator.
  void (CarSimulator::*load)();
  size_t entries;
};

// Order does not matter; each case loads into its own simulator.
const SessionCase kSessions[] = {
    {"init_KWP_FaultScan1", &CarSimulator::init_KWP_FaultScan1, 142},
    {"init_KWP_DME", &CarSimulator::init_KWP_DME, 126},
    {"init_KWP_FaultScan2", &CarSimulator::init_KWP_FaultScan2, 156},
    {"init_CAN_LiveData1", &CarSimulator::init_CAN_LiveData1, 450},
    {"e65_param", &CarSimulator::e65_param, 103},
    {"init_CAN_LiveData2", &CarSimulator::init_CAN_LiveData2, 264},
    {"init_KWP_ClearFaults", &CarSimulator::init_KWP_ClearFaults, 45},
    {"init_CAN_LiveData3", &CarSimulator::init_CAN_LiveData3, 1000},
    {"init_KWP_FaultScan3", &CarSimulator::init_KWP_FaultScan3, 330},
    {"init_CAN_LiveData4", &CarSimulator::init_CAN_LiveData4, 394},
    {"init_CAN_Ident", &CarSimulator::init_CAN_Ident, 103},
    {"init_KWP_Params", &CarSimulator::init_KWP_Params, 96},
    {"init_E60_CAN_FaultScan", &CarSimulator::init_E60_CAN_FaultScan, 668},
    {"init_F20", &CarSimulator::init_F20, 28},
    {"init_CAN_DIAG", &CarSimulator::init_CAN_DIAG, 540},
    {"init_KWP_Coding", &CarSimulator::init_KWP_Coding, 209},
    {"init_KOMBI_CODING", &CarSimulator::init_KOMBI_CODING, 260},
    {"init_E65_Diagnosis", &CarSimulator::init_E65_Diagnosis, 260},
    {"init_E65_CODING", &CarSimulator::init_E65_CODING, 197},
};

class RecordedSessionsTest : public ::testing::Test {
 protected:
  test::TestPlatform platform;
  MainDataManager mdm{platform.services(), test::sharedDatabase(), "127.0.0.1"};
};

// Every session fills an empty table with exactly its entries, at positions 0, 1, 2, ... with
// no gap, in the form the link reads: printable ASCII, no line end in a key.
TEST_F(RecordedSessionsTest, EachSessionLoadsItsEntriesAtConsecutivePositions) {
  for (const SessionCase& c : kSessions) {
    SCOPED_TRACE(c.name);
    // Starting empty makes the size check count only this loader's entries.
    CarSimulator sim{CarSimulator::Empty{}};
    (sim.*c.load)();
    ASSERT_EQ(sim.allElements.size(), c.entries);
    // Together with the size check, every position seen means positions 0 to entries-1 each occur
    // exactly once: two keys sharing a position would leave one unseen.
    std::vector<bool> seen(c.entries, false);
    for (const auto& [k, answer] : sim.allElements) {
      // Four digits, '-', a request text without line ends.
      ASSERT_GT(k.size(), 5u) << k;
      ASSERT_TRUE(std::all_of(k.begin(), k.begin() + 4, [](char d) { return std::isdigit(d); })) << k;
      ASSERT_EQ(k[4], '-') << k;
      // '#' appears in answers but must never appear in a key.
      ASSERT_EQ(k.find_first_of("#\r\n"), std::string::npos) << k;
      // The four digits give the position, e.g. "0065-18 02 FF FF" gives 65.
      size_t position = std::stoul(k.substr(0, 4));
      ASSERT_LT(position, c.entries) << k;
      seen[position] = true;
      // Answers hold only characters 0x20 to 0x7D, so no raw line ends or control bytes.
      for (char ch : answer) ASSERT_TRUE(ch >= 0x20 && ch <= 0x7D) << k;
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), static_cast<long>(c.entries));
  }
}

TEST_F(RecordedSessionsTest, TellingRowsStandAsRecorded) {
  struct Row {
    void (CarSimulator::*load)();
    const char* key;
    const char* answer;
  };
  // Several rows use the same request at different positions or in different sessions, and each
  // must be looked up in its own loader.
  const Row rows[] = {
      {&CarSimulator::init_KWP_FaultScan1, "0065-18 02 FF FF",
       "18 02 FF FF#8E F1 12 58 04 42 22 74 42 32 74 42 42 74 42 62 74 BD ##"},
      {&CarSimulator::init_KWP_FaultScan1, "0115-18 02 FF FF", "18 02 FF FF#83 F1 56 7F 18 78 D9 ##"},
      {&CarSimulator::init_KWP_FaultScan2, "0153-18 02 FF FF", "18 02 FF FF##83 F1 92 7F 18 11 AE ####"},
      {&CarSimulator::init_CAN_LiveData1, "0033-2C 10 03 F0", "2C 10 03 F0#612 F1 04 6C 10 03 EB ##"},
      {&CarSimulator::init_CAN_LiveData2, "0012-0100",
       "0100#SEARCHING...#7E8 06 41 00 98 3B 80 1B #7EC 06 41 00 98 18 80 11 ##"},
      {&CarSimulator::init_CAN_LiveData2, "0009-0100", "0100#SEARCHING...#UNABLE TO CONNECT##"},
      {&CarSimulator::init_KWP_ClearFaults, "0030-14 FF FF", "14 FF FF#83 F1 50 54 FF FF 16 ##"},
      {&CarSimulator::init_CAN_LiveData3, "0030-AT FC SD 12 30 0F 02", "ATZ###ELM327 v1.5##"},
      {&CarSimulator::init_CAN_LiveData3, "0031-ATCRA6 12", "AT FC SD 12 30 0F 02#OK##ATCRA6 12#OK##"},
      {&CarSimulator::init_CAN_LiveData3, "0033-2C 10 04 32", "2C 10 04 32#CAN ERROR##"},
      {&CarSimulator::init_E60_CAN_FaultScan, "0150-18 02 FF FF",
       "18 02 FF FF#612 F1 10 08 58 02 48 0A 31 #612 F1 21 42 22 64 48 0A 31 ##"},
      {&CarSimulator::init_E60_CAN_FaultScan, "0405-18 02 FF FF",
       "18 02 FF FF#617 F1 02 58 00 #600 F1 02 58 00 #601 F1 02 58 00 #602 F1 02 58 00 #618 F1 03 7F 18 "
       "78 #618 F1 02 58 00 ##"},
      {&CarSimulator::init_CAN_DIAG, "0232-19 02 0C",
       "19 02 0C#660 F1 10 07 59 02 7F E1 14 #660 F1 21 54 28 FF FF FF FF ##"},
      {&CarSimulator::init_F20, "0027-22 F1 50", "22 F1 50#612 F1 06 62 F1 50 0F 18 A0 ##"},
      {&CarSimulator::init_CAN_DIAG, "0399-14 FF FF FF", "14 FF FF FF#660 F1 03 7F 14 78 #660 F1 01 54 ##"},
      {&CarSimulator::init_KOMBI_CODING, "0085-1A 9B", "1A 9B##640 F1 03 5A 9B 09 ####"},
      {&CarSimulator::init_KOMBI_CODING, "0080-22 3F 07",
       "22 3F 07##640 F1 10 13 62 3F 07 FF FF ##640 F1 21 FF FF FF FF FF FF ##640 F1 22 FF FF FF FF FF "
       "FF ##640 F1 23 FF FF FF FF FF FF ####"},
      {&CarSimulator::init_E65_CODING, "0196-22 30 06", "22 30 06#85 F1 40 62 30 06 01 00 4F ##"},
      {&CarSimulator::init_KWP_Params, "0040-1A 80",
       "1A 80#BUS INIT: OK#9F F1 12 5A 80 00 00 07 56 53 00 00 0D 00 11 32 4C 20 04 08 27 08 00 10 59 FF "
       "FF FF FF FF FF FF FF FF 83 ##"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.key);
    // A fresh simulator per row, so no earlier loader's entries can answer.
    CarSimulator sim{CarSimulator::Empty{}};
    (sim.*r.load)();
    auto found = sim.getResponseForMsg(r.key);
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, r.answer);
  }
  CarSimulator ident{CarSimulator::Empty{}};
  ident.init_CAN_Ident();
  auto caf1 = ident.getResponseForMsg("0039-AT CAF1");
  ASSERT_TRUE(caf1);
  // This one recorded answer holds seven '>' prompts.
  EXPECT_EQ(std::count(caf1->begin(), caf1->end(), '>'), 7);
  // This answer starts with no echoed request text.
  EXPECT_EQ(*ident.getResponseForMsg("0000-ATZ"), "##ELM327 v1.5##");
}

TEST_F(RecordedSessionsTest, SharedTailAndChassisNumbers) {
  CarSimulator kombi{CarSimulator::Empty{}};
  kombi.init_KOMBI_CODING();
  CarSimulator e65{CarSimulator::Empty{}};
  e65.init_E65_Diagnosis();
  int shared = 0;
  for (const auto& [k, v] : kombi.allElements) {
    // The kombi session holds 260 entries, so positions 234 to 259 give the 26 keys counted below.
    if (std::stoi(k.substr(0, 4)) < 234) continue;
    auto other = e65.getResponseForMsg(k);
    ASSERT_TRUE(other) << k;
    // Each of those keys must exist in the other session with the same answer.
    EXPECT_EQ(*other, v);
    ++shared;
  }
  EXPECT_EQ(shared, 26);
  // 259 is the last position of the 260-entry session.
  EXPECT_TRUE(kombi.getResponseForMsg("0259-11 01"));

  // The chassis number answers carry 17 ASCII characters: four CAN frames and one K-line frame.
  auto vinCan = kombi.getResponseForMsg("0048-22 10 10");
  ASSERT_TRUE(vinCan);
  int frames = 0;
  // Each "640 F1 " starts one frame, so counting them counts frames.
  for (size_t at = vinCan->find("640 F1 "); at != std::string::npos; at = vinCan->find("640 F1 ", at + 1))
    ++frames;
  EXPECT_EQ(frames, 4);
  // Length 0x14 is 20 bytes: "62 10 10" plus 17 characters; at five bytes in the first frame and
  // six in each later one, as FakeAdapter::canLines lays them out, 20 bytes take four frames.
  EXPECT_NE(vinCan->find("640 F1 10 14 62 10 10"), std::string::npos);
  CarSimulator e65c{CarSimulator::Empty{}};
  e65c.init_E65_CODING();
  auto vinK = e65c.getResponseForMsg("0087-22 10 10");
  ASSERT_TRUE(vinK);
  // Format byte 0x94 is 0x80 plus 20 data bytes, the same 3 + 17 carried in a single K-line frame.
  EXPECT_EQ(vinK->substr(0, 21), "22 10 10#94 F1 40 62 ");
}

}  // namespace
}  // namespace torvex
