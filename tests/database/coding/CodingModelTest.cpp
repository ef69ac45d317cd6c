/*
 * Exercises the coding model's building blocks one at a time. A coding possibility reads its line
 * id text into two bytes, keeps only the low byte of its mask and values, and picks a check-byte
 * fix-up from the exact name of the variant it is built on. Variants split their line ids, report
 * which lines a possibility actually uses, and hand out clones that share their lists with the
 * original. Units and vehicle models look up variants and units by coding index, address or name.
 * A session keeps values a unit reports that the database does not offer, and leaves the shared
 * possibility untouched.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/CodingModel.h"
#include "platform/LocalizedStrings.h"

namespace torvex {
namespace {

// Builds an otherwise default variant that carries only a name, which is enough to construct
// possibilities and to steer their fix-up choice.
CodableECUCodingIndexVariant variantNamed(const std::string& name) {
  CodableECUCodingIndexVariant v;
  v.name = name;
  return v;
}

TEST(CodingPossibilityForECU, ReadsTheLineIdTextIntoTwoBytes) {
  struct Case {
    const char* text;
    uint8_t first, second;
  };
  // The cases fix the parsing rules: white space around the text is dropped, a third field such as
  // 99 is ignored, and the empty field between two blanks reads as 0x00.
  const Case cases[] = {
      {"30 02", 0x30, 0x02},   {"  30 02\t ", 0x30, 0x02}, {"3C 0F", 0x3C, 0x0F},
      {"34 1D", 0x34, 0x1D},   {"30 10 99", 0x30, 0x10},   {"30  02", 0x30, 0x00},  // two blanks
      {"130 2FF", 0x30, 0xFF},  // only the low 8 bits count
  };
  auto variant = variantNamed("CAS");
  for (const auto& c : cases) {
    // Position, mask and texts stay fixed so that only the line id text varies between cases.
    CodingPossibilityForECU p(variant, c.text, 3, 0x30, "n", "d");
    EXPECT_EQ(p.lineNumber, (Bytes{c.first, c.second})) << c.text;
  }
  // Mask 0x1FF is kept as 0xFF, the same low-byte rule the line id fields follow, and a fresh
  // possibility offers no values.
  CodingPossibilityForECU p(variant, "30 02", 28, 0x1FF, "name", "description");
  EXPECT_EQ(p.positionInLine, 28);
  EXPECT_EQ(p.mask, 0xFF);
  EXPECT_EQ(p.name, "name");
  EXPECT_EQ(p.description, "description");
  EXPECT_TRUE(p.possibleCodingValues.empty());
}

// Formatting reverses parsing: two upper-case hex pairs joined by one blank, with bytes past the
// second ignored. A single byte is an out_of_range error, not a short text.
TEST(CodingPossibilityForECU, LineIdTextOfTheFirstTwoBytes) {
  EXPECT_EQ(CodingPossibilityForECU::createLineNumberStrFromByteArray({0x30, 0x02}), "30 02");
  EXPECT_EQ(CodingPossibilityForECU::createLineNumberStrFromByteArray({0x3c, 0x0f, 0x99}), "3C 0F");
  EXPECT_THROW(CodingPossibilityForECU::createLineNumberStrFromByteArray({0x30}),
               std::out_of_range);
}

// The whole variant name is compared, case-sensitively. DWA, KOMBI and CTM each select their own
// kind, while suffixed clone names, prefixed forms, lower case and the empty name select none.
TEST(CodingPossibilityForECU, FixUpIsChosenByTheExactVariantName) {
  struct Case {
    const char* name;
    CodingExtraFunctionKind kind;
  };
  const Case cases[] = {
      {"DWA", CodingExtraFunctionKind::ExtraCoding_DWA_CS},
      {"KOMBI", CodingExtraFunctionKind::ExtraCoding_BC_DIGITAL_V},
      {"CTM", CodingExtraFunctionKind::ExtraCoding_CTM_CS},
      {"LMA", CodingExtraFunctionKind::none},
      {"DWA_IRS", CodingExtraFunctionKind::none},  // the fix-ups' own clones select none
      {"KOMBI_ST_ANZEIGE_1", CodingExtraFunctionKind::none},
      {"CTM_CS", CodingExtraFunctionKind::none},
      {"kombi", CodingExtraFunctionKind::none},
      {"", CodingExtraFunctionKind::none},
  };
  for (const auto& c : cases) {
    CodingPossibilityForECU p(variantNamed(c.name), "30 00", 0, 0x01, "", "");
    EXPECT_EQ(p.extraFunction, c.kind) << c.name;
  }
}

// With no values the possibility is not two-byte, and after these values are added it is. Both
// numbers of a value are cut to their low byte, so 0x100 becomes 0 and 0x110 becomes 0x10, and
// values keep the order they were added in.
TEST(CodingPossibilityForECU, ValuesKeepTheirLowBytesAndKind) {
  CodingPossibilityForECU p(variantNamed("LMA"), "34 07", 8, 0xFF, "", "");
  EXPECT_FALSE(p.isDoubleWordPossibility());  // no value yet
  p.addCodingValue("aus", 0x100, 0x110);
  p.addCodingValue("hell", 187, 11);
  ASSERT_EQ(p.possibleCodingValues.size(), 2u);
  EXPECT_TRUE(p.isDoubleWordPossibility());
  EXPECT_EQ(p.possibleCodingValues[0].value, 0);
  EXPECT_EQ(p.possibleCodingValues[0].value2, 0x10);
  EXPECT_EQ(p.possibleCodingValues[1].key, "hell");

  // A value given with one number stays a one-byte value: 0x103 is stored as 3 with a zero second
  // byte, and the possibility stays one-byte.
  CodingPossibilityForECU q(variantNamed("KOMBI"), "30 00", 1, 0x30, "", "");
  q.addCodingValue("aktiv", 0x103);
  EXPECT_FALSE(q.isDoubleWordPossibility());
  EXPECT_EQ(q.possibleCodingValues[0].value, 3);
  EXPECT_EQ(q.possibleCodingValues[0].value2, 0);
  EXPECT_FALSE(q.possibleCodingValues[0].isDoubleWordValue);
}

// The first byte is always compared and the second only for two-byte values. The pair case also
// shows that the order of the bytes matters, so 11,73 does not match 73,11.
TEST(CodingValue, TwoByteValueMatchesOnlyWhenBothBytesAgree) {
  auto single = CodingValue::initWithKey("aktiv", 3);
  EXPECT_TRUE(single.matches({3, 0}));
  EXPECT_TRUE(single.matches({3, 77}));  // a one-byte value has no second byte to compare
  EXPECT_FALSE(single.matches({1, 0}));
  auto pair = CodingValue::initWithKey("niedrig", 73, 11);
  EXPECT_TRUE(pair.isDoubleWordValue);
  EXPECT_TRUE(pair.matches({73, 11}));
  EXPECT_FALSE(pair.matches({73, 12}));
  EXPECT_FALSE(pair.matches({11, 73}));
}

// Two parallel arrays come back in list order: index 0 holds the first id bytes and index 1 the
// second, so 3C 0F puts 0x3C at arrays[0][1] and 0x0F at arrays[1][1]. A variant without lines
// gives an empty first array.
TEST(CodableECUCodingIndexVariant, LineNumberArraysSplitEveryLineId) {
  CodableECUCodingIndexVariant v;
  for (const char* id : {"30 00", "3C 0F", "34 1D"}) v.lineNumbers.push_back(id);
  auto arrays = v.getLineNumberArrays();
  EXPECT_EQ(arrays[0], (Bytes{0x30, 0x3C, 0x34}));
  EXPECT_EQ(arrays[1], (Bytes{0x00, 0x0F, 0x1D}));
  EXPECT_EQ(CodableECUCodingIndexVariant().getLineNumberArrays()[0].size(), 0u);
}

// The clone gets the new name and keeps the coding index, but its line and possibility lists are
// the original's own storage.
TEST(CodableECUCodingIndexVariant, CloneSharesItsListsAndKeepsTheCodingIndex) {
  CodableECUCodingIndexVariant original = variantNamed("DWA");
  original.codingIndex = 4;
  original.lineNumbers.push_back("30 00");
  CodingPossibilityForECU first(original, "30 00", 2, 0x20, "", "");
  original.possibleECUCodings.push_back(&first);

  auto clone = original.cloneWithCustomName("DWA_IRS");
  EXPECT_EQ(clone.name, "DWA_IRS");
  EXPECT_EQ(clone.codingIndex, 4);
  EXPECT_EQ(original.name, "DWA");
  EXPECT_TRUE(clone.lineNumbers.sharesWith(original.lineNumbers));

  // A possibility built on the clone takes the fix-up of the clone's name, DWA_IRS, which is none,
  // even though the list it joins also belongs to the DWA variant.
  CodingPossibilityForECU added(clone, "30 02", 0, 0x01, "", "");
  clone.possibleECUCodings.push_back(&added);
  clone.lineNumbers.push_back("30 02");
  // Both pushes made through the clone show up in the original, which is why it now has two
  // entries in each list.
  ASSERT_EQ(original.possibleECUCodings.size(), 2u);
  EXPECT_EQ(original.possibleECUCodings[1], &added);
  EXPECT_EQ(original.lineNumbers.size(), 2u);
  EXPECT_EQ(added.extraFunction, CodingExtraFunctionKind::none);
}

// A line is essential only if some possibility of the variant sits on it. 30 51 is listed but
// unused, the id bytes are compared in order, and an empty variant has no essential lines.
TEST(CodableECUCodingIndexVariant, LineIsEssentialOnlyWhenAParameterUsesIt) {
  CodableECUCodingIndexVariant v = variantNamed("KOMBI");
  for (const char* id : {"30 00", "30 50", "30 51"}) v.lineNumbers.push_back(id);
  CodingPossibilityForECU p(v, "30 50", 8, 0x80, "", "");
  v.possibleECUCodings.push_back(&p);
  EXPECT_TRUE(v.lineIsEssentialForCoding(0x30, 0x50));
  EXPECT_FALSE(v.lineIsEssentialForCoding(0x30, 0x51));  // listed but unused
  EXPECT_FALSE(v.lineIsEssentialForCoding(0x50, 0x30));
  EXPECT_FALSE(CodableECUCodingIndexVariant().lineIsEssentialForCoding(0x30, 0x50));
}

// The lookup scans in list order and returns the first variant with that coding index, so c, which
// repeats index 5, is never returned. A miss gives a non-null empty variant with coding index 255,
// not nullptr.
TEST(CodableECU, VariantLookupTakesTheFirstMatchOrAnswersTheEmptyVariant) {
  CodableECUCodingIndexVariant a, b, c;
  a.codingIndex = 5;
  b.codingIndex = 6;
  c.codingIndex = 5;
  a.name = b.name = c.name = "CAS";
  a.lineNumbers.push_back("30 00");
  CodableECU unit;
  unit.possibleCodingIndexVariants = {&a, &b, &c};
  EXPECT_EQ(unit.getCodableECUVariantForECU(5), &a);
  EXPECT_EQ(unit.getCodableECUVariantForECU(6), &b);
  for (uint8_t unknown : {uint8_t{7}, uint8_t{255}}) {
    const auto* none = unit.getCodableECUVariantForECU(unknown);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->codingIndex, 255);
    EXPECT_TRUE(none->name.empty());
    EXPECT_TRUE(none->lineNumbers.empty());
    EXPECT_TRUE(none->possibleECUCodings.empty());
  }
}

// Both lookups return the first unit in list order: address 0x41 finds dwa rather than otherCas,
// and CAS finds cas. Names compare case-sensitively, misses give nullptr, and contains tests by
// name.
TEST(CodableFahrzeugModell, FindsTheFirstUnitByAddressOrName) {
  CodableECU cas, dwa, otherCas;
  cas.name = "CAS";
  cas.ecuID = 0x40;
  dwa.name = "DWA";
  dwa.ecuID = 0x41;
  otherCas.name = "CAS";
  otherCas.ecuID = 0x41;
  CodableFahrzeugModell model;
  model.codableECUsForFahrzeug = {&cas, &dwa, &otherCas};
  EXPECT_EQ(model.getCodableECUForFahrzeug(0x41), &dwa);
  EXPECT_EQ(model.getCodableECU("CAS"), &cas);
  EXPECT_EQ(model.getCodableECUForFahrzeug(0x60), nullptr);
  EXPECT_EQ(model.getCodableECU("cas"), nullptr);
  EXPECT_TRUE(model.contains("DWA"));
  EXPECT_FALSE(model.contains("KOMBI"));
  EXPECT_FALSE(CodableFahrzeugModell().contains("CAS"));
}

// The current value a unit holds but no value offers is kept with the coding session.
class CurrentValueTest : public ::testing::Test {
 protected:
  // Installs a strings table holding the current-value label, so a value added to a session
  // carries the text aktueller Wert as its key. A failed parse stops the test before any case
  // runs.
  void SetUp() override {
    auto table = LocalizedStrings::parse(
        "\"CodingStrings_Value_currentValue\" = \"aktueller Wert\";\n", nullptr);
    ASSERT_TRUE(table);
    LocalizedStrings::setMain(*table);
  }
  // Resetting to an empty table keeps the label from reaching later tests.
  void TearDown() override { LocalizedStrings::setMain({}); }

  CodableECUCodingIndexVariant kombi = variantNamed("KOMBI");
};

// Traces the session rule. A reading that a database value matches, or no reading at all, adds
// nothing and returns false. An unmatched reading is added once under the label and returns true,
// and the same reading again finds that added value and returns false.
TEST_F(CurrentValueTest, UnlistedValueIsAddedToTheSessionOnceAndTheDatabaseStaysUnchanged) {
  CodingPossibilityForECU p(kombi, "30 50", 7, 0x30, "", "");
  p.addCodingValue("aktiv", 3);
  p.addCodingValue("nicht_aktiv", 0);
  SessionCodingValues session;

  EXPECT_FALSE(p.correctCodingValuesForSessionIfNecessary(CodingFieldValue{3, 0}, session));
  EXPECT_FALSE(p.correctCodingValuesForSessionIfNecessary(std::nullopt, session));  // no line
  EXPECT_EQ(session.size(), 0u);

  EXPECT_TRUE(p.correctCodingValuesForSessionIfNecessary(CodingFieldValue{1, 0}, session));
  EXPECT_FALSE(p.correctCodingValuesForSessionIfNecessary(CodingFieldValue{1, 0}, session));
  ASSERT_EQ(session.addedValuesFor(p).size(), 1u);
  const CodingValue& added = session.addedValuesFor(p)[0];
  EXPECT_EQ(added.key, "aktueller Wert");
  EXPECT_EQ(added.value, 1);
  EXPECT_FALSE(added.isDoubleWordValue);

  EXPECT_TRUE(p.correctCodingValuesForSessionIfNecessary(CodingFieldValue{2, 0}, session));
  // Database values come first and the session's added ones after them: two database values plus
  // the added 1 and 2 make four entries, ending with 2.
  auto offered = session.valuesFor(p);
  ASSERT_EQ(offered.size(), 4u);
  EXPECT_EQ(offered[0]->key, "aktiv");
  EXPECT_EQ(offered[3]->value, 2);

  // Corrections live only in the session: the possibility still has its two values, and a second,
  // fresh session sees just those.
  EXPECT_EQ(p.possibleCodingValues.size(), 2u);  // the shared parameter is left alone
  SessionCodingValues other;
  EXPECT_TRUE(other.valuesFor(p).size() == 2u && other.addedValuesFor(p).empty());
}

// Reading 73,16 matches niedrig in its first byte and aus in its second, but no value in both
// bytes. It therefore counts as unmatched and is added as a two-byte value that keeps both bytes.
TEST_F(CurrentValueTest, TwoByteCurrentValueIsAddedWhenOnlyOneByteMatches) {
  CodableECUCodingIndexVariant lma = variantNamed("LMA");
  CodingPossibilityForECU p(lma, "34 07", 8, 0xFF, "", "");
  p.addCodingValue("aus", 0, 16);
  p.addCodingValue("niedrig", 73, 11);
  SessionCodingValues session;
  EXPECT_FALSE(p.correctCodingValuesForSessionIfNecessary(CodingFieldValue{73, 11}, session));
  EXPECT_EQ(p.findCodingValue({73, 11}), &p.possibleCodingValues[1]);
  EXPECT_TRUE(p.correctCodingValuesForSessionIfNecessary(CodingFieldValue{73, 16}, session));
  const auto& added = session.addedValuesFor(p);
  ASSERT_EQ(added.size(), 1u);
  EXPECT_TRUE(added[0].isDoubleWordValue);
  EXPECT_EQ(added[0].value, 73);
  EXPECT_EQ(added[0].value2, 16);
}

// Copying a session copies its added values: after the copy gets a second value, the copy holds
// two and the base still holds one.
TEST_F(CurrentValueTest, CopiedSessionValuesAreIndependent) {
  CodingPossibilityForECU p(kombi, "30 07", 5, 0x0F, "", "");
  p.addCodingValue("0_s", 0);
  SessionCodingValues base;
  ASSERT_TRUE(p.correctCodingValuesForSessionIfNecessary(CodingFieldValue{9, 0}, base));
  SessionCodingValues copy = base;
  EXPECT_EQ(copy.addedValuesFor(p).size(), 1u);
  ASSERT_TRUE(p.correctCodingValuesForSessionIfNecessary(CodingFieldValue{10, 0}, copy));
  EXPECT_EQ(copy.size(), 2u);
  EXPECT_EQ(base.size(), 1u);
}

}  // namespace
}  // namespace torvex
