#pragma once

#include <cstdint>
#include <optional>
#include <set>

#include "link/CommMessage.h"
#include "procedures/ProcedureContext.h"
#include "procedures/ProtocolLogic.h"

namespace torvex {

class WorkableECU;

// Fault reading logics.
inline constexpr int kLogicReadFaultsKWP = 151;
inline constexpr int kLogicReadFaultsUDS = 152;

// Reads fault memories: the car-maker faults of one unit (UDS 19 02 first on the F chassis,
// KWP2000 18 02 FF FF otherwise or as fallback) and the generic OBD-II faults of the whole car
// (modes 03, 07 and 0A). Runs on the diagnosis or clearing worker; the adapter is set up by the
// caller. Each operation works with the context it is handed; without one, with the process's
// central object and interface. The K-line form answers are read from their service byte in
// every framing (the length in the format byte, B8 being 56 bytes; a separate length byte
// behind 80; converted from CAN), each record only when its code bytes lie within the data the
// frame states, and "response pending" lines give way to the answer after them.
class FehlerLesenECUV : public ProtocolLogic {
 public:
  // Asks the unit for its faults; records its answer state and adds the codes it reports.
  // Answers whether a read found a positive answer (for the UDS read: any answer).
  static bool findFaultsForWECU(WorkableECU& wecu, int32_t communicationProtocolToUse);
  static bool findFaultsForWECU(const ProcedureContext& context, WorkableECU& wecu,
                                int32_t communicationProtocolToUse);
  // 152 the UDS read, 151 the KWP2000 read with that many attempts; any other logic: no.
  static bool readFaultWithLogicID(int32_t logicID, WorkableECU& wecu, int32_t commProt,
                                   int32_t ecuID, int32_t counterForRepeatedRetry);
  static bool readFaultWithLogicID(const ProcedureContext& context, int32_t logicID,
                                   WorkableECU& wecu, int32_t commProt, int32_t ecuID,
                                   int32_t counterForRepeatedRetry);
  // The addresses that answer a functional request (the link's discovery passes).
  static std::set<int> getAllECUsRespondingToFunctionalRequest_BT(int32_t protocol);
  static std::set<int> getAllECUsRespondingToFunctionalRequest_BT(const ProcedureContext& context,
                                                                  int32_t protocol);

  static void addFaultCodeToWECU(WorkableECU* wecu, uint8_t byteHighest, uint8_t fehlerByteHigh,
                                 uint8_t fehlerByteLow);
  static void addFaultCodeToWECU(WorkableECU* wecu, uint8_t fehlerByteHigh, uint8_t fehlerByteLow);
  static void addOBDFaultCodeToWECU(WorkableECU* wecu, int32_t fehlerCode, int32_t fehlerMode);

  // The OBD-II faults of the whole car: "0100", "0120", "0101", each of 03, 07 and 0A twice,
  // "0100" twice; the six mode answers are read.
  static void findOBDfaults();
  static void findOBDfaults(const ProcedureContext& context);
  // Reads the codes of one OBD-II answer in the layout of the car's protocol (K-line for 7,
  // CAN otherwise) and stores them at the units that sent them.
  static void extractAllOBDErrors(std::optional<CommAnswer> answer);
  static void extractAllOBDErrors(const ProcedureContext& context, std::optional<CommAnswer> answer);
  static void extractAllOBDErrors_KWP(CommAnswer& answer);
  static void extractAllOBDErrors_KWP(const ProcedureContext& context, CommAnswer& answer);
  static void extractAllOBDErrors_CAN(CommAnswer& answer);
  static void extractAllOBDErrors_CAN(const ProcedureContext& context, CommAnswer& answer);

 private:
  static bool readUDS(const ProcedureContext& context, WorkableECU& wecu, int32_t commProt,
                      int32_t ecuID);
  static bool readKWP(const ProcedureContext& context, WorkableECU& wecu, int32_t commProt,
                      int32_t ecuID, int32_t attempts);
};

}  // namespace torvex
