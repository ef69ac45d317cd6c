/*
 * Tests the catalogue builders one at a time and through the central MainDataManager. It covers
 * the eighteen ECU categories and their names per language, the two global engine ECUs, the
 * translation table, the engine reference keys that mark and feed variants, and the start-up state
 * restored from stored defaults. Builders are called with a RecordStore or a BuiltCatalogue that
 * owns their records, while MainDataManager runs the same builders against a database and logs
 * through the test platform's console, whose text several tests compare. The translation table
 * lives outside the values the builders return, so lookups answer in the language of whichever
 * build ran last.
 */
#include <gtest/gtest.h>

#include <set>

#include "CatalogueTestSupport.h"
#include "core/MainDataManager.h"
#include "core/WorkableModell.h"
#include "database/catalogue/Catalogue.h"
#include "support/TestDatabase.h"
#include "support/TestPlatform.h"

namespace torvex {
namespace {

using test::BuiltCatalogue;
using test::unitsOf;

TEST(ECUKategorienTest, EighteenCategoriesNamedByTheLanguageRule) {
  // Only the exact string "de" selects German; "de-DE", "DE" and the empty string all give the
  // English names, as the cases record. Each case builds into a fresh store.
  struct Case {
    const char* language;
    bool german;
  } cases[] = {{"de", true},     {"en", false}, {"fr", false},
               {"de-DE", false}, {"DE", false}, {"", false}};
  for (const auto& cs : cases) {
    SCOPED_TRACE(cs.language);
    RecordStore store;
    auto built = MD_AllECUKategorien::initAllECUKategorien(cs.language, store);
    ASSERT_EQ(built.allElements.size(), 18u);
    ASSERT_EQ(built.allECUKategorieNamen.size(), 18u);
    // Whatever the language, each category's nameIndex equals its position and it starts with no
    // ECUs.
    for (int i = 0; i < 18; ++i) {
      EXPECT_EQ(built.allElements[static_cast<size_t>(i)]->nameIndex, i);
      EXPECT_TRUE(built.allElements[static_cast<size_t>(i)]->ecus.empty());
    }
    const auto& names = built.allECUKategorieNamen;
    EXPECT_EQ(names[0], cs.german ? "Motorsteuerung" : "Motor Control");
    EXPECT_EQ(names[9], cs.german ? "Geschw.-/Abstandsregelung" : "Cruise Control");
    EXPECT_EQ(names[14], cs.german ? "DiebstahlWarnanlage" : "Anti-theft alarm system");
    EXPECT_EQ(names[17], cs.german ? "Andere" : "Other");
    // Names 2 and 16 read the same in both languages; the set-size check below proves all eighteen
    // names differ.
    EXPECT_EQ(names[2], "Airbag");
    EXPECT_EQ(names[16], "Body");
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 18u);
  }
}

TEST(ECUKategorienTest, GlobalEngineECUsShareTheEngineCategory) {
  RecordStore store;
  auto kategorien = MD_AllECUKategorien::initAllECUKategorien("en", store).allElements;
  // Both engine ECUs hang on category 0 and come out of this builder with no variants.
  auto ecus = MD_AllECUs::initAllECUs(kategorien, store).allElements;
  ASSERT_EQ(ecus.size(), 2u);
  EXPECT_EQ(ecus[0]->name, "Engine ECU / Motorsteuerung");
  EXPECT_EQ(ecus[0]->groupID, 0x12);
  EXPECT_EQ(ecus[1]->name, "Engine ECU / Motorsteuerung 13");
  EXPECT_EQ(ecus[1]->groupID, 0x13);
  for (const ECU* ecu : ecus) {
    EXPECT_EQ(ecu->ecuKategorie, kategorien[0]);
    EXPECT_TRUE(ecu->ECUVariants.empty());
  }
}

TEST(DisplayNameTableTest, LooksUpInTheLanguageOfTheLastBuild) {
  struct Case {
    const char* language;
    const char* text;
  } cases[] = {{"de", "Automatische Motorerkennung"},
               {"en", "Automatic engine recognition"},
               {"pt", "Automatic engine recognition"},
               {"de-AT", "Automatic engine recognition"},
               {"", "Automatic engine recognition"}};
  for (const auto& cs : cases) {
    // initAllTexts returns an empty element list even though lookups succeed, so getTranslation
    // reads table state kept outside the returned value; "pt", "de-AT" and the empty language show
    // the English fallback.
    EXPECT_TRUE(MD_AllTexts::initAllTexts(cs.language).allElements.empty());
    EXPECT_EQ(MD_AllTexts::getTranslation("all/alle"), cs.text) << cs.language;
  }
  // German, then English: no German entry survives.
  MD_AllTexts::initAllTexts("de");
  MD_AllTexts::initAllTexts("en");
  EXPECT_EQ(MD_AllTexts::getTranslation("all/alle"), "Automatic engine recognition");
  // A key the table lacks comes back unchanged; keys compare as exact text.
  for (const char* key : {"3 (E90)", "", "All/alle", "all/alle ", " all    /alle"})
    EXPECT_EQ(MD_AllTexts::getTranslation(key), key);
}

class DMERefsTest : public ::testing::Test {
 protected:
  // A fixture member, so each test gets a freshly built catalogue and the isNew/isOld marks and
  // DMERefList rows one test sets cannot leak into the next.
  BuiltCatalogue c{"en"};
};

TEST_F(DMERefsTest, KeysLeadToTheirVariantsAndMarkThem) {
  // Keys are ten upper-case hex characters. Those starting with "08" mark their variant isNew and
  // all others must start with "02", "04" or "07" and mark it isOld. 143 of the 265 keys are
  // engine keys, leading to 56 distinct variants out of 77 named in all, so several keys share a
  // variant.
  auto refs = MD_AllDMERefs::initAllDMERefs(c.variants);
  const auto& objects = refs.allDMERefsWithECUVariantObjectsX;
  EXPECT_EQ(objects.size(), 265u);
  EXPECT_EQ(refs.allDMERefsWithECUVariantNamesX.size(), 265u);
  std::set<const ECUVariant*> identifiable, all;
  size_t engineKeys = 0;
  for (const auto& [key, variant] : objects) {
    SCOPED_TRACE(key);
    ASSERT_EQ(key.size(), 10u);
    EXPECT_EQ(key.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    all.insert(variant);
    if (key.rfind("08", 0) == 0) {
      ++engineKeys;
      identifiable.insert(variant);
      EXPECT_TRUE(variant->isNew);
    } else {
      EXPECT_TRUE(key.rfind("02", 0) == 0 || key.rfind("04", 0) == 0 || key.rfind("07", 0) == 0);
      EXPECT_TRUE(variant->isOld);
    }
  }
  EXPECT_EQ(engineKeys, 143u);
  EXPECT_EQ(identifiable.size(), 56u);
  EXPECT_EQ(all.size(), 77u);
  // Every reference row hands its bytes to its variant; variants not named stay unmarked.
  size_t handed = 0;
  // Sums the rows handed to every variant: 268 in all, against 265 keys in the maps.
  for (const auto& [id, variant] : c.variants) {
    handed += variant->DMERefList.size();
    if (!all.count(variant)) {
      EXPECT_FALSE(variant->isNew || variant->isOld) << id;
    }
  }
  EXPECT_EQ(handed, 268u);

  struct Lookup {
    const char* key;
    int variant;  // 0: none
  } lookups[] = {{"0831430000", 85}, {"0800590020", 30},  {"083143000A", 85}, {"083143000a", 0},
                 {"0831450001", 0},  {"0859510001", 790}, {"084B310001", 90}, {"", 0}};
  // Lookups are exact: "083143000A" finds variant 85, but its lower-case form, "0831450001" and
  // the empty key find nothing.
  for (const auto& l : lookups) {
    auto it = objects.find(l.key);
    EXPECT_EQ(it == objects.end() ? 0 : it->second->id, l.variant) << l.key;
  }
  // The name map pairs a key with a variant name string and is kept apart from the object map.
  EXPECT_EQ(refs.allDMERefsWithECUVariantNamesX.at("0831430000"), "MS450DS0");
  const ECUVariant& v30 = *c.variants.at(30);
  ASSERT_EQ(v30.DMERefList.size(), 2u);
  // The first row of variant 30 holds the five bytes spelled by its key "0800590020", two hex
  // digits per byte: 08 00 59 00 20.
  EXPECT_EQ(v30.DMERefList[0].value, (Bytes{0x08, 0x00, 0x59, 0x00, 0x20}));
}

TEST_F(DMERefsTest, MissingVariantsStoreNothingAndAreLoggedOnce) {
  test::TestPlatform platform;
  MainDataManager mdm(platform.services(), test::sharedDatabase(), "127.0.0.1");
  // Cleared after construction, so only output of the builder call below is counted.
  platform.console.clear();
  std::map<int, ECUVariant*> only85{{85, c.variants.at(85)}};
  // With a table holding only variant 85, 268 − 251 = 17 rows find their variant and only those
  // become object entries. The name map still holds all 265 keys because it needs no variant
  // object.
  auto refs = MD_AllDMERefs::initAllDMERefs(only85);
  EXPECT_EQ(refs.allDMERefsWithECUVariantObjectsX.size(), 17u);
  EXPECT_EQ(refs.allDMERefsWithECUVariantNamesX.size(), 265u);
  EXPECT_EQ(c.variants.at(30)->DMERefList.size(), 0u);
  const std::string log = platform.console.text();
  // All skipped rows are summed into a single log line that lists the missing ids; 85 is present
  // and so never listed.
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
  EXPECT_EQ(log.rfind("-[MD_AllDMERefs initAllDMERefs:] - 251 of 268 engine references skipped; "
                      "variant ids not in the variant table: 21, 22, 23",
                      0),
            0u)
      << log;
  EXPECT_EQ(log.find(" 85,"), std::string::npos);

  platform.console.clear();
  // An empty table skips all 268 rows and leaves tmpECUVariant null.
  auto none = MD_AllDMERefs::initAllDMERefs({});
  EXPECT_TRUE(none.allDMERefsWithECUVariantObjectsX.empty());
  EXPECT_EQ(none.tmpECUVariant, nullptr);
  EXPECT_NE(platform.console.text().find("268 of 268 engine references skipped"),
            std::string::npos);
}

// The central object builds the catalogue at start-up and restores a stored choice into a model.
TEST(CatalogueStartupTest, CentralObjectHoldsTheCatalogueAndRestoresTheChoice) {
  test::TestPlatform platform;
  // German is the preferred language and the stored defaults select series 20, model 11, which
  // construction restores into ausgewahltesFahrzeugModell and a workableModell.
  platform.languages = FixedPreferredLanguages({"de"});
  platform.userDefaults.setInteger(kKeyKategorieIndex, 20);
  platform.userDefaults.setInteger(kKeyModellIndex, 11);
  MainDataManager mdm(platform.services(), test::sharedDatabase(), "127.0.0.1");

  ASSERT_EQ(mdm.allECUKategorien.size(), 18u);
  EXPECT_EQ(mdm.allECUKategorieNamen.front(), "Motorsteuerung");
  ASSERT_EQ(mdm.allECUs.size(), 2u);
  EXPECT_EQ(mdm.allECUs[0]->ecuKategorie->getName(), "Motorsteuerung");
  EXPECT_EQ(mdm.allBaseFahrzeuge.size(), 28u);
  ASSERT_EQ(mdm.allFahrzeugKategorien.size(), 35u);
  EXPECT_EQ(mdm.allFahrzeugKategorien[0]->fahrzeugModelle[0]->name, "Automatische Motorerkennung");
  EXPECT_EQ(mdm.findECUWithIDinAnyBaseFahrzeug(0x29)->name,
            "Dynamische Stabilit\u00E4ts Control / DSC");
  EXPECT_EQ(platform.console.text(), "");  // construction logs nothing

  // Series 20, model 11: the E65 model with both engine ECUs.
  ASSERT_NE(mdm.ausgewahltesFahrzeugModell, nullptr);
  EXPECT_EQ(mdm.ausgewahltesFahrzeugModell, mdm.allFahrzeugKategorien[20]->fahrzeugModelle[11]);
  EXPECT_EQ(mdm.ausgewahltesFahrzeugModell->name, "760 i,Li   N 73 B 60");
  EXPECT_EQ(mdm.ausgewahltesFahrzeugModell->baseFahrzeug->name, "E65");
  ASSERT_NE(mdm.workableModell, nullptr);
  const auto& kategorien = mdm.workableModell->workableECUKategorien;
  ASSERT_EQ(kategorien.size(), 1u + 16u + 1u);  // engine, E65's non-empty categories, Other
  EXPECT_EQ(kategorien.front()->getName(), "Motorsteuerung");
  ASSERT_EQ(kategorien.front()->workableECUs.size(), 2u);
  EXPECT_EQ(kategorien.front()->workableECUs[1]->getGroupID(), 0x13);
  EXPECT_EQ(kategorien.back()->getName(), "Andere");
  EXPECT_TRUE(kategorien.back()->workableECUs.empty());
  // Two engine ECUs plus 75 units in the other categories; the trailing "Other" category holds
  // none.
  EXPECT_EQ(mdm.workableModell->getNumberOfAllWorkableECUs(), 2 + 75);
}

// The links to the variant table: whatever the variant table holds, the catalogue attaches exactly
// the ids it holds, and nothing but ids it lacks is left out.
TEST(CatalogueVariantLinksTest, OnlyIdsMissingFromTheVariantTableAreLeftOut) {
  test::TestPlatform platform;
  MainDataManager mdm(platform.services(), test::sharedDatabase(), "127.0.0.1");
  // The reference catalogue holds a variant for every id from 1 to 986. For each unit, the ids it
  // names are filtered down to those in mdm's table, and mdm's unit must list exactly those, in
  // order, pointing at mdm's own variant objects.
  BuiltCatalogue full("en");
  ASSERT_EQ(mdm.allBaseFahrzeuge.size(), full.baseFahrzeuge.size());
  for (size_t b = 0; b < full.baseFahrzeuge.size(); ++b) {
    auto units = unitsOf(*mdm.allBaseFahrzeuge[b]);
    auto expected = unitsOf(*full.baseFahrzeuge[b]);
    ASSERT_EQ(units.size(), expected.size());
    for (size_t u = 0; u < units.size(); ++u) {
      std::vector<int> present;
      for (int id : test::variantIdsOf(*expected[u]))
        if (mdm.allECUVariants.count(id)) present.push_back(id);
      EXPECT_EQ(test::variantIdsOf(*units[u]), present) << units[u]->name;
      if (!present.empty()) {
        EXPECT_EQ(units[u]->ECUVariants.front(), mdm.allECUVariants.at(present.front()));
      }
    }
  }
  // Every reference object must also be the very object in mdm's variant table, not one from
  // another store.
  for (const auto& [key, variant] : mdm.allDMERefsWithECUVariantObjects)
    EXPECT_EQ(mdm.allECUVariants.at(variant->id), variant) << key;
}

// Once the variant table is complete, nothing is left out and no entry is logged. The builders
// run again over the database's records, so the database is this test's own.
TEST(CatalogueVariantLinksTest, CompleteVariantTableLeavesNothingOut) {
  test::TestPlatform platform;
  // A private database is used because the builders run a second time below over the same records.
  MainDataManager mdm(platform.services(), test::privateDatabase(), "127.0.0.1");
  // Skips while the variant table has fewer than 370 entries.
  if (mdm.allECUVariants.size() < 370) GTEST_SKIP() << "the variant table is not complete yet";
  EXPECT_EQ(test::attachmentsOf(mdm.allBaseFahrzeuge), 1545u);
  EXPECT_EQ(mdm.allDMERefsWithECUVariantObjects.size(), 265u);
  platform.console.clear();
  // A new store keeps the second build's records apart from mdm's; the only assertion is that
  // neither rebuild logs anything.
  RecordStore store;
  MD_AllBaseFahrzeuge::initAllBaseFahrzeuge(mdm.allECUKategorien, mdm.allECUs, mdm.allECUVariants,
                                            store);
  MD_AllDMERefs::initAllDMERefs(mdm.allECUVariants);
  EXPECT_EQ(platform.console.text(), "");
}

}  // namespace
}  // namespace torvex
