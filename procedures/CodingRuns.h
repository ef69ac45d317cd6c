#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/CodingModel.h"
#include "procedures/CodingSessionInformation.h"
#include "procedures/ProcedureContext.h"

namespace torvex {

class ProgressSink;

// What a compatibility check found: the names of the units the coding model has (in check
// order), and of those whose coding index was read and matched a variant.
struct CodingCompatibility {
  std::vector<std::string> allFoundECUs;
  std::vector<std::string> allCompatibleECUs;
};

// The three long operations of the coding screen, as the screen's workers run them: the
// compatibility check, the read-out with its backup, and the write with read-back. Each reports
// its steps to the sink of the dialog its screen opened and ends with one of that dialog's end
// messages, so the dialog always ends with OK. The start operations run one on a long-operation
// thread of its own and then tell the sink operationEnded(); they answer false (nothing started)
// while another long operation is alive. They have no stop: nothing cuts them short, quitting
// waits for their end.
class CodingRuns {
 public:
  CodingRuns() = delete;

  // The units the check asks for, in this order.
  static const std::array<const char*, 9>& namesOfCodableECUs();

  // ---- Step totals of the progress dialog. None of them lets the bar pass its total.

  // The check: the vehicle-order read (2 steps) and a full fill (6 steps) per unit of the model
  // whose name is one the check asks for.
  static int32_t checkStepsInTotal(const CodableFahrzeugModell& model);
  // The read-out before the unit's lines are known: its own fast fill and the fast fill that
  // begins the line read (4 steps each).
  static constexpr int32_t kReadOutStepsBeforeLinesAreKnown = 8;
  // The read-out once the coding index is known: both fast fills and, per line, the share of
  // its reads (each line is read until two reads agree, a bounded number of times).
  static int32_t readOutStepsInTotal(const CodableECUCodingIndexVariant& variant);

  // ---- The runs (on the worker's thread; the sink is the dialog's)

  // Empties the car's list of codable units, reads the vehicle-order lines, then fills a session
  // for each unit name the model has; units whose session stays valid are compatible and their
  // variants join the car's list. Ends with message 6 carrying the number of compatible units;
  // when the link is lost, with the lost-connection message, and no further unit is asked.
  static void performCheckCodingCompatibility(const ProcedureContext& context, ProgressSink& progress,
                                              CodingCompatibility& found);

  // A new session for the unit of the chosen vehicle's coding model: its name and address, a
  // fast fill of its coding index.
  static CodingSessionInformation initializeSessionForECU(const ProcedureContext& context,
                                                          const std::string& unitName,
                                                          ProgressSink& progress);

  // The read-out of one unit: a new session with its coding index (message 13), then every line
  // with the backup file written. Ends with message 9 (backup on disk, the session valid) or 8 or
  // 15 (the session invalid); a unit whose coding index cannot be read ends with 8 (with the
  // lost-connection message when the link was lost).
  static CodingSessionInformation performCheckCommunicationQualityAndStartNewSessionAndWriteBackup(
      const ProcedureContext& context, ProgressSink& progress, const std::string& unitName);

  // Writes the session's lines to write over CAN, each read back and compared (Cancel has no
  // effect). A session that is invalid or has no lines to write is not written: message 11.
  // Ends with message 12 when every line was verified, else 11 with the session invalid.
  static void writeToCarAndCheckIfWritingWasSuccessful(const ProcedureContext& context,
                                                       ProgressSink& progress,
                                                       CodingSessionInformation& session);

  // ---- Workers

  static bool startCheckWorker(const ProcedureContext& context, std::shared_ptr<ProgressSink> progress,
                               std::shared_ptr<CodingCompatibility> found);
  // The session read out is put into *result.
  static bool startReadOutWorker(const ProcedureContext& context,
                                 std::shared_ptr<ProgressSink> progress, std::string unitName,
                                 std::shared_ptr<CodingSessionInformation> result);
  static bool startWriteWorker(const ProcedureContext& context, std::shared_ptr<ProgressSink> progress,
                               std::shared_ptr<CodingSessionInformation> session);
};

}  // namespace torvex
