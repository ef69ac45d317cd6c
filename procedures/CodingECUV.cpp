#include "procedures/CodingECUV.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>

#include "core/AdapterInfo.h"
#include "core/MainDataManager.h"
#include "link/InterBT.h"
#include "procedures/CodingAnswers.h"
#include "procedures/CodingExtraFunction.h"
#include "procedures/IdentifyECUV.h"

namespace torvex {

namespace {

// The tag of the next coding request; the read-out and the write start it at 1 again.
std::atomic<int32_t> gRequestTag{1};

// Requests whose tag stays fixed (line reads of the read-out, writes and read-backs).
constexpr int32_t kFixedLineTag = -11;

// A line is written up to three times, each write read back; its progress share is two steps
// per attempt.
constexpr int kWriteAttempts = 3;
constexpr int kWriteStepsPerLine = 2 * kWriteAttempts;

constexpr const char* kApplyNotOk =
    "CodingECUV.applyCodingPossibilityToSessionWithCodingValue: netData of session was not ok";

void log(const char* operation, const std::string& message) {
  MainDataManager::myLogI(std::string("+[CodingECUV ") + operation + "]", message);
}

std::string format(const char* pattern, int a) {
  char buf[160];
  std::snprintf(buf, sizeof buf, pattern, a);
  return buf;
}

int32_t nextTag() { return gRequestTag.fetch_add(1); }

// The protocol the car is spoken to with (not yet known counts as K-line).
int protocolToUse(const ProcedureContext& context) {
  const WorkableModell* car = context.mdm.workableModell.get();
  return car ? car->getCommunicationProtocolIDToUse() : kProtocolKLine;
}

std::optional<CommAnswer> request(const ProcedureContext& context, int ecuID, int msgID,
                                  int32_t tag, uint8_t data1 = 0, uint8_t data2 = 0) {
  if (!context.link) return std::nullopt;
  return context.link->getResponseToCommMessage(ProtocolLogic::createCommMessageUSB(
      ecuID, msgID, tag, 1, data1, data2, protocolToUse(context)));
}

// The first line with these id bytes, or nothing.
Bytes* firstLineWithId(CodingSessionInformation& session, const Bytes& lineNumber) {
  if (lineNumber.size() < 2) return nullptr;
  for (Bytes& line : session.netData)
    if (line.size() >= 2 && line[0] == lineNumber[0] && line[1] == lineNumber[1]) return &line;
  return nullptr;
}

bool isOneOf(const std::string& name, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (name == n) return true;
  return false;
}

// The units that are reset after a write.
bool isResetAfterWrite(const std::string& unitName) {
  return isOneOf(unitName, {"KOMBI", "LMA", "FRM", "IHKA", "JBBF"});
}

// The coding index of the session's unit that the last compatibility check found, or nothing
// when the check did not find the unit codable.
std::optional<int> codingIndexFoundByTheCheck(const CodingSessionInformation& session) {
  auto context = session.context();
  MainDataManager* mdm = context ? &context->mdm : nullptr;
  if (!mdm || !mdm->workableModell || !session.currentModell) return std::nullopt;
  const CodableECU* unit = session.currentModell->getCodableECUForFahrzeug(session.currentECUIDtoBeUsedForCoding);
  if (!unit) return std::nullopt;
  for (const CodableECUCodingIndexVariant* found : mdm->workableModell->codableECUs())
    if (std::find(unit->possibleCodingIndexVariants.begin(), unit->possibleCodingIndexVariants.end(),
                  found) != unit->possibleCodingIndexVariants.end())
      return found->codingIndex;
  return std::nullopt;
}

// How the reads of one line of a read-out ended.
enum class LineRead {
  Verified,     // two reads agreed: the line is in the session
  Failed,       // a read gave no line (the session's validity tells whether that matters)
  Disagreeing,  // every read gave a line, no two of them the same
};

// Reads the line until two reads give the same bytes, and only then appends it to the session.
// A byte changed in one read shows as a read that differs from the others; it is read again, up
// to the bound. A read that gives no line ends the line's reads as the session's line parse
// decides. The line takes its whole share of the progress however many reads it needed.
LineRead readVerifiedLine(const ProcedureContext& context, CodingSessionInformation& session,
                          uint8_t id1, uint8_t id2, ProgressSink& progressBar) {
  const char* op = "backupDataBeforeCodingAndUpdateProgress:progressBar:writeBackupToFileEnabled:";
  std::vector<Bytes> reads;
  LineRead outcome = LineRead::Disagreeing;
  int steps = 0;
  while (steps < CodingECUV::kReadsOfALineAtMost && outcome == LineRead::Disagreeing) {
    auto answer = request(context, session.currentECUIDtoBeUsedForCoding, MSG_ID_READ_DATA_BY_ID,
                          kFixedLineTag, id1, id2);
    auto line = session.netDataLineFromAnswer(answer, id1, id2);
    progressBar.updateProgressBarOneStep();
    ++steps;
    if (!line) {
      outcome = LineRead::Failed;
    } else if (std::find(reads.begin(), reads.end(), *line) != reads.end()) {
      session.netData.push_back(std::move(*line));
      outcome = LineRead::Verified;
    } else {
      reads.push_back(std::move(*line));
    }
  }
  for (; steps < CodingECUV::kReadsOfALineAtMost; ++steps) progressBar.updateProgressBarOneStep();
  if (outcome == LineRead::Disagreeing) {
    std::string text = "<CODING-LINE-READS-DISAGREE> line " + hexByteText(id1) + " " + hexByteText(id2) + ":";
    for (const Bytes& read : reads) text += " [" + ProtocolLogic::toHexString(read) + "]";
    log(op, text);
  } else if (outcome == LineRead::Verified && reads.size() > 1) {
    log(op, "<CODING-LINE-READ-AGAIN> line " + hexByteText(id1) + " " + hexByteText(id2) + ": " +
                std::to_string(reads.size() + 1) + " reads");
  }
  return outcome;
}

}  // namespace

int32_t CodingECUV::requestTag() { return gRequestTag.load(); }

bool CodingECUV::isOwnAdapterConnected() {
  MainDataManager* mdm = MainDataManager::mainDataManager();
  return mdm && isOwnAdapterConnected(*mdm);
}

bool CodingECUV::isOwnAdapterConnected(const MainDataManager& mdm) {
  const int cls = mdm.connectedAdapterClass.load();
  return cls == kAdapterClassOwnOld || cls == kAdapterClassOwnNew;
}

int CodingECUV::numberOfShiftsForMask(uint8_t mask) {
  if (mask == 0) return 0;
  int s = 0;
  while (!((mask >> s) & 1)) ++s;
  return s;
}

uint8_t CodingECUV::hexStringToByte(const std::string& text) { return torvex::hexStringToByte(text); }

// ------------------------------------------------------------------------ coding index

std::optional<ResultFromByteExtraction> CodingECUV::getCIFromReadCIMessage(int ecuID) {
  return withCurrentContext([&](const ProcedureContext& c) { return getCIFromReadCIMessage(c, ecuID); });
}

std::optional<ResultFromByteExtraction> CodingECUV::getCIFromReadCIMessage(
    const ProcedureContext& context, int ecuID) {
  auto answer = request(context, ecuID, MSG_ID_READ_CODING_INDEX, nextTag());
  if (!answer) return std::nullopt;
  const auto line = coding_answers::replyLine(*answer);
  if (!line) return std::nullopt;
  // The hex pair after the first "5A 9B", inside the answer's data (not its check byte), of an
  // answer that holds the bytes its format byte states.
  const auto tokens = coding_answers::splitAtBlanks(*line);
  if (!coding_answers::holdsItsStatedBytes(tokens)) return std::nullopt;
  const size_t end = tokens.size() - 1;
  for (size_t i = 0; i + 2 < end; ++i)
    if (tokens[i] == "5A" && tokens[i + 1] == "9B")
      return coding_answers::isHexPair(tokens[i + 2])
                 ? std::optional(ResultFromByteExtraction(coding_answers::hexPairValue(tokens[i + 2])))
                 : std::nullopt;
  return std::nullopt;
}

std::optional<ResultFromByteExtraction> CodingECUV::getCIFromIdentifyDS3Message(int ecuID) {
  return withCurrentContext(
      [&](const ProcedureContext& c) { return getCIFromIdentifyDS3Message(c, ecuID); });
}

std::optional<ResultFromByteExtraction> CodingECUV::getCIFromIdentifyDS3Message(
    const ProcedureContext& context, int ecuID) {
  auto answer = request(context, ecuID, MSG_ID_IDENTIFICATION, nextTag());
  if (!answer) return std::nullopt;
  const auto line = coding_answers::replyLine(*answer);
  if (!line) return std::nullopt;
  const auto tokens = coding_answers::splitAtBlanks(*line);
  // Only the positive identification answer (5A 80) that holds the bytes its format byte
  // states carries the coding index, in byte 12.
  if (!coding_answers::holdsItsStatedBytes(tokens) || tokens.size() - 1 <= 12 || tokens[3] != "5A" ||
      tokens[4] != "80" || !coding_answers::isHexPair(tokens[12]))
    return std::nullopt;
  return ResultFromByteExtraction(coding_answers::hexPairValue(tokens[12]));
}

std::optional<ResultFromByteExtraction> CodingECUV::getAndPreserveActualCIFromIDMessage(
    const CodingSessionInformation& session,
    const std::optional<ResultFromByteExtraction>& actualCodingIndexResult,
    bool /*noteDownQualityInSession*/) {
  auto context = session.context();
  if (!context) return actualCodingIndexResult;
  if (auto read = getCIFromIdentifyDS3Message(*context, session.currentECUIDtoBeUsedForCoding))
    return ResultFromByteExtraction(read->theValue);
  return actualCodingIndexResult;
}

void CodingECUV::getVoltageAndSaveInMainDataManager(InterBT& link) {
  IdentifyECUV::extractVoltageFromELMResponse(
      link.mainDataManager(),
      link.getResponseToCommMessage(ProtocolLogic::createCommMessageELM("ATRV", kProtIDDefault)));
}

void CodingECUV::getFGAndFAAndLogIt(ProgressSink& progressBar) {
  withCurrentContext([&](const ProcedureContext& c) { getFGAndFAAndLogIt(c, progressBar); });
}

void CodingECUV::getFGAndFAAndLogIt(const ProcedureContext& context, ProgressSink& progressBar) {
  const char* op = "getFGAndFAAndLogIt:";
  constexpr int kCAS = 0x40;
  request(context, kCAS, MSG_ID_READ_DATA_BY_ID, nextTag(), 0x10, 0x10);
  progressBar.updateProgressBarOneStep();

  CodingSessionInformation order = CodingSessionInformation::dummySession(context);
  // The request carries the line number in one byte: at most 256 lines exist.
  for (int n = 0; n < 256; ++n) {
    const uint8_t id2 = static_cast<uint8_t>(n);
    order.addNetDataLine(request(context, kCAS, MSG_ID_READ_DATA_BY_ID, nextTag(), 0x3F, id2),
                         0x3F, id2);
    if (!order.isValid) {
      log(op, format("<CODING-FA-LINE-3F-%02X-WAS-INVALID>", n));
      progressBar.updateProgressBarOneStep();
      return;
    }
    const Bytes& line = order.netData.back();
    if (line.size() >= 2 && line[line.size() - 1] == 0xFF && line[line.size() - 2] == 0xFF) {
      progressBar.updateProgressBarOneStep();
      return;
    }
  }
  log(op, "<CODING-FA-LINES-STOPPED-AFTER-256-LINES>");
  progressBar.updateProgressBarOneStep();
}

CodingSessionInformation& CodingECUV::fillCurrentSessionWithCodingIndexVariantForECU(
    CodingSessionInformation& session, ProgressSink& progressBar, bool fastFillRequired) {
  const char* op = "fillCurrentSessionWithCodingIndexVariantForECU:progressBar:fastFillRequired:";
  log(op, "->");
  const int address = session.currentECUIDtoBeUsedForCoding;
  const auto context = session.context();
  if (!context) {
    session.isValid = false;
    return session;
  }
  if (context->link) getVoltageAndSaveInMainDataManager(*context->link);
  progressBar.updateProgressBarOneStep();

  std::optional<ResultFromByteExtraction> readCI;
  if (!fastFillRequired) {
    for (int pass = 0; pass < 2; ++pass) {
      readCI = getCIFromReadCIMessage(*context, address);  // only the second pass counts
      progressBar.updateProgressBarOneStep();
    }
  }
  // Every identification read that gives a coding index must give the same one.
  std::optional<ResultFromByteExtraction> identCI;
  std::optional<std::pair<uint8_t, uint8_t>> disagreeing;
  for (int pass = 0; pass < 3; ++pass) {
    const auto before = identCI;
    identCI = getAndPreserveActualCIFromIDMessage(session, identCI, true);
    if (before && identCI->theValue != before->theValue && !disagreeing)
      disagreeing = std::pair(before->theValue, identCI->theValue);
    progressBar.updateProgressBarOneStep();
  }
  if (disagreeing) {
    char text[96];
    std::snprintf(text, sizeof text, " the identification gave two different CIs: %d, %d",
                  disagreeing->first, disagreeing->second);
    log(op, text);
    session.isValid = false;
    return session;
  }

  std::optional<uint8_t> codingIndex;
  if (fastFillRequired) {
    if (identCI) codingIndex = identCI->theValue;
  } else if (readCI && identCI) {
    if (readCI->theValue != identCI->theValue) {
      char text[96];
      std::snprintf(text, sizeof text, " got two different CIs: %d  (c_ci_lesen), %d (ID)",
                    readCI->theValue, identCI->theValue);
      log(op, std::string(" ") + text);
      session.isValid = false;
      return session;
    }
    codingIndex = readCI->theValue;
  } else if (!readCI) {
    log(op, "get CI with c_ci_lesen failed");
    if (identCI) codingIndex = identCI->theValue;
  }
  if (!codingIndex) {
    session.isValid = false;
    return session;
  }

  if (session.currentModell) {
    if (const CodableECU* unit = session.currentModell->getCodableECUForFahrzeug(address))
      session.currentECUVariant = unit->getCodableECUVariantForECU(*codingIndex);
  }
  if (session.currentECUVariant->codingIndex == 255) session.isValid = false;
  return session;
}

// ------------------------------------------------------------------------ read-out

void CodingECUV::backupDataBeforeCodingAndUpdateProgress(CodingSessionInformation& session,
                                                         ProgressSink& progressBar) {
  backupDataBeforeCodingAndUpdateProgress(session, progressBar, true);
}

void CodingECUV::backupDataBeforeCodingAndUpdateProgress(CodingSessionInformation& session,
                                                         ProgressSink& progressBar,
                                                         bool writeBackupToFileEnabled) {
  const char* op = "backupDataBeforeCodingAndUpdateProgress:progressBar:writeBackupToFileEnabled:";
  fillCurrentSessionWithCodingIndexVariantForECU(session, progressBar, true);
  // The unit must still have the coding index that the compatibility check found.
  if (session.isValid) {
    const auto checked = codingIndexFoundByTheCheck(session);
    const int read = session.currentECUVariant->codingIndex;
    if (!checked || *checked != read) {
      char text[160];
      if (checked)
        std::snprintf(text, sizeof text,
                      "<CODING-READOUT-REFUSED> coding index %d read, the compatibility check found %d",
                      read, *checked);
      else
        std::snprintf(text, sizeof text,
                      "<CODING-READOUT-REFUSED> coding index %d read, the compatibility check found none", read);
      log(op, text);
      session.isValid = false;
    }
  }
  if (!session.isValid) {
    char text[512];
    std::snprintf(text, sizeof text, "%s_%s_%s_V%i_%s_V%i",
                  "CodingECUV.backupCodingData: Session was invalid: Modell: ",
                  session.currentModellName.c_str(), " ECUID: ",
                  session.currentECUIDtoBeUsedForCoding, " CI: ",
                  static_cast<int>(session.currentECUVariant->codingIndex));
    log(op, text);
    const auto context = session.context();
    progressBar.sendMessage(ProgressDialogInfoForUpdate::initWithMessageID(ProtocolLogic::endMessage(
        context ? context->link.get() : nullptr, kMsgBackupFailedOwnAdapter)));
    return;
  }

  gRequestTag = 1;
  const ProcedureContext context = *session.context();  // a valid session has one
  log(op, "CodingECUV.backupCodingData: START");
  // A read-out reads the whole unit: lines of an earlier read do not stay.
  session.netData.clear();
  session.linesToWrite.clear();
  const auto ids = session.currentECUVariant->getLineNumberArrays();
  bool readsDisagree = false;
  for (size_t i = 0; i < ids[0].size(); ++i) {
    if (readVerifiedLine(context, session, ids[0][i], ids[1][i], progressBar) == LineRead::Disagreeing)
      readsDisagree = true;
  }

  const bool ownAdapter = isOwnAdapterConnected(context.mdm);
  const bool refusedUnit = !ownAdapter && isOneOf(session.currentECUName, {"CSM", "DWA", "CTM", "JBBF"});
  if (refusedUnit) session.isValid = false;
  if (readsDisagree) session.isValid = false;
  // A backup holds every line of the variant, or it could not be loaded again.
  if (session.isValid && session.netData.size() != ids[0].size()) {
    for (size_t i = 0; i < ids[0].size(); ++i)
      if (!session.positionOfLine({ids[0][i], ids[1][i]})) {
        log(op, "<CODING-BACKUP-INCOMPLETE> line " + hexByteText(ids[0][i]) + " " +
                    hexByteText(ids[1][i]) + " was not read");
        break;
      }
    session.isValid = false;
  }
  if (!session.isValid) {
    // A read-out cut short by a lost connection says so; a unit refused for the adapter is
    // refused whatever its reads gave.
    const int failure = readsDisagree && !refusedUnit ? kMsgBackupReadsDisagree
                        : ownAdapter                  ? kMsgBackupFailedOwnAdapter
                                                      : kMsgBackupFailedIncompatible;
    progressBar.sendMessage(ProgressDialogInfoForUpdate::initWithMessageID(
        ProtocolLogic::endMessage(context.link.get(), failure)));
  } else if (!writeBackupToFileEnabled) {
    // Nothing to report as a backup: none was written.
    log(op, "CodingECUV.backupCodingData: no backup file written");
  } else if (writeBackupFileFromCodingSessionInformation(session, kBackupModeRead)) {
    // "Backup done" only once the file is on the disk.
    progressBar.sendMessage(ProgressDialogInfoForUpdate::initWithMessageID(kMsgBackupWritten));
  } else {
    // No backup, no coding: the session stays invalid. The unit was read right; it is the
    // Documents folder that did not take the file.
    session.isValid = false;
    progressBar.sendMessage(ProgressDialogInfoForUpdate::initWithMessageID(kMsgBackupNotWritten));
  }
  log(op, "CodingECUV.backupCodingData: END");
}

// ------------------------------------------------------------------------ values

CodingSessionInformation& CodingECUV::applyCodingPossibilityToSessionWithCodingValue(
    CodingSessionInformation& session, const CodingPossibilityForECU& possibility,
    const CodingValue& codingValue) {
  const char* op = "applyCodingPossibilityToSessionWithCodingValue:possibility:codingValue:";
  Bytes* found = firstLineWithId(session, possibility.lineNumber);
  if (!found) {
    log(op, kApplyNotOk);
    return session;
  }
  Bytes& line = *found;
  log(op, "BEFORE fullLine=" + ProtocolLogic::toHexString(line) + " ");
  const long at = static_cast<long>(possibility.positionInLine) + 2;
  if (at < 2 || static_cast<long>(line.size()) <= at) {
    log(op, kApplyNotOk);
    return session;
  }
  const size_t pos = static_cast<size_t>(at);
  const bool twoBytes = codingValue.isDoubleWordValue;

  // A parameter with a check byte must neither sit on it nor work on a line without one.
  auto fixUp = CodingExtraFunction::forPossibility(possibility);
  if (fixUp) {
    if (auto check = fixUp->checkByteIndex(session, line)) {
      if (pos == *check || (twoBytes && pos + 1 == *check)) {
        log(op, "CodingECUV.applyCodingPossibilityToSessionWithCodingValue: refused, the value "
                "would change the check byte of " +
                    CodingPossibilityForECU::createLineNumberStrFromByteArray(line));
        return session;
      }
    } else if (fixUp->acts(session)) {
      log(op, "CodingECUV.applyCodingPossibilityToSessionWithCodingValue: refused, the line " +
                  CodingPossibilityForECU::createLineNumberStrFromByteArray(line) +
                  " is too short for its check byte");
      return session;
    }
  }

  const int s = numberOfShiftsForMask(possibility.mask);
  auto place = [&](size_t index, uint8_t value) {
    const uint8_t old = line[index];
    line[index] = static_cast<uint8_t>((old & ~possibility.mask) | (value << s));
    return line[index] != old;
  };
  bool changed = place(pos, codingValue.value);
  if (twoBytes && pos + 1 < line.size()) changed = place(pos + 1, codingValue.value2) || changed;
  log(op, "AFTER  fullLine=" + ProtocolLogic::toHexString(line) + " ");

  if (fixUp && changed) fixUp->applyExtraCodingToSession(session);
  return session;
}

std::optional<ResultFromByteExtraction> CodingECUV::getCurrentByteFromSessionForCodingPossibility(
    const CodingSessionInformation& session, const CodingPossibilityForECU& possibility) {
  auto position = session.positionOfLine(possibility.lineNumber);
  if (!position) return std::nullopt;
  const Bytes& line = session.netData[static_cast<size_t>(*position)];
  const long at = static_cast<long>(possibility.positionInLine) + 2;
  const bool twoBytes = possibility.isDoubleWordPossibility();
  if (at < 2 || static_cast<long>(line.size()) <= at + (twoBytes ? 1 : 0)) return std::nullopt;
  const int s = numberOfShiftsForMask(possibility.mask);
  ResultFromByteExtraction result(static_cast<uint8_t>((line[at] & possibility.mask) >> s));
  if (twoBytes) result.theValue2 = static_cast<uint8_t>((line[at + 1] & possibility.mask) >> s);
  return result;
}

// ------------------------------------------------------------------------ write

int32_t CodingECUV::writeStepsInTotal(const CodingSessionInformation& session) {
  const std::string& unitName = session.currentECUVariant->name;
  const size_t lines = std::min(session.currentECUVariant->lineNumbers.size(), session.netData.size());
  int32_t total = 1;  // the coding-index request
  if (unitName == "CSM") ++total;
  for (size_t n = 0; n < lines; ++n)
    if (session.linesToWriteContainsInt(static_cast<int>(n))) total += kWriteStepsPerLine;
  if (isResetAfterWrite(unitName)) ++total;
  return total;
}

void CodingECUV::writeSessionToCarAndUpdateProgressBar(CodingSessionInformation& session,
                                                       ProgressSink& progressBar) {
  const char* op = "writeSessionToCarAndUpdateProgressBar:progressBar:";
  gRequestTag = 1;
  const auto context = session.context();
  log(op, "-> CodingECUV.writeCodingData: START");
  auto failed = [&](const std::string& why) {
    if (!why.empty()) log(op, why);
    progressBar.sendMessage(ProgressDialogInfoForUpdate::initWithMessageID(kMsgCodingWriteFailed));
    session.isValid = false;
  };
  // Nothing goes to the unit from a session that is not good enough, nor over the K-line,
  // whose quality does not carry a coding write.
  if (!session.isValid || !context) {
    failed("<CODING-WRITE-REFUSED-SESSION-INVALID>");
    return;
  }
  if (protocolToUse(*context) != kProtocolCAN) {
    failed("<CODING-WRITE-REFUSED-NOT-CAN>");
    return;
  }

  const int address = session.currentECUIDtoBeUsedForCoding;
  session.currentECUName = session.currentECUVariant->name;
  const auto ids = session.currentECUVariant->getLineNumberArrays();

  auto ciAnswer = request(*context, address, MSG_ID_READ_CODING_INDEX, nextTag());
  progressBar.updateProgressBarOneStep();
  if (!ciAnswer) {
    failed("");
    return;
  }
  if (session.currentECUName == "CSM") {
    request(*context, address, MSG_ID_START_SESSION, nextTag());
    progressBar.updateProgressBarOneStep();
  }

  const size_t lines = std::min(ids[0].size(), session.netData.size());
  for (size_t n = 0; n < lines; ++n) {
    if (!session.linesToWriteContainsInt(static_cast<int>(n))) continue;
    const Bytes line = session.netData[n];
    if (line.size() < 2) {
      failed("<CODING-WRITE-REFUSED-LINE-WITHOUT-ID>");
      return;
    }
    const std::string idText = CodingPossibilityForECU::createLineNumberStrFromByteArray(line);
    bool verified = false;
    int lineSteps = 0;
    for (int attempt = 0; attempt < kWriteAttempts && !verified; ++attempt) {
      char text[160];
      std::snprintf(text, sizeof text, "<CODING-WRITING-%s-LINE-%s-ATTEMPT-%i>",
                    session.currentECUName.c_str(), idText.c_str(), attempt);
      log(op, text);
      if (context->link)
        context->link->getResponseToCommMessage(ProtocolLogic::createCommMessageUSB(
            address, MSG_ID_WRITE_CODING_LINE, kFixedLineTag, 1, line, protocolToUse(*context)));
      progressBar.updateProgressBarOneStep();
      ++lineSteps;

      CodingSessionInformation readBack = CodingSessionInformation::dummySession(*context);
      for (int read = 0; read < 3; ++read) {
        readBack = CodingSessionInformation::dummySession(*context);
        readBack.addNetDataLine(request(*context, address, MSG_ID_READ_DATA_BY_ID,
                                        kFixedLineTag, line[0], line[1]),
                                line[0], line[1]);
        if (readBack.isValid) break;
      }
      progressBar.updateProgressBarOneStep();
      ++lineSteps;

      if (!readBack.isValid || readBack.netData.empty()) continue;
      const Bytes& read = readBack.netData.front();
      if (read.size() != line.size()) {
        log(op, "<CODING-WRITTEN-AND-READ-LINE-ARE-NOT-EQUALLY-LONG> ");
        log(op, "<CODING-WRITTEN-AND-READ-LINE-ARE-NOT-EQUAL> ");
      } else if (read != line) {
        log(op, "<CODING-WRITTEN-AND-READ-LINE-ARE-NOT-EQUAL> ");
      } else {
        verified = true;
      }
    }
    if (!verified) {
      failed("");
      return;
    }
    // A verified line takes its whole share of the total, however many attempts it needed.
    for (; lineSteps < kWriteStepsPerLine; ++lineSteps) progressBar.updateProgressBarOneStep();
  }

  if (isResetAfterWrite(session.currentECUName)) {
    request(*context, address, MSG_ID_ECU_RESET, nextTag());
    progressBar.updateProgressBarOneStep();
  }
  progressBar.sendMessage(ProgressDialogInfoForUpdate::initWithMessageID(kMsgCodingWriteDone));
  log(op, "CodingECUV.writeCodingData: END ");
}

}  // namespace torvex
