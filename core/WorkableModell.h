#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/VariantRecords.h"
#include "core/VehicleRecords.h"

namespace torvex {

// Response types shared by answers and units.
inline constexpr int kResponseNoValidAnswer = 20;
inline constexpr int kResponseValidAnswer = 21;
inline constexpr int kResponseNotYetAsked = 22;
inline constexpr int kResponseRawAnswer = 23;

// Protocol numbers.
inline constexpr int kProtocolKLine = 7;
inline constexpr int kProtocolCAN = 38;
inline constexpr int kProtocolOBD = 39;
inline constexpr int kProtocolUnknown = 8;

// One control unit (one diagnostic address within one category) of the car under diagnosis.
class WorkableECU {
 public:
  explicit WorkableECU(ECU* ecu);  // initWithECU:

  int32_t getGroupID() const { return ecuGroup; }
  // "Engine / Motor" at 0x12 and 0x13, else the name of the first ECU, "N/A" without one.
  std::string getName() const;

  std::vector<ECU*> theECUs;  // database ECUs of this address in this category; not owned
  uint8_t ecuGroup;
  ECUVariant* identifiedVariant = nullptr;
  bool selectedForDiagnosis = false;
  bool selectedForClearing = false;
  int32_t responseType = kResponseNotYetAsked;
};

// One category of the car under diagnosis.
class WorkableECUKategorie {
 public:
  explicit WorkableECUKategorie(int32_t nameIndex) : nameIndex(nameIndex) {}

  std::string getName() const;
  WorkableECU* getWorkableECUwithGroupID(uint8_t groupID) const;

  int32_t nameIndex;
  std::vector<std::unique_ptr<WorkableECU>> workableECUs;
};

// The car under diagnosis, built from the chosen model.
class WorkableModell {
 public:
  // initWithFahrzeugModell: with the central object's global category list.
  explicit WorkableModell(const FahrzeugModell& modell);
  // The same with the global category list given (the last entry names the Other category).
  WorkableModell(const FahrzeugModell& modell, const std::vector<ECUKategorie*>& allECUKategorien);

  // The protocol to use: 8 (not yet known) counts as K-line.
  int32_t getCommunicationProtocolIDToUse() const;
  int32_t getNumberOfAllWorkableECUs() const;

  std::string name;
  ECUVariant* motor = nullptr;
  int32_t communicationProtocolToUse = kProtocolUnknown;
  std::vector<std::unique_ptr<WorkableECUKategorie>> workableECUKategorien;
};

}  // namespace torvex
