#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/Codes.h"
#include "core/RecordStore.h"
#include "core/VariantRecords.h"
#include "core/VehicleRecords.h"

namespace torvex {

class CodableECUCodingIndexVariant;
class ECUParameter;
class MainDataManager;
class WorkableECU;

// Fault types: car-maker faults, and the OBD-II modes the generic faults were read with.
inline constexpr int kFaultTypeCarMaker = 1;
inline constexpr int kFaultTypeOBDStored = 3;     // mode 03
inline constexpr int kFaultTypeOBDPending = 7;    // mode 07
inline constexpr int kFaultTypeOBDPermanent = 10; // mode 0A

// Fault report modes: file and session log, or the session log only.
inline constexpr int kReportToFileAndLog = 111;
inline constexpr int kReportToLogOnly = 11;

// One fault found at a control unit.
class ECUFehlerCode {
 public:
  // initWithByteHighest:byteHigh:byteLow:workableECU: (three-byte car-maker code).
  ECUFehlerCode(uint8_t highest, uint8_t high, uint8_t low, WorkableECU* workableECU);
  // initWithByteHigh:byteLow:workableECU: (two-byte car-maker code).
  ECUFehlerCode(uint8_t high, uint8_t low, WorkableECU* workableECU);
  // initOBDFaultWithCode:withMode:workableECU:
  static ECUFehlerCode initOBDFaultWithCode(int32_t code, int32_t mode, WorkableECU* workableECU);

  // "BMW %04X" for a car-maker fault, "OBD%02X %04X" with the mode otherwise.
  std::string toFehlerString() const;

  int32_t fehlerCode = 0;
  WorkableECU* theWECU = nullptr;  // not owned
  int32_t fehlerType = kFaultTypeCarMaker;

 private:
  ECUFehlerCode() = default;
};

// One control unit (one diagnostic address within one category) of the car under diagnosis.
//
// Threads: the fault list of a unit and the unit lists of a car change only under the car's
// lock (WorkableModell::mutex()); the flags and the answer state are atomic. A reader that walks
// foundFaultCodes or workableECUs while a worker may be running holds that lock.
class WorkableECU {
 public:
  // initWithECU: -- carLock is the lock of the car that holds the unit (none for a loose unit),
  // central the object whose database gives the fault texts (none: no texts).
  explicit WorkableECU(ECU* ecu, std::recursive_mutex* carLock = nullptr,
                       const MainDataManager* central = nullptr);

  int32_t getGroupID() const { return ecuGroup; }
  // "Engine / Motor" at 0x12 and 0x13, else the name of the first ECU, "N/A" without one.
  std::string getName() const;

  // Stores the fault unless one with the same code and the same type is stored already.
  // Answers whether it was stored.
  bool addFehlerCode(const ECUFehlerCode& fault);
  // A copy of the fault list, taken under the car's lock.
  std::vector<ECUFehlerCode> faults() const;
  size_t numberOfFaults() const;
  void clearFaults();

  // Fault texts. The text of a fault of any type, never empty.
  std::string getFehlerTextForFehlerCode(const ECUFehlerCode& fault) const;
  // Primary text combined with the secondary texts; "sorry, unknown DTC fault" when none.
  std::string getFehlerTextForDTCFehlerCode(int32_t code) const;
  // The text of the code in the identified variant.
  std::optional<std::string> getPrimaryFehlerTextForFehlerCode(int32_t code) const;
  // The texts of the code in the other variants of this address (ascending text number).
  std::optional<std::vector<std::string>> getAllSecondaryFehlerTexteForFehlerCode(int32_t code) const;
  // The OBD-II text of the code; "sorry, unknown OBD fault" when the table has none.
  std::string getOBDFehlerText(int32_t code) const;

  std::vector<ECU*> theECUs;  // database ECUs of this address in this category; not owned
  uint8_t ecuGroup;
  // Set by identification and fault reading on their worker; the screens read it only after
  // the worker's result reached them through the main queue.
  ECUVariant* identifiedVariant = nullptr;
  std::atomic<bool> selectedForDiagnosis{false};
  std::atomic<bool> selectedForClearing{false};
  std::atomic<int32_t> responseType{kResponseNotYetAsked};
  std::vector<ECUFehlerCode> foundFaultCodes;  // changed under the car's lock

 private:
  std::recursive_mutex* carLock_;
  const MainDataManager* central_;
  mutable std::recursive_mutex ownLock_;  // for a unit that no car holds
  std::recursive_mutex& lock() const;
};

// One category of the car under diagnosis.
class WorkableECUKategorie {
 public:
  // initWithNameIndex: -- central holds the category names.
  WorkableECUKategorie(int32_t nameIndex, const MainDataManager* central = nullptr)
      : nameIndex(nameIndex), central_(central) {}

  // Entry nameIndex of the central object's category names.
  std::string getName() const;
  WorkableECU* getWorkableECUwithGroupID(uint8_t groupID) const;
  int32_t getNumberOfAllFaultsInKategory() const;
  int32_t getNumberOfSelectedECUFaultsForClearingInThisKategory() const;
  int32_t getNumberOfECUsWithValidResponsesInThiskategory() const;

  int32_t nameIndex;
  std::vector<std::unique_ptr<WorkableECU>> workableECUs;

 private:
  const MainDataManager* central_;
};

// The car under diagnosis, built from the chosen model.
//
// Threads: one worker at a time writes the car (identification, diagnosis, clearing, the coding
// check) while the main thread reads it. Every change of a list (faults, the Other category,
// allCodableECUs) and every count runs under the car's recursive lock; the protocol, the
// answer states and the selection flags are atomic. The screens hold mutex() while they walk the lists. Units taken out of the Other
// category stay alive with the car, so a pointer that a screen or a fault still holds stays
// valid until the car is replaced.
class WorkableModell {
 public:
  // initWithFahrzeugModell: -- the car belongs to the central object, whose global category
  // list names the Other category (its last entry) and whose database gives names and texts.
  WorkableModell(const FahrzeugModell& modell, MainDataManager& central);
  // A car of no central object, built with the global category list given: its structure
  // only (no category names, fault texts or report).
  WorkableModell(const FahrzeugModell& modell, const std::vector<ECUKategorie*>& allECUKategorien);
  WorkableModell(const WorkableModell&) = delete;
  WorkableModell& operator=(const WorkableModell&) = delete;

  std::recursive_mutex& mutex() const { return mutex_; }

  // The protocol to use: 8 (not yet known) counts as K-line.
  int32_t getCommunicationProtocolIDToUse() const;
  // First unit with the address, categories and units in order; none when there is none.
  WorkableECU* findFirstWorkableECUWithID(int32_t address) const;
  WorkableECU* getAnyWorkableECUInGroup(int32_t address) const { return findFirstWorkableECUWithID(address); }
  static bool isComplexEngine(const std::string& variantName);
  bool isComplexEngineForBTwithCAN(const std::string& variantName) const;
  // Entry 0 of the engine variant's named parameters, none without one.
  ECUParameter* getRPMParameter() const;

  int32_t getNumberOfAllWorkableECUs() const;
  int32_t getNumberOfSelectedWorkableECUsForDiagnosis() const;
  int32_t getNumberOfSelectedWorkableECUsForClearing() const;
  int32_t getNumberOfAllIdentifiedFaults() const;
  int32_t getNumberOfAllIdentifiedOBDFaultsOnly() const;
  int32_t getNumberOfAllECUsThatResponded() const;
  int32_t getNumberOfSelectedECUFaultsForClearing() const;
  int32_t getNumberOfCodeableECUs() const;

  // Empties every fault list and sets every unit to response type 20 (nothing is sent).
  void clearAllIdentifiedAndStoredFaultsOnlyInWorkableModell();
  // Empties the Other category.
  void resetOtherKategorie();
  // A new unit in the Other category for an answering address that the model does not list.
  // Its ECU and variant belong to this car; the shared database does not change.
  WorkableECU* createNewWECUinOtherKategorieWithECUID(int32_t address);

  // allCodableECUs, changed under the car's lock.
  void clearCodableECUs();
  void addCodableECU(CodableECUCodingIndexVariant* variant);
  std::vector<CodableECUCodingIndexVariant*> codableECUs() const;

  // The fault report: mode 111 writes the file and the session log, any other mode the
  // session log only. The file is written whole or not at all, in place of an earlier report;
  // answers whether it was (mode 111), with the reason in the session log when it was not. Any
  // other mode answers true.
  bool createReportFileWithAllIdentifiedFaults(int32_t mode) const;
  // Appends the text to the report's content; nothing without one.
  static void writeLineToReportFile(std::string* report, const std::string& lineToWrite);

  std::string name;
  ECUVariant* motor = nullptr;  // set by identification on its worker, read after its result
  std::vector<CodableECUCodingIndexVariant*> allCodableECUs;  // changed under the car's lock
  std::atomic<int32_t> communicationProtocolToUse{kProtocolUnknown};
  // A diagnosis started and not carried through to its end (link lost, cancelled): the units it
  // did not reach are not known to be without an answer, and the report says so.
  std::atomic<bool> diagnosisIncomplete{false};
  std::vector<std::unique_ptr<WorkableECUKategorie>> workableECUKategorien;

 private:
  WorkableModell(const FahrzeugModell& modell, const std::vector<ECUKategorie*>& allECUKategorien,
                 MainDataManager* central);
  template <class F>
  int32_t countUnits(F&& f) const;

  mutable std::recursive_mutex mutex_;
  MainDataManager* central_ = nullptr;
  const ECUKategorie* otherKategorie_ = nullptr;  // the last global category
  RecordStore ownRecords_;                         // ECUs and variants made for the Other category
  std::vector<std::unique_ptr<WorkableECU>> retiredUnits_;
};

}  // namespace torvex
