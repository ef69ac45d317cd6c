// The variant table as a whole: builder order, ids and names, the first-use numbering of the
// fault texts, the links to the global engine ECUs, the parameter lists and their sort.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "VariantTestSupport.h"
#include "core/MainDataManager.h"
#include "support/TestDatabase.h"
#include "support/TestPlatform.h"

namespace torvex {
namespace {

using test::builderDef;
using test::builtBuilders;
using test::VariantFixture;

// The highest fault-text number in use once the table holds the builders up to a slice's end.
int expectedHighestText(int builders) {
  switch (builders) {
    case 29: return 2119;
    case 51: return 3563;
    case 80: return 6131;
    case 113: return 11466;
    case 146: return 15956;
    case 370: return 24771;
    default: return -1;
  }
}

TEST(ECUVariantTable, BuildersRunInOrderWithUniqueIdsAndDecimalNames) {
  VariantFixture f;
  ASSERT_GE(builtBuilders(), 29);
  std::set<int> ids;
  for (int n = 0; n < builtBuilders(); ++n) {
    const auto* def = builderDef(n);
    EXPECT_EQ(def->builder, n);
    EXPECT_TRUE(ids.insert(def->id).second) << "id " << def->id << " twice";
    EXPECT_GE(def->id, 1);
    EXPECT_LE(def->id, 986);
    ECUVariant* v = f.variant(def->id);
    ASSERT_NE(v, nullptr) << def->id;
    EXPECT_EQ(v->id, def->id);
    EXPECT_EQ(v->name, std::to_string(def->id));
  }
  EXPECT_EQ(f.table.allElements.size(), static_cast<size_t>(builtBuilders()));
  ASSERT_NE(f.variant(952), nullptr);
  EXPECT_EQ(f.variant(952)->name, "952");
  for (int missing : {0, 25, 41, 42, 63, 987}) EXPECT_EQ(f.variant(missing), nullptr) << missing;
}

// Walking the builders in order and each builder's pairs in order, a number met for the first
// time is one above the highest before it; every number up to the highest is used.
TEST(ECUVariantTable, FaultTextNumbersAreAllottedInOrderOfFirstUse) {
  int highest = -1;
  for (int n = 0; n < builtBuilders(); ++n)
    for (const auto& pair : builderDef(n)->faults) {
      ASSERT_GE(pair.text, 0);
      if (pair.text > highest) {
        ASSERT_EQ(pair.text, highest + 1) << "builder " << n << " code " << pair.code;
        highest = pair.text;
      }
    }
  EXPECT_EQ(highest, expectedHighestText(builtBuilders()));
}

TEST(ECUVariantTable, SlicesHoldTheirPairsAndLiveValues) {
  if (builtBuilders() < 113) GTEST_SKIP();
  auto pairs = [](int lo, int hi) {
    size_t n = 0;
    for (int b = lo; b <= hi; ++b) n += builderDef(b)->faults.size();
    return n;
  };
  EXPECT_EQ(pairs(51, 79), 13559u);
  EXPECT_EQ(pairs(80, 112), 12416u);
  int rows = 0, withRows = 0, withMultiframe = 0;
  for (int b = 0; b < builtBuilders(); ++b) {
    int here = 0, multiframe = 0;
    for (const auto& r : builderDef(b)->parameters) {
      here += r.last - r.first + 1;
      if (r.last >= 1822) multiframe += r.last - std::max(r.first, 1822) + 1;
    }
    rows += here;
    withRows += here > 0;
    withMultiframe += multiframe > 0;
  }
  EXPECT_EQ(rows, 5773);        // every live value of the table
  EXPECT_EQ(withRows, 53);
  EXPECT_EQ(withMultiframe, 4);  // variants 86, 87, 91 and 92
}

TEST(ECUVariantTable, FaultTableKeepsTheLastNumberOfACode) {
  // Every entry is the number of the last pair with that code, and nothing else is stored.
  VariantFixture f;
  for (int n = 0; n < builtBuilders(); ++n) {
    const auto* def = builderDef(n);
    std::map<int32_t, int32_t> expected;
    for (const auto& pair : def->faults) expected[pair.code] = pair.text;
    EXPECT_EQ(f.variant(def->id)->fehlerEintraege, expected) << "variant " << def->id;
  }
}

TEST(ECUVariantTable, EngineVariantsAreLinkedInBuilderOrder) {
  VariantFixture f;
  std::vector<int> first, second;
  for (int n = 0; n < builtBuilders(); ++n) {
    const auto* def = builderDef(n);
    ECUVariant* v = f.variant(def->id);
    if (def->ecuLink == 0) first.push_back(def->id);
    if (def->ecuLink == 1) second.push_back(def->id);
    if (def->ecuLink < 0) {
      EXPECT_EQ(v->ecu, nullptr) << def->id;
      EXPECT_EQ(v->getGroupID(), -1) << def->id;
    } else {
      EXPECT_EQ(v->getGroupID(), def->ecuLink == 0 ? 0x12 : 0x13) << def->id;
    }
  }
  auto idsOf = [](const ECU* ecu) {
    std::vector<int> ids;
    for (const ECUVariant* v : ecu->ECUVariants) ids.push_back(v->id);
    return ids;
  };
  EXPECT_EQ(idsOf(f.engineECUs[0]), first);
  EXPECT_EQ(idsOf(f.engineECUs[1]), second);
  ASSERT_GE(first.size(), 22u);
  EXPECT_EQ(std::vector<int>(first.begin(), first.begin() + 5), (std::vector<int>{21, 22, 23, 24, 26}));
  EXPECT_EQ(first[21], 45);
  // builders 0 to 28 leave their variants without a control unit
  for (int n = 0; n <= 28; ++n) EXPECT_EQ(f.variant(builderDef(n)->id)->ecu, nullptr);
  EXPECT_EQ(f.table.tmpECUVariant, f.variant(builderDef(builtBuilders() - 1)->id));
}

TEST(ECUVariantTable, ParameterListsHoldTheSharedRowsSortedByName) {
  for (const char* language : {"de", "en"}) {
    VariantFixture f(language);
    for (int n = 0; n < builtBuilders(); ++n) {
      const auto* def = builderDef(n);
      ECUVariant* v = f.variant(def->id);
      std::multiset<int> expectedRegular, expectedMultiframe, regular, multiframe;
      int previous = -1;
      for (const auto& range : def->parameters)
        for (int row = range.first; row <= range.last; ++row) {
          EXPECT_GT(row, previous) << "rows ascend, none twice: variant " << def->id;
          previous = row;
          (row >= 1822 ? expectedMultiframe : expectedRegular).insert(row);
        }
      for (const ECUParameter* p : v->parameterList) {
        EXPECT_EQ(p, f.parameters[static_cast<size_t>(p->indexID)]) << "shared row object";
        regular.insert(p->indexID);
      }
      for (const ECUParameter* p : v->parameterListOnlyForMultiframeCapableConnection) {
        EXPECT_EQ(p, f.parameters[static_cast<size_t>(p->indexID)]);
        multiframe.insert(p->indexID);
      }
      EXPECT_EQ(regular, expectedRegular) << "variant " << def->id;
      EXPECT_EQ(multiframe, expectedMultiframe) << "variant " << def->id;
      auto byName = [](const ECUParameter* a, const ECUParameter* b) { return a->name < b->name; };
      EXPECT_TRUE(std::is_sorted(v->parameterList.begin(), v->parameterList.end(), byName));
      EXPECT_TRUE(std::is_sorted(v->parameterListOnlyForMultiframeCapableConnection.begin(),
                                 v->parameterListOnlyForMultiframeCapableConnection.end(), byName));
      if (def->engineSpeedRow >= 0) {
        ASSERT_EQ(v->namedParameterList.size(), 1u);
        EXPECT_EQ(v->namedParameterList[0], f.parameters[static_cast<size_t>(def->engineSpeedRow)]);
      } else {
        EXPECT_TRUE(v->namedParameterList.empty());
      }
    }
    // the global list keeps row i at position i
    for (size_t i = 0; i < f.parameters.size(); ++i) EXPECT_EQ(f.parameters[i]->indexID, static_cast<int>(i));
  }
}

TEST(ECUVariantTable, SortIsStableCaseSensitiveAndTellsNoBreakSpacesApart) {
  // Variant 26 lists rows 0 to 82.
  VariantFixture de("de"), en("en");
  auto position = [](const ECUVariant* v, int row) {
    for (size_t i = 0; i < v->parameterList.size(); ++i)
      if (v->parameterList[i]->indexID == row) return static_cast<int>(i);
    return -1;
  };
  const ECUVariant* v = de.variant(26);
  ASSERT_EQ(v->parameterList.size(), 83u);
  // equal German names stay together in the order of adding
  EXPECT_EQ(position(v, 28), position(v, 27) + 1);
  // upper case sorts before lower case (row 5 is "abgaswert 5")
  EXPECT_EQ(v->parameterList.back()->indexID, 5);
  // in English rows 27 and 28 differ by a no-break space and never compare equal
  const ECUVariant* e = en.variant(26);
  EXPECT_NE(e->parameterList[static_cast<size_t>(position(e, 27))]->compareParameter(
                *e->parameterList[static_cast<size_t>(position(e, 28))]),
            0);
  EXPECT_LT(position(e, 27), position(e, 28));  // "Actual " before "Actual\u00A0"
}

TEST(ECUVariantTable, LanguageChangesOnlyTheOrderOfTheSortedLists) {
  VariantFixture de("de"), en("en");
  for (int n = 0; n < builtBuilders(); ++n) {
    int id = builderDef(n)->id;
    EXPECT_EQ(de.variant(id)->fehlerEintraege, en.variant(id)->fehlerEintraege);
    EXPECT_EQ(de.variant(id)->parameterList.size(), en.variant(id)->parameterList.size());
  }
}

TEST(ECUVariantTable, ShortParameterTableOrMissingEngineECUsSkipWithoutHarm) {
  // The parameter table and the engine ECUs come from other builders; rows and links they cannot
  // serve are left out (one summary log entry), everything else is built as usual.
  VariantFixture f("en", /*withParameters=*/false, /*withECUs=*/false);
  EXPECT_EQ(f.table.allElements.size(), static_cast<size_t>(builtBuilders()));
  for (const auto& [id, v] : f.table.allElements) {
    EXPECT_TRUE(v->parameterList.empty());
    EXPECT_TRUE(v->parameterListOnlyForMultiframeCapableConnection.empty());
    EXPECT_TRUE(v->namedParameterList.empty());
    EXPECT_EQ(v->ecu, nullptr);
  }
  EXPECT_EQ(f.variant(26)->fehlerEintraege.size(), 400u);

  // Only the rows beyond a short table are skipped.
  RecordStore store;
  std::vector<ECUParameter*> some;
  for (int row = 0; row < 50; ++row)
    some.push_back(store.make<ECUParameter>(ECUParameter::initECUParameter(
        row, "en", 0, "D", "E", "B812F1042C100000", 0, 0, 0, 0, 0, 0, 1, 0, "", "", "", 0, 0, "",
        0, "", "", 0, 0)));
  auto table = MD_AllECUVariants::initAllECUVariants("en", {}, some, store);
  EXPECT_EQ(table.allElements.at(26)->parameterList.size(), 50u);
}

TEST(ECUVariantTable, SkippedRowsAndLinksAreSummarisedInOneLogEntry) {
  test::TestPlatform platform;
  auto mdm = std::make_unique<MainDataManager>(platform.services(), test::sharedDatabase());
  platform.console.clear();
  RecordStore store;
  std::vector<ECUParameter*> some;
  for (int row = 0; row < 50; ++row)
    some.push_back(store.make<ECUParameter>(ECUParameter::initECUParameter(
        row, "en", 0, "D", "E", "B812F1042C100000", 0, 0, 0, 0, 0, 0, 1, 0, "", "", "", 0, 0, "",
        0, "", "", 0, 0)));
  MD_AllECUVariants::initAllECUVariants("en", {}, some, store);
  const std::string log = platform.console.text();
  const std::string tag = "-[MD_AllECUVariants initAllECUVariants] - skipped ";
  ASSERT_NE(log.find(tag), std::string::npos) << log;
  EXPECT_EQ(log.find(tag, log.find(tag) + 1), std::string::npos) << "one entry per run";
  EXPECT_NE(log.find("rows of the parameter table"), std::string::npos);
  int links = 0;
  for (int n = 0; n < builtBuilders(); ++n) links += builderDef(n)->ecuLink >= 0;
  EXPECT_NE(log.find(std::to_string(links) + " links to missing engine ECUs"), std::string::npos) << log;

  // a complete parameter table and both engine ECUs leave nothing to report
  platform.console.clear();
  VariantFixture f;
  EXPECT_EQ(platform.console.text().find(tag), std::string::npos);
}

}  // namespace
}  // namespace torvex
