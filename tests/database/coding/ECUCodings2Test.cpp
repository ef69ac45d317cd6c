// The coding data of the E60, E70 and R56 units, and totals over the whole coding database.
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/Bytes.h"
#include "database/coding/ECUCodings.h"

namespace torvex {
namespace {

// Possibility names and value keys are stored as these prefixes plus the name, because the suite
// installs no strings table. The helpers add or strip the prefixes so tests can compare plain
// names.
const std::string kNameKey = "CodingStrings_PossibilityName_";
const std::string kValueKey = "CodingStrings_Value_";

using Values = std::vector<std::tuple<std::string, int, int>>;  // value key, value, value2

// One unit: address, then per variant in build order (coding index, line ids, possibilities).
struct UnitCase {
  const char* name;
  int ecuID;
  std::vector<std::tuple<int, size_t, size_t>> variants;
};

// One row the tables single out: place in the list, place in the line, values in byte order.
struct RowCase {
  const char* unit;
  int codingIndex;
  const char* name;
  int index;
  const char* line;
  int position;
  int mask;
  Values values;
};

// The common two-value list: aktiv as 1 and nicht_aktiv as 0, both one-byte. Rows whose values are
// inverted spell their list out instead.
const Values kOnOff = {{"aktiv", 1, 0}, {"nicht_aktiv", 0, 0}};

// The database as the central object keeps it, built once for all tests here. No strings table
// is installed, so names and value texts are their keys.
class CodingDatabase2 : public ::testing::Test {
 protected:
  // Builds all coding models once for the whole suite. models maps a model name to its vehicle
  // model, and the tests only read from it.
  static void SetUpTestSuite() {
    store = std::make_unique<RecordStore>();
    models = MD_AllECUCodings::initAllECUCodings(*store).allElements;
  }
  // The model pointers are dropped before the store they were built from is released.
  static void TearDownTestSuite() {
    models.clear();
    store.reset();
  }
  // at throws for an unknown model name, so a misspelt name fails loudly instead of reading a
  // missing entry.
  static const CodableFahrzeugModell& model(const std::string& name) { return *models.at(name); }
  static const CodableECUCodingIndexVariant& variant(const std::string& modelName,
                                                     const std::string& unit, int codingIndex) {
    // Variant lookup answers a miss with the empty variant of coding index 255, not null, so
    // comparing the coding index is how an unlisted index is caught here.
    const auto* v = model(modelName).getCodableECU(unit)->getCodableECUVariantForECU(codingIndex);
    EXPECT_EQ(v->codingIndex, codingIndex) << modelName << " " << unit;
    return *v;
  }
  static const CodingPossibilityForECU& possibility(const std::string& modelName,
                                                    const std::string& unit, int codingIndex,
                                                    const std::string& name) {
    // Names are compared with the key prefix added, and the first possibility with that name wins.
    for (const auto* p : variant(modelName, unit, codingIndex).possibleECUCodings)
      if (p->name == kNameKey + name) return *p;
    ADD_FAILURE() << "no " << name << " in " << modelName << " " << unit << " " << codingIndex;
    // On a miss the failure is recorded and a default-constructed possibility is returned, so the
    // caller's further checks run against empty data.
    static const CodingPossibilityForECU none;
    return none;
  }

  // The model holds exactly these units in this order, each with its variants as listed.
  static void checkUnits(const std::string& modelName, const std::vector<UnitCase>& units) {
    // Names are compared as whole ordered lists, so a missing, extra or reordered unit fails in
    // one message.
    std::vector<std::string> expectedNames, actualNames;
    for (const auto& u : units) expectedNames.push_back(u.name);
    for (const auto* unit : model(modelName).codableECUsForFahrzeug)
      actualNames.push_back(unit->name);
    EXPECT_EQ(actualNames, expectedNames) << modelName;
    for (const auto& expected : units) {
      SCOPED_TRACE(modelName + " " + expected.name);
      const auto* unit = model(modelName).getCodableECU(expected.name);
      ASSERT_NE(unit, nullptr);
      EXPECT_EQ(unit->ecuID, expected.ecuID);
      // The address must lead back to this very unit, which also catches two units of one model
      // sharing an address, because the lookup returns only the first.
      EXPECT_EQ(model(modelName).getCodableECUForFahrzeug(expected.ecuID), unit);
      std::vector<std::tuple<int, size_t, size_t>> actual;
      for (const auto* v : unit->possibleCodingIndexVariants) {
        // Each variant is summarised as (coding index, line count, possibility count) in list
        // order; for example, {5, 9, 51} is coding index 5 with 9 line ids and 51 possibilities.
        actual.emplace_back(v->codingIndex, v->lineNumbers.size(), v->possibleECUCodings.size());
        EXPECT_EQ(v->name, expected.name);
      }
      EXPECT_EQ(actual, expected.variants);
    }
  }

  // For each row, the possibility found by name must also be the one at the stated index of the
  // variant's list, so a row pins both identity and order.
  static void checkRows(const std::string& modelName, const std::vector<RowCase>& rows) {
    for (const auto& c : rows) {
      SCOPED_TRACE(modelName + " " + c.unit + " " + std::to_string(c.codingIndex) + " " + c.name);
      const auto& v = variant(modelName, c.unit, c.codingIndex);
      const auto& p = possibility(modelName, c.unit, c.codingIndex, c.name);
      ASSERT_LT(size_t(c.index), v.possibleECUCodings.size());
      EXPECT_EQ(v.possibleECUCodings[c.index], &p);
      // Line id, position and mask are compared as stored. Values are compared as (name without
      // prefix, value, value2) in list order, so a reordered list fails.
      EXPECT_EQ(CodingPossibilityForECU::createLineNumberStrFromByteArray(p.lineNumber), c.line);
      EXPECT_EQ(p.positionInLine, c.position);
      EXPECT_EQ(p.mask, c.mask);
      Values values;
      for (const auto& value : p.possibleCodingValues)
        values.emplace_back(value.key.substr(kValueKey.size()), value.value, value.value2);
      EXPECT_EQ(values, c.values);
    }
  }

  // A coding index the unit does not list gives the empty variant.
  static void checkUnlisted(const std::string& modelName, const std::string& unit,
                            std::initializer_list<int> codingIndexes) {
    // Each index here sits beside or between the listed ones and must give the empty variant, not
    // a neighbouring one.
    for (int ci : codingIndexes) {
      const auto* v = model(modelName).getCodableECU(unit)->getCodableECUVariantForECU(ci);
      EXPECT_EQ(v->codingIndex, 255) << modelName << " " << unit << " " << ci;
      EXPECT_TRUE(v->possibleECUCodings.empty());
      EXPECT_TRUE(v->lineNumbers.empty());
    }
  }

  static std::vector<std::string> lines(const std::string& modelName, const std::string& unit,
                                        int codingIndex) {
    // The variant's line ids as text, in stored order.
    return variant(modelName, unit, codingIndex).lineNumbers.items();
  }
  static std::string firstName(const std::string& modelName, const std::string& unit, int ci) {
    // These two helpers check where a variant's possibility list starts and ends, and both need a
    // non-empty list.
    return variant(modelName, unit, ci).possibleECUCodings.front()->name.substr(kNameKey.size());
  }
  static std::string lastName(const std::string& modelName, const std::string& unit, int ci) {
    return variant(modelName, unit, ci).possibleECUCodings.back()->name.substr(kNameKey.size());
  }

  // Shared by every test of the suite: set in SetUpTestSuite and cleared in TearDownTestSuite.
  static std::unique_ptr<RecordStore> store;
  static std::map<std::string, CodableFahrzeugModell*> models;
};
std::unique_ptr<RecordStore> CodingDatabase2::store;
std::map<std::string, CodableFahrzeugModell*> CodingDatabase2::models;

// Finds a value by its plain name. On a miss it records a failure and returns a default value so
// the test can go on.
const CodingValue& valueOf(const CodingPossibilityForECU& p, const std::string& name) {
  for (const auto& v : p.possibleCodingValues)
    if (v.key == kValueKey + name) return v;
  ADD_FAILURE() << "no value " << name << " in " << p.name;
  static const CodingValue none;
  return none;
}

// Counts the mask's trailing zero bits, which is the shift that aligns a value with its field:
// 0x30 gives 4, 0x1C gives 2 and 0x01 gives 0. A zero mask stops at 8.
int shiftOf(uint8_t mask) {
  int s = 0;
  while (s < 8 && !((mask >> s) & 1)) ++s;
  return s;
}

// A coding line as a session holds it: [id byte 1, id byte 2, data bytes ...]. The two helpers
// place a value and read a field as the coding procedures do it: the value enters the mask's
// bits shifted by the mask's trailing zero bits, a two-byte value also fills the next data byte.
bool place(Bytes& line, const CodingPossibilityForECU& p, const CodingValue& v) {
  // The copy taken before writing lets the function report whether the value changed the line,
  // which decides whether a check byte needs recomputing.
  const Bytes before = line;
  // Data bytes start after the two id bytes, so position 0 is line index 2.
  const size_t at = p.positionInLine + 2;
  const int s = shiftOf(p.mask);
  // Only the mask's bits change. For example, value 3 with mask 0x30 on 0x0F gives (0x0F & ~0x30)
  // | 0x30 = 0x3F, and bits outside the mask, which other possibilities may share, are kept.
  line.at(at) = (line.at(at) & ~p.mask) | ((v.value << s) & p.mask);
  // The second number of a two-byte value goes into the next data byte, under the same mask and
  // shift.
  if (v.isDoubleWordValue)
    line.at(at + 1) = (line.at(at + 1) & ~p.mask) | ((v.value2 << s) & p.mask);
  return line != before;
}

// Reads a field back the opposite way: mask first, then shift down. The second byte is read only
// for a possibility that has two-byte values.
CodingFieldValue fieldOf(const Bytes& line, const CodingPossibilityForECU& p) {
  const size_t at = p.positionInLine + 2;
  const int s = shiftOf(p.mask);
  CodingFieldValue f;
  f.value = (line.at(at) & p.mask) >> s;
  if (p.isDoubleWordPossibility()) f.value2 = (line.at(at + 1) & p.mask) >> s;
  return f;
}

std::string currentName(const Bytes& line, const CodingPossibilityForECU& p) {
  const auto* v = p.findCodingValue(fieldOf(line, p));
  // An empty name means the field holds a value the possibility does not offer.
  return v ? v->key.substr(kValueKey.size()) : "";
}

// The instrument cluster's check byte: data byte 0 = XOR of the data bytes after it.
void kombiCheckByte(Bytes& line) {
  uint8_t x = 0;
  // XOR of every data byte from index 3 onward, stored at index 2. Bytes 0 and 1, the line id,
  // take no part.
  for (size_t i = 3; i < line.size(); ++i) x ^= line[i];
  line.at(2) = x;
}

// The alarm system's check byte: last data byte = XOR of the data bytes before it.
void dwaCheckByte(Bytes& line) {
  uint8_t x = 0;
  // XOR of index 2 up to the second-to-last index, stored in the last byte; in the DWA example
  // below, indexes 2 to 8 go into index 9.
  for (size_t i = 2; i + 1 < line.size(); ++i) x ^= line[i];
  line.back() = x;
}

// clang-format off
TEST_F(CodingDatabase2, E60UnitsVariantsLinesAndRows) {
  // Units are listed in model order with their addresses, and variants in build order, which is
  // not sorted by coding index: IHKA lists 12 and 13 before 6.
  checkUnits("E60", {
      {"CAS", 0x40, {{5, 9, 51}, {6, 10, 51}, {7, 10, 51}, {8, 10, 51}, {9, 10, 51}}},
      {"IHKA", 0x78, {{12, 1, 9}, {13, 1, 9}, {6, 1, 9}, {7, 1, 9}, {8, 1, 9}, {9, 1, 9}}},
      {"KOMBI", 0x60, {{4, 13, 11}, {5, 13, 12}, {6, 14, 12}, {7, 12, 12}}},
      {"LMA", 0x70, {{0x20, 26, 18}, {0x21, 26, 18}, {0x0B, 36, 30}, {0x0C, 28, 30},
                     {0x0D, 28, 18}, {0x0E, 23, 18}, {0x32, 32, 55}, {0x33, 37, 58},
                     {0x34, 40, 58}, {0x35, 40, 58}}},
      {"DWA", 0x41, {{1, 5, 5}, {2, 6, 5}, {3, 6, 5}, {4, 6, 5}, {5, 6, 5}, {7, 6, 5}}},
      {"CSM", 0x01, {{0x01, 19, 3}, {0x04, 20, 3}, {0x05, 20, 3}, {0x06, 20, 3}, {0x07, 20, 3},
                     {0x08, 22, 3}, {0x21, 22, 3}, {0x22, 22, 3}}},
  });
  // Indexes next to the listed ones, such as 4 and 10 for CAS, must give the empty variant.
  checkUnlisted("E60", "CAS", {4, 10});
  checkUnlisted("E60", "IHKA", {10, 11, 14});
  checkUnlisted("E60", "KOMBI", {3, 8});
  checkUnlisted("E60", "LMA", {0x0A, 0x0F});
  checkUnlisted("E60", "DWA", {0, 6, 8});
  checkUnlisted("E60", "CSM", {0x02, 0x03, 0x09, 0x20});

  // Line lists differ between variants of one unit: the third line of CAS 7 is 10 14, while that
  // of CAS 5 is 30 00.
  EXPECT_EQ(lines("E60", "CAS", 7)[2], "10 14");
  EXPECT_EQ(lines("E60", "CAS", 5)[2], "30 00");
  EXPECT_EQ(lines("E60", "KOMBI", 6)[9], "30 0A");
  EXPECT_EQ(lines("E60", "KOMBI", 7)[9], "3C 03");
  EXPECT_EQ(lines("E60", "LMA", 0x0B)[10], "30 10");
  EXPECT_EQ(lines("E60", "LMA", 0x0E).front(), "31 00");
  EXPECT_EQ(lines("E60", "CSM", 0x01)[14], "30 2B");
  EXPECT_EQ(lines("E60", "CSM", 0x08)[1], "30 01");
  // The full list also shows gaps, for example 34 0D is not among this variant's line ids.
  EXPECT_EQ(lines("E60", "LMA", 0x34), (std::vector<std::string>{
      "30 00", "30 01", "30 02", "30 03", "30 04", "30 05", "30 06", "30 07", "30 08", "30 09",
      "30 10", "30 11", "30 12", "30 13", "31 00", "31 01", "34 00", "34 01", "34 02", "34 03",
      "34 04", "34 05", "34 06", "34 07", "34 08", "34 09", "34 0A", "34 0B", "34 0C", "34 0E",
      "34 0F", "34 10", "34 11", "34 12", "34 13", "34 14", "34 15", "34 16", "34 17", "34 18"}));
  // 30 03 carries a possibility of CAS 6, while no possibility uses 10 14.
  EXPECT_TRUE(variant("E60", "CAS", 6).lineIsEssentialForCoding(0x30, 0x03));
  EXPECT_FALSE(variant("E60", "CAS", 6).lineIsEssentialForCoding(0x10, 0x14));

  // Each row pins a single possibility. Some rows keep inverted values, such as
  // FH_ABSCHALTKRITERIUM with aktiv as 0. One name can also move between coding indexes:
  // UMLUFT_MEMORY uses mask 0x20 under 12 and 0x40 under 13, and PWM_AN_SL_V_AL_1 sits at position
  // 8 under 0x32 and 6 under 0x34.
  checkRows("E60", {
      {"CAS", 9, "HECKSCHEI_ENTR_OHNE_NR", 34, "30 01", 13, 0x01, kOnOff},
      {"CAS", 5, "SCHAERFEN_ENTSCHAERFEN", 50, "30 01", 2, 0x02,
       {{"nur_mit_fernbedienung", 1, 0}, {"schloss_und_fernbedienung", 0, 0}}},
      {"CAS", 6, "FH_ABSCHALTKRITERIUM", 6, "30 02", 1, 0x02,
       {{"aktiv", 0, 0}, {"nicht_aktiv", 1, 0}}},
      {"IHKA", 12, "UMLUFT_MEMORY", 0, "30 00", 10, 0x20, kOnOff},
      {"IHKA", 13, "UMLUFT_MEMORY", 0, "30 00", 10, 0x40, kOnOff},
      {"IHKA", 13, "ABWAHL_AC", 3, "30 00", 10, 0x80, kOnOff},
      {"KOMBI", 4, "CC_ZUENDSCHLUESSEL", 6, "30 00", 5, 0x10, kOnOff},
      {"KOMBI", 5, "M_TAG_SKALENBELEUCHTUNG", 6, "30 00", 5, 0x80, kOnOff},
      {"KOMBI", 7, "TEMPOMAT_SETZ_ANZ_DAUER", 11, "30 07", 5, 0x0F,
       {{"0_s", 0, 0}, {"4_s", 9, 0}, {"6_s", 12, 0}}},
      {"LMA", 0x0D, "HEIMLEUCHTEN_FUNKSCHL", 12, "30 03", 1, 0x02, kOnOff},
      {"LMA", 0x0D, "BLINKIMPULS_WARNBLK", 16, "30 05", 0, 0x03,
       {{"standard", 1, 0}, {"doppel_impuls", 3, 0}}},
      {"LMA", 0x0C, "HEIMLEUCHTEN_KL58G", 15, "30 03", 2, 0x10, kOnOff},
      {"LMA", 0x20, "COMFORT_ACCESS_SL_ABSCH", 6, "34 04", 3, 0x30,
       {{"aktiv", 0, 0}, {"nicht_aktiv", 3, 0}}},
      {"LMA", 0x32, "PWM_AN_SL_V_AL_1", 23, "34 09", 8, 0xFF,
       {{"aus", 0, 16}, {"sehr_niedrig", 85, 5}, {"niedrig_standard", 102, 6}, {"mittel", 73, 11},
        {"hell", 141, 11}, {"sehr_hell", 187, 11}}},
      {"LMA", 0x34, "PWM_AN_SL_V_AL_1", 23, "34 09", 6, 0xFF,
       {{"aus", 0, 16}, {"sehr_niedrig_standard", 102, 6}, {"niedrig", 124, 6},
        {"mittel_niedrig", 215, 6}, {"mittel_hell", 73, 11}, {"hell", 141, 11},
        {"sehr_hell", 187, 11}}},
      {"LMA", 0x32, "WL_SL_2", 52, "34 05", 12, 0x0C,
       {{"nicht_aktiv", 0, 0}, {"hart_einschalten", 2, 0}}},
      {"LMA", 0x34, "WL_DAUER", 43, "34 05", 8, 0xFF,
       {{"aus", 0, 0}, {"5_s", 5, 0}, {"10_s", 10, 0}, {"20_s", 20, 0}, {"40_s", 40, 0},
        {"90_s", 90, 0}, {"wert_01", 3, 0}}},
      {"LMA", 0x35, "WL_SM", 55, "34 05", 13, 0x0C,
       {{"nicht_aktiv", 0, 0}, {"soft_einschalten", 1, 0}, {"hart_einschalten", 2, 0}}},
      {"DWA", 7, "QUIT_OPT_ENTSCH", 4, "30 00", 6, 0x04, kOnOff},
      {"CSM", 0x22, "SBR_BEIFAHRER", 2, "30 00", 6, 0x10, kOnOff},
  });
  EXPECT_EQ(firstName("E60", "CAS", 8), "KOMFORTSTART");
  EXPECT_EQ(lastName("E60", "LMA", 0x0D), "BLINKIMPULS_CRASHBLK");
}
// clang-format on

// The worked examples: values placed in the lines the way the coding procedures place them,
// then the unit's check byte where it has one.
TEST_F(CodingDatabase2, E60WorkedExamples) {
  {  // CAS comfort bits in data byte 2 of 30 02
    Bytes line(22, 0);
    line[0] = 0x30, line[1] = 0x02, line[4] = 0x05;
    const auto& oeffnung = possibility("E60", "CAS", 5, "KOMFORTOEFFNUNG");
    const auto& schliessung = possibility("E60", "CAS", 5, "KOMFORTSCHLIESSUNG");
    EXPECT_EQ(currentName(line, possibility("E60", "CAS", 5, "KOMFORTOEFFNUNG_FB")), "nicht_aktiv");
    EXPECT_EQ(currentName(line, possibility("E60", "CAS", 5, "KOMFORTSCHLIESSUNG_FB")), "aktiv");
    EXPECT_EQ(currentName(line, oeffnung), "nicht_aktiv");
    EXPECT_EQ(currentName(line, schliessung), "aktiv");
    // Each write touches only its possibility's mask, so after both writes the other bits of index
    // 4 keep their state.
    place(line, oeffnung, valueOf(oeffnung, "aktiv"));
    EXPECT_EQ(line[4], 0x01);
    place(line, schliessung, valueOf(schliessung, "nicht_aktiv"));
    EXPECT_EQ(line[4], 0x09);
    const auto& sleep = possibility("E60", "CAS", 5, "SLEEPTIMER_FH_KLRAUS");
    place(line, sleep, valueOf(sleep, "10_min"));
    EXPECT_EQ(line[19], 0x64);
    // 30 in index 19 is a value the sleep timer does not offer, so the lookup gives nullptr rather
    // than a neighbouring value.
    line[19] = 30;
    EXPECT_EQ(sleep.findCodingValue(fieldOf(line, sleep)), nullptr);
  }
  {  // CAS groups and shared bytes of 30 01
    Bytes line(18, 0);
    // Only indexes 3 and 16 are non-zero, so every possibility read here takes its state from one
    // of those bytes or from a zero byte.
    line[0] = 0x30, line[1] = 0x01, line[16] = 0x11, line[3] = 0xA2;
    const char* expected[] = {"aktiv", "nicht_aktiv", "nicht_aktiv", "nicht_aktiv", "aktiv"};
    const char* group[] = {"TOEHK_EO_HS_OHNE_NR", "TOEHK_EO_HS_SCHL_NR01", "TOEHK_EO_HS_SCHL_NR02",
                           "TOEHK_EO_HS_SCHL_NR03", "TOEHK_EO_HS_SCHL_NR04"};
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(currentName(line, possibility("E60", "CAS", 9, group[i])), expected[i]) << group[i];
    const auto& nr02 = possibility("E60", "CAS", 9, "TOEHK_EO_HS_SCHL_NR02");
    place(line, nr02, valueOf(nr02, "aktiv"));
    // 0x11 becomes 0x15: NR02 aktiv adds bit 0x04 and leaves the other bits of the byte as they
    // were.
    EXPECT_EQ(line[16], 0x15);
    for (const char* n : {"VR_KLR", "ER_TANKKLAPPE_SER", "ER_KEYOUT_AUTOVR"})
      EXPECT_EQ(currentName(line, possibility("E60", "CAS", 9, n)), "aktiv") << n;
    const auto& keyout = possibility("E60", "CAS", 9, "ER_KEYOUT_AUTOVR");
    place(line, keyout, valueOf(keyout, "nicht_aktiv"));
    // 0xA2 becomes 0x22, so only bit 0x80 is cleared.
    EXPECT_EQ(line[3], 0x22);
    const auto& zeit = possibility("E60", "CAS", 9, "ZEIT_AUTO_ZV_VR");
    place(line, zeit, valueOf(zeit, "10_min"));
    EXPECT_EQ(line[10], 0x78);
  }
  {  // CAS special buttons in 30 03
    // A line holding just the id and one data byte is enough, because both buttons are read from
    // data byte 0.
    Bytes line{0x30, 0x03, 0x06};
    const auto& panik = possibility("E60", "CAS", 6, "SONDERTASTE_PANIKALARM");
    EXPECT_EQ(currentName(line, possibility("E60", "CAS", 6, "SONDERTASTE_INNENLICHT")),
              "innenlicht_ein");
    EXPECT_EQ(currentName(line, panik), "panikalarm");
    place(line, panik, valueOf(panik, "nicht_aktiv"));
    EXPECT_EQ(line[2], 0x04);
  }
  {  // IHKA position 10 under coding indexes 12 and 13
    // Each case writes one value over a start byte at position 10, which is index 12, and gives
    // the expected byte. For example, UMLUFT_MEMORY aktiv under 12, mask 0x20, turns 0x0F into
    // 0x2F, and ABWAHL_AC nicht_aktiv under 13, mask 0x80, turns 0xFF into 0x7F.
    const std::tuple<int, const char*, const char*, int, int> cases[] = {
        {12, "UMLUFT_MEMORY", "aktiv", 0x0F, 0x2F},   {13, "UMLUFT_MEMORY", "aktiv", 0x0F, 0x4F},
        {12, "ABWAHL_AC", "aktiv", 0x0F, 0x4F},       {13, "ABWAHL_AC", "aktiv", 0x0F, 0x8F},
        {12, "ABWAHL_AC", "nicht_aktiv", 0xFF, 0xBF}, {13, "ABWAHL_AC", "nicht_aktiv", 0xFF, 0x7F},
    };
    for (const auto& [ci, name, value, before, after] : cases) {
      Bytes line(13, 0);
      line[12] = before;
      const auto& p = possibility("E60", "IHKA", ci, name);
      place(line, p, valueOf(p, value));
      EXPECT_EQ(line[12], after) << ci << " " << name << " " << value;
    }
    // The single byte 0x4F is read under both coding indexes. Bit 0x40 belongs to ABWAHL_AC under
    // 12 but to UMLUFT_MEMORY under 13, while bits 0x20 and 0x80 are clear, so each name reads
    // differently per index.
    Bytes line(13, 0);
    line[12] = 0x4F;
    EXPECT_EQ(currentName(line, possibility("E60", "IHKA", 12, "ABWAHL_AC")), "aktiv");
    EXPECT_EQ(currentName(line, possibility("E60", "IHKA", 12, "UMLUFT_MEMORY")), "nicht_aktiv");
    EXPECT_EQ(currentName(line, possibility("E60", "IHKA", 13, "ABWAHL_AC")), "nicht_aktiv");
    EXPECT_EQ(currentName(line, possibility("E60", "IHKA", 13, "UMLUFT_MEMORY")), "aktiv");
  }
  {  // KOMBI 30 07: 6_s, then the check byte
    Bytes line{0x30, 0x07, 0xF1, 0x12, 0x34, 0x00, 0xFF, 0xA9, 0x01, 0x80};
    const auto& p = possibility("E60", "KOMBI", 4, "TEMPOMAT_SETZ_ANZ_DAUER");
    EXPECT_EQ(p.extraFunction, CodingExtraFunctionKind::ExtraCoding_BC_DIGITAL_V);
    EXPECT_EQ(currentName(line, p), "4_s");
    ASSERT_TRUE(place(line, p, valueOf(p, "6_s")));
    // The new check byte is the XOR of indexes 3 to 9: 0x12 ^ 0x34 ^ 0x00 ^ 0xFF ^ 0xAC ^ 0x01 ^
    // 0x80 = 0xF4.
    kombiCheckByte(line);
    EXPECT_EQ(line, (Bytes{0x30, 0x07, 0xF4, 0x12, 0x34, 0x00, 0xFF, 0xAC, 0x01, 0x80}));
    EXPECT_FALSE(place(line, p, valueOf(p, "6_s")));  // no change, so no fix-up
  }
  {  // KOMBI 30 00: CC_GURTWARNUNG off, then the check byte
    Bytes line{0x30, 0x00, 0xF5, 0x4B, 0x00, 0x10, 0x06, 0xD0, 0x78, 0x00};
    const auto& p = possibility("E60", "KOMBI", 6, "CC_GURTWARNUNG");
    EXPECT_EQ(currentName(line, p), "aktiv");
    ASSERT_TRUE(place(line, p, valueOf(p, "nicht_aktiv")));
    // Index 7 goes from 0xD0 to 0x90, and the check byte becomes 0x4B ^ 0x10 ^ 0x06 ^ 0x90 ^ 0x78
    // = 0xB5.
    kombiCheckByte(line);
    EXPECT_EQ(line, (Bytes{0x30, 0x00, 0xB5, 0x4B, 0x00, 0x10, 0x06, 0x90, 0x78, 0x00}));
    for (const char* n : {"GPS_UHR", "BC_DIGITAL_V", "BC_V_KORREKTUR", "BC_DIGITAL_V_KORREKTUR"})
      EXPECT_EQ(currentName(line, possibility("E60", "KOMBI", 6, n)), "aktiv") << n;
    EXPECT_EQ(currentName(line, possibility("E60", "KOMBI", 6, "BC_LEERZEILE")), "nicht_aktiv");
    EXPECT_EQ(currentName(line, possibility("E60", "KOMBI", 6, "WARNUNG_GESCHW_LIMIT")),
              "120_km_h");
  }
  {  // LMA: a two-byte value fills two data bytes, a field value enters its mask
    // The 0xEE fill shows which bytes the writes touch and which they leave alone.
    Bytes line(20, 0xEE);
    line[0] = 0x34, line[1] = 0x10;
    const auto& pwm = possibility("E60", "LMA", 0x33, "PWM_SIDEMARKER_BLK_V");
    // aus is the pair 0,16, so indexes 6 and 7 take 0 and 16 while index 16 keeps the fill.
    place(line, pwm, valueOf(pwm, "aus"));
    EXPECT_EQ(line[6], 0);
    EXPECT_EQ(line[7], 16);
    EXPECT_EQ(line[16], 0xEE);
    Bytes blk(16, 0xFF);
    const auto& tipp = possibility("E60", "LMA", 0x32, "MIND_ANZ_ZYKL_TIPP_BLK_1");
    // With mask 0x1C the shift is 2, so 5 becomes 0x14; 0xFF & ~0x1C = 0xE3, and 0xE3 | 0x14 =
    // 0xF7.
    place(blk, tipp, valueOf(tipp, "5"));
    EXPECT_EQ(blk[9], 0xF7);  // bits 0x1C hold 0x14
  }
  {  // DWA: its line 30 00 with the check byte in the last data byte
    // DWA keeps its check byte last, so after the change indexes 2 to 8 are XORed into index 9.
    Bytes line{0x30, 0x00, 0x11, 0x22, 0x33, 0x44, 0x00, 0x55, 0x00, 0x00};
    const auto& p = possibility("E60", "DWA", 2, "QUIT_AKUST_SCHAERF");
    EXPECT_EQ(p.extraFunction, CodingExtraFunctionKind::ExtraCoding_DWA_CS);
    ASSERT_TRUE(place(line, p, valueOf(p, "aktiv")));
    dwaCheckByte(line);
    EXPECT_EQ(line[8], 0x08);
    EXPECT_EQ(line[9], 0x11 ^ 0x22 ^ 0x33 ^ 0x44 ^ 0x00 ^ 0x55 ^ 0x00 ^ 0x08);
  }
}

// clang-format off
TEST_F(CodingDatabase2, R56UnitsVariantsLinesAndRows) {
  checkUnits("R56", {
      {"CAS", 0x40, {{6, 10, 48}, {8, 10, 48}, {9, 10, 48}}},
      {"KOMBI", 0x60, {{5, 13, 15}}},
      {"FRM", 0x72, {{0x0B, 32, 59}, {0x0C, 32, 59}, {0x08, 32, 59}, {0x09, 33, 59},
                     {0x31, 41, 63}, {0x32, 41, 63}, {0x33, 41, 63}, {0x34, 41, 63},
                     {0x35, 44, 63}}},
  });
  checkUnlisted("R56", "CAS", {5, 7});
  checkUnlisted("R56", "KOMBI", {4, 6});
  checkUnlisted("R56", "FRM", {10});

  EXPECT_EQ(lines("R56", "KOMBI", 5), (std::vector<std::string>{
      "30 00", "30 01", "30 02", "30 04", "30 05", "30 06", "30 08", "30 09", "30 0A", "30 50",
      "3B 02", "3C 03", "3C 0F"}));
  EXPECT_EQ(lines("R56", "FRM", 8).back(), "35 00");
  EXPECT_EQ(lines("R56", "FRM", 0x31)[10], "30 10");
  const auto arrays = variant("R56", "FRM", 0x0B).getLineNumberArrays();
  Bytes firstBytes(11, 0x30);
  firstBytes.insert(firstBytes.end(), 21, 0x34);
  EXPECT_EQ(arrays[0], firstBytes);
  EXPECT_EQ(arrays[1], (Bytes{0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x12, 0x13,
                              0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A,
                              0x0B, 0x0C, 0x0E, 0x0F, 0x10, 0x11, 0x12, 0x14, 0x15, 0x16}));
  EXPECT_TRUE(variant("R56", "FRM", 0x0B).lineIsEssentialForCoding(0x34, 0x15));
  EXPECT_FALSE(variant("R56", "FRM", 0x0B).lineIsEssentialForCoding(0x30, 0x00));
  EXPECT_FALSE(variant("R56", "FRM", 0x0B).lineIsEssentialForCoding(0x34, 0x01));
  EXPECT_TRUE(variant("R56", "FRM", 0x31).lineIsEssentialForCoding(0x34, 0x01));
  EXPECT_FALSE(variant("R56", "FRM", 0x31).lineIsEssentialForCoding(0x34, 0x19));

  checkRows("R56", {
      {"CAS", 8, "FH_KOMFORTF_MIT_SUBST", 4, "30 02", 3, 0x80, kOnOff},
      {"KOMBI", 5, "WARNUNG_GESCHW_LIMIT", 4, "30 00", 6, 0xFF,
       {{"aktiv", 120, 0}, {"nicht_aktiv", 0, 0}}},
      {"KOMBI", 5, "SP_ANZEIGE", 9, "3B 02", 15, 0x01, kOnOff},
      {"KOMBI", 5, "SP_ANZEIGE_1", 10, "3B 02", 3, 0x01, kOnOff},
      {"FRM", 0x0B, "HEIMLEUCHTEN", 34, "34 15", 4, 0xFF,
       {{"wert_01", 0, 0}, {"wert_02", 40, 0}, {"wert_03", 90, 0}, {"wert_04", 150, 0},
        {"wert_05", 240, 0}}},
      {"FRM", 0x31, "HEIMLEUCHTEN_FUNKSCHL", 34, "34 03", 0, 0x02, kOnOff},
      {"FRM", 0x0B, "PWM_BLK_V_FKT_SIDEMARKER", 28, "34 10", 4, 0xFF, {{"wert_01", 0, 16}}},
      {"FRM", 0x35, "PWM_BLK_V_FKT_SIDEMARKER", 28, "34 05", 8, 0xFF, {{"wert_03", 16, 0}}},
      {"FRM", 0x08, "PWM_FL_FKT_DRL", 32, "34 10", 0, 0xFF, {{"wert_01", 0, 16}}},
      {"FRM", 0x32, "PWM_FL_FKT_DRL", 32, "34 04", 2, 0xFF, {{"wert_01", 16, 0}}},
      {"FRM", 0x09, "TUERAUF_STOP_MAUT", 17, "34 14", 2, 0x04,
       {{"aktiv", 0, 0}, {"nicht_aktiv", 1, 0}}},
      {"FRM", 0x33, "WL_BFD", 48, "34 10", 5, 0xC0,
       {{"nicht_aktiv", 0, 0}, {"soft_einschalten", 1, 0}, {"hart_einschalten", 2, 0}}},
      {"FRM", 0x33, "ENABLE_GURTBRINGER_BF", 60, "34 0D", 0, 0x02, kOnOff},
      {"FRM", 0x0C, "BLINKIMPULS_WARNBLK", 58, "34 05", 0, 0x03,
       {{"standard", 1, 0}, {"doppel_impuls", 3, 0}}},
  });
  EXPECT_EQ(firstName("R56", "FRM", 0x31), "BI_XENON_BEI_LH");
  EXPECT_EQ(lastName("R56", "FRM", 0x35), "BLINKIMPULS_WARNBLK");
}
// clang-format on

TEST_F(CodingDatabase2, R56WorkedExamples) {
  {  // R56 KOMBI: check byte of 30 00 after a change
    Bytes line(18, 0);
    line[0] = 0x30, line[1] = 0x00, line[2] = 0x55, line[3] = 0x02;
    const auto& gps = possibility("R56", "KOMBI", 5, "GPS_UHR");
    const auto& limit = possibility("R56", "KOMBI", 5, "WARNUNG_GESCHW_LIMIT");
    ASSERT_TRUE(place(line, gps, valueOf(gps, "aktiv")));
    // Writing the same value again leaves the line unchanged, so the second place reports false.
    EXPECT_FALSE(place(line, gps, valueOf(gps, "aktiv")));
    ASSERT_TRUE(place(line, limit, valueOf(limit, "aktiv")));
    // Limit aktiv is 120 = 0x78 at position 6, which is index 8, and index 3 now holds 0x03. The
    // check byte is therefore 0x03 ^ 0x78 = 0x7B, and the old 0x55 plays no part.
    kombiCheckByte(line);
    EXPECT_EQ(line[2], 0x7B);
    const auto& tempomat = possibility("R56", "KOMBI", 5, "TEMPOMAT_SETZ_ANZ_DAUER");
    for (const auto& [value, after] :
         std::vector<std::pair<const char*, int>>{{"4_s", 0xA8}, {"6_s", 0xAC}, {"0_s", 0xA0}}) {
      // The byte is reset to 0xA3 before each value so every case starts from the same state; the
      // high nibble 0xA stays in all three results.
      line[17] = 0xA3;
      place(line, tempomat, valueOf(tempomat, value));
      EXPECT_EQ(line[17], after) << value;
    }
    // Filled with 0xFE, the line shows that SP_ANZEIGE_2 aktiv at index 8 sets only bit 0x01.
    Bytes sp(18, 0xFE);
    const auto& sp2 = possibility("R56", "KOMBI", 5, "SP_ANZEIGE_2");
    EXPECT_EQ(CodingPossibilityForECU::createLineNumberStrFromByteArray(sp2.lineNumber), "3B 02");
    place(sp, sp2, valueOf(sp2, "aktiv"));
    EXPECT_EQ(sp[8], 0xFF);
  }
  {  // R56 FRM: value 3 of a three-bit field is the pattern 0x0C
    // Every byte starts as 0x23, and only index 7 is expected to change.
    Bytes line(14, 0x23);
    const auto& tipp = possibility("R56", "FRM", 0x0B, "MIND_ANZ_ZYKL_TIPP_BLK");
    place(line, tipp, valueOf(tipp, "wert_02"));
    EXPECT_EQ(line[7], 0x2F);
  }
}

// clang-format off
TEST_F(CodingDatabase2, E70UnitsVariantsLinesAndRows) {
  checkUnits("E70", {
      {"CAS", 0x40, {{6, 10, 52}, {8, 10, 52}, {9, 10, 52}}},
      {"IHKA", 0x78, {{5, 1, 13}, {6, 1, 13}, {8, 1, 13}}},
      {"KOMBI", 0x60, {{3, 13, 9}}},
      {"FRM", 0x72, {{8, 51, 62}, {9, 54, 62}, {0x31, 59, 63}, {0x32, 59, 63}}},
      {"JBBF", 0x00, {{6, 29, 12}, {7, 29, 12}, {9, 31, 12}, {0x0A, 31, 12}, {0x40, 31, 12}}},
      {"CSM", 0x01, {{8, 19, 3}, {9, 19, 3}, {0x22, 19, 3}, {0x23, 19, 3}, {0x24, 19, 3}}},
  });
  checkUnlisted("E70", "CAS", {7});
  checkUnlisted("E70", "IHKA", {7});
  checkUnlisted("E70", "KOMBI", {4});
  checkUnlisted("E70", "FRM", {0x0A});
  checkUnlisted("E70", "JBBF", {8});

  EXPECT_EQ(lines("E70", "FRM", 8)[9], "30 12");
  EXPECT_EQ(lines("E70", "FRM", 9)[9], "30 09");
  EXPECT_EQ(lines("E70", "FRM", 9)[10], "30 10");
  EXPECT_EQ(lines("E70", "FRM", 0x31).back(), "35 0F");
  EXPECT_EQ(lines("E70", "JBBF", 0x06).back(), "35 21");
  EXPECT_EQ(lines("E70", "JBBF", 0x0A).back(), "35 23");
  EXPECT_EQ(lines("E70", "JBBF", 0x40)[2], "30 04");
  EXPECT_EQ(lines("E70", "JBBF", 0x40).back(), "36 06");
  EXPECT_EQ(lines("E70", "CSM", 0x24), (std::vector<std::string>{
      "30 00", "30 01", "30 02", "30 03", "30 10", "30 11", "30 20", "30 21", "30 22", "30 23",
      "30 24", "30 25", "30 26", "30 27", "30 28", "30 29", "30 2A", "30 2B", "30 2C"}));
  EXPECT_TRUE(variant("E70", "FRM", 0x31).lineIsEssentialForCoding(0x34, 0x06));
  EXPECT_TRUE(variant("E70", "FRM", 0x31).lineIsEssentialForCoding(0x34, 0x10));
  EXPECT_FALSE(variant("E70", "FRM", 0x31).lineIsEssentialForCoding(0x34, 0x09));
  EXPECT_FALSE(variant("E70", "FRM", 0x31).lineIsEssentialForCoding(0x34, 0x13));
  EXPECT_FALSE(variant("E70", "FRM", 0x08).lineIsEssentialForCoding(0x35, 0x07));

  checkRows("E70", {
      {"CAS", 9, "SCHAERFEN_ENTSCHAERFEN", 51, "30 01", 2, 0x02,
       {{"nur_mit_fernbedienung", 1, 0}, {"schloss_und_fernbedienung", 0, 0}}},
      {"IHKA", 8, "ABWAHL_AC_KEY_4", 12, "30 00", 14, 0x02, kOnOff},
      {"KOMBI", 3, "TEMPOMAT_SETZ_ANZ_DAUER", 8, "30 07", 5, 0x0F,
       {{"0_s", 0, 0}, {"3_s", 6, 0}, {"6_s", 12, 0}}},
      {"FRM", 8, "TAGFAHRLICHT_ECE", 22, "34 15", 5, 0x20, kOnOff},
      {"FRM", 9, "TAGFAHRLICHT_ECE", 22, "34 15", 5, 0x20, {{"nicht_aktiv", 0, 0}}},
      {"FRM", 0x32, "WL_BL", 49, "34 10", 5, 0x30,
       {{"nicht_aktiv", 0, 0}, {"soft_einschalten", 1, 0}, {"hart_einschalten", 2, 0}}},
      {"FRM", 8, "PWM_RL_BL_1_FKT_BL", 26, "34 09", 2, 0xFF,
       {{"aus", 0, 16}, {"sehr_niedrig", 142, 3}, {"niedrig", 10, 6}, {"mittel_niedrig", 73, 7},
        {"mittel", 136, 8}, {"mittel_hell", 198, 9}, {"hell", 5, 11}, {"sehr_hell", 67, 12}}},
      {"FRM", 0x31, "PWM_RL_BL_1_FKT_BL", 26, "34 06", 4, 0xFF,
       {{"aus", 16, 0}, {"sehr_niedrig", 3, 142}, {"niedrig", 6, 10}, {"mittel_niedrig", 7, 73},
        {"mittel", 8, 136}, {"mittel_hell", 9, 198}, {"hell", 11, 5}, {"sehr_hell", 12, 67}}},
      {"JBBF", 0x40, "SCHEINWERFERREINIGUNG", 7, "30 00", 5, 0x01, kOnOff},
      {"JBBF", 0x0A, "SCHEINWERFERREINIGUNG", 7, "30 00", 8, 0x01, kOnOff},
      {"JBBF", 6, "DAUER_SPRITZIMPULSE", 10, "30 00", 8, 0x60,
       {{"700ms", 0, 0}, {"1000ms", 1, 0}, {"500ms", 2, 0}}},
      {"CSM", 0x23, "CC_GURTWARNUNG", 0, "30 00", 6, 0x04, kOnOff},
  });
  EXPECT_EQ(firstName("E70", "FRM", 9), "BI_XENON_BEI_LH");
  EXPECT_EQ(lastName("E70", "FRM", 9), "BLINKIMPULS_CRASHBLK");
  EXPECT_EQ(lastName("E70", "FRM", 0x32), "BLINKIMPULS_CRASHBLK");
  EXPECT_EQ(firstName("E70", "JBBF", 0x40), "WISHENINTERVALL_STILL");
  EXPECT_EQ(lastName("E70", "JBBF", 0x40), "PAUSE_ZW_SPRITZIMPULSE");
}
// clang-format on

TEST_F(CodingDatabase2, E70WorkedExamples) {
  {  // E70 CAS whole bytes
    // Two zeroed lines; each whole-byte setting writes its value into a single data byte.
    Bytes l2(20, 0), l1(18, 0);
    const auto& sleep = possibility("E70", "CAS", 8, "SLEEPTIMER_FH_KLRAUS");
    const auto& zeit = possibility("E70", "CAS", 8, "ZEIT_AUTO_ZV_VR");
    place(l2, sleep, valueOf(sleep, "15_min"));
    place(l1, zeit, valueOf(zeit, "15_min"));
    EXPECT_EQ(l2[19], 0x96);
    EXPECT_EQ(l1[10], 0xB4);
    const auto& schwelle = possibility("E70", "CAS", 8, "VERRIEGELUNGSSCHWELLE");
    // 18 is an offered value and 20 is not, so the second read gives the empty name.
    l1[8] = 18;
    EXPECT_EQ(currentName(l1, schwelle), "18_km_h");
    l1[8] = 20;
    EXPECT_EQ(currentName(l1, schwelle), "");
  }
  {  // E70 IHKA: three bits of data byte 8
    // Position 8 is index 10, and the three KEY_1 possibilities are written into and read from
    // that byte.
    Bytes line(17, 0);
    const auto& umluft = possibility("E70", "IHKA", 5, "UMLUFT_MEMORY_KEY_1");
    const auto& abwahl = possibility("E70", "IHKA", 5, "ABWAHL_AC_KEY_1");
    const auto& off = possibility("E70", "IHKA", 5, "OFF_MEMORY_KEY_1");
    place(line, umluft, valueOf(umluft, "aktiv"));
    EXPECT_EQ(line[10], 0x04);
    place(line, abwahl, valueOf(abwahl, "aktiv"));
    EXPECT_EQ(line[10], 0x06);
    // Writing OFF_MEMORY nicht_aktiv leaves 0x06 as it was, so it does not disturb the two bits
    // just set.
    place(line, off, valueOf(off, "nicht_aktiv"));
    EXPECT_EQ(line[10], 0x06);
    line[10] = 0xFA;
    EXPECT_EQ(currentName(line, off), "nicht_aktiv");
    EXPECT_EQ(currentName(line, abwahl), "aktiv");
    EXPECT_EQ(currentName(line, umluft), "nicht_aktiv");
    // 0xFA becomes 0xFB, so OFF_MEMORY aktiv sets bit 0x01.
    place(line, off, valueOf(off, "aktiv"));
    EXPECT_EQ(line[10], 0xFB);
  }
  {  // E70 KOMBI: check byte of 30 00
    Bytes line{0x30, 0x00, 0x5A, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    const auto& gps = possibility("E70", "KOMBI", 3, "GPS_UHR");
    const auto& limit = possibility("E70", "KOMBI", 3, "WARNUNG_GESCHW_LIMIT");
    ASSERT_TRUE(place(line, gps, valueOf(gps, "aktiv")));
    // Index 3 becomes 0x01, and with every other data byte zero the check byte is 0x01; the
    // initial 0x5A is simply replaced.
    kombiCheckByte(line);
    EXPECT_EQ(line[3], 0x01);
    EXPECT_EQ(line[2], 0x01);
    ASSERT_TRUE(place(line, limit, valueOf(limit, "120_km_h")));
    // 120 = 0x78 goes into index 8, so the check byte becomes 0x01 ^ 0x78 = 0x79.
    kombiCheckByte(line);
    EXPECT_EQ(line[8], 0x78);
    EXPECT_EQ(line[2], 0x79);
    Bytes l7(8, 0);
    l7[7] = 0xF0;
    const auto& tempomat = possibility("E70", "KOMBI", 3, "TEMPOMAT_SETZ_ANZ_DAUER");
    // 3_s is 6 under mask 0x0F at position 5 (index 7), as in the KOMBI 3 row, so 0xF0 becomes
    // 0xF6.
    place(l7, tempomat, valueOf(tempomat, "3_s"));
    EXPECT_EQ(l7[7], 0xF6);
  }
  {  // E70 FRM: the same 16-bit numbers in both byte orders
    // Filled with 0x77 so that the two written bytes stand out.
    Bytes l06(12, 0x77), l09(8, 0x77);
    const auto& bl31 = possibility("E70", "FRM", 0x31, "PWM_RL_BL_1_FKT_BL");
    const auto& bl08 = possibility("E70", "FRM", 0x08, "PWM_RL_BL_1_FKT_BL");
    // Under 0x31, mittel is 8,136 at position 4, so indexes 6 and 7 get 0x08 and 0x88. Under 0x08
    // the same numbers are stored as 136,8 at position 2, giving 0x88 and 0x08 at indexes 4 and 5.
    place(l06, bl31, valueOf(bl31, "mittel"));
    EXPECT_EQ((Bytes{l06[5], l06[6], l06[7], l06[8]}), (Bytes{0x77, 0x08, 0x88, 0x77}));
    place(l09, bl08, valueOf(bl08, "mittel"));
    EXPECT_EQ((Bytes{l09[3], l09[4], l09[5], l09[6]}), (Bytes{0x77, 0x88, 0x08, 0x77}));
    // sehr_niedrig, 142,3, gives 0x8E and 0x03.
    place(l09, bl08, valueOf(bl08, "sehr_niedrig"));
    EXPECT_EQ((Bytes{l09[4], l09[5]}), (Bytes{0x8E, 0x03}));
    // 16,0 is aus under 0x31. The swapped pair 0,16 is aus only under 0x08, so under 0x31 it reads
    // as the empty name.
    l06[6] = 0x10, l06[7] = 0x00;
    EXPECT_EQ(currentName(l06, bl31), "aus");
    l06[6] = 0x00, l06[7] = 0x10;
    EXPECT_EQ(currentName(l06, bl31), "");
    Bytes l10(8, 0xFF);
    const auto& wlbl = possibility("E70", "FRM", 0x31, "WL_BL");
    // With the 0x30 mask that WL_BL has under 0x32 at the same position, 2 shifts to 0x20 and
    // (0xFF & 0xCF) | 0x20 = 0xEF.
    place(l10, wlbl, valueOf(wlbl, "hart_einschalten"));
    EXPECT_EQ(l10[7], 0xEF);
    Bytes l05(15, 0xFF);
    const auto& blkv = possibility("E70", "FRM", 0x08, "WL_BLK_V");
    place(l05, blkv, valueOf(blkv, "hart_einschalten"));
    EXPECT_EQ(l05[13], 0xEF);
  }
  {  // E70 JBBF
    // All bits set, so each write shows up as cleared bits.
    Bytes line(12, 0xFF);
    const auto& heck = possibility("E70", "JBBF", 6, "INTERVAL_HECKWISCHER");
    const auto& vollend = possibility("E70", "JBBF", 6, "WISCHER_VOLLEND_KLR_AUS");
    place(line, heck, valueOf(heck, "6_s"));
    EXPECT_EQ(line[4], 0xFB);
    place(line, vollend, valueOf(vollend, "nicht_aktiv"));
    EXPECT_EQ(line[2], 0xBF);
    const auto& pause = possibility("E70", "JBBF", 0x40, "PAUSE_ZW_SPRITZIMPULSE");
    // This possibility comes from variant 0x40 while the other two come from 6; the helper writes
    // wherever each possibility points, here index 8.
    place(line, pause, valueOf(pause, "1500ms"));
    EXPECT_EQ(line[8], 0xFE);
  }
}

// Equal rows of different variants are objects of their own.
TEST_F(CodingDatabase2, VariantsWithEqualRowsHoldObjectsOfTheirOwn) {
  // Two variants with identical line lists still hold separate list storage and separate
  // possibility objects, unlike clones, which share theirs.
  const auto& a = variant("E60", "CAS", 6);
  const auto& b = variant("E60", "CAS", 7);
  EXPECT_EQ(a.lineNumbers.items(), b.lineNumbers.items());
  EXPECT_FALSE(a.lineNumbers.sharesWith(b.lineNumbers));
  EXPECT_FALSE(a.possibleECUCodings.sharesWith(b.possibleECUCodings));
  for (size_t i = 0; i < a.possibleECUCodings.size(); ++i)
    EXPECT_NE(a.possibleECUCodings[i], b.possibleECUCodings[i]);
  EXPECT_NE(&possibility("R56", "FRM", 0x0B, "HEIMLEUCHTEN"),
            &possibility("R56", "FRM", 0x0C, "HEIMLEUCHTEN"));
}

// The check-byte fix-up goes with the unit's name: KOMBI and DWA have one on every possibility.
TEST_F(CodingDatabase2, FixUpsFollowTheUnitName) {
  // Counts possibilities per model and fix-up kind. Each model's counts add up to its possibility
  // total, for example E60: 694 + 30 + 47 = 771.
  std::map<std::string, std::map<CodingExtraFunctionKind, size_t>> counts;
  for (const char* m : {"E60", "E70", "R56"})
    for (const auto* unit : model(m).codableECUsForFahrzeug)
      for (const auto* v : unit->possibleCodingIndexVariants)
        for (const auto* p : v->possibleECUCodings) ++counts[m][p->extraFunction];
  using K = CodingExtraFunctionKind;
  EXPECT_EQ(counts["E60"],
            (std::map<K, size_t>{
                {K::none, 694}, {K::ExtraCoding_DWA_CS, 30}, {K::ExtraCoding_BC_DIGITAL_V, 47}}));
  EXPECT_EQ(counts["E70"], (std::map<K, size_t>{{K::none, 520}, {K::ExtraCoding_BC_DIGITAL_V, 9}}));
  EXPECT_EQ(counts["R56"],
            (std::map<K, size_t>{{K::none, 695}, {K::ExtraCoding_BC_DIGITAL_V, 15}}));
}

// Totals over the whole coding database, all six models.
TEST_F(CodingDatabase2, WholeDatabaseTotals) {
  size_t units = 0, variants = 0, possibilities = 0, values = 0, twoByteValues = 0,
         twoBytePossibilities = 0;
  std::set<std::string> names, valueNames;
  std::map<std::string, size_t> perModel;
  // models is a std::map, so the models are visited in name order.
  for (const auto& [name, m] : models) {
    for (const auto* unit : m->codableECUsForFahrzeug) {
      ++units;
      for (const auto* v : unit->possibleCodingIndexVariants) {
        ++variants;
        for (const auto* p : v->possibleECUCodings) {
          ++possibilities;
          // perModel gets an entry only when a model's first possibility is counted, so a model
          // with none does not appear; the five entries add up to 3621, the possibility total.
          ++perModel[name];
          names.insert(p->name);
          // A bool adds as 0 or 1, so these sums count the two-byte cases.
          twoBytePossibilities += p->isDoubleWordPossibility();
          for (const auto& value : p->possibleCodingValues) {
            ++values;
            twoByteValues += value.isDoubleWordValue;
            valueNames.insert(value.key);
          }
        }
      }
    }
  }
  EXPECT_EQ(models.size(), 6u);
  EXPECT_EQ(units, 28u);
  EXPECT_EQ(variants, 151u);
  EXPECT_EQ(possibilities, 3621u);
  EXPECT_EQ(values, 8942u);
  EXPECT_EQ(twoByteValues, 692u);
  EXPECT_EQ(twoBytePossibilities, 130u);
  // names and valueNames are sets of keys, so a name used by many possibilities counts once.
  EXPECT_EQ(names.size(), 245u);
  EXPECT_EQ(valueNames.size(), 75u);
  EXPECT_EQ(perModel, (std::map<std::string, size_t>{
                          {"E60", 771}, {"E65", 587}, {"E70", 529}, {"E89", 1024}, {"R56", 710}}));
}

}  // namespace
}  // namespace torvex
