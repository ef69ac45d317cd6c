#pragma once

#include <atomic>
#include <memory>

#include "procedures/ProcedureContext.h"

namespace torvex {

class ProgressSink;

// The screen-independent loops of the diagnosis and clearing workers. The screens' workers call
// them on their own thread and tell their dialog's sink operationEnded() afterwards. Progress
// goes to the sink handed in; the continue flag is the screen's, cleared by the dialog's Cancel.
// While a loop runs the flag is the link's too: once it is cleared, the request in progress is
// abandoned, nothing more is sent, and the loop ends at its next check (during its set-up as
// between units). A run whose connection to the adapter is lost ends at its next step with the
// connection-lost message (also when it was cancelled), without its done message or report.
class FaultMemoryRuns {
 public:
  FaultMemoryRuns() = delete;

  // A diagnosis of the car under diagnosis: link check, set-up, functional discovery when
  // every unit is selected, the fault read of each address in ascending order (units the
  // model does not list join the Other category), the OBD-II read with the extra OBD setting,
  // then the done message and the fault report in the session log.
  static void performDiagnosis(const ProcedureContext& context, ProgressSink& progress,
                               const std::atomic<bool>& canContinueWithDiagnosisOrClearing);

  // A clearing of the units selected for clearing: per unit two reads, then four passes of
  // clear and read; the OBD-II clearing with the extra OBD setting when the engine unit is
  // among them; then the done message.
  static void performClearing(const ProcedureContext& context, ProgressSink& progress,
                              const std::atomic<bool>& canContinueWithDiagnosisOrClearing);

  // The workers: each runs its loop on a long-operation thread of its own with the context it
  // is handed and then tells the sink operationEnded(); a stop of the long operation (quitting)
  // tells the sink stopRequested() and clears the continue flag. False (nothing started, nothing
  // told) while another long operation is alive.
  static bool startDiagnosisWorker(const ProcedureContext& context,
                                   std::shared_ptr<ProgressSink> progress,
                                   std::shared_ptr<std::atomic<bool>> canContinue);
  static bool startClearingWorker(const ProcedureContext& context,
                                  std::shared_ptr<ProgressSink> progress,
                                  std::shared_ptr<std::atomic<bool>> canContinue);
};

}  // namespace torvex
