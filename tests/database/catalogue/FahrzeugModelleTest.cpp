/*
 * Checks the series and model lists the catalogue builds: series names, base vehicles and model
 * counts, which models leave their series' base vehicle, which hold both engine ECUs, how model
 * names repeat, and the F-model and DS3 flags. One English BuiltCatalogue is built per suite and
 * shared read-only by the fixture's tests. The language test builds its own per case, and the flag
 * test also constructs a MainDataManager because the F-model answer depends on its current
 * selection.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "CatalogueTestSupport.h"
#include "core/MainDataManager.h"
#include "database/catalogue/Catalogue.h"
#include "support/TestDatabase.h"
#include "support/TestPlatform.h"

namespace torvex {
namespace {

using test::BuiltCatalogue;

class FahrzeugModelleTest : public ::testing::Test {
 protected:
  // Built once before the suite's first test and deleted after its last, so no test here may
  // change the shared catalogue.
  static void SetUpTestSuite() { catalogue_ = new BuiltCatalogue("en"); }
  static void TearDownTestSuite() {
    delete catalogue_;
    catalogue_ = nullptr;
  }
  const BuiltCatalogue& c() const { return *catalogue_; }

  static BuiltCatalogue* catalogue_;
};

BuiltCatalogue* FahrzeugModelleTest::catalogue_ = nullptr;

TEST_F(FahrzeugModelleTest, SeriesWithTheirBaseVehiclesAndModelCounts) {
  struct Row {
    const char* name;
    const char* base;
    size_t models;
  } rows[] = {
      {"Universal", "Universal", 1},
      {"1 (E81, E87)", "E87", 14},
      {"1 Cabriolet (E88)", "E88", 8},
      {"1 Coupe (E82)", "E82", 5},
      {"1 (F20, F21)", "F20", 2},
      {"3 (E46)", "E46", 24},
      {"3 (E90)", "E90", 36},
      {"3 Cabriolet (E46)", "E46", 11},
      {"3 Cabriolet (E93)", "E93", 17},
      {"3 Coupe (E46)", "E46", 16},
      {"3 Coupe (E92)", "E92", 25},
      {"3 Touring (E46)", "E46", 21},
      {"3 Touring (E91)", "E91", 31},
      {"3 (F30)", "F30", 2},
      {"5 (E60)", "E60 E61", 32},
      {"5 Touring (E61)", "E60 E61", 32},
      {"5 (F10)", "F10", 2},
      {"5GT (F07)", "F07", 2},
      {"6 (E63)", "E63 E64", 8},
      {"6 Cabriolet (E64)", "E63 E64", 8},
      {"7 (E65, E66)", "E65", 12},
      {"F (F01)", "F01", 2},
      {"X1 (E84)", "E84", 2},
      {"X3 (E83)", "E83", 10},
      {"X3 (F25)", "F25", 2},
      {"X5 (E53)", "E53", 9},
      {"X5 (E70)", "E70", 7},
      {"X6 (E71)", "E70", 4},
      {"Z4 (E85)", "E85", 9},
      {"Z4 (E89)", "E89", 2},
      {"MINI (R50/R53)", "R50", 7},
      {"MINI (R56)", "R56", 6},
      {"MINI Cabrio (R52)", "R50", 5},
      {"MINI Cabrio (R57)", "R56", 4},
      {"MINI CLUBMAN (R55)", "R56", 6},
  };
  // The rows list all 35 series in build order; their model counts sum to 384 and their models use
  // 28 distinct base vehicles.
  ASSERT_EQ(c().series.size(), std::size(rows));
  size_t models = 0;
  std::set<const BaseFahrzeug*> used;
  for (size_t s = 0; s < std::size(rows); ++s) {
    const FahrzeugKategorie& series = *c().series[s];
    SCOPED_TRACE(series.name);
    EXPECT_EQ(series.name, rows[s].name);
    ASSERT_EQ(series.fahrzeugModelle.size(), rows[s].models);
    models += series.fahrzeugModelle.size();
    // Model 0 is the automatic engine recognition entry on the series' base vehicle.
    EXPECT_EQ(series.fahrzeugModelle[0]->name, "Automatic engine recognition");
    // "E60 E61" and "E63 E64" are single base vehicle names, each shared by two series, and X6
    // (E71) sits on E70.
    EXPECT_EQ(series.fahrzeugModelle[0]->baseFahrzeug, c().base(rows[s].base));
    std::set<std::string> names;
    for (const FahrzeugModell* m : series.fahrzeugModelle) {
      // Names must be unique within one series.
      EXPECT_TRUE(names.insert(m->name).second) << "twice: \"" << m->name << "\"";
      used.insert(m->baseFahrzeug);
      // Every model owns one engine category of index 0 with the engine ECU at 0x12 first.
      ASSERT_EQ(m->ecuKategorien.size(), 1u);
      EXPECT_EQ(m->ecuKategorien[0]->nameIndex, 0);
      ASSERT_FALSE(m->ecuKategorien[0]->ecus.empty());
      EXPECT_EQ(m->ecuKategorien[0]->ecus[0], c().engineECUs[0]);
    }
  }
  EXPECT_EQ(models, 384u);
  EXPECT_EQ(used.size(), 28u);
}

TEST_F(FahrzeugModelleTest, OnlyTheM5AndM6LinesLeaveTheirSeriesBaseVehicle) {
  std::map<std::pair<size_t, size_t>, std::string> overrides;
  for (size_t s = 0; s < c().series.size(); ++s) {
    const auto& modelle = c().series[s]->fahrzeugModelle;
    for (size_t m = 0; m < modelle.size(); ++m)
      if (modelle[m]->baseFahrzeug != modelle[0]->baseFahrzeug)
        overrides[{s, m}] = modelle[m]->name + " on " + modelle[m]->baseFahrzeug->name;
  }
  EXPECT_EQ(overrides, (std::map<std::pair<size_t, size_t>, std::string>{
                           {{14, 31}, "M5   S 85 B 50 A on E60 E61 M"},
                           {{15, 31}, "M5   S 85 B 50 A on E60 E61 M"},
                           {{18, 7}, "M6   S 85 B 50 A on E63 E64 M"},
                           {{19, 7}, "M6   S 85 B 50 A on E63 E64 M"}}));
}

TEST_F(FahrzeugModelleTest, ThreeModelsHoldBothEngineECUs) {
  std::vector<std::string> both;
  size_t entries = 0;
  for (size_t s = 0; s < c().series.size(); ++s)
    for (size_t m = 0; m < c().series[s]->fahrzeugModelle.size(); ++m) {
      const auto& ecus = c().modell(s, m)->ecuKategorien[0]->ecus;
      // 387 entries = 384 models with one engine ECU each, plus one extra ECU for each of the
      // three models that hold both.
      entries += ecus.size();
      if (ecus.size() > 1) {
        // Where a model holds two, they must be the two global engine ECUs in build order.
        EXPECT_EQ(ecus, c().engineECUs);
        both.push_back(std::to_string(s) + "/" + std::to_string(m) + " " + c().modell(s, m)->name);
      }
    }
  EXPECT_EQ(entries, 387u);
  EXPECT_EQ(both, (std::vector<std::string>{"0/0 Automatic engine recognition",
                                            "20/11 760 i,Li   N 73 B 60", "21/1  all    /alle"}));
}

TEST_F(FahrzeugModelleTest, NamesAreExactAndRepeatOnlyAcrossSeries) {
  std::map<std::string, std::set<size_t>> seriesOfName;
  // Starts at 1 to leave out the recognition entry that heads every series.
  for (size_t s = 0; s < c().series.size(); ++s)
    for (size_t m = 1; m < c().series[s]->fahrzeugModelle.size(); ++m)
      seriesOfName[c().modell(s, m)->name].insert(s);
  size_t shared = 0;
  // A name counts as shared when it occurs in more than one series; 101 of the 213 names do.
  for (const auto& [name, in] : seriesOfName) shared += in.size() > 1;
  EXPECT_EQ(seriesOfName.size(), 213u);
  EXPECT_EQ(shared, 101u);
  EXPECT_EQ(seriesOfName.at(" all    /alle"), (std::set<size_t>{4, 13, 16, 17, 21, 22, 24, 29}));
  EXPECT_EQ(seriesOfName.at("325 i   N 53 B 30 A").size(), 4u);

  EXPECT_EQ(c().modell(1, 13)->name, "2");
  EXPECT_EQ(c().modell(2, 1)->name, "118 d   ");  // trailing blanks count
  EXPECT_EQ(c().modell(14, 15)->name, "525 xi   ");
  EXPECT_EQ(c().modell(14, 16)->name, "535 xi   ");
  // Names compare byte for byte, so inner runs of blanks matter as much as trailing ones.
  EXPECT_EQ(c().modell(14, 17)->name, "530 d   M 57 3 06 D 3");
  EXPECT_EQ(c().modell(34, 5)->name, "John Cooper Works   ");
}

TEST_F(FahrzeugModelleTest, FModelAndDS3CompatibilityFollowTheBaseVehicle) {
  // Each model takes its series' answers: F model only in fSeries, DS3 compatible everywhere
  // except notDS3.
  const std::set<size_t> fSeries{4, 13, 16, 17, 21, 24};
  const std::set<size_t> notDS3{5, 7, 9, 11, 23, 25, 28, 30, 32};
  for (size_t s = 0; s < c().series.size(); ++s)
    for (const FahrzeugModell* m : c().series[s]->fahrzeugModelle) {
      SCOPED_TRACE(c().series[s]->name + " / " + m->name);
      EXPECT_EQ(m->isFModel(), fSeries.count(s) == 1);
      EXPECT_EQ(m->isDS3Compatible(), notDS3.count(s) == 0);
    }

  // The choice of series 0, model 1 also counts as an F model, whatever the model is.
  test::TestPlatform platform;
  MainDataManager mdm(platform.services(), test::sharedDatabase(), "127.0.0.1");
  // Series 5, model 1 is not an F model by the loop above, yet it reports true while the manager's
  // selection is series 0, model 1, and false once the model index is 0.
  mdm.ausgewahlteFahrzeugKategorieIndex = 0;
  mdm.ausgewahltesFahrzeugModellIndex = 1;
  EXPECT_TRUE(c().modell(5, 1)->isFModel());
  mdm.ausgewahltesFahrzeugModellIndex = 0;
  EXPECT_FALSE(c().modell(5, 1)->isFModel());
}

TEST(FahrzeugModelleLanguageTest, RecognitionEntryIsNamedInTheDatabaseLanguage) {
  struct Case {
    const char* language;
    const char* name;
  } cases[] = {
      {"de", "Automatische Motorerkennung"},     {"en", "Automatic engine recognition"},
      {"de-DE", "Automatic engine recognition"}, {"DE", "Automatic engine recognition"},
      {"", "Automatic engine recognition"},
  };
  for (const auto& cs : cases) {
    // A fresh catalogue per case, since the texts are rebuilt in each case's language; only the
    // exact "de" gives the German name.
    BuiltCatalogue built(cs.language);
    for (const FahrzeugKategorie* series : built.series)
      EXPECT_EQ(series->fahrzeugModelle[0]->name, cs.name) << cs.language << " " << series->name;
    // " all    /alle" is a model name of its own, never translated.
    EXPECT_EQ(built.modell(4, 1)->name, " all    /alle");
  }
}

}  // namespace
}  // namespace torvex
