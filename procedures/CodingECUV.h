#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Bytes.h"
#include "core/CodingModel.h"
#include "core/Progress.h"
#include "procedures/CodingSessionInformation.h"
#include "procedures/ProtocolLogic.h"

namespace torvex {

class InterBT;
class MainDataManager;

// Backup file modes (the last part of a backup file's name).
inline constexpr int kBackupModeRead = 1;
inline constexpr int kBackupModeWrite = 2;

// The outcome of checking a backup file: valid, or the reason it is refused.
struct CodingBackupCheck {
  bool valid = false;
  std::string reason;         // empty when valid
  std::vector<Bytes> lines;   // the file's lines when valid
};

// The coding procedure: reading a unit's coding index and finding its coding-index variant,
// reading its coding lines into a session with a backup file, loading backups, applying coding
// values to session lines (with the check-byte fix-ups), and writing changed lines with a
// read-back compare. Class operations only; they run on the coding screen's workers (reads,
// backup, write) or on the main thread (apply, backup check and load, listing). Stepwise
// progress goes to the sink the caller hands in: the dialog of the caller's own operation.
// The caller ends its operation on the sink (operationEnded) when its worker is done.
class CodingECUV {
 public:
  CodingECUV() = delete;

  // ---- Coding index and compatibility

  // The coding index read with "1A 9B", or nothing.
  static std::optional<ResultFromByteExtraction> getCIFromReadCIMessage(int ecuID);
  static std::optional<ResultFromByteExtraction> getCIFromReadCIMessage(
      const ProcedureContext& context, int ecuID);
  // The coding index read from the "1A 80" identification answer (data byte 12), or nothing.
  static std::optional<ResultFromByteExtraction> getCIFromIdentifyDS3Message(int ecuID);
  static std::optional<ResultFromByteExtraction> getCIFromIdentifyDS3Message(
      const ProcedureContext& context, int ecuID);
  // The identification read of the session's unit when it gives a coding index, else the
  // previous result.
  static std::optional<ResultFromByteExtraction> getAndPreserveActualCIFromIDMessage(
      const CodingSessionInformation& session,
      const std::optional<ResultFromByteExtraction>& actualCodingIndexResult,
      bool noteDownQualityInSession);
  // "ATRV" through the link; the voltage text goes to the central object.
  static void getVoltageAndSaveInMainDataManager(InterBT& link);
  // Reads the vehicle-order lines of the car access system for the session log (2 steps).
  static void getFGAndFAAndLogIt(ProgressSink& progressBar);
  static void getFGAndFAAndLogIt(const ProcedureContext& context, ProgressSink& progressBar);
  // Reads the unit's coding index and sets the session's variant, or makes the session
  // invalid (4 steps when fast, 6 otherwise); identification reads that give different coding
  // indexes make it invalid. Answers the session.
  static CodingSessionInformation& fillCurrentSessionWithCodingIndexVariantForECU(
      CodingSessionInformation& session, ProgressSink& progressBar, bool fastFillRequired);

  // ---- Read-out and backup files

  // The read-out reads each line until two of its reads agree, at most this many times; every
  // read is one step of its progress, and a line takes this many steps however many reads it
  // needed.
  static constexpr int kReadsOfALineAtMost = 4;

  // The read-out with backup: fast fill, every line of the variant, the backup file. It is
  // refused (message 8, nothing read) unless the unit has the coding index that the
  // compatibility check found. Each line is read at least twice and kept only once two reads
  // agree byte for byte. It ends with message 9 ("backup done") only once the backup file,
  // holding every line of the variant so verified, is written; otherwise with 8, 15 or, when
  // the reads of a line kept disagreeing, 18, the session invalid. With writing disabled no file
  // is written and no "backup done" sent.
  static void backupDataBeforeCodingAndUpdateProgress(CodingSessionInformation& session,
                                                      ProgressSink& progressBar);
  static void backupDataBeforeCodingAndUpdateProgress(CodingSessionInformation& session,
                                                      ProgressSink& progressBar,
                                                      bool writeBackupToFileEnabled);
  // Writes the backup file of a valid session under a name no other file has; answers that
  // name (nothing for an invalid session or a failed write).
  static std::optional<std::string> writeBackupFileFromCodingSessionInformation(
      const CodingSessionInformation& session, int backupMode);
  // The file's text: the lines, then the check sum.
  static std::string backupFileContent(const std::vector<Bytes>& lines);
  // The file name for this session, mode and local time (before any de-duplication).
  static std::string backupFileName(const CodingSessionInformation& session, int backupMode,
                                    std::chrono::system_clock::time_point time);
  // Checks a backup file: strictly formed, its check sum right, exactly the lines of the
  // session's coding-index variant in its order, each as long as the line the session holds.
  // Only a regular file in the Documents folder itself is read (no symbolic link).
  static CodingBackupCheck checkCodingBackupFile(const std::string& fileName,
                                                 const CodingSessionInformation& session);
  static bool isCodingBackupFileValidForCurrentECUVariant(const std::string& fileName,
                                                          const CodingSessionInformation& session);
  // Loads a file that passes the check into the session and marks for writing the lines of the
  // variant's parameters that differ from what the session held (or were already to be
  // written). A refused file makes the session invalid and changes nothing else. Answers
  // whether the file was loaded.
  static bool fillCodingSessionInformationFromBackup(const std::string& fileName,
                                                     CodingSessionInformation& session);
  // The backup files of the session's vehicle, unit and coding index, by name: regular files
  // directly in the Documents folder only (no folders, no symbolic links).
  static std::vector<std::string> getAllBackupsForSession(const CodingSessionInformation& session);
  // The file's text from the Documents folder; "" when it cannot be read as UTF-8 text.
  static std::string readFile(const std::string& fileName);
  static std::string readFile(const MainDataManager& mdm, const std::string& fileName);

  // ---- Values and the write

  // Changes the parameter's bits in its session line to the value, then runs the parameter's
  // check-byte fix-up when the byte written last changed. Answers the session.
  static CodingSessionInformation& applyCodingPossibilityToSessionWithCodingValue(
      CodingSessionInformation& session, const CodingPossibilityForECU& possibility,
      const CodingValue& codingValue);
  // The parameter's current value in the session, or nothing.
  static std::optional<ResultFromByteExtraction> getCurrentByteFromSessionForCodingPossibility(
      const CodingSessionInformation& session, const CodingPossibilityForECU& possibility);
  // Writes the session's lines to write into the unit over CAN, each read back and compared;
  // ends with message 12 (done) or 11 (failed, the session invalid).
  static void writeSessionToCarAndUpdateProgressBar(CodingSessionInformation& session,
                                                    ProgressSink& progressBar);
  // The steps that write takes when every line is verified, and never passes: the total of the
  // write's progress dialog (the request of the coding index, the session start of a "CSM", six
  // per line to write, the reset of the units that get one).
  static int32_t writeStepsInTotal(const CodingSessionInformation& session);

  // The number of trailing zero bits of the mask (0 for a mask of 0).
  static int numberOfShiftsForMask(uint8_t mask);
  // The low 8 bits of the hexadecimal number at the start of the text; 0 without one.
  static uint8_t hexStringToByte(const std::string& text);

  // Whether the connected adapter is one of the system's own models (class 55 or 56), as the
  // connection test found it.
  static bool isOwnAdapterConnected();
  static bool isOwnAdapterConnected(const MainDataManager& mdm);
  // The request tag the next coding request takes.
  static int32_t requestTag();
};

}  // namespace torvex
