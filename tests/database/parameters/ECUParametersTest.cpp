/*
 * Checks the diagnostic parameter table that MD_AllECUParameters builds: its size and indexes, the
 * block builders that append it, its id columns and their lookup through MainDataManager, the row
 * families in rows 1195 to 2955, the names in each language, the order of the name-sorted and id
 * runs, and the request and scaling fields of sample rows. SetUpTestSuite builds one German and
 * one English table, each into its own heap-held RecordStore. Every test reads the English rows
 * through row() and the German ones through de. Both tables stay alive until TearDownTestSuite.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/MainDataManager.h"
#include "database/parameters/ECUParameters.h"
#include "support/TestDatabase.h"
#include "support/TestPlatform.h"

namespace torvex {
namespace {

// The table in both languages, built once for the whole suite.
class ECUParametersTest : public ::testing::Test {
 protected:
  // The stores are allocated first because initAllECUParameters fills the store passed by
  // reference. Each vector copies only the row pointers from the returned allElements.
  static void SetUpTestSuite() {
    storeDe = new RecordStore;
    storeEn = new RecordStore;
    de = new std::vector<ECUParameter*>(
        MD_AllECUParameters::initAllECUParameters("de", *storeDe).allElements);
    en = new std::vector<ECUParameter*>(
        MD_AllECUParameters::initAllECUParameters("en", *storeEn).allElements);
  }
  // Deletes the two pointer vectors before the stores they were filled from.
  static void TearDownTestSuite() {
    delete de;
    delete en;
    delete storeDe;
    delete storeEn;
  }
  // at() throws std::out_of_range on a bad index instead of reading past the end; only the English
  // table is reached this way.
  static const ECUParameter& row(int index) { return *en->at(static_cast<size_t>(index)); }

  static RecordStore* storeDe;
  static RecordStore* storeEn;
  static std::vector<ECUParameter*>* de;
  static std::vector<ECUParameter*>* en;
};
RecordStore* ECUParametersTest::storeDe = nullptr;
RecordStore* ECUParametersTest::storeEn = nullptr;
std::vector<ECUParameter*>* ECUParametersTest::de = nullptr;
std::vector<ECUParameter*>* ECUParametersTest::en = nullptr;

// Accepts exactly eight characters, each a decimal digit or an upper-case A to F: "0000ABCD"
// passes, "0000abcd" and seven-character text fail.
bool isHex8(const std::string& s) {
  if (s.size() != 8) return false;
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c)) && (c < 'A' || c > 'F')) return false;
  return true;
}

TEST_F(ECUParametersTest, HoldsEveryRowAtItsIndex) {
  // 2956 rows, so valid indexes run from 0 to 2955 in both languages.
  ASSERT_EQ(en->size(), 2956u);
  ASSERT_EQ(de->size(), 2956u);
  for (int i = 0; i < 2956; ++i) {
    EXPECT_EQ(row(i).indexID, i);
    EXPECT_EQ(row(i).messwerteTabid, i);
    EXPECT_EQ(row(i).adrAlt, row(i).adr) << i;
    // Every row has an empty k and a factor fc of exactly 1.
    EXPECT_EQ(row(i).k, "") << i;
    EXPECT_EQ(row(i).fc, 1.0f) << i;
  }
}

// Each builder is called through a member-function pointer. Built alone into a fresh store, a
// builder must produce exactly its run, e.g. 1194 - 597 + 1 = 598 rows for the second block. Built
// in turn into one shared table, the builders append, so after each block the size is last + 1.
TEST_F(ECUParametersTest, EachBlockAppendsItsRunOfRows) {
  struct Block {
    void (MD_AllECUParameters::*build)(const std::string&, RecordStore&);
    int first;
    int last;
  };
  const Block blocks[] = {{&MD_AllECUParameters::initAllParameters1, 0, 596},
                          {&MD_AllECUParameters::initAllParameters2, 597, 1194},
                          {&MD_AllECUParameters::initAllParameters3, 1195, 1792},
                          {&MD_AllECUParameters::initAllParameters4, 1793, 2390},
                          {&MD_AllECUParameters::initAllParameters5, 2391, 2955}};
  MD_AllECUParameters all;
  RecordStore store;
  for (const Block& b : blocks) {
    MD_AllECUParameters alone;
    RecordStore own;
    (alone.*b.build)("en", own);
    ASSERT_EQ(static_cast<int>(alone.allElements.size()), b.last - b.first + 1) << b.first;
    EXPECT_EQ(alone.allElements.front()->indexID, b.first);
    EXPECT_EQ(alone.allElements.back()->indexID, b.last);
    (all.*b.build)("en", store);
    EXPECT_EQ(static_cast<int>(all.allElements.size()), b.last + 1);
  }
  // Seams: the last row of one block and the first of the next.
  EXPECT_EQ(row(596).adr, 193);
  EXPECT_EQ(row(597).adr, 243);
  EXPECT_EQ(row(1194).name, "Lambda Bank 1 offset adaptation");
  EXPECT_EQ(row(1195).name, "Lambda sensor behind cat 1 voltage");
  EXPECT_EQ(row(1792).pn, "2790");
  EXPECT_EQ(row(1793).pn, "2791");
  // Row 2208 is an identifier row, so its msg has the "0x" form rather than a telegram.
  EXPECT_EQ(row(2208).msg, "0x5A97");
  EXPECT_EQ(row(2208).pn, "3014");
}

// pn must be canonical decimal: no leading zero except "0" itself. ln and rn both go into one set,
// so no code appears twice in either column or across them; 2956 rows give 5912 distinct codes.
TEST_F(ECUParametersTest, IdsAreUniqueCanonicalAndFoundAgain) {
  std::set<std::string> pns, codes;
  for (int i = 0; i < 2956; ++i) {
    const ECUParameter& r = row(i);
    ASSERT_FALSE(r.pn.empty());
    EXPECT_TRUE(r.pn == "0" || r.pn[0] != '0') << i;
    // The stoi round trip rejects any text that is not plain decimal, e.g. "076" parses to 76 and
    // prints back as "76".
    EXPECT_EQ(std::to_string(std::stoi(r.pn)), r.pn) << i;
    EXPECT_TRUE(pns.insert(r.pn).second) << "pn twice: " << r.pn;
    EXPECT_TRUE(isHex8(r.ln) && isHex8(r.rn)) << i;
    EXPECT_TRUE(codes.insert(r.ln).second) << i;
    EXPECT_TRUE(codes.insert(r.rn).second) << i;
  }

  test::TestPlatform platform;
  // The manager loads the same 2956 rows and looks a row up by its pn text.
  MainDataManager mdm(platform.services(), test::sharedDatabase(), "127.0.0.1");
  ASSERT_EQ(mdm.allECUVariantParameters.size(), 2956u);
  for (int i = 0; i < 2956; ++i)
    ASSERT_EQ(mdm.getECUParameterIndexWithID(std::to_string(std::stoi(row(i).pn))), i);
  // Lookup matches the text exactly: "76" finds row 8 but "076" finds nothing. A missing id, the
  // empty string or a negative number all yield -1.
  const std::pair<const char*, int> examples[] = {
      {"76", 8},      {"0", 220},     {"2208", 1429}, {"563", 1890}, {"2765", 1767},
      {"481", 1822},  {"3014", 2208}, {"612", 956},   {"613", 957},  {"1018", 1325},
      {"1019", 1326}, {"-1", -1},     {"076", -1},    {"", -1},      {"99999", -1}};
  for (const auto& [id, index] : examples)
    EXPECT_EQ(mdm.getECUParameterIndexWithID(id), index) << id;
}

// Families of rows 1195 to 2955, told by their own columns.
TEST_F(ECUParametersTest, RowFamiliesKeepTheirRules) {
  // A row falls into the first branch it matches, in this order: type 3, the dynamic request text,
  // an eight-character msg, and otherwise a telegram. The four counts add up to 184 + 60 + 383 +
  // 1134 = 1761, which is every row from 1195 to 2955.
  int telegram = 0, ds2 = 0, dynamic = 0, identifier = 0;
  for (int i = 1195; i < 2956; ++i) {
    const ECUParameter& r = row(i);
    // min is 0 on every row here except row 1370 (-60) and row 1795 (-5).
    EXPECT_EQ(r.min, (i == 1370 ? -60.0f : i == 1795 ? -5.0f : 0.0f)) << i;
    if (r.type == 3) {
      ++identifier;
      EXPECT_GE(i, 1822);
      EXPECT_EQ(r.msg.size(), 6u);
      EXPECT_EQ(r.msg.substr(0, 2), "0x");
      EXPECT_EQ(r.adrLen, 0);
      EXPECT_EQ(r.pos, 0);
      EXPECT_EQ(r.adr, 0);
    } else if (r.msg == "B812F1042C100000") {
      ++dynamic;
      EXPECT_TRUE(i >= 1384 && i <= 1766) << i;
      EXPECT_EQ(r.adrLen, 2);
      EXPECT_EQ(r.pos, 6);
      EXPECT_EQ(r.adrPos, 7);
      EXPECT_TRUE(r.adr >= 5 && r.adr <= 6273) << i;
      EXPECT_TRUE(r.msgIsInDS2Format());
    } else if (r.msg.size() == 8) {
      ++ds2;
      EXPECT_TRUE(i >= 1324 && i <= 1383) << i;
      EXPECT_EQ(r.msg.substr(0, 6), "12050B");
      EXPECT_EQ(r.adrPos, 4);
      EXPECT_FALSE(r.msgIsInDS2Format());
    } else {
      ++telegram;
      EXPECT_TRUE((i >= 1195 && i <= 1323) || (i >= 1767 && i <= 1821)) << i;
      // The telegram rows carry "12F1" at characters 2 to 5, e.g. "8312F133DA".
      EXPECT_EQ(r.msg.substr(2, 4), "12F1");
      EXPECT_EQ(r.adrLen, 0);
      EXPECT_EQ(r.type, 1);
    }
  }
  EXPECT_EQ(telegram, 184);
  EXPECT_EQ(ds2, 60);
  EXPECT_EQ(dynamic, 383);
  EXPECT_EQ(identifier, 1134);

  int multiframe = 0, noValue = 0;
  for (int i = 0; i < 2956; ++i) {
    // 1134 multiframe-only rows, all at 1822 or later, are exactly the 2956 - 1822 = 1134 rows
    // from 1822 to the end. These are the identifier rows counted above.
    if (row(i).isMWBParameterOnlyForMultiframe()) {
      ++multiframe;
      EXPECT_GE(i, 1822);
    }
    // Only rows from 1195 on are counted. The list below has the same 24 indexes, so it names
    // every such row.
    if (i >= 1195 && row(i).dType == 10) ++noValue;
  }
  EXPECT_EQ(multiframe, 1134);
  EXPECT_EQ(noValue, 24);
  for (int i : {1402, 1414, 1438, 1512, 1513, 1536, 1582, 1625, 1628, 1630, 1635, 1686, 1729,
                1759, 1872, 1942, 2307, 2374, 2386, 2390, 2550, 2600, 2613, 2876})
    EXPECT_EQ(row(i).dType, 10) << i;
  for (int i = 1822; i < 2956; ++i)
    if (row(i).msg.substr(0, 4) == "0x58") {
      EXPECT_EQ(row(i).dType, 2) << i;
    }
}

// Names are compared byte for byte, so trailing blanks, double blanks, no-break spaces and pairs
// of zero-width spaces all count. Some English rows keep the German text, and rows 1793 and 1794
// carry opposite numbers in the two languages.
TEST_F(ECUParametersTest, NamesFollowTheLanguageCharacterForCharacter) {
  struct Case {
    int index;
    const char* german;
    const char* english;
  };
  const Case cases[] = {
      {8, "Batterie-Spannung", "Battery voltage"},
      {7, "Vehicle speed sensed value", "Vehicle speed sensed value"},
      {64, "Ausgangstastverhältnis", "Ausgangstastverhältnis"},
      {477, "VDF Vorfoerderdruck", "VDF\u00A0prefeed"},
      {951, "Einspritzzeit EV1             ", "Injection time\u00A0EV1"},
      {1167, "Drehzahl Wasserpumpe", "Speed \u200B\u200Bwater pump"},
      {1209, "Oeldruck-Regelventil Tastverhaeltnis ", "Oil pressure control valve Sampling"},
      {1252, "Kühlmittel\u00A0Austrittstemperatur", "Coolant outlet temperature"},
      {1264, "Bremslicht", "Brake light "},
      {1462, "Motordrehzahl  OBD vor Korrektur ", "Engine speed OBD before correction"},
      {1505, nullptr,
       "Stationary maximum values \u200B\u200Bof the differential pressure after offset correction"},
      {1499, "Vorfördermenge", "Vorfördermenge"},
      {1769, "Lamdaregler 2", "Lamdaregler 2"},
      {1793, "Lambdasonde additiv  1", "O2 sensor additive 2"},
      {1794, "Lambdasonde additiv  2", "O2 sensor additive 1"},
      {2931, nullptr, "Voltage values \u200B\u200Bknocking cylinder 5"},
  };
  for (const Case& c : cases) {
    // A null German entry means only the English name is checked for that row.
    if (c.german) {
      EXPECT_EQ(de->at(c.index)->name, c.german) << c.index;
    }
    EXPECT_EQ(en->at(c.index)->name, c.english) << c.index;
  }
  const std::string english1337 = row(1337).name;
  // In UTF-8 a no-break space is two bytes, so the last two bytes of the name are compared.
  EXPECT_EQ(english1337.substr(english1337.size() - 2), "\u00A0");

  // Only the exact text "de" picks the German names.
  for (const char* language : {"de-DE", "DE", "de_AT", "fr", ""}) {
    RecordStore store;
    // Any text other than exactly "de", including "DE", "de-DE" and the empty string, yields the
    // English names.
    MD_AllECUParameters table = MD_AllECUParameters::initAllECUParameters(language, store);
    ASSERT_EQ(table.allElements.size(), 2956u);
    EXPECT_EQ(table.allElements[8]->name, "Battery voltage") << language;
    EXPECT_EQ(table.allElements[1252]->name, "Coolant outlet temperature") << language;
  }

  // Counts of the special spaces in rows 1195 to 2955.
  int nbspDe = 0, nbspEn = 0, zwspEn = 0;
  for (int i = 1195; i < 2956; ++i) {
    // Each name counts at most once, because find only tests whether the character occurs.
    nbspDe += de->at(i)->name.find("\u00A0") != std::string::npos;
    nbspEn += en->at(i)->name.find("\u00A0") != std::string::npos;
    zwspEn += en->at(i)->name.find("\u200B\u200B") != std::string::npos;
  }
  EXPECT_EQ(nbspDe, 2);
  EXPECT_EQ(nbspEn, 20);
  EXPECT_EQ(zwspEn, 12);
}

// The sort key the name-ordered runs follow: case and umlaut marks ignored, hyphens skipped, a blank
// before other signs, signs before digits, digits before letters.
std::string collationKey(const std::string& name) {
  // Each kept character becomes a class byte followed by the character, so two keys compare by
  // class before content: blank 0, sign 1, digit 2, letter 3. For example, "A-1" gives letter 'a'
  // then digit '1'.
  std::string key;
  for (size_t i = 0; i < name.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(name[i]);
    // A 0xC3 lead byte with a following byte is read as a two-byte UTF-8 letter. Upper- and
    // lower-case ä, ö and ü map to their base letter, and ß maps to "ss". Any other such pair
    // sorts as a sign. A lone 0xC3 at the end falls through to the single-byte path.
    if (c == 0xC3 && i + 1 < name.size()) {
      unsigned char d = static_cast<unsigned char>(name[++i]);
      switch (d) {
        case 0xA4: case 0x84: key += "\x03" "a"; break;
        case 0xB6: case 0x96: key += "\x03" "o"; break;
        case 0xBC: case 0x9C: key += "\x03" "u"; break;
        case 0x9F: key += "\x03" "s\x03" "s"; break;
        default: key += "\x01"; key += static_cast<char>(d);
      }
      continue;
    }
    // Hyphens leave nothing in the key, so "Batterie-Spannung" sorts as "BatterieSpannung".
    if (c == '-') continue;
    char kind = '\x01';  // any other sign
    if (c == ' ') {
      kind = '\x00';
    } else if (std::isdigit(c)) {
      kind = '\x02';
    } else if (std::isalpha(c)) {
      kind = '\x03';
      c = static_cast<unsigned char>(std::tolower(c));
    }
    key.push_back(kind);
    key.push_back(static_cast<char>(c));
  }
  return key;
}

TEST_F(ECUParametersTest, RunsStandInTheirOrder) {
  // Runs in ascending order of the German name; equal names in ascending adr.
  for (auto [first, last] : {std::pair{1384, 1460}, std::pair{1721, 1766}}) {
    // Both runs must be non-decreasing by German key. Ties are checked for rising adr only in the
    // first run, from 1384 to 1460.
    for (int i = first; i < last; ++i) {
      std::string a = collationKey(de->at(i)->name), b = collationKey(de->at(i + 1)->name);
      EXPECT_LE(a, b) << i;
      if (a == b && first == 1384) {
        EXPECT_LT(row(i).adr, row(i + 1).adr) << i;
      }
    }
  }
  // The identifier rows from 1822 to 2208 follow the same name order.
  for (int i = 1822; i < 2208; ++i)
    EXPECT_LE(collationKey(de->at(i)->name), collationKey(de->at(i + 1)->name)) << i;
  // Rows 1461 to 1583 rise strictly by address instead of by name.
  for (int i = 1461; i < 1583; ++i) EXPECT_LT(row(i).adr, row(i + 1).adr) << i;

  // pn runs.
  for (int i = 1384; i <= 1766; ++i) EXPECT_EQ(row(i).pn, std::to_string(i + 779)) << i;
  // Each row's pn is its index plus 998, e.g. row 1767 carries "2765", the id that the lookup
  // examples map back to 1767. The run before this one adds 779, so row 1384 carries "2163".
  for (int i = 1767; i <= 1821; ++i) EXPECT_EQ(row(i).pn, std::to_string(i + 998)) << i;
  // Rows 2862 to 2951 have pn values that rise strictly but are not consecutive.
  for (int i = 2862; i < 2951; ++i) EXPECT_LT(std::stoi(row(i).pn), std::stoi(row(i + 1).pn)) << i;
  // For example, row 2952 carries "3015".
  for (int i = 2952; i <= 2955; ++i) EXPECT_EQ(row(i).pn, std::to_string(i + 63)) << i;

  // Positions rise along each request's run of the telegram rows of one variant.
  for (int i = 1767; i < 1821; ++i)
    if (row(i).msg == row(i + 1).msg) {
      // Only neighbouring rows that share the same request are compared.
      EXPECT_LT(row(i).pos, row(i + 1).pos) << i;
    }
  const int cylinders[] = {25, 27, 29, 33, 35, 37, 39};
  // Rows 1377 to 1383 read from positions 25 to 39, with steps that are not even.
  for (int k = 0; k < 7; ++k) EXPECT_EQ(row(1377 + k).pos, cylinders[k]);
}

// Converts a raw reading to a physical value as raw * fa + fb; for example, row 1429 turns raw 100
// into 50.
float valueOf(const ECUParameter& r, uint32_t raw) { return static_cast<float>(raw) * r.fa + r.fb; }

TEST_F(ECUParametersTest, RowsCarryWhatTheirRequestsAndValuesNeed) {
  struct Request {
    int index;
    const char* msg;
    int adrLen;
    int adr;
    int pos;
    int dType;
  };
  // Some rows carry an address although adrLen is 0, such as 448, 794 and 804.
  const Request requests[] = {
      {8, "B812F1042C100000", 2, 47, 6, 5},    {91, "B812F1042C100000", 1, 147, 6, 5},
      {220, "B812F1042C100000", 2, 147, 6, 5}, {448, "12070B100F63", 0, 3939, 5, 5},
      {794, "8412F12C100420", 0, 1056, 5, 5},  {804, "8412F12C100408", 0, 1032, 5, 8},
      {946, "B812F103224000", 0, 0, 14, 5},    {966, "B812F103300001", 1, 72, 7, 5},
      {968, "B812F103300001", 1, 69, 7, 5},    {1087, "8312F1224000", 0, 0, 50, 3},
      {1090, "8312F1224000", 0, 0, 13, 5},     {1103, "8212F121C1", 0, 0, 5, 3},
      {1230, "8312F133DA", 0, 0, 6, 2},        {1234, "8312F12CF0", 0, 0, 6, 2},
      {1235, "8212F12156", 0, 0, 22, 3},       {1319, "8312F1224000", 0, 0, 22, 3},
      {1324, "12050B03", 0, 0, 17, 2},         {1429, "B812F1042C100000", 2, 6273, 6, 5},
      {1822, "0x5896", 0, 0, 0, 2},
  };
  for (const Request& q : requests) {
    const ECUParameter& r = row(q.index);
    EXPECT_EQ(r.msg, q.msg) << q.index;
    EXPECT_EQ(r.adrLen, q.adrLen) << q.index;
    EXPECT_EQ(r.adr, q.adr) << q.index;
    EXPECT_EQ(r.pos, q.pos) << q.index;
    EXPECT_EQ(r.dType, q.dType) << q.index;
  }

  struct Value {
    int index;
    uint32_t raw;
    float expected;
    const char* unit;
  };
  // A raw value of 0 yields fb itself: row 35 reads -50.13844 °C. Results must lie within 0.005 of
  // the expected value.
  const Value values[] = {
      {8, 0x1400, 12.57472f, "V"},     {91, 0x1400, 12.57472f, "V"},
      {35, 0x1000, 18.62f, "°C"},  {35, 0, -50.13844f, "°C"},
      {946, 0x0C80, 800.0f, "1/min"},  {1090, 0x0C80, 800.0f, "1/min"},
      {1429, 100, 50.0f, "1/min"},     {1252, 100, 27.0f, "°C"},
  };
  for (const Value& v : values) {
    EXPECT_NEAR(valueOf(row(v.index), v.raw), v.expected, 0.005f) << v.index;
    EXPECT_EQ(row(v.index).einh, v.unit) << v.index;
  }
  // These checks compare floats exactly, so the stored fa and fb must match to the last bit,
  // including the tiny nonzero fb of row 1194.
  EXPECT_EQ(row(1194).fa, 0.02119478f);
  EXPECT_EQ(row(1194).fb, 3.0842465e-13f);
  EXPECT_EQ(row(911).fa, 0.00001f);
  EXPECT_EQ(row(1370).max, 140.0f);
  EXPECT_EQ(row(1235).arg, "ZWOUT");
  EXPECT_EQ(row(1235).lh, 19);
  EXPECT_EQ(row(1237).lh, 2);
  EXPECT_EQ(row(1252).lh, 28);
  // Twins stay separate rows that differ only in their ids.
  for (auto [a, b] : {std::pair{956, 957}, std::pair{1325, 1326}, std::pair{1767, 1093},
                      std::pair{1829, 2862}}) {
    // Some twin pairs cross families: 1767 mirrors 1093, and 1829 mirrors 2862.
    EXPECT_EQ(row(a).msg, row(b).msg);
    EXPECT_EQ(row(a).pos, row(b).pos) << a;
    EXPECT_EQ(row(a).fa, row(b).fa);
    EXPECT_EQ(row(a).fb, row(b).fb);
    EXPECT_EQ(row(a).name, row(b).name);
    EXPECT_NE(row(a).pn, row(b).pn);
  }
}

// Offsets and factors that would turn a reading into nonsense (an offset of -4.8e14 degrees)
// are not in the table: identifier rows of one identifier scale alike across the engine blocks.
TEST_F(ECUParametersTest, IdentifierRowsReadPlausibleValues) {
  for (int i = 1822; i < 2956; ++i) {
    const ECUParameter& r = row(i);
    // The largest raw value is 65535 for dType 5 and 255 otherwise. The scaled range must stay
    // below 1e9, and the offset below 1e5.
    const float top = r.dType == 5 ? 65535.0f : 255.0f;
    EXPECT_LT(std::fabs(r.fb), 1e5f) << i;
    EXPECT_LT(std::fabs(r.fa * top), 1e9f) << i;
  }
  // Offsets that are repeated across identifier rows, such as -35.625, must be identical.
  EXPECT_EQ(row(2518).fb, -48.0f);
  EXPECT_EQ(row(2949).fb, -35.625f);
  EXPECT_EQ(row(2860).fb, -35.625f);
  EXPECT_EQ(row(2227).fb, -35.625f);
  EXPECT_EQ(row(2890).fa, 1.024f);
  EXPECT_EQ(row(2592).fa, 1.024f);
}

}  // namespace
}  // namespace torvex
