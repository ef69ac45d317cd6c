/*
 * Checks the vehicle coding database that MD_AllECUCodings::initAllECUCodings builds: the models
 * and how base vehicle names map to them, and the order of units, variants, line ids and
 * possibilities. It also checks totals per model, invariants over every possibility, chosen rows
 * in detail, the order of line lists, and the texts drawn from the strings tables. The fixture
 * builds the database once per suite into a static RecordStore and a map of raw model pointers,
 * and every fixture test reads from it through model(). The text tests build their own database
 * with a strings table installed, or go through MainDataManager. Most checks compare against the
 * untranslated keys, so they rely on no strings table being set while the fixture builds.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/MainDataManager.h"
#include "database/coding/CodingTables.h"
#include "database/coding/ECUCodings.h"
#include "platform/LocalizedStrings.h"
#include "support/TestDatabase.h"
#include "support/TestPlatform.h"

namespace torvex {
namespace {

// The database as the central object keeps it, built once for all tests here.
class CodingDatabase : public ::testing::Test {
 protected:
  // The store is created first because initAllECUCodings takes it by reference, and the whole
  // suite shares this one build.
  static void SetUpTestSuite() {
    store = std::make_unique<RecordStore>();
    models = MD_AllECUCodings::initAllECUCodings(*store).allElements;
  }
  // The map is emptied before the store is released, so no pointer stays in it after the store is
  // gone.
  static void TearDownTestSuite() {
    models.clear();
    store.reset();
  }
  // Uses at(), so an unknown model name throws std::out_of_range and fails the test instead of
  // dereferencing a null pointer.
  static const CodableFahrzeugModell& model(const std::string& name) { return *models.at(name); }

  static std::unique_ptr<RecordStore> store;
  static std::map<std::string, CodableFahrzeugModell*> models;
};
std::unique_ptr<RecordStore> CodingDatabase::store;
std::map<std::string, CodableFahrzeugModell*> CodingDatabase::models;

// Counts the trailing zero bits of the mask: 0x0C gives 2, 0x01 gives 0, and 0 gives 8 because no
// set bit is found.
int shiftOf(uint8_t mask) {
  int s = 0;
  while (s < 8 && !((mask >> s) & 1)) ++s;
  return s;
}

// Shifts out the trailing zeros; the rest is a single run exactly when it has the form 2^k-1,
// which makes m & (m+1) zero. For 0x0C, m is 3 and 3 & 4 is 0, so it passes; for 0x05, m is 5 and
// 5 & 6 is 4, so it fails. Zero is rejected up front because its shifted value would also give 0.
bool isOneRunOfBits(uint8_t mask) {
  if (mask == 0) return false;
  unsigned m = mask >> shiftOf(mask);
  return (m & (m + 1)) == 0;
}

// std::map iterates in key order, so the expected list is sorted, and "default" comes last because
// lowercase letters sort after uppercase ones.
TEST_F(CodingDatabase, HoldsTheSixModelsUnderTheirNames) {
  std::vector<std::string> keys;
  for (const auto& [key, m] : models) {
    keys.push_back(key);
    EXPECT_EQ(m->name, key);
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"E60", "E65", "E70", "E89", "R56", "default"}));
  EXPECT_TRUE(model("default").codableECUsForFahrzeug.empty());
}

TEST_F(CodingDatabase, ModelLookupByBaseVehicleName) {
  // Lookup is an exact match on the name: "e90", "E90 " with a trailing space, and the empty
  // string all fall back to "default". "E61" on its own is not mapped, even though "E60 E61" is.
  const std::pair<const char*, const char*> cases[] = {
      {"E84", "E89"},       {"E87", "E89"},         {"E88", "E89"},       {"E82", "E89"},
      {"E90", "E89"},       {"E91", "E89"},         {"E92", "E89"},       {"E93", "E89"},
      {"E89", "E89"},       {"E60 E61", "E60"},     {"E60 E61 M", "E60"}, {"E63 E64", "E60"},
      {"E63 E64 M", "E60"}, {"E60", "E60"},         {"E65", "E65"},       {"E70", "E70"},
      {"R56", "R56"},       {"default", "default"}, {"F10", "default"},   {"E46", "default"},
      {"E61", "default"},   {"e90", "default"},     {"E90 ", "default"},  {"", "default"},
  };
  for (const auto& [name, expected] : cases) {
    const auto* found = MD_AllECUCodings::getCodableFahrzeugFromTable(models, name);
    ASSERT_NE(found, nullptr) << name;
    EXPECT_EQ(found->name, expected) << name;
  }
  // With an empty table there is no fallback at all, and the lookup returns nullptr.
  EXPECT_EQ(MD_AllECUCodings::getCodableFahrzeugFromTable({}, "E89"), nullptr);
}

// Variants are listed in build order, not sorted; for example, the LMA's 0x20 and 0x21 come before
// 0x0A.
TEST_F(CodingDatabase, UnitsVariantsLinesAndPossibilitiesStandInTheirOrder) {
  // unit: address, then per variant in build order (coding index, line ids, possibilities)
  using V = std::tuple<int, size_t, size_t>;
  struct Unit {
    const char* model;
    const char* name;
    int ecuID;
    std::vector<V> variants;
  };
  const std::vector<Unit> units = {
      {"E65", "CAS", 0x40, {{0x02, 10, 27}, {0x03, 10, 27}, {0x04, 10, 27}, {0x05, 10, 28}}},
      {"E65", "IHKA", 0x78, {{0x03, 1, 11}, {0x04, 1, 11}, {0x05, 1, 11}}},
      {"E65", "KOMBI", 0x60, {{0x04, 16, 2}, {0x05, 16, 2}, {0x06, 17, 2}}},
      {"E65",
       "LMA",
       0x70,
       {{0x20, 26, 17},
        {0x21, 26, 17},
        {0x0A, 18, 29},
        {0x0B, 36, 29},
        {0x0C, 28, 29},
        {0x0D, 28, 17},
        {0x0E, 23, 17},
        {0x05, 19, 22},
        {0x06, 26, 22},
        {0x32, 32, 54},
        {0x33, 37, 57},
        {0x34, 40, 57},
        {0x35, 40, 57}}},
      {"E65", "DWA", 0x41, {{0x03, 2, 5}, {0x04, 4, 5}, {0x05, 5, 5}}},
      {"E89", "CAS", 0x40, {{0x05, 9, 52}, {0x06, 10, 53}, {0x08, 10, 53}, {0x09, 10, 53}}},
      {"E89",
       "FRM",
       0x72,
       {{0x09, 54, 86},
        {0x31, 59, 81},
        {0x32, 60, 81},
        {0x07, 40, 49},
        {0x10, 60, 50},
        {0x11, 43, 50},
        {0x12, 43, 50},
        {0x20, 47, 63},
        {0x21, 47, 64}}},
      {"E89", "IHKA", 0x78, {{0x01, 1, 10}, {0x02, 1, 11}}},
      {"E89",
       "KOMBI",
       0x60,
       {{0x05, 15, 9}, {0x06, 15, 12}, {0x07, 15, 12}, {0x08, 15, 21}, {0x09, 16, 21}}},
      {"E89",
       "JBBF",
       0x00,
       {{0x02, 1, 2},
        {0x03, 1, 4},
        {0x04, 2, 4},
        {0x05, 2, 4},
        {0x06, 29, 12},
        {0x07, 29, 12},
        {0x09, 31, 12},
        {0x0A, 31, 12},
        {0x40, 31, 12}}},
      {"E89",
       "CSM",
       0x01,
       {{0x05, 5, 3},
        {0x06, 5, 3},
        {0x07, 5, 3},
        {0x08, 5, 3},
        {0x09, 5, 3},
        {0x13, 6, 3},
        {0x14, 7, 3},
        {0x22, 5, 3},
        {0x23, 5, 3},
        {0x24, 5, 3},
        {0x25, 5, 3},
        {0x26, 6, 3},
        {0x30, 7, 3},
        {0x20, 6, 3},
        {0x21, 6, 3}}},
      {"E89", "DWA", 0x41, {{0x03, 3, 5}, {0x04, 4, 5}, {0x05, 5, 5}, {0x07, 6, 5}}},
      {"E89", "CTM", 0x24, {{0x01, 7, 1}, {0x02, 7, 1}, {0x03, 6, 1}, {0x04, 6, 1}}},
  };
  // Groups the expected unit names per model in listed order, so only E65 and E89 have their unit
  // order compared.
  std::map<std::string, std::vector<std::string>> unitNames;
  for (const auto& expected : units) unitNames[expected.model].push_back(expected.name);
  for (const auto& [modelName, names] : unitNames) {
    std::vector<std::string> actual;
    for (const auto* unit : model(modelName).codableECUsForFahrzeug) actual.push_back(unit->name);
    EXPECT_EQ(actual, names) << modelName;
  }
  for (const auto& expected : units) {
    SCOPED_TRACE(std::string(expected.model) + " " + expected.name);
    const auto* unit = model(expected.model).getCodableECU(expected.name);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->ecuID, expected.ecuID);
    // Lookup by address must return the same object as lookup by name; JBBF's address 0x00 is
    // included among these.
    EXPECT_EQ(model(expected.model).getCodableECUForFahrzeug(expected.ecuID), unit);
    std::vector<V> actual;
    for (const auto* v : unit->possibleCodingIndexVariants)
      actual.emplace_back(v->codingIndex, v->lineNumbers.size(), v->possibleECUCodings.size());
    EXPECT_EQ(actual, expected.variants);
  }
}

// Running counts over a model; twoByte adds each bool from isDoubleWordPossibility as 0 or 1.
struct Totals {
  size_t variants = 0, possibilities = 0, twoByte = 0;
};

Totals totalsOf(const CodableFahrzeugModell& m) {
  Totals t;
  for (const auto* unit : m.codableECUsForFahrzeug)
    for (const auto* v : unit->possibleCodingIndexVariants) {
      ++t.variants;
      t.possibilities += v->possibleECUCodings.size();
      for (const auto* p : v->possibleECUCodings) t.twoByte += p->isDoubleWordPossibility();
    }
  return t;
}

// These totals agree with the per-variant table above. For E65, the units give CAS 27*3+28=109,
// IHKA 33, KOMBI 6, LMA 424 and DWA 15, which sum to 587. Its variants are 4+3+3+13+3=26.
TEST_F(CodingDatabase, ModelTotals) {
  auto e65 = totalsOf(model("E65"));
  EXPECT_EQ(e65.variants, 26u);
  EXPECT_EQ(e65.possibilities, 587u);
  EXPECT_EQ(e65.twoByte, 15u);  // the PWM rows of the LMA's coding indexes 0x32 to 0x35
  // For E89, the units give CAS 211, FRM 574, IHKA 21, KOMBI 75, JBBF 74, CSM 45, DWA 20 and CTM
  // 4, which sum to 1024 over 52 variants.
  auto e89 = totalsOf(model("E89"));
  EXPECT_EQ(e89.variants, 52u);
  EXPECT_EQ(e89.possibilities, 1024u);
  EXPECT_EQ(e89.twoByte, 62u);  // all of them the FRM's
}

TEST_F(CodingDatabase, DistinctNamesAndLineIdsPerE89Unit) {
  // Each pair holds the distinct possibility names and the distinct line ids across all variants
  // of a unit. CAS has 53 names, which equals its largest variant, so the 52-row variant uses no
  // name outside it.
  const std::map<std::string, std::pair<size_t, size_t>> expected = {
      {"CAS", {53, 10}},  {"FRM", {94, 78}}, {"IHKA", {11, 1}}, {"KOMBI", {21, 16}},
      {"JBBF", {12, 37}}, {"CSM", {3, 7}},   {"DWA", {5, 6}},   {"CTM", {1, 7}},
  };
  for (const auto* unit : model("E89").codableECUsForFahrzeug) {
    std::set<std::string> names, lines;
    for (const auto* v : unit->possibleCodingIndexVariants) {
      for (const auto* p : v->possibleECUCodings) names.insert(p->name);
      for (const auto& id : v->lineNumbers) lines.insert(id);
    }
    EXPECT_EQ(std::make_pair(names.size(), lines.size()), expected.at(unit->name)) << unit->name;
  }
}

// Every possibility of every model keeps the invariants the coding procedures rely on.
TEST_F(CodingDatabase, InvariantSweepOverEveryPossibility) {
  // A line id is two uppercase hex bytes separated by one space, such as "30 1A".
  const std::regex lineIdForm("[0-9A-F]{2} [0-9A-F]{2}");
  std::vector<std::string> sharedBits;
  size_t swept = 0;
  for (const auto& [modelName, m] : models) {
    for (const auto* unit : m->codableECUsForFahrzeug) {
      // Collects the coding indexes per unit, so a duplicate index within one unit fails the
      // insert check.
      std::set<int> codingIndexes;
      for (const auto* v : unit->possibleCodingIndexVariants) {
        const std::string where =
            modelName + " " + unit->name + " " + std::to_string(v->codingIndex);
        SCOPED_TRACE(where);
        EXPECT_EQ(v->name, unit->name);
        // 255 is what getCodableECUVariantForECU reports for an unknown index, so no real variant
        // may use it.
        EXPECT_NE(v->codingIndex, 255);
        EXPECT_TRUE(codingIndexes.insert(v->codingIndex).second);
        EXPECT_FALSE(v->lineNumbers.empty());
        EXPECT_FALSE(v->possibleECUCodings.empty());
        std::set<std::string> lines(v->lineNumbers.begin(), v->lineNumbers.end());
        EXPECT_EQ(lines.size(), v->lineNumbers.size());
        for (const auto& id : v->lineNumbers) EXPECT_TRUE(std::regex_match(id, lineIdForm)) << id;

        std::set<std::string> names;
        // Keyed by line id and byte position, this records the name and mask of each row already
        // placed there, so overlapping masks can be detected.
        std::map<std::pair<std::string, int>, std::vector<std::pair<std::string, uint8_t>>> bits;
        for (const auto* p : v->possibleECUCodings) {
          ++swept;
          SCOPED_TRACE(p->name);
          // The line rebuilt from the row's two bytes must appear in the variant's own line list,
          // and lineIsEssentialForCoding must accept the same two bytes.
          const std::string line =
              CodingPossibilityForECU::createLineNumberStrFromByteArray(p->lineNumber);
          EXPECT_TRUE(lines.count(line)) << line;
          EXPECT_TRUE(v->lineIsEssentialForCoding(p->lineNumber[0], p->lineNumber[1]));
          EXPECT_TRUE(names.insert(p->name).second);
          EXPECT_TRUE(isOneRunOfBits(p->mask)) << int(p->mask);
          EXPECT_GE(p->positionInLine, 0);
          EXPECT_LE(p->positionInLine, 28);
          // The extra function depends only on the unit name, so every row of a unit carries the
          // same one.
          EXPECT_EQ(p->extraFunction, extraCodingFunctionForVariantName(unit->name));
          // The cluster's fix-up rewrites data byte 0: no parameter may live there.
          if (p->extraFunction == CodingExtraFunctionKind::ExtraCoding_BC_DIGITAL_V) {
            EXPECT_NE(p->positionInLine, 0);
          }
          ASSERT_FALSE(p->possibleCodingValues.empty());
          const bool twoByte = p->isDoubleWordPossibility();
          if (twoByte) {
            // A two-byte row always uses the full byte mask.
            EXPECT_EQ(p->mask, 0xFF);
          }
          std::set<std::string> keys;
          std::set<std::pair<int, int>> numbers;
          // Values are stored unshifted, and the shift places them under the mask. With mask 0x0C
          // and s=2, the value 3 becomes 0x0C and fits, while 4 becomes 0x10 and falls outside.
          const int s = shiftOf(p->mask);
          for (const auto& value : p->possibleCodingValues) {
            EXPECT_EQ(value.isDoubleWordValue, twoByte);
            EXPECT_EQ((value.value << s) & ~p->mask, 0) << int(value.value);
            EXPECT_EQ((value.value2 << s) & ~p->mask, 0) << int(value.value2);
            if (!twoByte) {
              EXPECT_EQ(value.value2, 0);
            }
            EXPECT_TRUE(keys.insert(value.key).second) << value.key;
            // Within one row, both the value keys and the (value, value2) pairs must be unique.
            EXPECT_TRUE(numbers.emplace(value.value, value.value2).second);
          }
          // A two-byte row also covers the next byte, so both positions are checked for overlap.
          std::vector<int> positions{p->positionInLine};
          if (twoByte) positions.push_back(p->positionInLine + 1);
          for (int pos : positions) {
            auto& taken = bits[{line, pos}];
            for (const auto& [other, otherMask] : taken)
              if (otherMask & p->mask)
                sharedBits.push_back(where + " " + other.substr(30) + "/" + p->name.substr(30));
            taken.emplace_back(p->name, p->mask);
          }
        }
      }
    }
  }
  // Every possibility is visited exactly once: the E65 and E89 literals plus the computed totals
  // of E60, E70 and R56, with "default" adding none.
  EXPECT_EQ(swept, 587u + 1024u + totalsOf(model("E60")).possibilities +
                       totalsOf(model("E70")).possibilities + totalsOf(model("R56")).possibilities);
  // Exactly one overlapping pair is accepted. The trace shows the coding index in decimal, so 33
  // here is FRM 0x21.
  EXPECT_EQ(sharedBits,
            (std::vector<std::string>{"E89 FRM 33 LH_UND_NSW_NICHT_GLEICHZ/DRL_V_GEDIMMT"}));
}

// Even variants with equal rows get their own containers and row objects, so changing one variant
// cannot affect another.
TEST_F(CodingDatabase, VariantsWithEqualRowsHoldObjectsOfTheirOwn) {
  const auto* lma = model("E65").getCodableECU("LMA");
  const auto* v20 = lma->getCodableECUVariantForECU(0x20);
  const auto* v21 = lma->getCodableECUVariantForECU(0x21);
  EXPECT_EQ(v20->lineNumbers.items(), v21->lineNumbers.items());
  EXPECT_FALSE(v20->lineNumbers.sharesWith(v21->lineNumbers));
  EXPECT_FALSE(v20->possibleECUCodings.sharesWith(v21->possibleECUCodings));
  EXPECT_NE(v20->possibleECUCodings[0], v21->possibleECUCodings[0]);

  const auto* frm = model("E89").getCodableECU("FRM");
  const auto* v10 = frm->getCodableECUVariantForECU(0x10);
  const auto* v11 = frm->getCodableECUVariantForECU(0x11);
  // FRM 0x10 and 0x11 have different line counts (60 and 43) but the same 50 rows by name and in
  // the same order, each pair still being distinct objects.
  ASSERT_EQ(v10->possibleECUCodings.size(), v11->possibleECUCodings.size());
  for (size_t i = 0; i < v10->possibleECUCodings.size(); ++i) {
    EXPECT_NE(v10->possibleECUCodings[i], v11->possibleECUCodings[i]);
    EXPECT_EQ(v10->possibleECUCodings[i]->name, v11->possibleECUCodings[i]->name);
  }
}

// Matches on the untranslated key, so it only finds rows in a database built without a strings
// table; it returns nullptr when no row matches.
const CodingPossibilityForECU* find(const CodableECUCodingIndexVariant* v,
                                    const std::string& name) {
  for (const auto* p : v->possibleECUCodings)
    if (p->name == "CodingStrings_PossibilityName_" + name) return p;
  return nullptr;
}

// Rows the tables single out: position in the list, place in the line, values in byte order.
TEST_F(CodingDatabase, RowsKeepTheirPlaceAndByteOrder) {
  struct Case {
    const char* model;
    const char* unit;
    int codingIndex;
    const char* name;
    // This is checked by direct indexing, so an index past the end of the list is undefined
    // behaviour rather than a clean failure.
    int index;  // place in the variant's list
    const char* line;
    int position;
    int mask;
    std::vector<std::tuple<std::string, int, int>> values;  // value key, value, value2
  };
  const Case cases[] = {
      {"E65",
       "CAS",
       0x05,
       "HK_GESPERRT_IN_GESICHERT",
       12,
       "30 01",
       9,
       0x01,
       {{"aktiv", 1, 0}, {"nicht_aktiv", 0, 0}}},
      {"E65",
       "KOMBI",
       0x04,
       "BC_DIGITAL_V",
       0,
       "30 1A",
       12,
       0x01,
       {{"aktiv", 0, 0}, {"nicht_aktiv", 1, 0}}},
      {"E65",
       "LMA",
       0x32,
       "PWM_PIN_11_63",
       21,
       "34 07",
       8,
       0xFF,
       {{"aus", 0, 16}, {"niedrig", 73, 11}, {"hell", 187, 11}}},
      {"E65",
       "LMA",
       0x33,
       "PWM_FL_FKT_DRL_33",
       28,
       "34 10",
       0,
       0xFF,
       {{"sehr_niedrig", 85, 5}, {"niedrig", 153, 5}, {"mittel", 170, 6}, {"hell", 73, 11}}},
      {"E65",
       "LMA",
       0x33,
       "WL_POL",
       51,
       "34 05",
       11,
       0x03,
       {{"nicht_aktiv", 0, 0}, {"aktiv", 1, 0}, {"hart_einschalten", 2, 0}}},
      {"E65",
       "LMA",
       0x05,
       "HEIMLEUCHTEN",
       9,
       "30 03",
       0,
       0xFF,
       {{"aus", 0, 0}, {"40_s", 40, 0}, {"90_s", 90, 0}, {"150_s", 150, 0}, {"240_s", 240, 0}}},
      {"E65",
       "DWA",
       0x03,
       "QUIT_OPT_ENTSCH",
       4,
       "30 00",
       6,
       0x04,
       {{"aktiv", 1, 0}, {"nicht_aktiv", 0, 0}}},
      {"E89",
       "IHKA",
       0x02,
       "REST_TASTE_VERBAUT",
       10,
       "30 00",
       2,
       0x02,
       {{"aktiv", 1, 0}, {"nicht_aktiv", 0, 0}}},
      {"E89",
       "KOMBI",
       0x08,
       "TEMPOMAT_SETZ_ANZ_DAUER",
       10,
       "30 07",
       5,
       0x0F,
       {{"0_s", 0, 0}, {"3_s", 6, 0}, {"6_s", 12, 0}}},
      {"E89", "FRM", 0x31, "LICHT_AN_WARNUNG", 8, "34 1D", 0, 0xFF, {{"aktiv", 0, 113}}},
      {"E89",
       "FRM",
       0x31,
       "PWM_BLK_V_FKT_SIDEMARKER",
       30,
       "34 05",
       8,
       0xFF,
       {{"aus", 16, 0},
        {"sehr_niedrig", 5, 56},
        {"niedrig", 5, 85},
        {"mittel_niedrig", 6, 73},
        {"mittel_hell", 7, 73},
        {"hell", 8, 45},
        {"sehr_hell", 8, 158}}},
      {"E89",
       "FRM",
       0x32,
       "PWM_BLK_V_FKT_SIDEMARKER",
       30,
       "34 05",
       8,
       0xFF,
       {{"aus", 16, 0},
        {"sehr_niedrig", 5, 56},
        {"niedrig", 5, 85},
        {"mittel_niedrig", 6, 73},
        {"mittel", 7, 73},
        {"mittel_hell", 7, 119},
        {"hell", 8, 45},
        {"sehr_hell", 9, 16}}},
      {"E89",
       "FRM",
       0x07,
       "PWM_SL_V_AL",
       20,
       "34 09",
       6,
       0xFF,
       {{"aus", 0, 16},
        {"sehr_niedrig", 142, 3},
        {"niedrig", 10, 6},
        {"mittel_niedrig", 73, 7},
        {"mittel", 136, 8},
        {"mittel_hell", 198, 9},
        {"hell", 5, 11},
        {"sehr_hell", 67, 12}}},
      {"E89",
       "FRM",
       0x10,
       "PWM_SL_V_AL",
       21,
       "34 09",
       8,
       0xFF,
       {{"aus", 0, 16},
        {"sehr_niedrig", 142, 3},
        {"niedrig", 10, 6},
        {"mittel_niedrig", 73, 7},
        {"mittel", 136, 8},
        {"mittel_hell", 198, 9},
        {"hell", 5, 11},
        {"sehr_hell", 67, 12}}},
      {"E89",
       "FRM",
       0x21,
       "LH_UND_NSW_NICHT_GLEICHZ",
       11,
       "34 04",
       1,
       0x01,
       {{"aktiv", 1, 0}, {"nicht_aktiv", 0, 0}}},
      {"E89",
       "FRM",
       0x21,
       "PWM_BLK_V_FKT_SIDEMARKER",
       29,
       "34 10",
       4,
       0xFF,
       {{"aus", 0, 16},
        {"niedrig", 130, 5},
        {"mittel", 73, 6},
        {"hell", 73, 7},
        {"sehr_hell", 45, 8}}},
      {"E89",
       "JBBF",
       0x40,
       "SCHEINWERFERREINIGUNG",
       7,
       "30 00",
       5,
       0x01,
       {{"aktiv", 1, 0}, {"nicht_aktiv", 0, 0}}},
      {"E89",
       "JBBF",
       0x03,
       "WISHENINTERVALL_STILL",
       0,
       "30 00",
       0,
       0x04,
       {{"3_sec", 1, 0}, {"5_sec", 0, 0}}},
      {"E89",
       "CSM",
       0x21,
       "SBR_FAHRER",
       1,
       "30 00",
       6,
       0x08,
       {{"nicht_aktiv", 0, 0}, {"aktiv", 1, 0}}},
      {"E89", "DWA", 0x05, "QUIT_OPT_SCHAERF", 3, "30 02", 0, 0x01, {{"nicht_aktiv", 0, 0}}},
      {"E89",
       "DWA",
       0x07,
       "PANIK_ALARM",
       0,
       "30 00",
       4,
       0x02,
       {{"aktiv", 1, 0}, {"nicht_aktiv", 0, 0}}},
      {"E89",
       "CTM",
       0x03,
       "GESCHWINDIGKEIT",
       0,
       "30 03",
       0,
       0xFF,
       {{"30_km_h", 30, 0}, {"50_km_h", 50, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.model) + " " + c.unit + " " + std::to_string(c.codingIndex) + " " +
                 c.name);
    const auto* v = model(c.model).getCodableECU(c.unit)->getCodableECUVariantForECU(c.codingIndex);
    const auto* p = find(v, c.name);
    ASSERT_NE(p, nullptr);
    // Finding the row by name is not enough; it must also sit at exactly this index in the
    // variant's list.
    EXPECT_EQ(v->possibleECUCodings[c.index], p);
    EXPECT_EQ(p->description, std::string("CodingStrings_PossibilityDesc_") + c.name);
    EXPECT_EQ(CodingPossibilityForECU::createLineNumberStrFromByteArray(p->lineNumber), c.line);
    EXPECT_EQ(p->positionInLine, c.position);
    EXPECT_EQ(p->mask, c.mask);
    std::vector<std::tuple<std::string, int, int>> values;
    for (const auto& value : p->possibleCodingValues)
      values.emplace_back(value.key.substr(std::string("CodingStrings_Value_").size()), value.value,
                          value.value2);
    EXPECT_EQ(values, c.values);
  }
}

TEST_F(CodingDatabase, LineListsKeepTheirOrder) {
  const auto* kombi = model("E89").getCodableECU("KOMBI");
  EXPECT_EQ(kombi->getCodableECUVariantForECU(9)->lineNumbers.items(),
            (std::vector<std::string>{"30 00", "30 02", "30 03", "30 04", "30 05", "30 06", "30 07",
                                      "30 08", "30 09", "30 50", "30 51", "31 06", "3B 02", "3C 03",
                                      "3C 04", "3C 0F"}));
  const auto* lma = model("E65").getCodableECU("LMA");
  const auto& v0e = lma->getCodableECUVariantForECU(0x0E)->lineNumbers;
  EXPECT_EQ(v0e.front(), "31 00");
  EXPECT_EQ(v0e.back(), "34 11");
  // The arrays are indexed by position in the line list: here the sixth id starts with 0x34 and
  // the fifteenth ends with 0x09.
  const auto arrays = lma->getCodableECUVariantForECU(0x0E)->getLineNumberArrays();
  EXPECT_EQ(arrays[0][5], 0x34);
  EXPECT_EQ(arrays[1][14], 0x09);
  const auto* dwa = model("E65").getCodableECU("DWA");
  EXPECT_EQ(dwa->getCodableECUVariantForECU(5)->lineNumbers.items(),
            (std::vector<std::string>{"30 00", "30 01", "30 02", "30 03", "30 04"}));
  // An unknown index yields a variant object with codingIndex 255 rather than null, which is why
  // the result can be dereferenced here.
  EXPECT_EQ(lma->getCodableECUVariantForECU(0x36)->codingIndex, 255);  // unknown index
}

// With a strings table installed the database carries the texts, not the keys.
TEST(CodingDatabaseTexts, PossibilityAndValueTextsComeFromTheStringsTable) {
  // The strings table must be set before the build, because texts are resolved while the database
  // is constructed.
  LocalizedStrings::setMain(LocalizedStrings::forLanguage("de"));
  RecordStore store;
  auto models = MD_AllECUCodings::initAllECUCodings(store).allElements;
  // It is cleared right after the build so later tests see keys again; the database built here
  // keeps its texts after the reset.
  LocalizedStrings::setMain({});
  const auto de = LocalizedStrings::forLanguage("de");
  const auto* p =
      models.at("E89")->getCodableECU("CTM")->possibleCodingIndexVariants[0]->possibleECUCodings[0];
  EXPECT_EQ(p->name, de.text("CodingStrings_PossibilityName_GESCHWINDIGKEIT"));
  EXPECT_EQ(p->description, de.text("CodingStrings_PossibilityDesc_GESCHWINDIGKEIT"));
  EXPECT_EQ(p->possibleCodingValues[0].key, de.text("CodingStrings_Value_30_km_h"));
  // Guards against the strings table simply returning the key itself as the text.
  EXPECT_NE(p->name, "CodingStrings_PossibilityName_GESCHWINDIGKEIT");
}

TEST(CodingDatabaseTexts, EveryCodingKeyHasATextInBothLanguages) {
  // "currentValue" is added by hand because it comes from no table row; all other keys are
  // gathered from the raw coding tables.
  std::set<std::string> keys{"CodingStrings_Value_currentValue"};
  for (const auto& m : coding::allModels())
    for (const auto& unit : m.units)
      for (const auto& variant : unit.variants)
        for (const auto& p : variant.possibilities) {
          keys.insert("CodingStrings_PossibilityName_" + std::string(p.name));
          keys.insert("CodingStrings_PossibilityDesc_" + std::string(p.name));
          for (const auto& value : p.values)
            keys.insert("CodingStrings_Value_" + std::string(value.name));
        }
  // A lower bound on the key count, so an empty gather cannot pass the per-key checks vacuously.
  EXPECT_GT(keys.size(), 500u);
  for (const char* language : {"de", "en"}) {
    std::string problem;
    // Parses the strings table embedded for each language; on failure, problem carries the reason
    // into the assertion message.
    auto table = LocalizedStrings::parse(embeddedStringsTable(language), &problem);
    ASSERT_TRUE(table) << problem;
    for (const auto& key : keys) {
      EXPECT_TRUE(table->has(key)) << language << ": " << key;
      EXPECT_FALSE(table->text(key).empty()) << language << ": " << key;
    }
  }
}

TEST(CodingDatabaseTexts, CentralObjectKeepsTheDatabase) {
  test::TestPlatform platform;
  MainDataManager manager(platform.services(), test::sharedDatabase());
  // The central object holds the same six models that the fixture sees.
  ASSERT_EQ(manager.allPossibleECUCodings.size(), 6u);
  const auto* e89 =
      MD_AllECUCodings::getCodableFahrzeugFromTable(manager.allPossibleECUCodings, "E90");
  ASSERT_NE(e89, nullptr);
  // "E90" resolves to the E89 model, whose eight units are the ones listed for E89 above.
  EXPECT_EQ(e89->codableECUsForFahrzeug.size(), 8u);
}

}  // namespace
}  // namespace torvex
