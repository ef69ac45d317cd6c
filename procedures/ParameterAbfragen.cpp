#include "procedures/ParameterAbfragen.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <string>

#include "core/MainDataManager.h"
#include "core/VariantRecords.h"
#include "link/InterBT.h"
#include "core/AnswerText.h"
#include "core/Codes.h"
#include "procedures/ProcedureContext.h"

namespace torvex {

namespace {

constexpr int kEngineAddress = 0x12;
constexpr int32_t kParameterTag = 2;
const char* const kLogName = "ParameterAbfragen: ";

struct ModuleState {
  std::mutex mutex;
  std::array<const ECUParameter*, 6> parametersInScreenPositions{};  // none: "kein Parameter"
  std::optional<CommMessage> lastRequestMessage;
  std::optional<CommAnswer> lastResponse;
  std::optional<ResultFromMWBForIndexOrMWBcommMessage> lastMWBResult;
};

ModuleState& state() {
  static ModuleState s;
  return s;
}

std::string format(const char* fmt, auto... args) {
  char buf[256];
  std::snprintf(buf, sizeof buf, fmt, args...);
  return buf;
}

// The byte of the hex pair at the position of the text; 0 when the text is too short.
uint8_t pairAt(const std::string& text, size_t at) {
  if (at + 2 > text.size()) return 0;
  return hexStringToByte(text.substr(at, 2));
}

// The 16-bit identifier of a multi-frame-only parameter ("0x5896"): the pairs after "0x".
std::pair<uint8_t, uint8_t> identifierOf(const ECUParameter& p) {
  return {pairAt(p.msg, 2), pairAt(p.msg, 4)};
}

std::optional<CommAnswer> send(const std::shared_ptr<InterBT>& link, const CommMessage& m) {
  if (!link) return std::nullopt;
  return link->getResponseToCommMessage(m);
}

// The parameter table of the process's central object (empty without one).
using ParameterTable = std::vector<ECUParameter*>;
const ParameterTable& processTable() {
  static const ParameterTable none;
  MainDataManager* mdm = MainDataManager::mainDataManager();
  return mdm ? mdm->allECUVariantParameters : none;
}

// The dynamic record of the selection: its definition telegram, or the position of the wanted
// parameter's first byte in it. The selection's indexes point into the table.
ResultFromMWBForIndexOrMWBcommMessage mwbRecord(const ParameterTable& table, bool positionFlag,
                                                const MonitoringSelection& selected,
                                                const ECUParameter* wanted, int c) {
  Bytes buffer{0xA6, 0x12, 0xF1, 0x2C, 0xF0};
  int counter = 1;
  ResultFromMWBForIndexOrMWBcommMessage result;
  std::optional<std::pair<uint8_t, uint8_t>> wantedId;
  if (positionFlag && wanted) wantedId = identifierOf(*wanted);
  bool found = false;
  for (int k : selected) {
    int size = 1;
    std::pair<uint8_t, uint8_t> id{0x58, 0x0C};
    const ECUParameter* q = nullptr;
    if (k >= 0 && static_cast<size_t>(k) < table.size()) q = table[static_cast<size_t>(k)];
    if (q) {
      size = ProtocolLogic::numberOfBytesForDataType(q->dType);
      id = identifierOf(*q);
    }
    buffer.insert(buffer.end(), {0x02, static_cast<uint8_t>(counter), static_cast<uint8_t>(size),
                                 id.first, id.second, 0x01});
    if (wantedId && id == *wantedId) {
      result.resultIsIndex = true;
      result.index = counter;
      found = true;
      break;
    }
    counter += size;
  }
  if (!found) {
    buffer.push_back(ProtocolLogic::computeKWPCS(buffer));
    result.resultIsIndex = false;
    result.index = 0;
    result.requestMessageForMWB =
        CommMessage(std::move(buffer), c, kEngineAddress, MSG_ID_MWB_DEFINE, kParameterTag, 1, c);
  }
  std::lock_guard guard(state().mutex);
  state().lastMWBResult = result;
  return result;
}

// Where the service byte of a request telegram stands: right after the format byte and the two
// addresses, or, in the B8 form in which the parameter table writes some of its requests (and
// behind a format byte 80), after the separate length byte that follows them.
int requestServiceIndex(uint8_t format) {
  return AnswerText::kServiceIndexWithLengthInFormat + (format == 0x80 || format == 0xB8 ? 1 : 0);
}

// A DS2 row's request ("12 05 0B 03") is a telegram of protocol id 2. Its answer is the unit's
// own DS2 frame (address, length, status, data, check byte), not a KWP 2000 one: its value stands
// at the row's position of the line after the echo as the line stands, and none is read from a
// 7F at byte 3 or a byte that is missing. What its positive answer carries is not ours to guess.
constexpr int kDs2ProtocolId = 2;

// What the positive answer to a parameter's request begins with: the request's service id plus
// 0x40, then the identifier it asked for (two bytes for 22, one for the other services).
struct PositiveAnswer {
  uint8_t service = 0;
  Bytes identifier;
};
// The read of the dynamic record, 21 F0.
const PositiveAnswer kRecordAnswer{0x61, {0xF0}};
std::optional<PositiveAnswer> positiveAnswerTo(const CommMessage& request) {
  const Bytes& b = request.buffer;
  if (b.empty()) return std::nullopt;
  const size_t at = static_cast<size_t>(requestServiceIndex(b[0]));
  // The service, at least one identifier byte and the checksum slot.
  if (b.size() < at + 3 || b[2] != kTesterAddress) return std::nullopt;
  const uint8_t service = b[at];
  const size_t count = std::min<size_t>(service == 0x22 ? 2 : 1, b.size() - at - 2);
  return PositiveAnswer{static_cast<uint8_t>(service + 0x40),
                        Bytes(b.begin() + static_cast<long>(at) + 1,
                              b.begin() + static_cast<long>(at + 1 + count))};
}

// The value of the parameter in the answer: of a single telegram, or, with a selection, of the
// dynamic record the selection defines over the table.
ResultFromParameterAbfrage extractValue(const ParameterTable& table,
                                        const std::optional<CommAnswer>& answer,
                                        const ECUParameter& p, const MonitoringSelection* selected) {
  MainDataManager::myLogI("extractParameterValue", p.name + " " + std::to_string(p.indexID));
  ResultFromParameterAbfrage result(0.0f, false);
  if (!answer) {
    MainDataManager::myLogI(kLogName, "commAnswer==null!!!");
    return result;
  }
  // The place of the value's first byte in the form whose format byte carries the length (the
  // service byte at 3), as the table's positions and the dynamic record count it.
  int first = 0;
  if (selected) {
    const int32_t index = mwbRecord(table, true, *selected, &p, 0).index;
    if (index <= 0) {  // not in the record: there is nothing to read for it
      MainDataManager::myLogI(kLogName, "no value");
      return result;
    }
    // After 61 F0, the record's first byte is 1.
    first = AnswerText::kServiceIndexWithLengthInFormat + 1 + index;
  } else {
    first = p.pos - (p.msgIsInDS2Format() ? 1 : 0);
  }

  // What the answer must begin with, and how it is framed: a raw line behind 80 or B8 carries a
  // separate length byte; one the link put together from CAN frames states its length in its
  // format byte, and the link kept the count; a DS2 row's line is read as it stands.
  std::optional<PositiveAnswer> positive;
  AnswerFraming framing{answer->convertedLength, true};
  if (selected) {
    positive = kRecordAnswer;
  } else {
    const CommMessage request = ParameterAbfragen::createParameterRequestMessage(p, kProtocolKLine);
    framing.asItStands = request.protID == kDs2ProtocolId;
    if (!framing.asItStands) positive = positiveAnswerTo(request);
  }
  AnswerText text(answer->buffer, framing);
  const int lineIndex = text.answerLineIndex();
  if (lineIndex < 0) {
    MainDataManager::myLogI(kLogName, "no value");
    return result;
  }
  const AnswerLine& line = text.lines()[static_cast<size_t>(lineIndex)];
  // A separate length byte moves the service byte, and every place after it, on by one.
  const int service = text.serviceIndex(line);
  first += service - AnswerText::kServiceIndexWithLengthInFormat;
  if (text.byteAt(line, service) == uint8_t{0x7F}) {
    MainDataManager::myLogI(kLogName, "7F msg => set value = 0");
    return result;
  }
  // Only the whole positive answer to this very request carries the value.
  bool answersTheRequest = !text.isCutShort(line);
  if (positive) {
    answersTheRequest = answersTheRequest && text.byteAt(line, service) == positive->service;
    for (size_t i = 0; i < positive->identifier.size(); ++i)
      answersTheRequest = answersTheRequest && text.byteAt(line, service + 1 + static_cast<int>(i)) ==
                                                   positive->identifier[i];
  }
  if (!answersTheRequest) {
    MainDataManager::myLogI(kLogName, "not the positive answer to the request => no value");
    return result;
  }
  // A value lies within the data the frame states: the check byte or filler after it is no
  // part of it.
  auto at = [&](int n) { return text.dataByteAt(line, n); };
  float raw = 0;
  std::string detail;
  switch (p.dType) {
    case 2:
    case 3: {
      auto b = at(first);
      if (!b) break;
      raw = p.dType == 3 ? static_cast<float>(static_cast<int8_t>(*b)) : static_cast<float>(*b);
      result.valueOK = true;
      detail = format("%s %d DataType=%d  LB= %02X", p.name.c_str(), p.indexID, p.dType, *b);
      break;
    }
    case 5:
    case 7: {
      auto hi = at(first), lo = at(first + 1);
      if (!hi || !lo) break;
      const int word = *hi * 256 + *lo;
      raw = p.dType == 7 ? static_cast<float>(static_cast<int16_t>(word)) : static_cast<float>(word);
      result.valueOK = true;
      detail = format("%s %d DT=%d HB= %02X  LB= %02X", p.name.c_str(), p.indexID, p.dType, *hi, *lo);
      break;
    }
    case 8: {
      auto b0 = at(first), b1 = at(first + 1), b2 = at(first + 2), b3 = at(first + 3);
      if (!b0 || !b1 || !b2 || !b3) break;
      float v = static_cast<float>(*b0);
      v = v * 256.0f + static_cast<float>(*b1);
      v = v * 256.0f + static_cast<float>(*b2);
      v = v * 256.0f + static_cast<float>(*b3);
      raw = v;
      result.valueOK = true;
      detail = format("%s %d DT=%d HB= %02X  LB= %02X", p.name.c_str(), p.indexID, p.dType, *b2, *b3);
      break;
    }
    default:
      MainDataManager::myLogI(kLogName, "UNKNOWN dataTypeOfValueToExtract: " + std::to_string(p.dType));
      return result;
  }
  if (!result.valueOK) {
    MainDataManager::myLogI(kLogName, "no value");
    return result;
  }
  result.theValue = p.fa * raw + p.fb;
  MainDataManager::myLogI(kLogName, detail + format(" val= %4.4f", static_cast<double>(result.theValue)));
  return result;
}

}  // namespace

void ParameterAbfragen::initParameterAbfragen() {
  ModuleState& s = state();
  std::lock_guard guard(s.mutex);
  s.parametersInScreenPositions.fill(nullptr);
}

void ParameterAbfragen::startMonitoringRun() {
  ModuleState& s = state();
  std::lock_guard guard(s.mutex);
  s.parametersInScreenPositions.fill(nullptr);
  s.lastRequestMessage.reset();
  s.lastResponse.reset();
}

std::optional<CommMessage> ParameterAbfragen::lastRequestMessage() {
  std::lock_guard guard(state().mutex);
  return state().lastRequestMessage;
}

std::optional<CommAnswer> ParameterAbfragen::lastResponse() {
  std::lock_guard guard(state().mutex);
  return state().lastResponse;
}

ResultFromParameterAbfrage ParameterAbfragen::getResultFromParameterAbfrage(
    const MonitoringSelection& selection, const ECUParameter& p, int a, int c) {
  auto context = ProcedureContext::current();
  if (!context) return ResultFromParameterAbfrage(0.0f, false);
  return getResultFromParameterAbfrage(*context, selection, p, a, c);
}

ResultFromParameterAbfrage ParameterAbfragen::getResultFromParameterAbfrage(
    const ProcedureContext& context, const MonitoringSelection& selection, const ECUParameter& p,
    int a, int c) {
  const ParameterTable& table = context.mdm.allECUVariantParameters;
  const bool mwb = p.isMWBParameterOnlyForMultiframe();
  const CommMessage request = mwb ? *mwbRecord(table, false, selection, nullptr, c).requestMessageForMWB
                                  : createParameterRequestMessage(p, c);
  const size_t position = a >= 0 && a < 6 ? static_cast<size_t>(a) : 0;
  ModuleState& s = state();
  std::optional<CommAnswer> answer;
  bool reused = false;
  {
    std::lock_guard guard(s.mutex);
    if (s.lastResponse && s.parametersInScreenPositions[position] != &p &&
        s.lastRequestMessage && request.hasEqualMsg(&*s.lastRequestMessage)) {
      s.parametersInScreenPositions[position] = &p;
      answer = s.lastResponse;
      reused = true;
    }
  }
  if (!reused) {
    const std::shared_ptr<InterBT>& link = context.link;
    if (link) ProtocolLogic::setCommunicationToModeUnlessSet(*link, c);
    if (mwb) {
      send(link, createCommMessageUSB(kEngineAddress, MSG_ID_MWB_PREPARE, kParameterTag, 1, c));
      send(link, createCommMessageUSB(kEngineAddress, MSG_ID_MWB_CLEAR, kParameterTag, 1, c));
      send(link, request);
      answer = send(link, createCommMessageUSB(kEngineAddress, MSG_ID_MWB_READ, kParameterTag, 1, c));
    } else {
      answer = send(link, request);
    }
    std::lock_guard guard(s.mutex);
    s.lastRequestMessage = request;
    s.lastResponse = answer;
    s.parametersInScreenPositions.fill(nullptr);
    s.parametersInScreenPositions[position] = &p;
  }
  return extractValue(table, answer, p, mwb ? &selection : nullptr);
}

CommMessage ParameterAbfragen::createParameterRequestMessage(const ECUParameter& parameter,
                                                             int c) {
  const std::string& msg = parameter.msg;
  const size_t count = msg.size() / 2;
  int protID = c;
  Bytes buffer;
  if (parameter.adrLen == 0) {
    for (size_t i = 0; i < count; ++i) buffer.push_back(pairAt(msg, 2 * i));
    buffer.push_back(0);  // the checksum slot
    const uint8_t first = buffer.front();
    if (count > 0 && first == 0x12)
      protID = kDs2ProtocolId;
    else if (count > 0 && first == 0xB8)
      protID = 4;
    if (protID != kDs2ProtocolId && protID != 4)
      buffer.back() = computeKWPCS_startIndex_endIndex(buffer, 0, static_cast<int>(buffer.size()) - 1);
  } else if (parameter.msgIsInDS2Format()) {
    buffer.assign(count, 0);
    const size_t addressChars = 2u * parameter.adrLen;
    std::string t = "8";
    if (msg.size() > 7) t += msg[7];
    t += "12F1";
    if (msg.size() > 8) t += msg.substr(8, addressChars);
    size_t at = 0;
    // The text, then the address's two bytes, all before the checksum slot.
    for (size_t i = 0; 2 * i + 2 <= t.size() && at + 1 < count; ++i)
      buffer[at++] = pairAt(t, 2 * i);
    if (at + 1 < count) buffer[at++] = static_cast<uint8_t>((parameter.adr >> 8) & 0xFF);
    if (at + 1 < count) buffer[at++] = static_cast<uint8_t>(parameter.adr & 0xFF);
    if (count > 0) buffer.back() = computeKWPCS_startIndex_endIndex(buffer, 0, static_cast<int>(count) - 1);
  } else {
    MainDataManager::myLogI("createParameterRequestMessage",
                            "error creating message, expected DS2 telegram as base but did not get it");
    buffer.assign(count, 0);
  }
  return CommMessage(std::move(buffer), protID, kEngineAddress, MSG_ID_PARAMETER_REQUEST,
                     kParameterTag, 1, c);
}

ResultFromMWBForIndexOrMWBcommMessage ParameterAbfragen::createMWBRequestMessageOrGetIndexForResult(
    bool positionFlag, const MonitoringSelection& selected, const ECUParameter* wanted, int c) {
  return mwbRecord(processTable(), positionFlag, selected, wanted, c);
}

CommMessage ParameterAbfragen::createMWBRequestMessage(const MonitoringSelection& selected, int c) {
  return *mwbRecord(processTable(), false, selected, nullptr, c).requestMessageForMWB;
}

int32_t ParameterAbfragen::getIndexOfParameterReturnValueForMWBParameter(
    const MonitoringSelection& selected, const ECUParameter& wanted) {
  return mwbRecord(processTable(), true, selected, &wanted, 0).index;
}

ResultFromParameterAbfrage ParameterAbfragen::extractParameterValue(
    const std::optional<CommAnswer>& answer, const ECUParameter& p) {
  return extractParameterValueForNormalAndMWBParameters(answer, p, nullptr);
}

ResultFromParameterAbfrage ParameterAbfragen::extractParameterValueForMWB(
    const std::optional<CommAnswer>& answer, const ECUParameter& p,
    const MonitoringSelection& selected) {
  return extractParameterValueForNormalAndMWBParameters(answer, p, &selected);
}

ResultFromParameterAbfrage ParameterAbfragen::extractParameterValueForNormalAndMWBParameters(
    const std::optional<CommAnswer>& answer, const ECUParameter& p,
    const MonitoringSelection* selected) {
  return extractValue(processTable(), answer, p, selected);
}

}  // namespace torvex
