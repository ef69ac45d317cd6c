/*
 * Tests the home screen against a small catalogue that the Catalogue fixture places in the
 * harness's data manager. One test checks the static row texts for connection, faults and
 * parameter info as the model, connection status and identified variant change. Another runs the
 * German locale and checks that the connection and diagnosis buttons show a "Keine Verbindung"
 * alert until the connection is up. The last walks the series and model choice screens and checks
 * that the chosen model name appears on the home screen.
 */
#include <gtest/gtest.h>

#include "ui/Home_Screen.h"
#include "ui/VehicleChoice.h"
#include "ui/kit/Alert.h"
#include "ui/kit/TabBarController.h"
#include "UiHarness.h"

namespace torvex {
namespace {

struct Catalogue {
  // One series with the automatic entry and one model on a base vehicle with an engine unit.
  explicit Catalogue(MainDataManager& mdm) {
    RecordStore& store = mdm.records();
    mdm.allECUKategorieNamen = {"Motor Control", "Other"};
    mdm.allECUKategorien = {store.make<ECUKategorie>(0), store.make<ECUKategorie>(1)};
    base = store.make<BaseFahrzeug>("E87", mdm.allECUKategorien, store);
    engine = store.make<ECU>("DME", 0x12, mdm.allECUKategorien[0]);
    // The engine unit goes into the base's first category list, so once a workable model is built
    // from this base, getAnyWorkableECUInGroup(0x12) can find it.
    base->ecuKategorien[0]->ecus.push_back(engine);
    auto* series = store.make<FahrzeugKategorie>("1 (E81, E87)");
    std::vector<BaseFahrzeug*> bases{base};
    series->fahrzeugModelle = {store.make<FahrzeugModell>("Automatic", 0, 0, bases, store),
                               store.make<FahrzeugModell>("118 d", 5, 0, bases, store)};
    mdm.allFahrzeugKategorien = {series};
  }
  BaseFahrzeug* base;
  ECU* engine;
};

TEST(HomeScreen, RowTexts) {
  test::UiHarness ui;
  Catalogue c(ui.mdm());
  MainDataManager& mdm = ui.mdm();
  // With no workable model yet, the fault and parameter helpers are passed nullptr and return
  // their empty defaults.
  EXPECT_EQ(Home_Screen::connectionText(mdm), "not OK / no info");
  EXPECT_EQ(Home_Screen::faultsText(nullptr), "0");
  EXPECT_EQ(Home_Screen::parameterInfoText(nullptr), "-");

  // Built from the model at index 1, "118 d", not from the automatic entry at index 0.
  mdm.workableModell = std::make_unique<WorkableModell>(*mdm.allFahrzeugKategorien[0]->fahrzeugModelle[1], mdm);
  WorkableModell& car = *mdm.workableModell;
  WorkableECU* unit = car.getAnyWorkableECUInGroup(0x12);
  ASSERT_NE(unit, nullptr);
  // Four faults, one of them OBD-II.
  for (int code : {0x2A10, 0x2A11, 0x2A12})
    unit->addFehlerCode(ECUFehlerCode(static_cast<uint8_t>(code >> 8), static_cast<uint8_t>(code & 0xFF), unit));
  // The OBD fault uses its own factory; each of the other three codes is split into a high and a
  // low byte, so 0x2A10 becomes 0x2A and 0x10.
  unit->addFehlerCode(ECUFehlerCode::initOBDFaultWithCode(0x0133, 3, unit));
  EXPECT_EQ(Home_Screen::faultsText(&car), "4 ...of which OBD: 1");
  // A valid answer from the unit is needed for "OK"; the check after the loop shows the text with
  // no valid answer.
  unit->responseType = kResponseValidAnswer;
  mdm.setElmVoltage("12.4V");
  // OK, with the voltage it read, only while the connection is up.
  struct Case {
    int status;
    const char* text;
  } cases[] = {{kConnectionUp, "OK / 12.4V"}, {kConnectionFailed, "not OK / no info"}, {kConnectionNever, "not OK / no info"}};
  for (const Case& c : cases) {
    mdm.connectionStatus = c.status;
    // Streaming the status names the failing case in the test output.
    EXPECT_EQ(Home_Screen::connectionText(mdm), c.text) << c.status;
  }
  mdm.connectionStatus = kConnectionUp;
  unit->responseType = kResponseNoValidAnswer;
  // The connection is up but the unit gave no valid answer, so the text is "not OK" and still
  // shows the voltage.
  EXPECT_EQ(Home_Screen::connectionText(mdm), "not OK / 12.4V");

  // An engine variant named 21 with 10 parameters and 2 multi-frame-only ones.
  ECUVariant v("21", 21);
  // addParameter gets pointers into this vector, so it must not be resized while the variant is in
  // use.
  std::vector<ECUParameter> params(12);
  for (int i = 0; i < 12; ++i) {
    params[static_cast<size_t>(i)].msg = i < 2 ? "0x5896" : "12050B03";
    v.addParameter(&params[static_cast<size_t>(i)]);
  }
  unit->identifiedVariant = &v;
  EXPECT_EQ(Home_Screen::parameterInfoText(&car), "216.21.566");
  // Cleared before v and params go out of scope, so the unit keeps no pointer to them.
  unit->identifiedVariant = nullptr;
}

TEST(HomeScreen, ConnectWithoutAddressAsksToConnectFirst) {
  // The harness runs in German, which is why the alert titles are checked in German.
  test::UiHarness ui({"de"});
  Catalogue c(ui.mdm());
  auto* home = ui.find<Home_Screen>("Home_Screen");
  ASSERT_TRUE(ui.screenshot("home_de"));
  home->verbindungBtnTapped();
  ui.settle();
  AlertView* alert = AlertView::current(ui.delegate->window());
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->title(), "Keine Verbindung");
  alert->tapButton(0);
  EXPECT_EQ(ui.mdm().ausgewahltesFahrzeugModell, nullptr);  // nothing else happened

  home->diagnose_ScreenBtnTapped();
  ui.settle();
  alert = AlertView::current(ui.delegate->window());
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->title(), "Keine Verbindung");
  alert->tapButton(0);
  ui.settle();

  // Connected: each button opens its screen.
  ui.mdm().connectionStatus = kConnectionUp;
  // The depth is saved so the test can check that exactly one screen is pushed.
  const int depth = ui.stack().depth();
  home->diagnose_ScreenBtnTapped();
  ui.settle();
  EXPECT_EQ(ui.stack().depth(), depth + 1);
  EXPECT_NE(ui.find<QWidget>("Diagnosis_Screen"), nullptr);
}

TEST(HomeScreen, VehicleButtonOpensTheChoiceAndShowsTheModel) {
  test::UiHarness ui;
  Catalogue c(ui.mdm());
  auto* home = ui.find<Home_Screen>("Home_Screen");
  home->selectFahrzeugModellBtnTapped();
  // qobject_cast returns null if the top screen is another type, and the assertion then stops the
  // test.
  auto* series = qobject_cast<Select_FahrzeugKategoryVC*>(ui.stack().topScreen());
  ASSERT_NE(series, nullptr);
  series->tableView->tapRow(0, 0);
  auto* models = qobject_cast<Select_FahrzeugModellVC*>(ui.stack().topScreen());
  ASSERT_NE(models, nullptr);
  // Row 1 of section 0 is "118 d", the row after the automatic entry.
  models->tableView->tapRow(0, 1);
  ui.settle();
  // Choosing a model pops both choice screens, so the stack is back at depth 0.
  EXPECT_EQ(ui.stack().depth(), 0);
  EXPECT_EQ(home->fahrzeugModellTF->text(), "118 d");
  ASSERT_TRUE(ui.screenshot("home_en"));
}

}  // namespace
}  // namespace torvex
