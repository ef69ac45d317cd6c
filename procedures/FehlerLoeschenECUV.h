#pragma once

#include <cstdint>

#include "procedures/ProcedureContext.h"
#include "procedures/ProtocolLogic.h"

namespace torvex {

class ProgressSink;
class WorkableECU;

// Clears fault memories: the car-maker faults of one unit (UDS 14 FF FF FF, then KWP2000
// 14 FF FF on the F chassis; KWP2000 only otherwise) and the generic OBD-II faults (mode 04,
// with the commands around it). The answers are not examined: the fault reads after each
// clearing pass show what the units still report.
class FehlerLoeschenECUV : public ProtocolLogic {
 public:
  // Sends the unit's clear requests; always true. The unit's state is not touched.
  static bool clearFaultsForWECU(WorkableECU& wecu, int32_t communicationProtocolToUse);
  static bool clearFaultsForWECU(const ProcedureContext& context, WorkableECU& wecu,
                                 int32_t communicationProtocolToUse);
  // The OBD-II clearing sequence; its progress steps s + 2 .. s + 18 of t go to the sink
  // (none: no messages). Always true.
  static bool clearOBDFaultsStartingProgressValueAt(int32_t s, int32_t ofTotalMessagesToSend,
                                                    ProgressSink* progress);
  static bool clearOBDFaultsStartingProgressValueAt(const ProcedureContext& context, int32_t s,
                                                    int32_t ofTotalMessagesToSend,
                                                    ProgressSink* progress);
  // Message 2 with the bar at v / t (single precision, cut to a whole number).
  static void updateProgressBarAtValue(int32_t v, int32_t withTotalNumberOfMessages,
                                       ProgressSink* progress);
};

}  // namespace torvex
