/*
 * Checks that CommMessage constructors fill in their default timings and repetition count, that
 * its bytes render as space-joined upper-case hex pairs, and that equality compares message bytes.
 * Also checks that a new CommAnswer is empty and invalid, and which reply line getAnswerString
 * picks out of raw answer text.
 */
#include <gtest/gtest.h>

#include "link/CommMessage.h"

namespace torvex {
namespace {

// Copies each character as one byte, so that answer cases can be written as plain strings.
Bytes bytesOf(const std::string& s) { return Bytes(s.begin(), s.end()); }

TEST(CommMessageTest, ConstructorsFillTheDefaultsAndHexTextJoinsPairs) {
  CommMessage m({0x80, 0x12, 0xF1}, 10, 0x12, 15, 7, 38);
  EXPECT_EQ(m.requiredNumberOfRepetitions, 1);
  EXPECT_EQ(m.timeoutForUSBBulkTransfer, 2000);
  EXPECT_EQ(m.delayBetweenReadingChunks, 200);
  EXPECT_EQ(m.maxTimeToReadMessage, 5000);
  EXPECT_EQ(m.minTimeToWaitForMessageToStart, 1000);
  EXPECT_FALSE(m.isMultiframe);
  EXPECT_EQ(m.getMessageString(), "80 12 F1");
  EXPECT_EQ(CommMessage::toHexString({0x0A, 0xFF}), "0A FF");
  EXPECT_EQ(CommMessage::toHexString({}), "");

  CommMessage other({0x80, 0x12, 0xF1}, 1, 2, 3, 4, 5, 7);
  EXPECT_EQ(other.requiredNumberOfRepetitions, 5);
  // The two messages differ in every argument except their bytes, yet compare equal, while a null
  // pointer never does.
  EXPECT_TRUE(m.hasEqualMsg(&other));
  EXPECT_FALSE(m.hasEqualMsg(nullptr));
  CommMessage different({0x80, 0x12, 0xF2}, 10, 0x12, 15, 7, 38);
  EXPECT_FALSE(m.hasEqualMsg(&different));
}

TEST(CommAnswerTest, NewAnswerHasNoValidAnswer) {
  EXPECT_EQ(CommAnswer().responseType, kResponseNoValidAnswer);
  EXPECT_TRUE(CommAnswer().buffer.empty());
}

TEST(CommAnswerTest, ReplyLineIsTheFirstHexRunAfterTheEcho) {
  const std::pair<std::string, std::string> cases[] = {
      {"22 30 00##86 F1 40 62 30 00 05 1A 3C##>", "86 F1 40 62 30 00 05 1A 3C"},
      {"22 30 00 \r86 F1 40 62 30 00 05 1A FF", "86 F1 40 62 30 00 05 1A FF"},
      {"?>", ""},
      {"ATRV##12.3V##>", "12.3V"},
      {"ATRV\r\n12.3V  \r>", "12.3V  "},
      {"ECHO#no hex here##>", ""},  // lower-case letters are no hex digits
      {"x#zz yy##>", ""},
      {"", ""},
  };
  // Each case is a raw answer; trailing spaces stay in the reply line, and empty input or a lone
  // "?>" gives an empty string.
  for (const auto& [in, out] : cases) {
    CommAnswer a(bytesOf(in), 10, 22, 0, 0, kResponseRawAnswer);
    EXPECT_EQ(a.getAnswerString(), out) << in;
  }
}

}  // namespace
}  // namespace torvex
