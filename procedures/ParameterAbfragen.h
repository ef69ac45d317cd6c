#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "link/CommMessage.h"
#include "procedures/ProcedureContext.h"
#include "procedures/ProtocolLogic.h"

namespace torvex {

class ECUParameter;

// The monitoring selection: per screen position the index of its parameter in the central
// object's parameter list, -1 for an empty position.
using MonitoringSelection = std::array<int, 6>;

// One live value: the scaled value and whether it was decoded from a positive answer.
struct ResultFromParameterAbfrage {
  ResultFromParameterAbfrage(float value, bool ok) : theValue(value), valueOK(ok) {}  // initWithVal:valueOK:
  float theValue = 0;
  bool valueOK = false;
};

// The result of the dynamic-record builder: a position in the record, or the definition
// telegram.
struct ResultFromMWBForIndexOrMWBcommMessage {
  bool resultIsIndex = false;
  int32_t index = 0;  // 1-based position of a parameter's first byte in the record
  std::optional<CommMessage> requestMessageForMWB;
};

// Reads live engine values for the monitoring screen, one screen position at a time, from the
// engine unit at 0x12: a single telegram per parameter, or, for parameters known only by a
// 16-bit identifier, one dynamically defined record that carries all six positions. A position
// whose request equals the telegram sent just before takes over that answer. Used by the
// monitoring worker only; the module state is kept under a lock all the same.
class ParameterAbfragen : public ProtocolLogic {
 public:
  // The value of the parameter shown at the position (0..5). Never fails: no answer, a negative
  // answer, one that is not the positive answer to this request, a frame cut short, a place
  // past the data the frame states, or an unknown data type give a value that is not valid.
  static ResultFromParameterAbfrage getResultFromParameterAbfrage(
      const MonitoringSelection& selection, const ECUParameter& ecuParamete,
      int inScreenPosition, int communicationProtocolToUse);
  // The same over the central object and link of the context (the selection's indexes point
  // into its parameter table).
  static ResultFromParameterAbfrage getResultFromParameterAbfrage(
      const ProcedureContext& context, const MonitoringSelection& selection,
      const ECUParameter& ecuParamete, int inScreenPosition, int communicationProtocolToUse);

  // Forgets which parameter each position took its answer for (after every telegram sent).
  static void initParameterAbfragen();
  // The start of a monitoring run: the positions are reset and the answer kept from an earlier
  // run is dropped, so that no position of the new run shows a value read in the old one.
  static void startMonitoringRun();

  static CommMessage createParameterRequestMessage(const ECUParameter& parameter,
                                                   int communicationProtocolToUse);
  static ResultFromMWBForIndexOrMWBcommMessage createMWBRequestMessageOrGetIndexForResult(
      bool positionFlag, const MonitoringSelection& selectedParameters,
      const ECUParameter* ecuParameterToGetIndexFor, int communicationProtocolToUse);
  static CommMessage createMWBRequestMessage(const MonitoringSelection& selectedParameters,
                                             int communicationProtocolToUse);
  static int32_t getIndexOfParameterReturnValueForMWBParameter(
      const MonitoringSelection& selectedParameters, const ECUParameter& ecuParameterToGetIndexFor);

  static ResultFromParameterAbfrage extractParameterValue(const std::optional<CommAnswer>& answer,
                                                          const ECUParameter& ecuParameter);
  static ResultFromParameterAbfrage extractParameterValueForMWB(
      const std::optional<CommAnswer>& answer, const ECUParameter& ecuParameter,
      const MonitoringSelection& selectedParameters);
  static ResultFromParameterAbfrage extractParameterValueForNormalAndMWBParameters(
      const std::optional<CommAnswer>& answer, const ECUParameter& ecuParameter,
      const MonitoringSelection* selectedParameters);

  // The module state, for inspection.
  static std::optional<CommMessage> lastRequestMessage();
  static std::optional<CommAnswer> lastResponse();
};

}  // namespace torvex
