#pragma once

#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/MainDataManager.h"
#include "support/TestDatabase.h"
#include "support/TestPlatform.h"

namespace torvex::test {

// The wall-clock point of a local time.
inline std::chrono::system_clock::time_point localTimePoint(int year, int month, int day, int hour,
                                                            int minute, int second, int ms) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  tm.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&tm)) + std::chrono::milliseconds(ms);
}

inline std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// A central object over fake platform services, its Documents folder created, and a small
// catalogue: categories "Motor", "Body", "Other"; base vehicle "E87" with the body units
// CAS (0x40), FRM (0x72) and a second FRM record at 0x72; base vehicle "E90" with a body
// unit "KOMBI" at 0x60; one model "118i" of the E87 with the engine ECU at 0x12.
class CoreFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    platform.clock.setNow(localTimePoint(2026, 3, 14, 12, 7, 5, 42));
    std::filesystem::create_directories(platform.root / "Documents");
  }

  std::unique_ptr<MainDataManager> make() {
    auto mdm = std::make_unique<MainDataManager>(platform.services(), test::sharedDatabase(), "127.0.0.1");
    fillCatalogue(*mdm);
    return mdm;
  }

  void fillCatalogue(MainDataManager& mdm) {
    RecordStore& store = mdm.records();
    mdm.allECUKategorien.clear();
    mdm.allECUKategorieNamen = {"Motor", "Body", "Other"};
    for (int i = 0; i < 3; ++i) mdm.allECUKategorien.push_back(store.make<ECUKategorie>(i));
    engine = store.make<ECU>("Engine ECU / Motorsteuerung", 0x12, mdm.allECUKategorien[0]);
    mdm.allECUs = {engine};
    e87 = store.make<BaseFahrzeug>("E87", mdm.allECUKategorien, store);
    cas = store.make<ECU>("CAS", 0x40, mdm.allECUKategorien[1]);
    frm = store.make<ECU>("FRM", 0x72, mdm.allECUKategorien[1]);
    frm2 = store.make<ECU>("FRM2", 0x72, mdm.allECUKategorien[1]);
    e87->ecuKategorien[1]->ecus = {cas, frm, frm2};
    e87->ecuKategorien[0]->ecus = {engine};  // the base vehicle's own engine category
    BaseFahrzeug* e90 = store.make<BaseFahrzeug>("E90", mdm.allECUKategorien, store);
    kombi = store.make<ECU>("KOMBI", 0x60, mdm.allECUKategorien[1]);
    e90->ecuKategorien[1]->ecus = {kombi};
    mdm.allBaseFahrzeuge = {e87, e90};
    modell = store.make<FahrzeugModell>("118i", 0, 0, mdm.allBaseFahrzeuge, store);
    modell->addECUToEngineKategory(0, mdm.allECUs);
    auto* series = store.make<FahrzeugKategorie>("1er");
    series->fahrzeugModelle = {modell};
    mdm.allFahrzeugKategorien = {series};
  }

  std::filesystem::path documents() const { return platform.root / "Documents"; }

  TestPlatform platform;
  ECU* engine = nullptr;
  ECU* cas = nullptr;
  ECU* frm = nullptr;
  ECU* frm2 = nullptr;
  ECU* kombi = nullptr;
  BaseFahrzeug* e87 = nullptr;
  FahrzeugModell* modell = nullptr;
};

}  // namespace torvex::test
