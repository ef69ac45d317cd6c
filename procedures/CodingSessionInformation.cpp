#include "procedures/CodingSessionInformation.h"

#include "core/Codes.h"
#include "core/MainDataManager.h"
#include "database/coding/ECUCodings.h"
#include "procedures/CodingAnswers.h"
#include "procedures/CodingECUV.h"

namespace torvex {

namespace {

void log(const std::string& message) {
  MainDataManager::myLogI("-[CodingSessionInformation addNetDataLine:lineNumber1:lineNumber2:]",
                          message);
}

std::string entry(const char* tag, const std::string& text) { return tag + text + "<"; }

}  // namespace

CodingSessionInformation::CodingSessionInformation() { init(ProcedureContext::current()); }

CodingSessionInformation::CodingSessionInformation(const ProcedureContext& context) { init(context); }

void CodingSessionInformation::init(const std::optional<ProcedureContext>& context) {
  MainDataManager* mdm = context ? &context->mdm : nullptr;
  mainDataManager_ = mdm;
  if (context) link_ = context->link;
  const FahrzeugModell* chosen = mdm ? mdm->ausgewahltesFahrzeugModell : nullptr;
  if (chosen && chosen->baseFahrzeug) {
    currentModellName = chosen->baseFahrzeug->name;
  } else {
    currentModellName = "default";
    isValid = false;
  }
  if (mdm)
    currentModell =
        MD_AllECUCodings::getCodableFahrzeugFromTable(mdm->allPossibleECUCodings, currentModellName);
}

std::optional<ProcedureContext> CodingSessionInformation::context() const {
  if (!mainDataManager_) return std::nullopt;
  return ProcedureContext{*mainDataManager_, link_};
}

CodingSessionInformation CodingSessionInformation::dummySession() {
  CodingSessionInformation session;
  session.isDummySession = true;
  session.isValid = true;  // a scratch session is good until one of its lines fails
  return session;
}

CodingSessionInformation CodingSessionInformation::dummySession(const ProcedureContext& context) {
  CodingSessionInformation session(context);
  session.isDummySession = true;
  session.isValid = true;  // a scratch session is good until one of its lines fails
  return session;
}

void CodingSessionInformation::addNetDataLine(const std::optional<CommAnswer>& answer,
                                              uint8_t lineNumber1, uint8_t lineNumber2) {
  if (auto line = netDataLineFromAnswer(answer, lineNumber1, lineNumber2)) netData.push_back(std::move(*line));
}

std::optional<Bytes> CodingSessionInformation::netDataLineFromAnswer(
    const std::optional<CommAnswer>& answer, uint8_t lineNumber1, uint8_t lineNumber2) {
  const bool essential = isDummySession || !mainDataManager_ ||
                         !CodingECUV::isOwnAdapterConnected(*mainDataManager_) ||
                         currentECUVariant->lineIsEssentialForCoding(lineNumber1, lineNumber2);
  auto fail = [&](const std::string& logEntry) -> std::optional<Bytes> {
    if (essential) isValid = false;
    log(logEntry);
    return std::nullopt;
  };
  if (!answer) return fail("<-CODING-NEW-LINE-COMM-ANSWER-NULL-><");
  const std::string text = coding_answers::replyLine(*answer).value_or("");
  const auto tokens = coding_answers::splitAtBlanks(text);
  if (tokens.size() <= 7) return fail(entry("<-CODING-NEW-LINE-TOO-SHORT->", text));
  for (auto token : tokens)
    if (token.size() != 2) return fail(entry("<-CODING-NEW-LINE-LENGTH-OF-BYTES-NOT-EQUAL-TWO->", text));
  for (auto token : tokens)
    if (!coding_answers::isHexPair(token)) return fail(entry("<-CODING-NEW-LINE-NOT-HEX->", text));
  // An answer that holds more or fewer bytes than its format byte states lost or gained some on
  // the way (a frame lost or repeated), and a K-line answer whose check byte does not match had a
  // byte changed on the way: its line is refused, and the session is not good enough to be
  // written whichever line it was.
  if (!coding_answers::holdsItsStatedBytes(tokens)) {
    isValid = false;
    log(entry("<-CODING-NEW-LINE-BYTE-COUNT-NOT-AS-FORMAT-BYTE->", text));
    return std::nullopt;
  }
  if (answer->responseType == kResponseRawAnswer && !coding_answers::checkByteHolds(tokens)) {
    isValid = false;
    log(entry("<-CODING-NEW-LINE-CHECK-BYTE-WRONG->", text));
    return std::nullopt;
  }
  // Only the positive answer (62) for the line asked for is a coding line.
  if (tokens[3] != "62" || coding_answers::hexPairValue(tokens[4]) != lineNumber1 ||
      coding_answers::hexPairValue(tokens[5]) != lineNumber2)
    return fail(entry("<-CODING-NEW-LINE-NOT-THE-REQUESTED-LINE->", text));
  Bytes line;
  for (size_t i = 4; i + 1 < tokens.size(); ++i) line.push_back(coding_answers::hexPairValue(tokens[i]));
  return line;
}

CodingSessionInformation CodingSessionInformation::cloneSession() const {
  auto own = context();
  CodingSessionInformation copy = own ? CodingSessionInformation(*own) : CodingSessionInformation();
  copy.currentECUIDtoBeUsedForCoding = currentECUIDtoBeUsedForCoding;
  copy.currentECUVariant = currentECUVariant;
  copy.netData = netData;
  copy.linesToWrite = linesToWrite;
  // A copy is as good as its source: an invalid session does not become writable by copying.
  copy.isValid = isValid;
  copy.currentECUName = currentECUName;
  copy.hasBeenLoadedFromBackup = hasBeenLoadedFromBackup;
  copy.sessionCodingValues = sessionCodingValues;
  return copy;
}

void CodingSessionInformation::correctAllPossibilitiesForSessionIfNecessary() {
  for (const CodingPossibilityForECU* possibility : currentECUVariant->possibleECUCodings) {
    std::optional<CodingFieldValue> current;
    if (auto r = CodingECUV::getCurrentByteFromSessionForCodingPossibility(*this, *possibility))
      current = CodingFieldValue{r->theValue, r->theValue2};
    possibility->correctCodingValuesForSessionIfNecessary(current, sessionCodingValues);
  }
}

bool CodingSessionInformation::linesToWriteContainsInt(int position) const {
  for (int p : linesToWrite)
    if (p == position) return true;
  return false;
}

std::optional<int> CodingSessionInformation::positionOfLine(const Bytes& lineNumber) const {
  if (lineNumber.size() < 2) return std::nullopt;
  for (size_t i = netData.size(); i-- > 0;) {
    const Bytes& line = netData[i];
    if (line.size() >= 2 && line[0] == lineNumber[0] && line[1] == lineNumber[1])
      return static_cast<int>(i);
  }
  return std::nullopt;
}

}  // namespace torvex
