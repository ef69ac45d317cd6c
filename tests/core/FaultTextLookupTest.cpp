/*
 * Tests how a workable unit turns a fault code into text, and checks the built-in text tables. The
 * fixture scrambles five texts, each with its index as key. It gives the fixture's cas three
 * variants and frm one, each mapping fault codes to text numbers. Variant 1 is kept as the one a
 * unit can be marked as identified. Lookups combine the identified variant's text with texts from
 * other variants at the same address and fall back to fixed sorry messages. The table tests decode
 * entries of the German, English and OBD tables with their own number or code as key.
 */
#include <gtest/gtest.h>

#include "core/CoreFixture.h"
#include "core/Scrambler.h"

namespace torvex {
namespace {

class FaultTextLookupTest : public test::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    mdm = make();
    // Index 2 differs from index 0 only in case, and index 4 repeats index 0 exactly, so the
    // skipping of repeated texts can be seen.
    const std::vector<std::string> plain = {"Z\u00FCndung A", "Z\u00FCndung B", "Z\u00DCNDUNG A",
                                            "T\u00FCr C", "Z\u00FCndung A"};
    mdm->allFehlerTexte.clear();
    for (size_t k = 0; k < plain.size(); ++k)
      mdm->allFehlerTexte.push_back(scrambleTextFast(plain[k], static_cast<int>(k)));
    // A world of its own: only the variants below stand at the fixture's addresses.
    mdm->allECUVariants.clear();
    RecordStore& store = mdm->records();
    auto variant = [&](int id, ECU* ecu, std::vector<std::pair<int, int>> entries) {
      ECUVariant* v = store.make<ECUVariant>("V" + std::to_string(id), id);
      ecu->addECUVariant(v);
      for (auto [code, k] : entries) v->addFehler(code, k);
      mdm->allECUVariants.emplace(id, v);
      return v;
    };
    // Variant 1 gives 0x12 the number 99, which lies beyond the five texts, and 0x13 the number
    // -1. It has no 0x14, so 0x14 has no primary text.
    identified = variant(1, cas, {{0x10, 0}, {0x11, 0}, {0x12, 99}, {0x13, -1}});
    // Variant 2 reaches text 0 again for 0x10 through its copy at 4, and for 0x11 through the
    // upper-case text 2.
    variant(2, cas, {{0x10, 4}, {0x11, 2}, {0x14, 1}, {0x12, 3}});
    variant(3, cas, {{0x10, 1}, {0x14, 3}});
    // This variant sits on frm, so 0x15 exists only at another address and the unit at 0x40 must
    // not find it.
    variant(4, frm, {{0x15, 3}});
    car = std::make_unique<WorkableModell>(*modell, *mdm);
  }

  std::unique_ptr<MainDataManager> mdm;
  std::unique_ptr<WorkableModell> car;
  ECUVariant* identified = nullptr;
};

TEST_F(FaultTextLookupTest, PrimaryAndSecondaryTextsCombine) {
  const std::string sorry = "-> sorry, there is no explanation available for this Fault Code";
  struct Case {
    const char* what;
    bool withVariant;
    int32_t code;
    std::string text;
  } cases[] = {
      {"primary first, a contained secondary skipped", true, 0x10, "Z\u00FCndung A / Z\u00FCndung B"},
      {"secondary differing only in case", true, 0x11, "Z\u00FCndung A"},
      {"number beyond the table", true, 0x12, sorry + " / T\u00FCr C"},
      {"negative number", true, 0x13, sorry},
      {"no primary: colon before the first secondary", true, 0x14, ":Z\u00FCndung B / T\u00FCr C"},
      {"code only at another address", true, 0x15, "sorry, unknown DTC fault"},
      {"code nowhere", true, 0x99, "sorry, unknown DTC fault"},
      {"never read: every variant of the address", false, 0x10, ":Z\u00FCndung A / Z\u00FCndung B"},
      {"never read, number beyond the table gives nothing", false, 0x12, ":T\u00FCr C"},
  };
  WorkableECU* unit = car->findFirstWorkableECUWithID(0x40);
  // Every case checks both entry points, the raw code and an ECUFehlerCode built from the code's
  // low byte. All codes here fit in one byte, so both must agree. For 0x12 the trace is: primary
  // 99 is beyond the table, giving the sorry text, and variant 2's number 3 adds Tür C.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    unit->identifiedVariant = c.withVariant ? identified : nullptr;
    EXPECT_EQ(unit->getFehlerTextForDTCFehlerCode(c.code), c.text);
    EXPECT_EQ(unit->getFehlerTextForFehlerCode(ECUFehlerCode(0, static_cast<uint8_t>(c.code), unit)), c.text);
  }
  unit->identifiedVariant = identified;
  // 0x14 is missing from variant 1, so there is no primary at all rather than an empty one.
  EXPECT_EQ(unit->getPrimaryFehlerTextForFehlerCode(0x14), std::nullopt);
  // No other variant lists 0x13, so the secondary list is absent rather than empty.
  EXPECT_EQ(unit->getAllSecondaryFehlerTexteForFehlerCode(0x13), std::nullopt);
  // The list still holds text 4, the exact copy of the primary; only the combined text drops it.
  EXPECT_EQ(unit->getAllSecondaryFehlerTexteForFehlerCode(0x10),
            (std::vector<std::string>{"Z\u00FCndung B", "Z\u00FCndung A"}));
  // Missing texts must never print the word nil to the console.
  EXPECT_EQ(platform.console.text().find("nil"), std::string::npos);
}

TEST_F(FaultTextLookupTest, AUnitOfTheOtherCategoryShowsTheTextsOfItsAddress) {
  WorkableECU* unit = car->createNewWECUinOtherKategorieWithECUID(0x40);
  // A unit made in the other category for address 0x40 draws on that address's variants, so it
  // gives the same combined text as the regular unit does for 0x14.
  unit->identifiedVariant = unit->theECUs[0]->ECUVariants[0];  // as fault reading sets it
  EXPECT_EQ(unit->getFehlerTextForDTCFehlerCode(0x14), ":Z\u00FCndung B / T\u00FCr C");
}

TEST_F(FaultTextLookupTest, OBDTextsComeFromTheOBDTable) {
  WorkableECU* unit = car->findFirstWorkableECUWithID(0x12);
  mdm->allOBDFehlerTexte = {{0x0300, scrambleTextFast("Fehlz\u00FCndungen", 0x0300)}};
  // OBD faults are found by their code in the OBD table. The missing 0x0301 gets an OBD-specific
  // sorry text, which differs from the car-maker one.
  EXPECT_EQ(unit->getFehlerTextForFehlerCode(ECUFehlerCode::initOBDFaultWithCode(0x0300, 3, unit)),
            "Fehlz\u00FCndungen");
  EXPECT_EQ(unit->getFehlerTextForFehlerCode(ECUFehlerCode::initOBDFaultWithCode(0x0301, 7, unit)),
            "sorry, unknown OBD fault");
  // A car-maker fault of the same code is looked up as a car-maker fault.
  EXPECT_EQ(unit->getFehlerTextForFehlerCode(ECUFehlerCode(0x03, 0x00, unit)), "sorry, unknown DTC fault");
}

class FaultTextTablesTest : public ::testing::Test {};

TEST_F(FaultTextTablesTest, EveryFaultTextNumberHasItsPlaceholderInBothLanguages) {
  auto german = MD_AllFehlerTexteD::init().allElements;
  auto english = MD_AllFehlerTexteE::init().allElements;
  // Both tables must hold exactly 24772 entries, so every number from 0 to 24771 has a place.
  ASSERT_EQ(german.size(), 24772u);
  ASSERT_EQ(english.size(), 24772u);
  const auto decode = makeScramblerDecodeTable();
  for (int n = 0; n < 24772; ++n) {
    int missing = 0;
    // Each English entry, unscrambled with its own number as key, must give its placeholder
    // without any missing character.
    ASSERT_EQ(unscrambleText(english[static_cast<size_t>(n)], decode, n, &missing), "Fault text no. " + std::to_string(n));
    ASSERT_EQ(missing, 0);
  }
  // The German table is only spot-checked, at both ends and on either side of 1000 and 24000.
  for (int n : {0, 999, 1000, 23999, 24000, 24771})
    EXPECT_EQ(unscrambleText(german[static_cast<size_t>(n)], decode, n, nullptr), "Fehlertext Nr. " + std::to_string(n));
  // Stored scrambled, not plain.
  EXPECT_NE(english[5], "Fault text no. 5");
}

TEST_F(FaultTextTablesTest, OBDTextsCoverTheGenericCodesInBothLanguages) {
  auto german = MD_AllOBDTexte::initInLanguage("de").allElements;
  auto english = MD_AllOBDTexte::initInLanguage("en").allElements;
  // Only the exact tag de selects German; de-DE gets the English table, as the comparison below
  // requires.
  auto other = MD_AllOBDTexte::initInLanguage("de-DE").allElements;
  EXPECT_EQ(german.size(), 3770u);
  ASSERT_EQ(english.size(), german.size());
  EXPECT_EQ(other, english);
  const auto decode = makeScramblerDecodeTable();
  const auto encode = makeScramblerEncodeTable();
  for (const auto& [code, scrambled] : english) {
    ASSERT_TRUE(german.count(code));
    // Both language versions of each code are decoded with the code as key and must be complete
    // and non-empty.
    for (const std::string* text : {&scrambled, static_cast<const std::string*>(&german.at(code))}) {
      int missing = 0;
      std::string plain = unscrambleText(*text, decode, code, &missing);
      ASSERT_EQ(missing, 0) << code;
      ASSERT_FALSE(plain.empty()) << code;
      // Every character is one the scrambler covers, so no plain character stands in the table.
      for (char16_t c : utf8ToUtf16(plain)) ASSERT_TRUE(encode.count(c)) << code << " " << plain;
    }
  }
  auto text = [&](const std::map<int, std::string>& table, int code) {
    return unscrambleText(table.at(code), decode, code, nullptr);
  };
  EXPECT_EQ(text(english, 0x0300), "Random or multiple cylinder misfire detected");
  EXPECT_EQ(text(english, 0x0304), "Cylinder 4 misfire detected");
  EXPECT_EQ(text(german, 0x0304), "Zylinder 4 Fehlz\u00FCndung erkannt");
  EXPECT_EQ(text(english, 0x0420), "Catalyst system efficiency below threshold (bank 1)");
  EXPECT_EQ(text(english, 0x0136), "O2 sensor circuit (bank 1, sensor 2)");
  EXPECT_EQ(text(english, 0xC100), "Lost communication with engine control module (ECM/PCM) A");
  // None of these codes may have an English entry.
  for (int code : {0x0000, 0x1000, 0x1FFF, 0x3000, 0x5000, 0x9000, 0xD000}) EXPECT_FALSE(english.count(code)) << code;
}

}  // namespace
}  // namespace torvex
