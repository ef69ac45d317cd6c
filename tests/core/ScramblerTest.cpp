/*
 * Tests the character scrambler. The encode table maps each plain character to seven substitutes,
 * one per alternative, and the decode table maps each substitute back to a plain character per
 * alternative. scrambleText picks the alternative from a running position taken modulo seven and
 * moves that position on by one for each UTF-16 unit it writes. Consecutive texts therefore
 * continue the cycle, and unscrambleText must be given the same start position. The tests also
 * check that scrambleTextFast matches the table-driven result, and that UTF-16 counting gives the
 * same total wherever a UTF-8 text is split.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/Scrambler.h"

namespace torvex {
namespace {

class ScramblerTest : public ::testing::Test {
 protected:
  // Both tables are rebuilt for each test, so no test sees another test's lookups.
  ScramblerEncodeTable encode = makeScramblerEncodeTable();
  ScramblerDecodeTable decode = makeScramblerDecodeTable();

  // The plain character that the scrambled unit stands for at the alternative.
  char16_t plainOf(char16_t unit, int k) { return decode.at(unit).at(k); }
};

TEST_F(ScramblerTest, TablesHaveTheirSizesAndAreInversePerAlternative) {
  EXPECT_EQ(encode.size(), 87u);
  // 87 plain characters times 7 alternatives gives 609 pairs, which are spread over only 186
  // substitutes. A single substitute can therefore stand for different plain characters under
  // different alternatives.
  EXPECT_EQ(decode.size(), 186u);
  size_t encodePairs = 0, decodePairs = 0;
  for (const auto& [plain, alternatives] : encode) {
    ASSERT_EQ(alternatives.size(), 7u);
    EXPECT_LE(plain, 0xFF);
    for (int k = 0; k < 7; ++k) {
      ++encodePairs;
      char16_t s = alternatives[static_cast<size_t>(k)];
      // Keeping every substitute above 0xFF means a scrambled unit can never be mistaken for a
      // plain Latin-1 character.
      EXPECT_GT(s, 0xFF) << "a substitute must not look like a plain character";
      // For each alternative the decode table is the exact inverse of the encode table.
      EXPECT_EQ(decode.at(s).at(k), plain);
    }
  }
  for (const auto& [substitute, plains] : decode)
    for (const auto& [k, plain] : plains) {
      ++decodePairs;
      EXPECT_EQ(encode.at(plain).at(static_cast<size_t>(k)), substitute);
    }
  EXPECT_EQ(encodePairs, 609u);
  EXPECT_EQ(decodePairs, 609u);
  // Within one alternative all 87 substitutes are distinct, so a single alternative alone is
  // enough to decode.
  for (int k = 0; k < 7; ++k) {
    std::set<char16_t> used;
    for (const auto& [plain, alternatives] : encode) used.insert(alternatives[static_cast<size_t>(k)]);
    EXPECT_EQ(used.size(), 87u) << "alternative " << k;
  }
  // The characters of German texts and units are covered.
  for (char16_t c : std::u16string_view(u"#\u00E4\u00F6\u00FC\u00C4\u00D6\u00DC\u00DF\u00B0\u00B5\u00A0 -.:/%()<>[]_,"))
    EXPECT_TRUE(encode.count(c)) << static_cast<int>(c);
}

TEST_F(ScramblerTest, PositionsAdvancePerCharacterAcrossTexts) {
  int position = 5;
  // Start 5 gives 'a' alternative 5, 'b' alternative 6 and 'c' alternative 7 mod 7 = 0, and the
  // position ends at 8.
  std::u16string out = utf8ToUtf16(scrambleText("abc", encode, position, 0));
  EXPECT_EQ(position, 8);
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0], encode.at(u'a')[5]);
  EXPECT_EQ(out[1], encode.at(u'b')[6]);
  EXPECT_EQ(out[2], encode.at(u'c')[0]);
  // The position carried over from the previous call is 8, and 8 mod 7 = 1 picks the alternative
  // for 'd'.
  std::u16string next = utf8ToUtf16(scrambleText("d", encode, position, 0));
  EXPECT_EQ(next[0], encode.at(u'd')[1]);
  int untouched = 4;
  // An empty text writes nothing and leaves the position where it was.
  EXPECT_EQ(scrambleText("", encode, untouched, 0), "");
  EXPECT_EQ(untouched, 4);
}

TEST_F(ScramblerTest, LineBreaksAndWideCharacters) {
  int position = 0;
  // Inner CR and LF are looked up as '#'; the closing line feed has no entry and passes.
  std::u16string out = utf8ToUtf16(scrambleText("A\r\nB\n", encode, position, 0));
  ASSERT_EQ(out.size(), 5u);
  EXPECT_EQ(plainOf(out[1], 1), u'#');
  EXPECT_EQ(plainOf(out[2], 2), u'#');
  EXPECT_EQ(out[4], u'\n');
  // The closing line feed is copied through unscrambled, yet it still advances the position, so
  // five units give position 5.
  EXPECT_EQ(position, 5);
  // U+0141 is cut to 0x41 'A'; U+20AC to 0xAC, which has no entry and passes cut.
  position = 0;
  out = utf8ToUtf16(scrambleText("\u0141\u20AC", encode, position, 0));
  EXPECT_EQ(plainOf(out[0], 0), u'A');
  EXPECT_EQ(out[1], u'\u00AC');
}

TEST_F(ScramblerTest, RoundTripsEveryCharacterAtEveryStart) {
  const std::string text =
      "-[Setting_Screen viewWillAppear:] -  -> 41 6B F1 >OK< 12,5 V \u00C4nderung: 90\u00B0C, 5\u00B5s, "
      "100\u00A0% (Stra\u00DFe/\u00D6l) + ? ! \"q\" =;\tend\n";
  // 24771 is included to check that large positions still wrap onto the seven alternatives.
  for (int start : {0, 1, 6, 7, 15, 24771}) {
    int position = start;
    std::string scrambled = scrambleText(text, encode, position, 0);
    // The position advances by exactly the UTF-16 length of the text, not by its byte count.
    EXPECT_EQ(position, start + static_cast<int>(utf16Length(text)));
    EXPECT_EQ(scrambleTextFast(text, start), scrambled);
    int missing = 0;
    EXPECT_EQ(unscrambleText(scrambled, decode, start, &missing), text) << "start " << start;
    // missing counts scrambled units that have no decode entry; a full round trip must leave it at
    // zero.
    EXPECT_EQ(missing, 0);
  }
}

TEST_F(ScramblerTest, UnscramblingSkipsUnknownUnitsButKeepsPositions) {
  int position = 15;  // alternative 1
  std::string scrambled = scrambleText("xyz", encode, position, 0);
  std::u16string units = utf8ToUtf16(scrambled);
  EXPECT_EQ(units[0], encode.at(u'x')[1]);
  // The unknown unit takes the place of 'y' without changing the unit count. Decoding skips it but
  // still advances, so 'z' decodes at position 17, which is alternative 3.
  units.insert(units.begin() + 1, u'\u4E00');  // not a substitute
  units.erase(units.begin() + 2);              // stands in place of 'y'
  int missing = 0;
  EXPECT_EQ(unscrambleText(utf16ToUtf8(units), decode, 15, &missing), "xz");
  EXPECT_EQ(missing, 1);
}

// countUtf16Units with false may hold back an incomplete trailing sequence and reports how many
// bytes it consumed. Counting the rest with true must then reach the same total as converting the
// whole text at once.
TEST(Utf16Count, PiecesCountAsTheWholeTextWhereverItIsCut) {
  // Two-, three- and four-byte characters, a surrogate and an overlong form, stray continuation
  // bytes, a bad lead byte and sequences cut short, also at the very end.
  const std::string texts[] = {
      "plain ASCII",
      "\u00E4\u20AC\U0001F600 scrambled \u0101\u01B9",
      std::string("\xED\xA0\x80 \xC0\x80 \x80\xBF \xFF \xE2\x82 x \xF0\x9F\x98"),
      std::string("\xE2\x82"),
      std::string("\xF0\x9F\x98\x80\xF0"),
  };
  for (const std::string& text : texts) {
    const size_t whole = utf8ToUtf16(text).size();
    EXPECT_EQ(utf16Length(text), whole);
    for (size_t cut = 0; cut <= text.size(); ++cut) {
      size_t consumed = 0;
      size_t units = countUtf16Units(std::string_view(text).substr(0, cut), false, &consumed);
      // At most three bytes, the longest incomplete lead of a four-byte sequence, are ever held
      // back.
      EXPECT_LE(cut - consumed, 3u);
      units += countUtf16Units(std::string_view(text).substr(consumed), true, nullptr);
      EXPECT_EQ(units, whole) << "cut at " << cut << " of " << text.size();
    }
  }
}

TEST_F(ScramblerTest, MissingAlternativeWritesThePlaceholder) {
  // This table has only two alternatives for 'a'. Position 1 uses alternative 1, while position 2
  // has no entry, so a placeholder built from the position and the last argument, here 7, is
  // written instead. The position still advances to 3.
  ScramblerEncodeTable shortTable{{u'a', {u'\u0100', u'\u0101'}}};
  int position = 1;
  EXPECT_EQ(scrambleText("aa", shortTable, position, 7), "\u0101**2**007**");
  EXPECT_EQ(position, 3);
}

}  // namespace
}  // namespace torvex
