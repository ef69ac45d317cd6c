/*
 * Tests WorkableModell, the car under diagnosis built from a catalogue model and the
 * MainDataManager. It lays the model's categories out as lists of WorkableECU units, joins records
 * of one address within a category, and ends with an Other category for answering units outside
 * the model. The tests check lookups by address and group, the storing rules of addFehlerCode, the
 * counting methods across categories, clearing of faults and answers, and that a worker thread can
 * add faults and units while the main thread counts.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "core/CoreFixture.h"

namespace torvex {
namespace {

class WorkableModellTest : public test::CoreFixture {};

// Returns the unit names of one category in their order.
std::vector<std::string> unitNames(const WorkableECUKategorie& k) {
  std::vector<std::string> names;
  for (const auto& u : k.workableECUs) names.push_back(u->getName());
  return names;
}

TEST_F(WorkableModellTest, CarIsBuiltFromTheModelsCategories) {
  auto mdm = make();
  WorkableModell car(*modell, *mdm);
  EXPECT_EQ(car.name, "118i");
  // getCommunicationProtocolIDToUse turns the stored value 8 into 7, but returns 38 unchanged.
  EXPECT_EQ(car.communicationProtocolToUse, 8);
  EXPECT_EQ(car.getCommunicationProtocolIDToUse(), 7);
  car.communicationProtocolToUse = 38;
  EXPECT_EQ(car.getCommunicationProtocolIDToUse(), 38);
  // Model engine category, the base vehicle's engine category, its body category, then Other.
  ASSERT_EQ(car.workableECUKategorien.size(), 4u);
  EXPECT_EQ(car.workableECUKategorien[0]->getName(), "Motor");
  EXPECT_EQ(car.workableECUKategorien[1]->getName(), "Motor");
  EXPECT_EQ(car.workableECUKategorien[2]->getName(), "Body");
  EXPECT_EQ(car.workableECUKategorien[3]->getName(), "Other");
  EXPECT_TRUE(car.workableECUKategorien[3]->workableECUs.empty());
  // The engine address in two categories gives two units; two FRM records merge into one.
  EXPECT_EQ(unitNames(*car.workableECUKategorien[0]), std::vector<std::string>{"Engine / Motor"});
  EXPECT_EQ(unitNames(*car.workableECUKategorien[1]), std::vector<std::string>{"Engine / Motor"});
  EXPECT_EQ(unitNames(*car.workableECUKategorien[2]), (std::vector<std::string>{"CAS", "FRM"}));
  const WorkableECU& frmUnit = *car.workableECUKategorien[2]->workableECUs[1];
  // The joined unit keeps both records in the order they were met.
  EXPECT_EQ(frmUnit.theECUs, (std::vector<ECU*>{frm, frm2}));
  EXPECT_EQ(frmUnit.responseType, 22);
  // Four units: one in each engine category and two in the body category.
  EXPECT_EQ(car.getNumberOfAllWorkableECUs(), 4);
  // Lookup by address returns the first match in category order, so the model's own engine
  // category wins over the base vehicle's.
  EXPECT_EQ(car.findFirstWorkableECUWithID(0x12), car.workableECUKategorien[0]->workableECUs[0].get());
  EXPECT_EQ(car.getAnyWorkableECUInGroup(0x72), &frmUnit);
  // No category holds address 0x5A, so the lookup gives null.
  EXPECT_EQ(car.findFirstWorkableECUWithID(0x5A), nullptr);
  EXPECT_EQ(car.getRPMParameter(), nullptr);
}

TEST_F(WorkableModellTest, TheRestoredCarNamesItsOtherCategoryLikeALaterOne) {
  // Three categories as the catalogue gives them; the restored choice points at model 0 of
  // series 0, built while the central object is being constructed.
  platform.userDefaults.setInteger(kKeyKategorieIndex, 0);
  platform.userDefaults.setInteger(kKeyModellIndex, 0);
  auto mdm = make();
  mdm->initSharedPreferenceValues();
  ASSERT_NE(mdm->workableModell, nullptr);
  WorkableModell later(*modell, *mdm);
  ASSERT_EQ(mdm->workableModell->workableECUKategorien.size(), later.workableECUKategorien.size());
  // With the three catalogue categories, the restored car's last category carries index 2, while a
  // car built later names its last category Other.
  EXPECT_EQ(mdm->workableModell->workableECUKategorien.back()->nameIndex, 2);
  EXPECT_EQ(later.workableECUKategorien.back()->getName(), "Other");
}

TEST_F(WorkableModellTest, AnsweringUnitsOutsideTheModelLiveInTheCarOnly) {
  auto mdm = make();
  WorkableModell car(*modell, *mdm);
  // A copy of the shared Other list, used to prove that the car never adds to it.
  const auto sharedOtherEcus = mdm->allECUKategorien.back()->ecus;
  // An address no base vehicle knows gets a generated name and one variant whose id and group are
  // that address.
  WorkableECU* unknown = car.createNewWECUinOtherKategorieWithECUID(0x5A);
  WorkableECU* known = car.createNewWECUinOtherKategorieWithECUID(0x60);
  EXPECT_EQ(unknown->getName(), "ECU 5A");
  ASSERT_EQ(unknown->theECUs.size(), 1u);
  ASSERT_EQ(unknown->theECUs[0]->ECUVariants.size(), 1u);
  EXPECT_EQ(unknown->theECUs[0]->ECUVariants[0]->name, "VECU 5A");
  EXPECT_EQ(unknown->theECUs[0]->ECUVariants[0]->id, 0x5A);
  EXPECT_EQ(unknown->theECUs[0]->ECUVariants[0]->getGroupID(), 0x5A);
  EXPECT_EQ(known->getName(), "KOMBI");  // named like the base vehicle's unit at that address
  // The known address borrows the base vehicle's unit name but gets a new ECU record of its own.
  EXPECT_NE(known->theECUs[0], kombi);
  EXPECT_EQ(unitNames(*car.workableECUKategorien.back()), (std::vector<std::string>{"ECU 5A", "KOMBI"}));
  // The shared database is unchanged.
  EXPECT_EQ(mdm->allECUKategorien.back()->ecus, sharedOtherEcus);
  EXPECT_EQ(mdm->findECUWithIDinAnyBaseFahrzeug(0x5A), nullptr);

  unknown->addFehlerCode(ECUFehlerCode(0x12, 0x34, unknown));
  // Resetting the Other category drops its units and, with them, the fault added above.
  car.resetOtherKategorie();
  EXPECT_TRUE(car.workableECUKategorien.back()->workableECUs.empty());
  EXPECT_EQ(car.getNumberOfAllIdentifiedFaults(), 0);
  EXPECT_EQ(unknown->getName(), "ECU 5A");  // still alive for whoever held it
}

// A fault is a duplicate only when both its code and its type match. Type 1 is logged as a
// car-maker code and other types as OBD with their mode. The return value tells whether the fault
// was stored.
TEST_F(WorkableModellTest, FaultsAreToldApartByCodeAndType) {
  auto mdm = make();
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> stored;  // code, type
    std::pair<int, int> added;
    bool kept;
    const char* logged;
  } cases[] = {
      {"new car-maker code", {}, {0x2A87, 1}, true, "WorkableECU - addFehlerCode: New BMW: 2A87"},
      {"same car-maker code", {{0x2A87, 1}}, {0x2A87, 1}, false, "WorkableECU - addFehlerCode BMW already stored: 2A87"},
      {"OBD code equal to a car-maker code", {{0x0300, 1}}, {0x0300, 3}, true, "WorkableECU - addFehlerCode: New OBD: 0300 mode=03"},
      {"same OBD code, same mode", {{0x0300, 3}}, {0x0300, 3}, false, "WorkableECU - addFehlerCode: OBD already stored: 0300 mode=03"},
      {"same OBD code, other mode", {{0x0300, 3}}, {0x0300, 7}, true, "WorkableECU - addFehlerCode: New OBD: 0300 mode=07"},
      {"car-maker code equal to an OBD code", {{0x0420, 10}}, {0x0420, 1}, true, "WorkableECU - addFehlerCode: New BMW: 0420"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WorkableModell car(*modell, *mdm);
    WorkableECU* unit = car.findFirstWorkableECUWithID(0x40);
    // Each case starts from a fresh car, so no faults carry over between rows.
    for (auto [code, type] : c.stored) unit->addFehlerCode(ECUFehlerCode::initOBDFaultWithCode(code, type, unit));
    platform.console.clear();
    EXPECT_EQ(unit->addFehlerCode(ECUFehlerCode::initOBDFaultWithCode(c.added.first, c.added.second, unit)), c.kept);
    EXPECT_EQ(unit->foundFaultCodes.size(), c.stored.size() + (c.kept ? 1 : 0));
    EXPECT_EQ(platform.console.text(), std::string(c.logged) + "\n");
  }
}

TEST_F(WorkableModellTest, FaultCodesAndTheirDisplay) {
  // A unit built directly on one catalogue record, with no car around it.
  WorkableECU unit(cas);
  struct Case {
    ECUFehlerCode fault;
    int32_t code;
    const char* shown;
  } cases[] = {
      {ECUFehlerCode(0x12, 0xAB, 0x34, &unit), 0x12AB34, "BMW 12AB34"},
      {ECUFehlerCode(0x00, 0xA5, &unit), 0x00A5, "BMW 00A5"},
      {ECUFehlerCode(0xFF, 0xFF, &unit), 0xFFFF, "BMW FFFF"},
      {ECUFehlerCode::initOBDFaultWithCode(0x0133, 10, &unit), 0x0133, "OBD0A 0133"},
      {ECUFehlerCode::initOBDFaultWithCode(0xC100, 3, &unit), 0xC100, "OBD03 C100"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.fault.fehlerCode, c.code);
    EXPECT_EQ(c.fault.toFehlerString(), c.shown);
    EXPECT_EQ(c.fault.theWECU, &unit);
  }
}

TEST_F(WorkableModellTest, CountersFollowSelectionsAnswersAndFaults) {
  auto mdm = make();
  WorkableModell car(*modell, *mdm);
  WorkableECU* engineUnit = car.findFirstWorkableECUWithID(0x12);
  WorkableECU* casUnit = car.findFirstWorkableECUWithID(0x40);
  WorkableECU* other = car.createNewWECUinOtherKategorieWithECUID(0x5A);
  engineUnit->selectedForDiagnosis = true;
  casUnit->selectedForDiagnosis = true;
  casUnit->selectedForClearing = true;
  casUnit->responseType = kResponseValidAnswer;
  other->responseType = kResponseValidAnswer;
  casUnit->addFehlerCode(ECUFehlerCode(0x2A, 0x87, casUnit));
  casUnit->addFehlerCode(ECUFehlerCode::initOBDFaultWithCode(0x0300, 3, casUnit));
  other->addFehlerCode(ECUFehlerCode::initOBDFaultWithCode(0x0420, 7, other));
  // Five units: the model's four plus the one created in Other.
  EXPECT_EQ(car.getNumberOfAllWorkableECUs(), 5);
  EXPECT_EQ(car.getNumberOfSelectedWorkableECUsForDiagnosis(), 2);
  EXPECT_EQ(car.getNumberOfSelectedWorkableECUsForClearing(), 1);
  EXPECT_EQ(car.getNumberOfAllIdentifiedFaults(), 3);
  // Only the two faults created with an OBD type (3 and 7) count as OBD.
  EXPECT_EQ(car.getNumberOfAllIdentifiedOBDFaultsOnly(), 2);
  EXPECT_EQ(car.getNumberOfAllECUsThatResponded(), 2);
  // Only casUnit is selected for clearing, so both of its faults count.
  EXPECT_EQ(car.getNumberOfSelectedECUFaultsForClearing(), 2);
  EXPECT_EQ(car.getNumberOfCodeableECUs(), 0);
  const WorkableECUKategorie& body = *car.workableECUKategorien[2];
  // The body category holds casUnit only, with its two faults and one valid answer.
  EXPECT_EQ(body.getNumberOfAllFaultsInKategory(), 2);
  EXPECT_EQ(body.getNumberOfSelectedECUFaultsForClearingInThisKategory(), 2);
  EXPECT_EQ(body.getNumberOfECUsWithValidResponsesInThiskategory(), 1);

  // Clearing drops the faults and resets each answer to kResponseNoValidAnswer, but keeps the
  // selections.
  car.clearAllIdentifiedAndStoredFaultsOnlyInWorkableModell();
  EXPECT_EQ(car.getNumberOfAllIdentifiedFaults(), 0);
  EXPECT_EQ(car.getNumberOfAllECUsThatResponded(), 0);
  EXPECT_EQ(casUnit->responseType, kResponseNoValidAnswer);
  EXPECT_EQ(car.getNumberOfSelectedWorkableECUsForDiagnosis(), 2);  // selections stay
}

TEST_F(WorkableModellTest, ComplexEnginesAreNamedWhole) {
  struct Case {
    const char* name;
    bool complex;
  } cases[] = {{"85", true}, {"300", true}, {"556", true}, {"91", true},
               {"850", false}, {"8", false}, {"", false}, {"30", false}};
  auto mdm = make();
  WorkableModell car(*modell, *mdm);
  for (const auto& c : cases) {
    // Names are matched whole: "85" is complex while "850" and "8" are not.
    EXPECT_EQ(WorkableModell::isComplexEngine(c.name), c.complex) << c.name;
    // Until the protocol is kProtocolCAN, isComplexEngineForBTwithCAN is false even for complex
    // names.
    EXPECT_FALSE(car.isComplexEngineForBTwithCAN(c.name)) << c.name;
  }
  car.communicationProtocolToUse = kProtocolCAN;
  EXPECT_TRUE(car.isComplexEngineForBTwithCAN("85"));
  EXPECT_FALSE(car.isComplexEngineForBTwithCAN("850"));
}

TEST_F(WorkableModellTest, AWorkerAddingFaultsWhileTheMainThreadCounts) {
  auto mdm = make();
  WorkableModell car(*modell, *mdm);
  WorkableECU* casUnit = car.findFirstWorkableECUWithID(0x40);
  constexpr int kFaults = 200;
  std::atomic<bool> done{false};
  std::thread worker([&] {
    for (int i = 0; i < kFaults; ++i) {
      // Codes built from i >> 8 and i are all distinct, so none of the 200 faults is rejected as a
      // duplicate.
      casUnit->addFehlerCode(ECUFehlerCode(static_cast<uint8_t>(i >> 8), static_cast<uint8_t>(i), casUnit));
      // At i = 0, 50, 100 and 150 a new Other unit is created at 0x80 to 0x83, which brings the
      // unit count to 8.
      if (i % 50 == 0) car.createNewWECUinOtherKategorieWithECUID(0x80 + i / 50);
    }
    done = true;
  });
  int32_t last = 0;
  // The main thread keeps counting until the worker is done and the count stops changing; a count
  // seen must never drop.
  while (!done || last < kFaults) {
    if (done && car.getNumberOfAllIdentifiedFaults() == last) break;
    int32_t now = car.getNumberOfAllIdentifiedFaults();
    EXPECT_GE(now, last);
    last = now;
    car.getNumberOfAllWorkableECUs();
  }
  worker.join();
  EXPECT_EQ(car.getNumberOfAllIdentifiedFaults(), kFaults);
  EXPECT_EQ(car.getNumberOfAllWorkableECUs(), 8);
}

}  // namespace
}  // namespace torvex
