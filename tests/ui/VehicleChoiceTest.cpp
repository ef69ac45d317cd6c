/*
 * Drives the vehicle choice screens end to end on a UI harness. A series list is presented over
 * the home tab, a series row is tapped, and the test follows the model list that opens on the
 * stack. Each test then checks what the central data object holds afterwards and when the delegate
 * hears of the choice. The first two tests use a small catalogue built here. The third uses
 * whatever catalogue the data object starts with.
 */
#include <gtest/gtest.h>

#include "ui/VehicleChoice.h"
#include "ui/kit/Alert.h"
#include "ui/kit/TabBarController.h"
#include "UiHarness.h"

namespace torvex {
namespace {

// A catalogue of two series: "1 (E81, E87)" with a DS3-compatible model, "3 (E46)" without.
void fillCatalogue(MainDataManager& mdm) {
  // Every object is made through the data object's record store, so the catalogue's pointers live
  // as long as the harness.
  RecordStore& store = mdm.records();
  // Both base vehicles share this one ECU category.
  std::vector<ECUKategorie*> kategorien{store.make<ECUKategorie>(0)};
  auto* e87 = store.make<BaseFahrzeug>("E87", kategorien, store);
  auto* e46 = store.make<BaseFahrzeug>("E46", kategorien, store);
  std::vector<BaseFahrzeug*> bases{e87, e46};
  // Each series has an "Automatic" first row, so the real model under test is always at row 1.
  auto* s1 = store.make<FahrzeugKategorie>("1 (E81, E87)");
  s1->fahrzeugModelle = {store.make<FahrzeugModell>("Automatic", 0, 0, bases, store),
                         store.make<FahrzeugModell>("116 i   N 45 B 16 A", 5, 0, bases, store)};
  auto* s3 = store.make<FahrzeugKategorie>("3 (E46)");
  s3->fahrzeugModelle = {store.make<FahrzeugModell>("Automatic", 0, 1, bases, store),
                         store.make<FahrzeugModell>("318 i", 5, 1, bases, store)};
  // Series order here fixes the row indices below: row 0 is "1 (E81, E87)" and row 1 is "3 (E46)".
  mdm.allFahrzeugKategorien = {s1, s3};
}

// Records each model the delegate callback receives, so a test can check that it came exactly once
// and whether it has come yet.
struct Chooser : FahrzeugKategoryDelegate {
  void select_FahrzeugKategoryVCDidFinishWithFahrzeugModell(FahrzeugModell* m) override {
    chosen.push_back(m);
  }
  std::vector<FahrzeugModell*> chosen;
};

TEST(VehicleChoice, SeriesThenModelMakesTheChoiceAtOnce) {
  test::UiHarness ui;
  fillCatalogue(ui.mdm());
  // Filled with six IDs so the test can see the choice reset the first one.
  ui.mdm().theIDsOfselectedParametersForMonitoring = {1, 2, 3, 4, 5, 6};
  Chooser chooser;
  // The screen at tab 0 presents the series list.
  auto* home = qobject_cast<Screen*>(ui.delegate->tabBarController()->widget(0));
  auto* series = new Select_FahrzeugKategoryVC(ui.mdm(), &chooser);
  home->presentViewController(series, true);
  EXPECT_EQ(series->tableView->rowCount(), 2);
  ASSERT_TRUE(ui.screenshot("vehicle_series_en"));

  // tapRow takes (section, row); section 0, row 0 picks the first series and should push its model
  // list.
  series->tableView->tapRow(0, 0);
  EXPECT_EQ(ui.mdm().ausgewahlteFahrzeugKategorieIndex, 0);
  auto* models = qobject_cast<Select_FahrzeugModellVC*>(ui.stack().topScreen());
  ASSERT_NE(models, nullptr);
  EXPECT_EQ(models->tableView->rowCount(), 2);
  ASSERT_TRUE(ui.screenshot("vehicle_models_en"));
  // Row 1 of series 0 is "116 i   N 45 B 16 A", the model the assertions below expect.
  models->tableView->tapRow(0, 1);
  ui.settle();

  // Resolves the expected model through the data object rather than a saved pointer, so it checks
  // what the screens actually stored.
  FahrzeugModell* m = ui.mdm().allFahrzeugKategorien[0]->fahrzeugModelle[1];
  EXPECT_EQ(chooser.chosen, std::vector<FahrzeugModell*>{m});
  EXPECT_EQ(ui.stack().topScreen(), series);  // the model list closed, the series list is the delegate's
  EXPECT_EQ(ui.mdm().ausgewahltesFahrzeugModell, m);
  EXPECT_EQ(ui.mdm().ausgewahltesFahrzeugModellIndex, 1);
  ASSERT_NE(ui.mdm().workableModell, nullptr);
  EXPECT_EQ(ui.mdm().workableModell->name, "116 i   N 45 B 16 A");
  EXPECT_EQ(ui.mdm().workableModell->communicationProtocolToUse, 8);
  // The monitoring list held 1 at position 0 before the choice, so -1 here shows the choice reset
  // it.
  EXPECT_EQ(ui.mdm().theIDsOfselectedParametersForMonitoring[0], -1);
  EXPECT_FALSE(ui.mdm().additionalOBDdiagnosis);
}

TEST(VehicleChoice, IncompatibleModelAsksFirstAndSwitchesOBDOn) {
  // Built with "de", so the alert title below is expected in German.
  test::UiHarness ui({"de"});
  fillCatalogue(ui.mdm());
  Chooser chooser;
  auto* home = qobject_cast<Screen*>(ui.delegate->tabBarController()->widget(0));
  auto* series = new Select_FahrzeugKategoryVC(ui.mdm(), &chooser);
  home->presentViewController(series, true);
  // Row 1 is the "3 (E46)" series, whose model is set up to trigger the compatibility question.
  series->tableView->tapRow(0, 1);
  auto* models = qobject_cast<Select_FahrzeugModellVC*>(ui.stack().topScreen());
  ASSERT_NE(models, nullptr);
  models->tableView->tapRow(0, 1);
  ui.settle();

  FahrzeugModell* m = ui.mdm().allFahrzeugKategorien[1]->fahrzeugModelle[1];
  EXPECT_EQ(ui.mdm().ausgewahltesFahrzeugModell, m);  // chosen before the alert is answered
  EXPECT_TRUE(ui.mdm().additionalOBDdiagnosis);
  // The delegate is not called while the alert is still open.
  EXPECT_TRUE(chooser.chosen.empty());
  AlertView* alert = AlertView::current(ui.delegate->window());
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->title(), "Kompatibilitäts Information zum Fahrzeug");
  EXPECT_EQ(alert->tag(), 1);
  ASSERT_TRUE(ui.screenshot("vehicle_compatibility_alert_de"));
  // Button 0 answers the alert, and only then does the delegate receive the model.
  alert->tapButton(0);
  ui.settle();
  EXPECT_EQ(chooser.chosen, std::vector<FahrzeugModell*>{m});
}

}  // namespace
}  // namespace torvex

namespace torvex {
namespace {

// No fillCatalogue call here, so counts are compared to the data object's own sizes instead of
// fixed numbers. The test needs at least two series, because it taps row 1 and reads index 1.
TEST(VehicleChoice, ListsTheCompiledInCatalogue) {
  test::UiHarness ui({"de"});
  Chooser chooser;
  auto* home = qobject_cast<Screen*>(ui.delegate->tabBarController()->widget(0));
  auto* series = new Select_FahrzeugKategoryVC(ui.mdm(), &chooser);
  home->presentViewController(series, true);
  EXPECT_EQ(series->tableView->rowCount(), static_cast<int>(ui.mdm().allFahrzeugKategorien.size()));
  ASSERT_TRUE(ui.screenshot("vehicle_series_catalogue_de"));
  series->tableView->tapRow(0, 1);
  auto* models = qobject_cast<Select_FahrzeugModellVC*>(ui.stack().topScreen());
  ASSERT_NE(models, nullptr);
  EXPECT_EQ(models->tableView->rowCount(),
            static_cast<int>(ui.mdm().allFahrzeugKategorien[1]->fahrzeugModelle.size()));
  ASSERT_TRUE(ui.screenshot("vehicle_models_catalogue_de"));
}

}  // namespace
}  // namespace torvex
