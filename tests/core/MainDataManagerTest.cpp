/*
 * Tests the central manager object. The tests cover its start values, the language it picks, how
 * it restores and stores the chosen series and model through the user defaults, and how it tells
 * of a failing save. They also cover resetting the choice, checking the adapter's network address,
 * looking up parameter rows and units, and writing log lines. Each manager is built on a test
 * platform whose console, notices, user defaults, preferred languages and network interfaces the
 * tests can set and read, together with a shared database. While a manager exists,
 * MainDataManager::mainDataManager() returns it; once it is destroyed that accessor returns null
 * and static logging does nothing.
 */
#include <gtest/gtest.h>

#include "core/MainDataManager.h"
#include "support/TestDatabase.h"
#include "support/TestPlatform.h"

namespace torvex {
namespace {

class MainDataManagerTest : public ::testing::Test {
 protected:
  std::unique_ptr<MainDataManager> make(std::string adapterHost = "10.20.0.10") {
    return std::make_unique<MainDataManager>(platform.services(), test::sharedDatabase(), std::move(adapterHost));
  }

  // Two series with 1 and 2 models and three categories, as the catalogue would hand them over.
  void fillCatalogue(MainDataManager& mdm) {
    RecordStore& store = mdm.records();
    mdm.allECUKategorien.clear();
    mdm.allECUKategorieNamen = {"Motor Control", "Body", "Other"};
    // The global categories come first. Each base vehicle makes its own copies of them, and only
    // this base's copy of category 1 lists the unit CAS at 0x40.
    for (int i = 0; i < 3; ++i) mdm.allECUKategorien.push_back(store.make<ECUKategorie>(i));
    BaseFahrzeug* base = store.make<BaseFahrzeug>("E87", mdm.allECUKategorien, store);
    ECU* cas = store.make<ECU>("CAS", 0x40, mdm.allECUKategorien[1]);
    base->ecuKategorien[1]->ecus.push_back(cas);
    mdm.allBaseFahrzeuge = {base};
    for (int s = 0; s < 2; ++s) {
      auto* series = store.make<FahrzeugKategorie>("Series " + std::to_string(s));
      // The bound m <= s gives series 0 one model and series 1 two models, which the restore cases
      // use to test range checks.
      for (int m = 0; m <= s; ++m)
        series->fahrzeugModelle.push_back(store.make<FahrzeugModell>(
            "Model " + std::to_string(s) + "." + std::to_string(m), 0, 0, mdm.allBaseFahrzeuge,
            store));
      mdm.allFahrzeugKategorien.push_back(series);
    }
  }

  test::TestPlatform platform;
};

TEST_F(MainDataManagerTest, StartsWithItsDefaults) {
  auto mdm = make();
  // Constructing a manager registers it as the one the static accessor returns.
  EXPECT_EQ(MainDataManager::mainDataManager(), mdm.get());
  EXPECT_EQ(mdm->appMode, 11);
  EXPECT_EQ(mdm->connectionStatus, 0);
  EXPECT_EQ(mdm->communicationSpeed, 1);
  EXPECT_FALSE(mdm->communicationEnhancedDepthFlag);
  EXPECT_FALSE(mdm->connectionMethodAlternativeOnly);
  EXPECT_FALSE(mdm->additionalOBDdiagnosis);
  EXPECT_TRUE(mdm->sessionLogFlag);
  EXPECT_FALSE(mdm->engineParameterLogFlag);
  EXPECT_EQ(mdm->lastUsedCommunicationMode, 8);
  EXPECT_FALSE(mdm->functionDiagnose);
  EXPECT_EQ(mdm->functionParameter, -1);
  EXPECT_EQ(mdm->supportsEA, 3);
  // The start value 3 is the one the report prints as UNKNOWN, and adapterSupportsEA is false for
  // it.
  EXPECT_FALSE(mdm->adapterSupportsEA());
  EXPECT_TRUE(mdm->appModeIsBluetooth());
  EXPECT_TRUE(mdm->isBluetoothMode());
  EXPECT_EQ(mdm->elmVoltage(), "");
  EXPECT_EQ(mdm->elmVersion(), "");
  EXPECT_EQ(mdm->mLogFileName, "Log_TorvexQJ.txt");
  EXPECT_EQ(mdm->ecodeCounter, 0);
  EXPECT_EQ(mdm->encryptionCounter, 0);
  EXPECT_EQ(mdm->theIDsOfselectedParametersForMonitoring, (std::array<int, 6>{-1, -1, -1, -1, -1, -1}));
  EXPECT_EQ(mdm->theIDofIdentifiedMotorECUVForWhichTheParametersHaveBeenSelected, -1);
  EXPECT_EQ(mdm->currentLanguage, "en");
  // First launch: nothing stored, nothing chosen, nothing logged while building.
  EXPECT_EQ(mdm->ausgewahlteFahrzeugKategorieIndex, -1);
  EXPECT_EQ(mdm->ausgewahltesFahrzeugModellIndex, -1);
  EXPECT_EQ(mdm->ausgewahltesFahrzeugModell, nullptr);
  EXPECT_EQ(mdm->workableModell, nullptr);
  EXPECT_EQ(platform.console.text(), "");
  // Destroying the manager clears the registration, so the accessor returns null afterwards.
  mdm.reset();
  EXPECT_EQ(MainDataManager::mainDataManager(), nullptr);
}

TEST_F(MainDataManagerTest, LanguageIsTheFirstPreferredOne) {
  platform.languages = FixedPreferredLanguages({"de", "en"});
  EXPECT_EQ(make()->currentLanguage, "de");
  // With an empty preference list the language is empty, not the en seen in StartsWithItsDefaults.
  platform.languages = FixedPreferredLanguages({});
  EXPECT_EQ(make()->currentLanguage, "");
}

TEST_F(MainDataManagerTest, RestoresAndStoresTheVehicleChoice) {
  // A missing key reads as -1. A pair out of range, such as {0, 1} where series 0 has one model,
  // or {3, 99}, or a negative index, chooses nothing but keeps the values as read. 4294967296 does
  // not fit in an int, so it becomes -1 while the model index stays 0.
  struct Case {
    std::optional<long long> series, model;
    bool chosen;
    int storedSeries, storedModel;
  } cases[] = {
      {std::nullopt, std::nullopt, false, -1, -1},
      {1, 1, true, 1, 1},
      {0, 0, true, 0, 0},
      {0, 1, false, 0, 1},    // series 0 has one model
      {3, 99, false, 3, 99},  // kept as read, stored back unchanged
      {-1, 0, false, -1, 0},
      {1, std::nullopt, false, 1, -1},
      {4294967296LL, 0, false, -1, 0},  // not a 32-bit index
  };
  // Each case clears both keys and builds a fresh manager, so no case depends on an earlier one.
  for (const auto& c : cases) {
    platform.userDefaults.removeKey(kKeyKategorieIndex);
    platform.userDefaults.removeKey(kKeyModellIndex);
    if (c.series) platform.userDefaults.setInteger(kKeyKategorieIndex, *c.series);
    if (c.model) platform.userDefaults.setInteger(kKeyModellIndex, *c.model);
    auto mdm = make();
    fillCatalogue(*mdm);
    // The restore runs after the catalogue is filled, because the indices are checked against its
    // series and models.
    mdm->initSharedPreferenceValues();
    SCOPED_TRACE(testing::Message() << "series " << c.storedSeries << " model " << c.storedModel);
    EXPECT_EQ(mdm->ausgewahlteFahrzeugKategorieIndex, c.storedSeries);
    EXPECT_EQ(mdm->ausgewahltesFahrzeugModellIndex, c.storedModel);
    EXPECT_EQ(mdm->ausgewahltesFahrzeugModell != nullptr, c.chosen);
    EXPECT_EQ(mdm->workableModell != nullptr, c.chosen);
    if (c.chosen) {
      EXPECT_EQ(mdm->ausgewahltesFahrzeugModell,
                mdm->allFahrzeugKategorien[static_cast<size_t>(*c.series)]
                    ->fahrzeugModelle[static_cast<size_t>(*c.model)]);
      // Same categories as a car built later; the last one is named like the last category.
      WorkableModell later(*mdm->ausgewahltesFahrzeugModell, *mdm);
      ASSERT_EQ(mdm->workableModell->workableECUKategorien.size(), later.workableECUKategorien.size());
      EXPECT_EQ(mdm->workableModell->workableECUKategorien.back()->getName(), "Other");
    }
    // saveVehicleChoice writes both indices back, even when nothing was chosen, and synchronizes
    // exactly once.
    int syncs = platform.userDefaults.synchronizeCount();
    mdm->saveVehicleChoice();
    EXPECT_EQ(platform.userDefaults.integerForKey(kKeyKategorieIndex), c.storedSeries);
    EXPECT_EQ(platform.userDefaults.integerForKey(kKeyModellIndex), c.storedModel);
    EXPECT_EQ(platform.userDefaults.synchronizeCount(), syncs + 1);
  }
}

// Settings that cannot be written are said once, until a save succeeds again.
TEST_F(MainDataManagerTest, ASettingsSaveThatFailsIsToldOnce) {
  struct Defaults : MemoryUserDefaults {
    bool works = false;
    // The base call still runs and counts, but the result is a failure whenever works is false.
    bool synchronize() override { return MemoryUserDefaults::synchronize() && works; }
  } defaults;
  PlatformServices services = platform.services();
  services.userDefaults = &defaults;
  MainDataManager mdm(services, test::sharedDatabase(), "10.20.0.10");
  auto notices = [&] { return platform.notices.shown().size(); };
  // This first failed sync shows the notice. The save right after fails too, yet adds no second
  // notice.
  EXPECT_FALSE(mdm.synchronizeUserDefaults());
  mdm.saveVehicleChoice();
  ASSERT_EQ(notices(), 1u);
  EXPECT_EQ(platform.notices.shown()[0].text, "Die Einstellungen konnten nicht gespeichert werden.");
  defaults.works = true;
  EXPECT_TRUE(mdm.synchronizeUserDefaults());
  defaults.works = false;
  // After a successful sync, the next failure is told again.
  mdm.saveVehicleChoice();
  EXPECT_EQ(notices(), 2u);
  // The four calls are the two direct syncs plus one per saveVehicleChoice, so a failed sync is
  // not repeated.
  EXPECT_EQ(defaults.synchronizeCount(), 4);
}

TEST_F(MainDataManagerTest, ResetDropsTheChoiceButKeepsTheIndices) {
  platform.userDefaults.setInteger(kKeyKategorieIndex, 1);
  platform.userDefaults.setInteger(kKeyModellIndex, 0);
  auto mdm = make();
  fillCatalogue(*mdm);
  mdm->initSharedPreferenceValues();
  ASSERT_NE(mdm->workableModell, nullptr);
  mdm->theIDsOfselectedParametersForMonitoring = {1, 2, 3, 4, 5, 6};
  mdm->theIDofIdentifiedMotorECUVForWhichTheParametersHaveBeenSelected = 21;
  // Reset clears the model, its workable car and the monitoring selections, but leaves the
  // restored indices 1 and 0 in place.
  mdm->resetFahrzeugAuswahlAndIdentifiedMotor();
  EXPECT_EQ(mdm->ausgewahltesFahrzeugModell, nullptr);
  EXPECT_EQ(mdm->workableModell, nullptr);
  EXPECT_EQ(mdm->theIDsOfselectedParametersForMonitoring, (std::array<int, 6>{-1, -1, -1, -1, -1, -1}));
  EXPECT_EQ(mdm->theIDofIdentifiedMotorECUVForWhichTheParametersHaveBeenSelected, -1);
  EXPECT_EQ(mdm->ausgewahlteFahrzeugKategorieIndex, 1);
  EXPECT_EQ(mdm->ausgewahltesFahrzeugModellIndex, 0);
}

TEST_F(MainDataManagerTest, AddressCheckUsesTheAdapterInterface) {
  // Only wlan0 has addresses in the adapter's 10.20.0.x subnet; the loopback address and the
  // link-layer entry must not be picked.
  platform.interfaces.addIPv4("lo", {127, 0, 0, 1}, {255, 0, 0, 0}, {127, 0, 0, 1});
  platform.interfaces.addLinkLayer("wlan0", {0x0A, 0x1B, 0x2C, 0x3D, 0x4E, 0x5F});
  platform.interfaces.addIPv4("wlan0", {10, 20, 0, 11}, {255, 255, 255, 0}, {10, 20, 0, 255});
  platform.interfaces.addIPv4("wlan0", {10, 20, 0, 12}, {255, 255, 255, 0}, {10, 20, 0, 255});
  auto mdm = make("10.20.0.10");
  EXPECT_EQ(mdm->ipStr(), "10.20.0.11");  // the first of two addresses
  EXPECT_TRUE(mdm->isCorrectlyConnectedToIP());

  // The address disappears: the next check says no, but not in simulation mode.
  platform.interfaces.entries.resize(2);
  EXPECT_FALSE(mdm->isCorrectlyConnectedToIP());
  EXPECT_EQ(mdm->ipStr(), "");
  mdm->appMode = kAppModeSimulation;
  // In simulation mode the check passes even without any address.
  EXPECT_TRUE(mdm->isCorrectlyConnectedToIP());

  auto loop = make("127.0.0.1");
  // For a loopback adapter host, lo's own address is the one found.
  EXPECT_EQ(loop->ipStr(), "127.0.0.1");
}

TEST_F(MainDataManagerTest, Lookups) {
  auto mdm = make();
  fillCatalogue(*mdm);
  RecordStore& store = mdm->records();
  mdm->allECUVariantParameters.clear();  // a small table of its own in place of the real one
  // 1012 appears at index 0 and index 2; the lookup returns the first. Matching uses the whole
  // string, so 7 finds nothing although 77 exists, and the empty string finds nothing.
  for (const char* pn : {"1012", "77", "1012"}) {
    auto* p = store.make<ECUParameter>();
    p->pn = pn;
    mdm->allECUVariantParameters.push_back(p);
  }
  EXPECT_EQ(mdm->getECUParameterIndexWithID("1012"), 0);
  EXPECT_EQ(mdm->getECUParameterIndexWithID("77"), 1);
  EXPECT_EQ(mdm->getECUParameterIndexWithID("7"), -1);
  EXPECT_EQ(mdm->getECUParameterIndexWithID(""), -1);

  BaseFahrzeug* second = store.make<BaseFahrzeug>("E88", mdm->allECUKategorien, store);
  ECU* later = store.make<ECU>("CAS (E88)", 0x40, mdm->allECUKategorien[1]);
  ECU* only = store.make<ECU>("DSC", 0x29, mdm->allECUKategorien[1]);
  second->ecuKategorien[1]->ecus = {later, only};
  mdm->allBaseFahrzeuge.push_back(second);
  EXPECT_EQ(mdm->findECUWithIDinAnyBaseFahrzeug(0x40)->name, "CAS");  // first base vehicle wins
  EXPECT_EQ(mdm->findECUWithIDinAnyBaseFahrzeug(0x29), only);
  EXPECT_EQ(mdm->findECUWithIDinAnyBaseFahrzeug(0x5A), nullptr);
  // 0x140 has the same low byte as 0x40 but is not found, so the full number is compared.
  EXPECT_EQ(mdm->findECUWithIDinAnyBaseFahrzeug(0x140), nullptr);
  EXPECT_EQ(mdm->findECUWithIDinAnyBaseFahrzeug(-1), nullptr);
}

TEST_F(MainDataManagerTest, LogCallJoinsNameAndMessage) {
  auto mdm = make();
  // Name and message are joined by " - " and the line ends with a line feed. The message keeps its
  // leading space, and an empty message leaves just the name.
  MainDataManager::myLogI("-[Setting_Screen viewWillAppear:]", " ->");
  MainDataManager::myLogI("-[AppDelegate saveSettingsToSharedPreferences]", "");
  EXPECT_EQ(platform.console.text(),
            "-[Setting_Screen viewWillAppear:] -  ->\n"
            "-[AppDelegate saveSettingsToSharedPreferences]\n");
  mdm.reset();
  MainDataManager::myLogI("nobody", "listens");  // no central object: nothing happens
}

}  // namespace
}  // namespace torvex
