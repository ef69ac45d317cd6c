#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Bytes.h"
#include "core/CodingModel.h"
#include "link/CommMessage.h"
#include "procedures/ProcedureContext.h"

namespace torvex {

// What the system knows about the coding data of one control unit: its coding model and
// coding-index variant, its coding lines as read from the unit or loaded from a backup, the
// lines the user changed, and whether the session is still good enough to be written.
//
// A session is used by one thread at a time (the coding screen on the main thread, or the one
// coding worker it hands the session to while its progress dialog blocks the screen).
class CodingSessionInformation {
 public:
  // init: a session for the vehicle model chosen now in the process's central object, spoken
  // to over its link. Without a chosen model the session is invalid and works on the model
  // "default", which has no codable units.
  CodingSessionInformation();
  // The same for the central object and link of the context.
  explicit CodingSessionInformation(const ProcedureContext& context);
  CodingSessionInformation(CodingSessionInformation&&) = default;
  CodingSessionInformation& operator=(CodingSessionInformation&&) = default;
  // Copies go through cloneSession only.
  CodingSessionInformation(const CodingSessionInformation&) = delete;
  CodingSessionInformation& operator=(const CodingSessionInformation&) = delete;

  // A scratch session (the vehicle-order read, the write's read-back): every line is essential.
  static CodingSessionInformation dummySession();
  static CodingSessionInformation dummySession(const ProcedureContext& context);

  // The central object and link the session's unit is spoken to with; nothing without one.
  std::optional<ProcedureContext> context() const;

  // Parses the answer to a read of line (lineNumber1, lineNumber2) and appends the line; a
  // missing, malformed or negative answer, or one for another line, appends nothing and makes
  // the session invalid when the line is essential. An answer whose byte count differs from its
  // format byte appends nothing and makes the session invalid for any line.
  // A K-line answer (as the unit sent it, with its check byte) whose check byte does not match
  // had a byte changed on the way and counts as such an answer.
  void addNetDataLine(const std::optional<CommAnswer>& answer, uint8_t lineNumber1,
                      uint8_t lineNumber2);
  // The same parse, with the same effect on validity and the same log entries, but the line is
  // handed back instead of appended.
  std::optional<Bytes> netDataLineFromAnswer(const std::optional<CommAnswer>& answer,
                                             uint8_t lineNumber1, uint8_t lineNumber2);

  // An independent copy for the same unit: its own line buffers and lines to write, the same
  // variant, validity and unit name, and its own copy of the values the session added. Model
  // and model name come from the vehicle chosen now. The copy is no dummy session.
  CodingSessionInformation cloneSession() const;

  // Completes every parameter of the variant with the unit's current value where none of the
  // parameter's values matches it (kept in sessionCodingValues, never in the database).
  void correctAllPossibilitiesForSessionIfNecessary();

  bool linesToWriteContainsInt(int position) const;

  // The position in netData of the last line with these id bytes, or nothing.
  std::optional<int> positionOfLine(const Bytes& lineNumber) const;

  // The coding lines: [line id byte 1, line id byte 2, data bytes ...] in the variant's line
  // order; a line whose read failed is missing, so lines are found by their id bytes.
  std::vector<Bytes> netData;
  int currentECUIDtoBeUsedForCoding = -1;
  CodableFahrzeugModell* currentModell = nullptr;  // not owned; the coding database's
  // Not owned: a variant of the coding database, or the empty variant.
  const CodableECUCodingIndexVariant* currentECUVariant = &CodableECUCodingIndexVariant::none();
  std::string currentModellName;  // the chosen vehicle's base-vehicle name, or "default"
  std::string currentECUName;     // the unit's name ("CAS", "CSM", ...)
  bool isValid = true;
  bool isDummySession = false;
  bool hasBeenLoadedFromBackup = false;
  std::vector<int> linesToWrite;  // positions in netData of the lines a write sends
  // The unit's current values that none of a parameter's values matches, for this session.
  SessionCodingValues sessionCodingValues;

 private:
  void init(const std::optional<ProcedureContext>& context);

  MainDataManager* mainDataManager_ = nullptr;
  std::shared_ptr<InterBT> link_;
};

}  // namespace torvex
