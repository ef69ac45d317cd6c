#include <gtest/gtest.h>

#include <random>

#include "core/AnswerText.h"
#include "link/InterBT.h"
#include "procedures/ProtocolLogic.h"

namespace torvex {
namespace {

CommAnswer raw(const std::string& s) {
  return CommAnswer(Bytes(s.begin(), s.end()), 10, 15, 0x40, 9, kResponseRawAnswer);
}
std::string text(const CommAnswer& a) { return a.text(); }

TEST(CanConversionTest, SingleAndMultiFrameAnswersBecomeOneKLineReply) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"22 30 00#640 F1 06 62 30 00 05 1A 3C##>", "22 30 00 \r86 F1 40 62 30 00 05 1A 3C FF"},
      {"1A 80#640 F1 10 0C 5A 80 00 00 09 #640 F1 21 28 75 35 C4 09 06 #640 F1 22 A0 FF FF FF FF FF ##>",
       "1A 80 \r8C F1 40 5A 80 00 00 09 28 75 35 C4 09 06 A0 FF"},
      // "Response pending", then the real answer: the real one is converted.
      {"1A 80#612 F1 03 7F 1A 78 #612 F1 03 5A 80 00##>", "1A 80 \r83 F1 12 5A 80 00 FF"},
      {"1A 80#612 F1 03 7F 1A 78 ##>", "1A 80 \r83 F1 12 7F 1A 78 FF"},
      {"18 02 FF FF#612 F1 10 08 58 02 48 0A 31 #612 F1 21 42 22 64 48 0A 31 ##>",
       "18 02 FF FF \r88 F1 12 58 02 48 0A 31 42 22 64 FF"},
      {"2C 10 03 F0#612 F1 04 6C 10 03 EB ##", "2C 10 03 F0 \r84 F1 12 6C 10 03 EB FF"},
  };
  for (const Case& c : cases) {
    auto out = InterBT::convertCANbufferIntoKWPFormat(raw(c.in));
    ASSERT_TRUE(out) << c.in;
    EXPECT_EQ(text(*out), c.out);
    EXPECT_EQ(out->responseType, kResponseValidAnswer);
    EXPECT_EQ(out->commTag, 9);
    // The count of the payload bytes joined: the format byte's own, below FF.
    const std::string t = text(*out);
    EXPECT_EQ(out->convertedLength, *hexPairValue(t.substr(t.find('\r') + 1, 2)) - 0x80);
  }
}

// What each malformed answer gives: nothing, an empty answer, or the answer as it came (all 20).
TEST(CanConversionTest, MalformedAnswersFailAsTheFailureMatrixSays) {
  enum Result { None, Empty, Unchanged };
  struct Case {
    const char* in;
    Result result;
  };
  const Case cases[] = {
      {"", None},                                        // nothing received
      {"#640 F1 06 62 30 00 05 1A 3C##>", None},         // no echo
      {"19 02 0C###>", Empty},                           // no frame line
      {"?>", Empty},                                     // a lone "?"
      {"18 02 FF FF#NO DATA##>", Empty},                 // no hex PCI
      {"18 02 FF FF#CAN ERROR##>", Empty},
      {"22 30 00#640 F1 00 62 30##>", Empty},             // PCI 0
      {"22 30 00#640 F1 06 62 30 00##>", None},           // single frame data cut short
      {"22 30 00#640 F1 03 62 30#00##>", None},           // single frame data crossing the line end
      {"22 30 00#640 F1 08 62 30 00 05 1A 3C 01 02 03 04 05##>", None},  // length above 7
      {"22 30 00#640 F1 30 00 00 FF FF FF FF FF FF FF FF FF FF##>", None},  // flow control frame
      {"22 30 00#640 F1 10 0C 62 30 00 05 1A #640 F1 21 01 02##>", Empty},  // consecutive lines break off
      {"22 30 00#640 F1 10 0C 62 30#", Unchanged},       // first frame line cut short
      {"22 30 00#640 F1 10 04 62 30 00 05 1A #640 F1 21 00 00 00##>", Unchanged},  // length <= 5
      {"22 30 00#640 F1 10 07 62 30 00 05 1A #640 F1 2", Unchanged},  // last line cut short
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    auto out = InterBT::convertCANbufferIntoKWPFormat(raw(c.in));
    // A failed conversion states no length: its readers bound nothing by one.
    if (out) {
      EXPECT_FALSE(out->convertedLength);
    }
    switch (c.result) {
      case None:
        EXPECT_FALSE(out);
        break;
      case Empty:
        ASSERT_TRUE(out);
        EXPECT_TRUE(out->buffer.empty());
        EXPECT_EQ(out->responseType, kResponseNoValidAnswer);
        break;
      case Unchanged:
        ASSERT_TRUE(out);
        EXPECT_EQ(text(*out), c.in);
        EXPECT_EQ(out->responseType, kResponseNoValidAnswer);
        break;
    }
  }
}

// An identification answer whose last frame is cut short is taken as far as it came; its format
// byte says how much that is, so that no reader takes the closing FF for a data byte.
TEST(CanConversionTest, BrokenIdentificationAnswerIsAcceptedWithWhatCame) {
  auto out = InterBT::convertCANbufferIntoKWPFormat(
      raw("1A 80#640 F1 10 0C 5A 80 00 00 09 #640 F1 21 28 75##>"));
  ASSERT_TRUE(out);
  EXPECT_EQ(out->responseType, kResponseValidAnswer);
  EXPECT_EQ(text(*out), "1A 80 \r87 F1 40 5A 80 00 00 09 28 75 FF");
  EXPECT_EQ(out->convertedLength, 7);
}

// A reply whose consecutive frames do not follow each other from the same sender, each with its
// bytes, cannot be put together: a lost, repeated, foreign or short frame fails the conversion.
TEST(CanConversionTest, FramesOutOfSequenceFromAnotherSenderOrShortFailTheConversion) {
  const std::string first = "22 30 00#612 F1 10 10 62 30 00 05 1A #";
  const char* rest[] = {
      "612 F1 22 0B 0C 0D 0E 0F 10 #612 F1 23 11 22 33 44 55 66 ##>",  // 21 lost
      "612 F1 21 01 02 03 04 05 06 #612 F1 21 01 02 03 04 05 06 ##>",  // 21 twice
      "612 F1 21 01 02 03 04 05 06 #640 F1 22 11 22 33 44 55 ##>",     // another unit's 22
      "612 F1 21 01 02 03 #612 F1 22 11 22 33 44 55 66 ##>",           // 21 holds 3 of 6
      "612 F1 21 01 02 03 04 05 06 #612 F1 22 11 22 ZZ 44 55 ##>",     // garbled byte
  };
  for (const char* r : rest) {
    SCOPED_TRACE(r);
    auto out = InterBT::convertCANbufferIntoKWPFormat(raw(first + r));
    ASSERT_TRUE(out);
    EXPECT_TRUE(out->buffer.empty());
    EXPECT_EQ(out->responseType, kResponseNoValidAnswer);
  }
  // In order, after sequence 2F comes 20.
  std::string in = "22 30 00#612 F1 10 66 62 30 00 05 1A ";
  for (int seq = 1; seq <= 17; ++seq) {
    char head[16];
    std::snprintf(head, sizeof head, "#612 F1 %02X", 0x20 + (seq & 0xF));
    in += head;
    for (int i = 0; i < 6; ++i) in += " 11";
  }
  auto out = InterBT::convertCANbufferIntoKWPFormat(raw(in + "##>"));
  ASSERT_TRUE(out);
  EXPECT_EQ(out->responseType, kResponseValidAnswer);
  EXPECT_EQ(text(*out).substr(0, 18), "22 30 00 \rE6 F1 12");
}

TEST(CanConversionTest, LongRepliesKeepOneHexPairAsFormatByte) {
  std::string in = "22 30 00#640 F1 10 96 62 30 00 05 1A ";
  int left = 0x96 - 5;
  for (int seq = 1; left > 0; ++seq, left -= 6) {
    char head[16];
    std::snprintf(head, sizeof head, "#640 F1 %02X", 0x20 + (seq & 0xF));
    in += head;
    for (int i = 0; i < 6; ++i) in += " 11";
  }
  in += "##>";
  auto out = InterBT::convertCANbufferIntoKWPFormat(raw(in));
  ASSERT_TRUE(out);
  EXPECT_EQ(text(*out).substr(0, 15), "22 30 00 \rFF F1");
}

TEST(CanConversionTest, LineDelimiterHelpersStayInsideTheData) {
  Bytes d{'A', '#', '\r', 'B', '\n'};
  EXPECT_FALSE(InterBT::noLineDelimiterReached(-1, d));
  EXPECT_TRUE(InterBT::noLineDelimiterReached(0, d));
  EXPECT_FALSE(InterBT::noLineDelimiterReached(1, d));
  EXPECT_FALSE(InterBT::noLineDelimiterReached(5, d));
  EXPECT_TRUE(InterBT::nextCharIsLineDelimiter(0, d));
  EXPECT_FALSE(InterBT::nextCharIsLineDelimiter(2, d));
  EXPECT_TRUE(InterBT::nextCharIsLineDelimiter(3, d));
  EXPECT_FALSE(InterBT::nextCharIsLineDelimiter(4, d));  // the last position
  EXPECT_FALSE(InterBT::nextCharIsLineDelimiter(-2, d));
}

TEST(DiscoveryParsingTest, AddressesAreTakenFromReplyLines) {
  auto kwp = [](const std::string& s) { return InterBT::addAllECUIDsfromResponse_KWP(raw(s), {}); };
  auto can = [](const std::string& s) { return InterBT::addAllECUIDsfromResponse_CAN(raw(s), {}); };
  EXPECT_EQ(kwp("18 02 FF FF#83 F1 12 58 00 00 5E#83 F1 40 58 00 00 94##>"), (std::set<int>{0x12, 0x40}));
  EXPECT_EQ(kwp("18 02 FF FF#7F 02 12##>"), std::set<int>{});
  EXPECT_EQ(kwp("18 02 FF FF#83 F1 1"), std::set<int>{});  // source byte cut short
  EXPECT_EQ(kwp("18 02 FF FF#NO DATA##>"), std::set<int>{});
  EXPECT_EQ(can("19 02 0C#612 F1 03 59 02 0C#640 F1 10 0B 59 02 0C ...#640 F1 21 ...##>"),
            (std::set<int>{0x12, 0x40}));
  EXPECT_EQ(can("19 02 0C#7E8 03 41 00#612 F1 02 58 00##>"), std::set<int>{});
  EXPECT_EQ(can("19 02 0C#61"), std::set<int>{});
  EXPECT_EQ(InterBT::addAllECUIDsfromResponse_CAN(raw("X#660 F1 01 54#"), {0x12}),
            (std::set<int>{0x12, 0x60}));
  // Garbled text names no unit: a source that is no hex pair, a head broken by a line end.
  EXPECT_EQ(kwp("18 02 FF FF#8# F1 1? 5Z##>"), std::set<int>{});
  EXPECT_EQ(kwp("18 02 FF FF#83 F1 4G 58 00##>"), std::set<int>{});
  EXPECT_EQ(can("19 02 0C#61? F1 03 59 02 0C##>"), std::set<int>{});
}

// Random and truncated answers never crash, never read outside their bytes, and give either a
// well-formed converted answer or a failed one.
TEST(CanConversionTest, RandomAndTruncatedAnswersGiveAnAnswerOrAFailure) {
  std::mt19937 rng(20240611);
  const std::string alphabet = "0123456789ABCDEF F#\r\n>?NODATA6";
  const std::string seeds[] = {
      "1A 80#640 F1 10 0C 5A 80 00 00 09 #640 F1 21 28 75 35 C4 09 06 #640 F1 22 A0 FF FF##>",
      "22 30 00#640 F1 06 62 30 00 05 1A 3C##>",
      "18 02 FF FF#617 F1 02 58 00 #600 F1 02 58 00 #618 F1 03 7F 18 78 ##>",
  };
  for (int round = 0; round < 4000; ++round) {
    std::string s;
    if (round % 2 == 0) {
      const std::string& seed = seeds[round % 3];
      s = seed.substr(0, rng() % (seed.size() + 1));
      if (!s.empty() && round % 4 == 0) s[rng() % s.size()] = alphabet[rng() % alphabet.size()];
    } else {
      size_t len = rng() % 80;
      for (size_t i = 0; i < len; ++i) s += alphabet[rng() % alphabet.size()];
    }
    auto out = InterBT::convertCANbufferIntoKWPFormat(raw(s));
    if (out && out->responseType == kResponseValidAnswer) {
      std::string t = text(*out);
      EXPECT_NE(t.find(" \r"), std::string::npos) << s;
      EXPECT_EQ(t.substr(t.size() - 3), " FF") << s;
    } else if (out) {
      EXPECT_EQ(out->responseType, kResponseNoValidAnswer);
    }
    InterBT::addAllECUIDsfromResponse_KWP(raw(s), {});
    InterBT::addAllECUIDsfromResponse_CAN(raw(s), {});
    for (int n = 0; n < 8; ++n) ProtocolLogic::getByteAtIndexWithCheckSkippingHeader(n, raw(s).buffer);
    raw(s).getAnswerString();
  }
}

}  // namespace
}  // namespace torvex
