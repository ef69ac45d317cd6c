/*
 * Turns a chosen FahrzeugModell into the car under diagnosis. It makes one WorkableECUKategorie
 * per non-empty category, one WorkableECU per distinct address in each, and a trailing Other
 * record named after the last global category. Workers store faults through
 * WorkableECU::addFehlerCode and add answering unlisted addresses through
 * createNewWECUinOtherKategorieWithECUID. Each unit the car makes takes the car's recursive mutex_
 * as its lock, so unit methods and the car's counts serialize on one mutex. Units removed from
 * Other are parked in retiredUnits_, so raw pointers to them stay valid for the car's lifetime.
 */
#include "core/WorkableModell.h"

#include <cstdio>

#include "core/MainDataManager.h"

namespace torvex {

namespace {

// Output longer than 47 characters is cut off by snprintf. Two ints are always passed, and a
// format with one conversion ignores the second. For example, ("ECU %02X", 0x5B) gives "ECU 5B".
std::string hexText(const char* format, int a, int b = 0) {
  char buf[48];
  std::snprintf(buf, sizeof buf, format, a, b);
  return buf;
}

}  // namespace

// ---- ECUFehlerCode ----

ECUFehlerCode::ECUFehlerCode(uint8_t highest, uint8_t high, uint8_t low, WorkableECU* workableECU)
    : fehlerCode(highest * 65536 + high * 256 + low), theWECU(workableECU) {}

// The two bytes form one code: high 0x2A and low 0x10 give 0x2A10 (10768). The type keeps its
// default, kFaultTypeCarMaker.
ECUFehlerCode::ECUFehlerCode(uint8_t high, uint8_t low, WorkableECU* workableECU)
    : fehlerCode(high * 256 + low), theWECU(workableECU) {}

// The OBD mode itself becomes the type, so modes 3, 7 and 10 stay distinct from kFaultTypeCarMaker
// (1).
ECUFehlerCode ECUFehlerCode::initOBDFaultWithCode(int32_t code, int32_t mode, WorkableECU* workableECU) {
  ECUFehlerCode f;
  f.fehlerCode = code;
  f.fehlerType = mode;
  f.theWECU = workableECU;
  return f;
}

// %04X is only a minimum width, so a three-byte code 0x012A10 prints five hex digits. An OBD fault
// of type 7 with code 0x0301 gives "OBD07 0301".
std::string ECUFehlerCode::toFehlerString() const {
  if (fehlerType == kFaultTypeCarMaker) return hexText("BMW %04X", fehlerCode);
  return hexText("OBD%02X %04X", fehlerType, fehlerCode);
}

// ---- WorkableECU ----

WorkableECU::WorkableECU(ECU* ecu, std::recursive_mutex* carLock, const MainDataManager* central)
    : ecuGroup(ecu ? ecu->groupID : 0), carLock_(carLock), central_(central) {
  // Without an ECU the group is 0 and theECUs stays empty, so getName answers "N/A".
  if (ecu) theECUs.push_back(ecu);
}

std::recursive_mutex& WorkableECU::lock() const {
  return carLock_ ? *carLock_ : ownLock_;
}

std::string WorkableECU::getName() const {
  // Clearing bit 0 maps 0x13 to 0x12, while 0x14 stays 0x14.
  if ((ecuGroup & 0xFE) == 0x12) return "Engine / Motor";
  if (theECUs.empty()) return "N/A";
  return theECUs.front()->name;
}

bool WorkableECU::addFehlerCode(const ECUFehlerCode& fault) {
  const bool carMaker = fault.fehlerType == kFaultTypeCarMaker;
  bool stored = true;
  {
    // The duplicate scan and the push_back happen under one lock hold, so two workers storing the
    // same fault cannot both succeed.
    std::lock_guard guard(lock());
    // Told apart by code and type: an OBD code equal to a car-maker code is a fault of its own.
    for (const ECUFehlerCode& f : foundFaultCodes)
      if (f.fehlerCode == fault.fehlerCode && f.fehlerType == fault.fehlerType) stored = false;
    if (stored) foundFaultCodes.push_back(fault);
  }
  // Logging happens after the lock is released, so the log call never runs while the car's lock is
  // held.
  if (stored)
    MainDataManager::myLogI("WorkableECU", carMaker ? hexText("addFehlerCode: New BMW: %04X", fault.fehlerCode)
                                                    : hexText("addFehlerCode: New OBD: %04X mode=%02X",
                                                              fault.fehlerCode, fault.fehlerType));
  else
    MainDataManager::myLogI("WorkableECU", carMaker ? hexText("addFehlerCode BMW already stored: %04X", fault.fehlerCode)
                                                    : hexText("addFehlerCode: OBD already stored: %04X mode=%02X",
                                                              fault.fehlerCode, fault.fehlerType));
  return stored;
}

std::vector<ECUFehlerCode> WorkableECU::faults() const {
  std::lock_guard guard(lock());
  // Returns a copy, so the caller can walk the faults without holding the lock.
  return foundFaultCodes;
}

size_t WorkableECU::numberOfFaults() const {
  std::lock_guard guard(lock());
  return foundFaultCodes.size();
}

void WorkableECU::clearFaults() {
  std::lock_guard guard(lock());
  foundFaultCodes.clear();
}

// ---- WorkableECUKategorie ----

std::string WorkableECUKategorie::getName() const {
  // Returns empty for a structure-only car, whose central object is null.
  if (!central_ || nameIndex < 0 || static_cast<size_t>(nameIndex) >= central_->allECUKategorieNamen.size())
    return {};
  return central_->allECUKategorieNamen[static_cast<size_t>(nameIndex)];
}

WorkableECU* WorkableECUKategorie::getWorkableECUwithGroupID(uint8_t groupID) const {
  // Returns the first unit with the group, scanning in list order.
  for (const auto& unit : workableECUs)
    if (unit->getGroupID() == groupID) return unit.get();
  return nullptr;
}

int32_t WorkableECUKategorie::getNumberOfAllFaultsInKategory() const {
  int32_t n = 0;
  // Each numberOfFaults call locks on its own. The total is one consistent snapshot only if the
  // caller holds the car's mutex() throughout.
  for (const auto& unit : workableECUs) n += static_cast<int32_t>(unit->numberOfFaults());
  return n;
}

int32_t WorkableECUKategorie::getNumberOfSelectedECUFaultsForClearingInThisKategory() const {
  int32_t n = 0;
  for (const auto& unit : workableECUs)
    if (unit->selectedForClearing) n += static_cast<int32_t>(unit->numberOfFaults());
  return n;
}

int32_t WorkableECUKategorie::getNumberOfECUsWithValidResponsesInThiskategory() const {
  int32_t n = 0;
  for (const auto& unit : workableECUs)
    if (unit->responseType == kResponseValidAnswer) ++n;
  return n;
}

// ---- WorkableModell ----

WorkableModell::WorkableModell(const FahrzeugModell& modell, MainDataManager& central)
    : WorkableModell(modell, central.allECUKategorien, &central) {}

// Passes a null central object: categories then have no names, and Other units are named only "ECU
// xx".
WorkableModell::WorkableModell(const FahrzeugModell& modell,
                               const std::vector<ECUKategorie*>& allECUKategorien)
    : WorkableModell(modell, allECUKategorien, nullptr) {}

WorkableModell::WorkableModell(const FahrzeugModell& modell,
                               const std::vector<ECUKategorie*>& allECUKategorien,
                               MainDataManager* central)
    : name(modell.name), central_(central) {
  // Walks the model's own categories first, then the base vehicle's.
  for (const ECUKategorie* kategorie : modell.getAllPossibleECUKategories()) {
    // Makes one record per source category, even when two categories share a name index.
    auto wk = std::make_unique<WorkableECUKategorie>(kategorie->nameIndex, central);
    for (ECU* ecu : kategorie->ecus) {
      // Units of one address are merged within one category record only.
      if (WorkableECU* unit = wk->getWorkableECUwithGroupID(ecu->groupID))
        unit->theECUs.push_back(ecu);
      else
        wk->workableECUs.push_back(std::make_unique<WorkableECU>(ecu, &mutex_, central));
    }
    workableECUKategorien.push_back(std::move(wk));
  }
  // The Other category collects units that answer although the model does not list them.
  if (!allECUKategorien.empty()) {
    // With an empty global list, otherKategorie_ stays null and no Other record is added.
    otherKategorie_ = allECUKategorien.back();
    workableECUKategorien.push_back(
        std::make_unique<WorkableECUKategorie>(otherKategorie_->nameIndex, central));
  }
}

int32_t WorkableModell::getCommunicationProtocolIDToUse() const {
  // The atomic is read once, so the comparison and the returned value see the same protocol.
  int32_t p = communicationProtocolToUse;
  return p == kProtocolUnknown ? kProtocolKLine : p;
}

WorkableECU* WorkableModell::findFirstWorkableECUWithID(int32_t address) const {
  std::lock_guard guard(mutex_);
  // Categories are searched in order, so a unit in a model category is found before an Other unit
  // at the same address. An address outside 0 to 255 never matches, because groups are 8-bit.
  for (const auto& k : workableECUKategorien)
    for (const auto& unit : k->workableECUs)
      if (unit->getGroupID() == address) return unit.get();
  return nullptr;
}

bool WorkableModell::isComplexEngine(const std::string& variantName) {
  static const char* const kNames[] = {"91", "92", "86", "51", "52", "53", "46", "47",
                                       "48", "49", "300", "87", "299", "556", "85"};
  // Names must match exactly: "910" does not match "91".
  for (const char* n : kNames)
    if (variantName == n) return true;
  return false;
}

bool WorkableModell::isComplexEngineForBTwithCAN(const std::string& variantName) const {
  return isComplexEngine(variantName) && getCommunicationProtocolIDToUse() == kProtocolCAN;
}

ECUParameter* WorkableModell::getRPMParameter() const {
  // Returns null until identification has set motor, and also when the engine variant has no
  // parameters.
  if (!motor || motor->namedParameterList.empty()) return nullptr;
  return motor->namedParameterList.front();
}

template <class F>
int32_t WorkableModell::countUnits(F&& f) const {
  // One lock hold covers the whole walk, so lists cannot change mid-count. The lambdas may read
  // foundFaultCodes directly because each unit the car made locks on this same mutex.
  std::lock_guard guard(mutex_);
  int32_t n = 0;
  for (const auto& k : workableECUKategorien)
    for (const auto& unit : k->workableECUs) n += f(*unit);
  return n;
}

int32_t WorkableModell::getNumberOfAllWorkableECUs() const {
  return countUnits([](const WorkableECU&) { return 1; });
}

int32_t WorkableModell::getNumberOfSelectedWorkableECUsForDiagnosis() const {
  return countUnits([](const WorkableECU& u) { return u.selectedForDiagnosis ? 1 : 0; });
}

int32_t WorkableModell::getNumberOfSelectedWorkableECUsForClearing() const {
  return countUnits([](const WorkableECU& u) { return u.selectedForClearing ? 1 : 0; });
}

int32_t WorkableModell::getNumberOfAllIdentifiedFaults() const {
  return countUnits([](const WorkableECU& u) { return static_cast<int32_t>(u.foundFaultCodes.size()); });
}

int32_t WorkableModell::getNumberOfAllIdentifiedOBDFaultsOnly() const {
  return countUnits([](const WorkableECU& u) {
    int32_t n = 0;
    // Counts any fault whose type is not car-maker. A unit with two car-maker faults and one
    // mode-07 fault adds 1.
    for (const auto& f : u.foundFaultCodes)
      if (f.fehlerType != kFaultTypeCarMaker) ++n;
    return n;
  });
}

int32_t WorkableModell::getNumberOfAllECUsThatResponded() const {
  return countUnits([](const WorkableECU& u) { return u.responseType == kResponseValidAnswer ? 1 : 0; });
}

int32_t WorkableModell::getNumberOfSelectedECUFaultsForClearing() const {
  return countUnits([](const WorkableECU& u) {
    // Adds all faults of a unit selected for clearing, whatever their type.
    return u.selectedForClearing ? static_cast<int32_t>(u.foundFaultCodes.size()) : 0;
  });
}

int32_t WorkableModell::getNumberOfCodeableECUs() const {
  std::lock_guard guard(mutex_);
  return static_cast<int32_t>(allCodableECUs.size());
}

void WorkableModell::clearAllIdentifiedAndStoredFaultsOnlyInWorkableModell() {
  std::lock_guard guard(mutex_);
  for (const auto& k : workableECUKategorien)
    for (const auto& unit : k->workableECUs) {
      unit->foundFaultCodes.clear();
      // Units, selection flags, identified variants and Other units all stay as they are.
      unit->responseType = kResponseNoValidAnswer;
    }
}

void WorkableModell::resetOtherKategorie() {
  std::lock_guard guard(mutex_);
  if (workableECUKategorien.empty()) return;
  // The last record is taken as Other. With no global categories, that is the model's last
  // category.
  auto& units = workableECUKategorien.back()->workableECUs;
  // Units are moved, not destroyed, so a WorkableECU* held by a screen or by a fault's theWECU
  // stays valid.
  for (auto& unit : units) retiredUnits_.push_back(std::move(unit));
  // The moved-from entries are null pointers, so they are removed.
  units.clear();
}

WorkableECU* WorkableModell::createNewWECUinOtherKategorieWithECUID(int32_t address) {
  std::string unitName;
  // The name is looked up before locking. Only the list changes below need the car's lock.
  if (central_)
    if (ECU* known = central_->findECUWithIDinAnyBaseFahrzeug(address)) unitName = known->name;
  // An unknown address such as 0x5B gets the name "ECU 5B".
  if (unitName.empty()) unitName = hexText("ECU %02X", address);

  std::lock_guard guard(mutex_);
  // The new ECU and its variant belong to this car: the shared database stays as it was built.
  ECU* ecu = ownRecords_.make<ECU>(unitName, address, const_cast<ECUKategorie*>(otherKategorie_));
  // With "ECU 5B", for example, the variant is named "VECU 5B".
  ecu->addECUVariant(ownRecords_.make<ECUVariant>("V" + unitName, address));
  // Runs only when the car has no records at all, so the new unit still gets a home.
  if (workableECUKategorien.empty())
    workableECUKategorien.push_back(std::make_unique<WorkableECUKategorie>(0, central_));
  // Existing units are not checked, so two calls with the same address give two units.
  auto unit = std::make_unique<WorkableECU>(ecu, &mutex_, central_);
  // The raw pointer is taken before the unique_ptr is moved into the list.
  WorkableECU* result = unit.get();
  workableECUKategorien.back()->workableECUs.push_back(std::move(unit));
  return result;
}

void WorkableModell::clearCodableECUs() {
  std::lock_guard guard(mutex_);
  allCodableECUs.clear();
}

void WorkableModell::addCodableECU(CodableECUCodingIndexVariant* variant) {
  std::lock_guard guard(mutex_);
  allCodableECUs.push_back(variant);
}

std::vector<CodableECUCodingIndexVariant*> WorkableModell::codableECUs() const {
  std::lock_guard guard(mutex_);
  // Returns a copy, so the caller can walk it after the lock is released.
  return allCodableECUs;
}

}  // namespace torvex
