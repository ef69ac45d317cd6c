/*
 * Tests the base vehicles built by MD_AllBaseFahrzeuge::initAllBaseFahrzeuge. Each base vehicle
 * owns its own eighteen categories and files its units by category index. Units attach variants
 * from the shared variant table by id, and each attached variant points to the last unit that
 * attached it. One BuiltCatalogue is shared by the whole suite. The tests pin unit and attachment
 * counts, row order and names, how a WorkableModell joins units of one address within a category,
 * and what the build logs when variants or categories are missing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "CatalogueTestSupport.h"
#include "core/MainDataManager.h"
#include "core/WorkableModell.h"
#include "database/catalogue/Catalogue.h"
#include "support/TestDatabase.h"
#include "support/TestPlatform.h"

namespace torvex {
namespace {

using test::attachmentsOf;
using test::BuiltCatalogue;
using test::unitsOf;
using test::variantIdsOf;

// "index:count" for every non-empty category, in category order.
std::string unitsPerKategorie(const BaseFahrzeug& base) {
  // Empty categories are left out, so "1:3 2:10" means three units at index 1 and ten at index 2.
  std::string out;
  for (const ECUKategorie* k : base.ecuKategorien)
    if (!k->ecus.empty())
      out += (out.empty() ? "" : " ") + std::to_string(k->nameIndex) + ":" +
             std::to_string(k->ecus.size());
  return out;
}

// Returns a category's addresses in row order, keeping repeats.
std::vector<int> addressesOf(const ECUKategorie& k) {
  std::vector<int> out;
  for (const ECU* ecu : k.ecus) out.push_back(ecu->groupID);
  return out;
}

class BaseFahrzeugeTest : public ::testing::Test {
 protected:
  // The catalogue is built once for the suite because the tests only read it; TearDownTestSuite
  // frees it.
  static void SetUpTestSuite() { catalogue_ = new BuiltCatalogue("en"); }
  static void TearDownTestSuite() {
    delete catalogue_;
    catalogue_ = nullptr;
  }
  const BuiltCatalogue& c() const { return *catalogue_; }

  static BuiltCatalogue* catalogue_;
};

BuiltCatalogue* BaseFahrzeugeTest::catalogue_ = nullptr;

TEST_F(BaseFahrzeugeTest, NamesUnitsAndAttachmentsByIndex) {
  // Rows follow build order, so row i describes baseFahrzeuge[i]. Attachments can exceed units
  // because one unit may attach the same variant several times.
  struct Row {
    const char* name;
    size_t units, attachments;
  } rows[] = {
      {"Universal", 129, 366}, {"E87", 32, 39}, {"E88", 32, 39}, {"E82", 32, 37},
      {"F20", 5, 5},           {"E46", 29, 34}, {"E90", 38, 47}, {"E93", 38, 47},
      {"E92", 38, 47},         {"E91", 38, 47}, {"F30", 12, 12}, {"E60 E61", 62, 74},
      {"E60 E61 M", 62, 73},   {"F10", 32, 32}, {"F07", 54, 54}, {"E63 E64", 63, 75},
      {"E63 E64 M", 63, 74},   {"E65", 75, 84}, {"F01", 50, 50}, {"E84", 33, 33},
      {"E83", 27, 28},         {"F25", 55, 55}, {"E53", 23, 25}, {"E70", 53, 58},
      {"E85", 30, 30},         {"E89", 38, 47}, {"R50", 0, 0},   {"R56", 30, 33},
  };
  ASSERT_EQ(c().baseFahrzeuge.size(), std::size(rows));
  size_t units = 0;
  for (size_t i = 0; i < std::size(rows); ++i) {
    const BaseFahrzeug& base = *c().baseFahrzeuge[i];
    SCOPED_TRACE(base.name);
    EXPECT_EQ(base.name, rows[i].name);
    EXPECT_EQ(unitsOf(base).size(), rows[i].units);
    EXPECT_EQ(attachmentsOf({c().baseFahrzeuge[i]}), rows[i].attachments);
    units += unitsOf(base).size();
  }
  // The 28 base vehicles hold 1173 units with 1545 variant attachments between them.
  EXPECT_EQ(units, 1173u);
  EXPECT_EQ(attachmentsOf(c().baseFahrzeuge), 1545u);
}

TEST_F(BaseFahrzeugeTest, EveryBaseVehicleOwnsEighteenCategoriesAndFilesUnitsByIndex) {
  std::set<const ECUKategorie*> seen;
  for (const BaseFahrzeug* base : c().baseFahrzeuge) {
    SCOPED_TRACE(base->name);
    ASSERT_EQ(base->ecuKategorien.size(), 18u);
    EXPECT_TRUE(base->ecuKategorien[17]->ecus.empty());  // no table uses the Other category
    for (int i = 0; i < 18; ++i) {
      const ECUKategorie* own = base->ecuKategorien[static_cast<size_t>(i)];
      EXPECT_EQ(own->nameIndex, i);
      // Each base vehicle's category at index i is its own object, distinct from the global
      // category with that index.
      EXPECT_NE(own, c().kategorien[static_cast<size_t>(i)]);
      EXPECT_TRUE(seen.insert(own).second);  // no two base vehicles share a category object
      // A unit refers to the global category of the index that holds it.
      for (const ECU* ecu : own->ecus)
        EXPECT_EQ(ecu->ecuKategorie, c().kategorien[static_cast<size_t>(i)]);
    }
  }
  // The global categories stay empty.
  for (const ECUKategorie* k : c().kategorien) EXPECT_TRUE(k->ecus.empty());
}

TEST_F(BaseFahrzeugeTest, VariantAttachmentsFollowTheCatalogueRules) {
  std::set<int> ids;
  std::map<int, int> addressOfVariant;
  size_t repeated = 0, longest = 0;
  for (const BaseFahrzeug* base : c().baseFahrzeuge) {
    SCOPED_TRACE(base->name);
    std::set<const ECUVariant*> inThisBase;
    for (const ECU* ecu : unitsOf(*base)) {
      // A unit attaches exactly one distinct variant, possibly repeated, and never shares that
      // variant with another unit of the same base vehicle.
      ASSERT_FALSE(ecu->ECUVariants.empty()) << ecu->name;
      const ECUVariant* first = ecu->ECUVariants.front();
      for (const ECUVariant* v : ecu->ECUVariants) EXPECT_EQ(v, first) << ecu->name;
      EXPECT_TRUE(inThisBase.insert(first).second) << "variant " << first->id << " twice";
      // All units that attach one variant share its address.
      auto [it, fresh] = addressOfVariant.emplace(first->id, ecu->groupID);
      EXPECT_EQ(it->second, ecu->groupID) << "variant " << first->id;
      EXPECT_EQ(first->getGroupID(), ecu->groupID);
      ids.insert(first->id);
      if (ecu->ECUVariants.size() > 1) ++repeated;
      longest = std::max(longest, ecu->ECUVariants.size());
    }
  }
  EXPECT_EQ(ids.size(), 265u);
  EXPECT_EQ(repeated, 206u);
  // 265 distinct variant ids; 206 units repeat their variant, and the longest list has 82 entries.
  EXPECT_EQ(longest, 82u);
  // Variants no unit attaches keep no unit.
  EXPECT_EQ(c().variants.at(9)->ecu, nullptr);
}

TEST_F(BaseFahrzeugeTest, UniversalCoversEveryAddressAndAnswersTheAddressLookupFirst) {
  const BaseFahrzeug& universal = *c().baseFahrzeuge.front();
  std::set<int> universalAddresses, allAddresses;
  size_t nonEmpty = 0;
  for (const ECUKategorie* k : universal.ecuKategorien) nonEmpty += !k->ecus.empty();
  // Universal fills every category except Other at index 17.
  EXPECT_EQ(nonEmpty, 17u);
  for (const ECU* ecu : unitsOf(universal)) universalAddresses.insert(ecu->groupID);
  std::map<int, const ECU*> firstByAddress;
  for (const BaseFahrzeug* base : c().baseFahrzeuge)
    for (const ECU* ecu : unitsOf(*base)) {
      allAddresses.insert(ecu->groupID);
      firstByAddress.emplace(ecu->groupID, ecu);
      if (base != &universal) {
        // Addresses 0x12 and 0x13 occur only in Universal.
        EXPECT_TRUE(ecu->groupID != 0x12 && ecu->groupID != 0x13) << base->name;
      }
    }
  EXPECT_EQ(universalAddresses.size(), 123u);
  // Universal covers all 123 addresses used anywhere in the catalogue.
  EXPECT_EQ(universalAddresses, allAddresses);
  std::set<const ECU*> universalUnits;
  for (const ECU* ecu : unitsOf(universal)) universalUnits.insert(ecu);
  // Universal is built first, so the first unit at any address always belongs to it.
  for (const auto& [address, ecu] : firstByAddress)
    EXPECT_TRUE(universalUnits.count(ecu)) << address;

  // Several units at one address: the first in category order, then row order, answers.
  EXPECT_EQ(firstByAddress.at(0x29)->name, "Dynamische Stabilit\u00E4ts Control / DSC");
  EXPECT_EQ(firstByAddress.at(0x56)->name, "ABS + DSC");
  EXPECT_EQ(firstByAddress.at(0x72)->name, "Fussraummodul /FRM");
  EXPECT_EQ(variantIdsOf(*firstByAddress.at(0x72)), (std::vector<int>{198, 198}));
  const ECU* engine = firstByAddress.at(0x12);
  EXPECT_EQ(engine->name, "BMS 43 - M43");
  EXPECT_EQ(engine->ECUVariants.size(), 82u);
  EXPECT_EQ(variantIdsOf(*firstByAddress.at(0x13)), (std::vector<int>{96, 96}));
  EXPECT_EQ(firstByAddress.at(0x40)->name, "Body Domain Controler ");  // the trailing blank counts
}

TEST_F(BaseFahrzeugeTest, EachVariantRefersToTheLastUnitThatAttachedIt) {
  // Returns the first unit at the address in the named base vehicle, or null.
  auto unitAt = [&](const char* base, int address) -> const ECU* {
    for (const ECU* ecu : unitsOf(*c().base(base)))
      if (ecu->groupID == address) return ecu;
    return nullptr;
  };
  struct Case {
    int variant;
    const char* base;
    int address;
  } cases[] = {
      {21, "Universal", 0x12},                      // not the global engine ECU at 0x12
      {96, "Universal", 0x13}, {260, "R56", 0xA0},  // the last unit of the whole build
      {170, "R56", 0x62},      {102, "E89", 0x18},
  };
  for (const auto& cs : cases) {
    SCOPED_TRACE(cs.variant);
    const ECU* unit = unitAt(cs.base, cs.address);
    ASSERT_NE(unit, nullptr);
    // The variant points to the last unit that attached it, which is not always the first unit at
    // that address.
    EXPECT_EQ(c().variants.at(cs.variant)->ecu, unit);
  }
  // A variant's group ID comes from the unit it points to.
  EXPECT_EQ(c().variants.at(325)->getGroupID(), 0x29);
  EXPECT_EQ(c().variants.at(227)->getGroupID(), 0x3C);
  EXPECT_EQ(c().variants.at(196)->getGroupID(), 0x70);
  // Only R56 can end the build, so every variant it attaches points into R56.
  for (const ECU* ecu : unitsOf(*c().base("R56"))) EXPECT_EQ(ecu->ECUVariants.front()->ecu, ecu);
}

TEST_F(BaseFahrzeugeTest, UnitsPerCategoryOfTheLaterBaseVehicles) {
  struct Row {
    const char* base;
    const char* perKategorie;
  } rows[] = {
      {"E65", "1:3 2:10 3:1 4:4 5:5 6:3 7:1 8:1 9:1 10:1 11:14 12:4 13:13 14:5 15:3 16:6"},
      {"F01", "0:1 1:2 2:1 3:2 4:3 6:3 7:1 10:1 11:11 12:4 13:7 14:1 15:3 16:10"},
      {"E84", "1:1 3:1 4:3 5:1 6:3 8:1 11:3 12:4 13:4 16:12"},
      {"E83", "1:1 2:1 3:2 4:2 5:5 6:1 8:1 9:1 10:1 11:1 12:2 13:5 16:4"},
      {"F25", "0:1 1:2 2:1 3:2 4:4 5:1 6:3 7:1 8:1 9:1 10:1 11:9 12:4 13:7 14:1 15:3 16:13"},
      {"E53", "1:2 2:1 3:2 4:3 5:3 6:1 8:1 9:1 10:1 11:2 12:1 13:2 15:1 16:2"},
      {"E70", "1:3 2:1 3:2 4:3 5:2 6:2 7:1 8:1 10:1 11:12 12:6 13:9 14:1 15:2 16:7"},
      {"E85", "1:1 2:6 3:3 4:2 5:2 6:2 8:1 10:1 11:5 12:2 13:3 16:2"},
      {"E89", "1:1 2:1 3:2 4:2 5:1 6:1 7:1 8:1 9:1 10:2 11:9 12:2 13:7 14:2 15:1 16:4"},
      {"R50", ""},
      {"R56", "1:1 2:1 3:1 4:2 6:1 7:1 8:1 10:1 11:10 13:7 15:2 16:2"},
  };
  for (const auto& row : rows)
    EXPECT_EQ(unitsPerKategorie(*c().base(row.base)), row.perKategorie) << row.base;
}

TEST_F(BaseFahrzeugeTest, RowsKeepTheirOrderNamesAndRepeats) {
  // F20's five units.
  std::vector<std::pair<int, std::string>> f20;
  // The five units keep table order, including two rows at address 0x1C.
  for (const ECU* ecu : unitsOf(*c().base("F20"))) f20.emplace_back(ecu->groupID, ecu->name);
  EXPECT_EQ(f20, (std::vector<std::pair<int, std::string>>{
                     {0x79, "Air conditioning / Klimaanlage"},
                     {0x63, "Infotainment"},
                     {0x72, "Rear Electronics Module / Elektronik Modul hinten"},
                     {0x1C, "Integrated Chassis Management Quer/L\u00E4ngsdynamik"},
                     {0x1C, "Dynamic manager / Dynamik-Manager"}}));

  // One shared row twice: two units, each with its own variant.
  std::vector<const ECU*> e82Alarm;
  // Category 14 holds the same row twice: the two units share a name, but the first attaches
  // variant 141 and the second 142.
  for (const ECU* ecu : c().base("E82")->ecuKategorien[14]->ecus)
    if (ecu->groupID == 0x41) e82Alarm.push_back(ecu);
  ASSERT_EQ(e82Alarm.size(), 2u);
  EXPECT_EQ(e82Alarm[0]->name, e82Alarm[1]->name);
  EXPECT_EQ(variantIdsOf(*e82Alarm[0]), std::vector<int>{141});
  EXPECT_EQ(variantIdsOf(*e82Alarm[1]), std::vector<int>{142});

  const BaseFahrzeug& e65 = *c().base("E65");
  // Four seat units at distinct addresses, each attaching its variant twice.
  EXPECT_EQ(addressesOf(*e65.ecuKategorien[12]), (std::vector<int>{0x69, 0x6A, 0x6D, 0x6E}));
  for (const ECU* seat : e65.ecuKategorien[12]->ecus) {
    EXPECT_EQ(seat->name, "Seats / Sitze");
    EXPECT_EQ(seat->ECUVariants.size(), 2u);
  }
  // Names are kept exactly, including doubled and trailing blanks.
  EXPECT_EQ(e65.ecuKategorien[2]->ecus[4]->name, "Satellite driver seat /  Fahrersitz");
  EXPECT_EQ(e65.ecuKategorien[13]->ecus.back()->name, "Night Vision Camera");

  const BaseFahrzeug& f01 = *c().base("F01");
  EXPECT_EQ(f01.ecuKategorien[15]->ecus[0]->name,
            "Steering switch cluster / Schaltzentrum Lenks\u00E4ule ");
  EXPECT_EQ(f01.ecuKategorien[0]->ecus[0]->groupID, 0x10);
  EXPECT_EQ(c().base("E84")->ecuKategorien[16]->ecus.back()->name,
            "Damper rear right / Rad hinten rechts");
  EXPECT_EQ(addressesOf(*c().base("E83")->ecuKategorien[5]),
            (std::vector<int>{0x66, 0x86, 0x98, 0xD0, 0xE8}));
  // Repeated addresses, here 0x71, stay as separate units.
  EXPECT_EQ(addressesOf(*c().base("F25")->ecuKategorien[16]),
            (std::vector<int>{0x16, 0x71, 0x71, 0x72, 0x1C, 0x2B, 0x4D, 0x4E, 0x6B, 0xA5, 0xA6,
                              0xA7, 0xA8}));
  EXPECT_EQ(variantIdsOf(*c().base("E83")->ecuKategorien[1]->ecus[0]),
            (std::vector<int>{121, 121}));
  EXPECT_EQ(variantIdsOf(*c().base("E89")->ecuKategorien[1]->ecus[0]),
            (std::vector<int>{116, 116}));
  const auto& e85Transmission = c().base("E85")->ecuKategorien[3]->ecus;
  ASSERT_EQ(e85Transmission.size(), 3u);
  // Two transmission units share an address within one category.
  EXPECT_EQ(e85Transmission[1]->groupID, e85Transmission[2]->groupID);
  EXPECT_EQ(e85Transmission[2]->name, "Transmission / Verteilergetriebe");
}

// The car under diagnosis joins units of one address within a category, named after the first,
// whose first variant is the fallback.
TEST_F(BaseFahrzeugeTest, CarUnderDiagnosisJoinsUnitsOfOneAddress) {
  // The series and modell values index the catalogue's models, and kategorie is the category's
  // name index.
  struct Case {
    size_t series, modell;
    int kategorie;  // name index
    int address;
    const char* name;
    int fallbackVariant;
    size_t joined;
  } cases[] = {
      {21, 1, 11, 0x37, "HiFi-Verstaerker", 134, 2},     // F01
      {22, 1, 16, 0x71, "Trailer / Anhaenger", 980, 2},  // E84
      {28, 1, 2, 0xA4, "Airbag", 282, 2},                // E85
      {28, 1, 3, 0x32, "Transmission / Getriebe GS20", 124, 2},
  };
  for (const auto& cs : cases) {
    SCOPED_TRACE(cs.name);
    // The car is built from the catalogue's global categories; units of one address within a
    // category become one unit with several records.
    WorkableModell car(*c().modell(cs.series, cs.modell), c().kategorien);
    const WorkableECU* unit = nullptr;
    for (const auto& k : car.workableECUKategorien)
      if (k->nameIndex == cs.kategorie)
        unit = k->getWorkableECUwithGroupID(static_cast<uint8_t>(cs.address));
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->getName(), cs.name);
    EXPECT_EQ(unit->theECUs.size(), cs.joined);
    // The fallback is the first variant of the first joined record.
    EXPECT_EQ(unit->theECUs.front()->ECUVariants.front()->id, cs.fallbackVariant);
  }
  // F01 has two categories of index 0: the model's engine category and its own with the gateway.
  WorkableModell f01(*c().modell(21, 1), c().kategorien);
  EXPECT_EQ(f01.workableECUKategorien[0]->nameIndex, 0);
  EXPECT_EQ(f01.workableECUKategorien[1]->nameIndex, 0);
  // The second index-0 category starts with the gateway at 0x10.
  EXPECT_EQ(f01.workableECUKategorien[1]->workableECUs.front()->getGroupID(), 0x10);
  // E85's units at 0x7F stand in two categories and stay two units.
  WorkableModell e85(*c().modell(28, 1), c().kategorien);
  int at7F = 0;
  for (const auto& k : e85.workableECUKategorien)
    at7F += k->getWorkableECUwithGroupID(0x7F) != nullptr;
  // Units at one address in different categories are never joined.
  EXPECT_EQ(at7F, 2);
  // R50 lends no category: engine category and Other only.
  WorkableModell mini(*c().modell(30, 1), c().kategorien);
  ASSERT_EQ(mini.workableECUKategorien.size(), 2u);
  // The last category is Other, index 17.
  EXPECT_EQ(mini.workableECUKategorien[1]->nameIndex, 17);
}

// Ids the variant table lacks are not attached: the units still stand, and one log entry of the
// build names what was left out.
TEST(BaseFahrzeugeSkipTest, MissingVariantsAreLeftOutWithOneLogEntry) {
  test::TestPlatform platform;
  // Constructing the manager routes the build's log entries to the test console.
  MainDataManager mdm(platform.services(), test::sharedDatabase(), "127.0.0.1");  // receives the log entries
  BuiltCatalogue full("en");

  struct Case {
    std::vector<int> present;
    size_t attachments;
  } cases[] = {
      {{}, 0},
      {{21, 260}, 82 + 15},  // 21 only in Universal (82 times), 260 once in 15 base vehicles
  };
  for (const auto& cs : cases) {
    platform.console.clear();
    RecordStore store;
    std::map<int, ECUVariant*> variants;
    // Only the listed ids exist in the variant table for this build.
    for (int id : cs.present) variants.emplace(id, store.make<ECUVariant>(std::to_string(id), id));
    auto built = MD_AllBaseFahrzeuge::initAllBaseFahrzeuge(full.kategorien, full.engineECUs,
                                                           variants, store);
    ASSERT_EQ(built.allElements.size(), 28u);
    size_t units = 0;
    for (const BaseFahrzeug* b : built.allElements) units += unitsOf(*b).size();
    // Missing variants never remove units: all 1173 are still built.
    EXPECT_EQ(units, 1173u);
    EXPECT_EQ(attachmentsOf(built.allElements), cs.attachments);
    // tmpBaseFahrzeug is the last base vehicle built.
    EXPECT_EQ(built.tmpBaseFahrzeug, built.allElements.back());
    EXPECT_EQ(built.tmpECU->name, "Car Communication");

    const std::string log = platform.console.text();
    SCOPED_TRACE(log);
    // All skipped attachments are reported in a single log line. Its count is 1545 minus those
    // made, for example 1545 - 97 = 1448 for the second case.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1);
    EXPECT_EQ(log.rfind("-[MD_AllBaseFahrzeuge initAllBaseFahrzeuge:allECUX:allECUVariantsX:] - " +
                            std::to_string(1545 - cs.attachments) +
                            " of 1545 variant attachments skipped",
                        0),
              0u);
    // Ids 2, 952 and 986 are missing in both cases and must be named; present ids must not appear
    // in the list.
    for (int id : {2, 952, 986}) EXPECT_NE(log.find(" " + std::to_string(id)), std::string::npos);
    for (int id : cs.present)
      EXPECT_EQ(log.find(" " + std::to_string(id) + ","), std::string::npos);
  }

  // With every id present nothing is logged.
  platform.console.clear();
  RecordStore store;
  // With the full variant table nothing is logged.
  MD_AllBaseFahrzeuge::initAllBaseFahrzeuge(full.kategorien, full.engineECUs, full.variants, store);
  EXPECT_EQ(platform.console.text(), "");
}

// A category list shorter than the tables need: units of missing categories are not built.
TEST(BaseFahrzeugeSkipTest, UnitsOfMissingCategoriesAreNotBuilt) {
  test::TestPlatform platform;
  MainDataManager mdm(platform.services(), test::sharedDatabase(), "127.0.0.1");
  BuiltCatalogue full("en");
  platform.console.clear();
  RecordStore store;
  // Only the first fourteen global categories are passed to the build.
  std::vector<ECUKategorie*> fourteen(full.kategorien.begin(), full.kategorien.begin() + 14);
  auto built =
      MD_AllBaseFahrzeuge::initAllBaseFahrzeuge(fourteen, full.engineECUs, full.variants, store);
  ASSERT_EQ(built.allElements.size(), 28u);
  // Each base vehicle then gets exactly fourteen categories.
  for (const BaseFahrzeug* b : built.allElements) EXPECT_EQ(b->ecuKategorien.size(), 14u);
  size_t expected = 0, units = 0;
  for (const BaseFahrzeug* b : full.baseFahrzeuge)
    for (size_t i = 0; i < 14; ++i) expected += b->ecuKategorien[i]->ecus.size();
  for (const BaseFahrzeug* b : built.allElements) units += unitsOf(*b).size();
  // Only units filed at indices 0 to 13 are built; the rest are dropped and logged.
  EXPECT_EQ(units, expected);
  EXPECT_NE(platform.console.text().find("units not built, category not in the list"),
            std::string::npos);
}

}  // namespace
}  // namespace torvex
