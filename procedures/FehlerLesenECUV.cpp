#include "procedures/FehlerLesenECUV.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "core/MainDataManager.h"
#include "link/InterBT.h"
#include "core/AnswerText.h"

namespace torvex {

namespace {

const char* const kFindFaults = "+[FehlerLesenECUV findFaultsForWECU:communicationProtocolToUse:]";
const char* const kFindOBD = "+[FehlerLesenECUV findOBDfaults]";
const char* const kExtractKWP = "+[FehlerLesenECUV extractAllOBDErrors_KWP:]";
const char* const kExtractCAN = "+[FehlerLesenECUV extractAllOBDErrors_CAN:]";

bool isFModel(const ProcedureContext& context) {
  const FahrzeugModell* modell = context.mdm.ausgewahltesFahrzeugModell;
  return modell && modell->isFModel();
}

WorkableModell* car(const ProcedureContext& context) { return context.mdm.workableModell.get(); }

// The fault type of an OBD-II mode answer byte; 0 for any other byte.
int obdFaultType(uint8_t modeByte) {
  switch (modeByte) {
    case 0x43: return kFaultTypeOBDStored;
    case 0x47: return kFaultTypeOBDPending;
    case 0x4A: return kFaultTypeOBDPermanent;
    default: return 0;
  }
}

// The unit that sent an OBD-II answer: the car's first unit at the address, else a new unit in
// the Other category. Logged with its name.
WorkableECU* obdUnitFor(const ProcedureContext& context, int address, const char* logName) {
  WorkableModell* model = car(context);
  if (!model) return nullptr;
  std::string name;
  WorkableECU* unit = model->findFirstWorkableECUWithID(address);
  if (unit) {
    name = unit->identifiedVariant ? unit->identifiedVariant->name
                                   : "ECU " + hexByteText(address) + " in DB, but none identified";
  } else {
    unit = model->createNewWECUinOtherKategorieWithECUID(address);
    name = unit ? unit->getName() : std::string();
  }
  MainDataManager::myLogI(logName, " -> OBD diagnosing ECU=" + hexByteText(address) + " >" + name + "<");
  return unit;
}

// How a fault answer is framed: a raw line behind 80 carries a separate length byte, one behind
// B8 is a frame of 56 bytes (18 records) with its length in the format byte; a line the link
// put together from CAN frames has the length the link kept.
AnswerFraming faultFraming(const CommAnswer& answer) {
  return AnswerFraming{answer.convertedLength, false};
}

// The count bytes from n on when each lies within the data the line states: a record cut
// short, or one that would take the check byte or the filler after the data, is none. A record's
// code bytes make it; its status byte, which nothing reads, is not asked for.
std::optional<Bytes> recordAt(const AnswerText& text, const AnswerLine& line, int n, int count) {
  Bytes record;
  for (int k = 0; k < count; ++k) {
    auto b = text.dataByteAt(line, n + k);
    if (!b) return std::nullopt;
    record.push_back(*b);
  }
  return record;
}

// The engine unit: generic OBD codes that the engine sends over CAN (identifier 7E8, the first
// OBD unit) belong to it, as its K-line OBD answers do.
constexpr int kEngineUnitAddress = 0x12;
constexpr int kObdEngineIdentifier = 0x7E8;

std::optional<CommAnswer> send(const std::shared_ptr<InterBT>& link, const CommMessage& m) {
  if (!link) return std::nullopt;
  return link->getResponseToCommMessage(m);
}

}  // namespace

bool FehlerLesenECUV::findFaultsForWECU(WorkableECU& wecu, int32_t communicationProtocolToUse) {
  return withCurrentContext([&](const ProcedureContext& c) {
    return findFaultsForWECU(c, wecu, communicationProtocolToUse);
  });
}

bool FehlerLesenECUV::findFaultsForWECU(const ProcedureContext& context, WorkableECU& wecu,
                                        int32_t communicationProtocolToUse) {
  MainDataManager& mdm = context.mdm;
  mdm.logItToDebugProtocol(" FehlerLesenECUV.findFaultsForWECU");
  const int address = wecu.getGroupID();
  int attempts = 1;
  if (address == 0x12 || address == 0x13)
    attempts = 15;
  else if (mdm.communicationEnhancedDepthFlag.load())
    attempts = 6;

  ECUVariant* variant = wecu.identifiedVariant;
  if (!variant) {
    if (wecu.theECUs.empty() || !wecu.theECUs[0] || wecu.theECUs[0]->ECUVariants.empty())
      return false;
    variant = wecu.theECUs[0]->ECUVariants[0];
    wecu.identifiedVariant = variant;
  }
  MainDataManager::myLogI(kFindFaults,
                          " -> ECU-INFO ID=" + hexByteText(address) + " >" + wecu.getName() + "<");

  const bool fModel = isFModel(context);
  const int group = variant ? variant->getGroupID() : -1;
  int logic = kLogicReadFaultsKWP;
  std::string label = "DS3 E-GRP=" + hexByteText(group);
  if (fModel) {
    label = "DS3 F-GRP=" + hexByteText(group);
    send(context.link, createCommMessageUSB(address, MSG_ID_READ_F150, 0, 1,
                                            communicationProtocolToUse));
    logic = kLogicReadFaultsUDS;
  }
  MainDataManager::myLogI(kFindFaults, " getFaultFor:  >" + label + "<");
  if (logic == kLogicReadFaultsUDS) {
    if (readFaultWithLogicID(context, kLogicReadFaultsUDS, wecu, communicationProtocolToUse,
                             address, attempts))
      return true;
  }
  return readFaultWithLogicID(context, kLogicReadFaultsKWP, wecu, communicationProtocolToUse,
                              address, attempts);
}

bool FehlerLesenECUV::readFaultWithLogicID(int32_t logicID, WorkableECU& wecu, int32_t commProt,
                                           int32_t ecuID, int32_t counterForRepeatedRetry) {
  return withCurrentContext([&](const ProcedureContext& c) {
    return readFaultWithLogicID(c, logicID, wecu, commProt, ecuID, counterForRepeatedRetry);
  });
}

bool FehlerLesenECUV::readFaultWithLogicID(const ProcedureContext& context, int32_t logicID,
                                           WorkableECU& wecu, int32_t commProt, int32_t ecuID,
                                           int32_t counterForRepeatedRetry) {
  if (logicID == kLogicReadFaultsUDS) return readUDS(context, wecu, commProt, ecuID);
  if (logicID == kLogicReadFaultsKWP)
    return readKWP(context, wecu, commProt, ecuID, counterForRepeatedRetry);
  return false;
}

bool FehlerLesenECUV::readUDS(const ProcedureContext& context, WorkableECU& wecu, int32_t commProt,
                              int32_t ecuID) {
  auto answer = send(context.link, createCommMessageUSB(wecu.getGroupID(), MSG_ID_READ_DTC_UDS,
                                                        0, 1, commProt));
  if (!answer) return false;
  answer->responseType = kResponseNotYetAsked;
  AnswerText text(answer->buffer, faultFraming(*answer));
  if (!text.hasDelimiter() || text.size() < 7) return false;
  const int index = text.answerLineIndex();
  if (index < 0) return true;
  const AnswerLine& line = text.lines()[static_cast<size_t>(index)];
  // 59 02, the status mask, then records of three code bytes and a status byte.
  const int service = text.serviceIndex(line);
  if (text.byteAt(line, service) != uint8_t{0x59} || text.byteAt(line, service + 1) != uint8_t{0x02} ||
      text.isCutShort(line))
    return true;
  answer->responseType = kResponseValidAnswer;
  wecu.responseType = kResponseValidAnswer;
  // A record cut short ends the list: no code is made up from missing bytes.
  for (int n = service + 3; auto record = recordAt(text, line, n, 3); n += 4)
    addFaultCodeToWECU(&wecu, (*record)[0], (*record)[1], (*record)[2]);
  (void)ecuID;
  return true;
}

bool FehlerLesenECUV::readKWP(const ProcedureContext& context, WorkableECU& wecu,
                              int32_t commProt, int32_t ecuID, int32_t attempts) {
  const CommMessage request =
      createCommMessageUSB(wecu.getGroupID(), MSG_ID_READ_DTC_KWP, 0, 1, commProt);
  bool positive = false;
  for (int attempt = 0; attempt < attempts; ++attempt) {
    auto answer = send(context.link, request);
    if (!answer) return false;
    answer->responseType = kResponseNotYetAsked;
    AnswerText text(answer->buffer, faultFraming(*answer));
    if (!text.hasDelimiter()) return false;
    for (const AnswerLine& line : text.lines()) {
      auto sender = text.byteAt(line, 2);
      if (!sender) continue;
      WorkableECU* unit = nullptr;
      if (*sender == (ecuID & 0xFF)) {
        unit = &wecu;
      } else if (WorkableModell* model = car(context)) {
        unit = model->findFirstWorkableECUWithID(*sender);
      }
      const int service = text.serviceIndex(line);
      // A line shorter than its length states was cut off: not a positive answer.
      if (text.byteAt(line, service) == uint8_t{0x58} && !text.isCutShort(line)) {
        answer->responseType = kResponseValidAnswer;
        if (unit) unit->responseType = kResponseValidAnswer;
        positive = true;
        // 58, the count, then records of two code bytes and a status byte. The count may
        // promise more records than the data holds: stop there, invent nothing.
        const int count = text.dataByteAt(line, service + 1).value_or(0);
        int n = service + 2;
        for (int j = 0; j < count; ++j, n += 3) {
          auto record = recordAt(text, line, n, 2);
          if (!record) break;
          if ((*record)[0] == 0xFF && (*record)[1] == 0xFF) continue;
          addFaultCodeToWECU(unit, (*record)[0], (*record)[1]);
        }
      } else if (text.byteAt(line, service) && unit &&
                 unit->responseType.load() != kResponseValidAnswer) {
        unit->responseType = kResponseNotYetAsked;
      }
    }
    if (positive) break;
  }
  return positive;
}

std::set<int> FehlerLesenECUV::getAllECUsRespondingToFunctionalRequest_BT(int32_t protocol) {
  return withCurrentContext([&](const ProcedureContext& c) {
    return getAllECUsRespondingToFunctionalRequest_BT(c, protocol);
  });
}

std::set<int> FehlerLesenECUV::getAllECUsRespondingToFunctionalRequest_BT(
    const ProcedureContext& context, int32_t protocol) {
  if (!context.link) return {};
  return context.link->x_getAllECUIDsThatRespondToFunctionalRequest(protocol);
}

void FehlerLesenECUV::addFaultCodeToWECU(WorkableECU* wecu, uint8_t byteHighest,
                                         uint8_t fehlerByteHigh, uint8_t fehlerByteLow) {
  if (!wecu) return;
  wecu->addFehlerCode(ECUFehlerCode(byteHighest, fehlerByteHigh, fehlerByteLow, wecu));
}

void FehlerLesenECUV::addFaultCodeToWECU(WorkableECU* wecu, uint8_t fehlerByteHigh,
                                         uint8_t fehlerByteLow) {
  if (!wecu) return;
  wecu->addFehlerCode(ECUFehlerCode(fehlerByteHigh, fehlerByteLow, wecu));
}

void FehlerLesenECUV::addOBDFaultCodeToWECU(WorkableECU* wecu, int32_t fehlerCode,
                                            int32_t fehlerMode) {
  if (!wecu) return;
  wecu->addFehlerCode(ECUFehlerCode::initOBDFaultWithCode(fehlerCode, fehlerMode, wecu));
}

void FehlerLesenECUV::findOBDfaults() {
  withCurrentContext([](const ProcedureContext& c) { findOBDfaults(c); });
}

void FehlerLesenECUV::findOBDfaults(const ProcedureContext& context) {
  MainDataManager::myLogI(kFindOBD, " -> findOBDfaults");
  static const char* const kCommands[] = {"0100", "0120", "0101", "03", "03", "07",
                                          "07",   "0A",   "0A",   "0100", "0100"};
  for (const char* c : kCommands) {
    auto answer = send(context.link, createCommMessageELM(c));
    const std::string command = c;
    if (command == "03" || command == "07" || command == "0A")
      extractAllOBDErrors(context, std::move(answer));
  }
}

void FehlerLesenECUV::extractAllOBDErrors(std::optional<CommAnswer> answer) {
  withCurrentContext([&](const ProcedureContext& c) {
    extractAllOBDErrors(c, std::move(answer));
  });
}

void FehlerLesenECUV::extractAllOBDErrors(const ProcedureContext& context,
                                          std::optional<CommAnswer> answer) {
  if (!answer) return;
  WorkableModell* model = car(context);
  if (model && model->communicationProtocolToUse.load() == kProtocolKLine)
    extractAllOBDErrors_KWP(context, *answer);
  else
    extractAllOBDErrors_CAN(context, *answer);
}

void FehlerLesenECUV::extractAllOBDErrors_KWP(CommAnswer& answer) {
  withCurrentContext([&](const ProcedureContext& c) { extractAllOBDErrors_KWP(c, answer); });
}

void FehlerLesenECUV::extractAllOBDErrors_CAN(CommAnswer& answer) {
  withCurrentContext([&](const ProcedureContext& c) { extractAllOBDErrors_CAN(c, answer); });
}

void FehlerLesenECUV::extractAllOBDErrors_KWP(const ProcedureContext& context, CommAnswer& answer) {
  if (answer.buffer.size() < 37) return;
  AnswerText text(answer.buffer, faultFraming(answer));
  for (const AnswerLine& line : text.lines()) {
    auto sender = text.byteAt(line, 2);
    const int service = text.serviceIndex(line);
    auto mode = text.byteAt(line, service);
    // Only a positive mode answer comes from a unit with OBD faults to tell; adapter words,
    // negative answers and lines cut short name no unit.
    const int type = mode ? obdFaultType(*mode) : 0;
    if (!sender || type == 0 || text.isCutShort(line)) continue;
    WorkableECU* unit = obdUnitFor(context, *sender, kExtractKWP);
    answer.responseType = kResponseValidAnswer;
    if (!unit) continue;
    unit->responseType = kResponseValidAnswer;
    for (int pair = 0; pair < 3; ++pair) {
      auto code = recordAt(text, line, service + 1 + 2 * pair, 2);
      if (!code) continue;
      const int value = (*code)[0] * 256 + (*code)[1];
      if (value != 0) addOBDFaultCodeToWECU(unit, value, type);
    }
  }
}

void FehlerLesenECUV::extractAllOBDErrors_CAN(const ProcedureContext& context, CommAnswer& answer) {
  if (answer.buffer.size() <= 15) return;
  AnswerText text(answer.buffer);

  // One message per sender, put together from its single frame or its first and consecutive
  // frames (ISO-TP), in the order the senders first appear.
  struct Message {
    int address = 0;
    Bytes payload;
    size_t total = 0;
    int nextSequence = 1;
    bool broken = false;
  };
  std::vector<Message> messages;
  std::map<int, size_t> open;  // identifier -> message being put together

  for (const AnswerLine& line : text.lines()) {
    if (line.end - line.start < 4) continue;
    const uint8_t* c = answer.buffer.data() + line.start;
    const int d0 = hexDigitValue(c[0]), d1 = hexDigitValue(c[1]), d2 = hexDigitValue(c[2]);
    if (d0 < 0 || d1 < 0 || d2 < 0 || c[3] != ' ') continue;
    const int identifier = d0 * 256 + d1 * 16 + d2;
    const int address = identifier == kObdEngineIdentifier ? kEngineUnitAddress : 0x10 + d2;
    auto pci = text.byteAt(line, 1, 1);
    if (!pci) continue;
    auto bytesFrom = [&](int first, int last) {
      Bytes out;
      for (int n = first; n <= last; ++n) {
        auto b = text.byteAt(line, n, 1);
        if (!b) break;
        out.push_back(*b);
      }
      return out;
    };
    switch (*pci >> 4) {
      case 0: {  // single frame
        Message m;
        m.address = address;
        m.total = *pci & 0x0F;
        m.payload = bytesFrom(2, 1 + static_cast<int>(m.total));
        messages.push_back(std::move(m));
        open.erase(identifier);
        break;
      }
      case 1: {  // first frame
        auto lengthLow = text.byteAt(line, 2, 1);
        if (!lengthLow) break;
        Message m;
        m.address = address;
        m.total = static_cast<size_t>((*pci & 0x0F) << 8 | *lengthLow);
        m.payload = bytesFrom(3, 8);
        messages.push_back(std::move(m));
        open[identifier] = messages.size() - 1;
        break;
      }
      case 2: {  // consecutive frame
        auto it = open.find(identifier);
        if (it == open.end()) break;
        Message& m = messages[it->second];
        if ((*pci & 0x0F) != (m.nextSequence & 0x0F)) {
          m.broken = true;  // a frame was lost: the rest cannot be placed
          open.erase(it);
          break;
        }
        ++m.nextSequence;
        Bytes more = bytesFrom(2, 8);
        m.payload.insert(m.payload.end(), more.begin(), more.end());
        if (m.payload.size() >= m.total) open.erase(it);
        break;
      }
      default:
        break;
    }
  }

  for (Message& m : messages) {
    if (m.payload.size() > m.total) m.payload.resize(m.total);
    if (m.payload.empty()) continue;
    const int type = obdFaultType(m.payload[0]);
    if (type == 0) continue;
    WorkableECU* unit = obdUnitFor(context, m.address, kExtractCAN);
    answer.responseType = kResponseValidAnswer;
    if (!unit) continue;
    unit->responseType = kResponseValidAnswer;
    const int count = m.payload.size() > 1 ? m.payload[1] : 0;
    for (int k = 0; k < count; ++k) {
      const size_t hi = 2 + 2 * static_cast<size_t>(k);
      if (hi + 1 >= m.payload.size()) break;  // cut short: invent nothing
      const int code = m.payload[hi] * 256 + m.payload[hi + 1];
      if (code != 0) addOBDFaultCodeToWECU(unit, code, type);
    }
  }
}

}  // namespace torvex
