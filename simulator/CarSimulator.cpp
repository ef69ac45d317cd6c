/*
 * Holds the replay table and answers lookups from it. Each recorded session is loaded as
 * position-keyed pairs of request text and answer into allElements. read builds the key from
 * messageCounter and the request text and looks it up. The default constructor loads init_KWP_DME
 * at position 0, while the Empty constructor loads nothing. write only stores bytes, and only read
 * moves the position.
 */
#include "simulator/CarSimulator.h"

#include <cstdio>

#include "core/Log.h"

namespace torvex {

namespace {

// Every log line gets the prefix "-[CarSimulator <operation>]".
void logOp(const char* operation, const std::string& message) {
  Log::myLogI(std::string("-[CarSimulator ") + operation + "]", message);
}

}  // namespace

CarSimulator::CarSimulator() {
  messageCounter = 0;
  // The table is cleared before the load, so only the DME session is present after construction.
  allElements.clear();
  init_KWP_DME();
  logOp("init", " -> init BT Simulation");
  requestBufferArrayLen = 0;
}

// The table stays empty and the counter keeps its in-class 0.
CarSimulator::CarSimulator(Empty) {}

std::string CarSimulator::keyFor(int32_t position, const std::string& requestText) {
  char prefix[24];
  // Position 7 with "ATRV" gives "0007-ATRV". Positions of 10000 and more print five digits and
  // stay distinct. 24 chars hold any int32, the dash and the terminator.
  std::snprintf(prefix, sizeof prefix, "%04d-", position);
  return prefix + requestText;
}

void CarSimulator::write(const Bytes& data) {
  logOp("write:", " ->");
  // read never consults requestBufferArray.
  requestBufferArray = data;
}

std::optional<std::string> CarSimulator::getResponseForMsg(const std::string& key) const {
  auto it = allElements.find(key);
  if (it == allElements.end()) return std::nullopt;
  return it->second;
}

std::optional<Bytes> CarSimulator::read(const Bytes* /*buffer*/, int32_t /*msgTag*/,
                                        const std::string& msgString, bool increaseMsgCounter) {
  // The key uses the counter before the increment, so the increment only affects the next read.
  const std::string key = keyFor(messageCounter, msgString);
  // The position advances even on a miss, so later reads keep their place in the recording.
  if (increaseMsgCounter) ++messageCounter;
  auto found = getResponseForMsg(key);
  if (!found) {
    logOp("read:msgTag:msgString:increaseMsgCounter:",
          " ***************************** CANT FIND SIMULATION ENTRY FOR KEY: >" + key + "<");
    return std::nullopt;
  }
  logOp("read:msgTag:msgString:increaseMsgCounter:", ">>KEY: " + key + " ->" + *found + "<");
  // A recorded empty answer returns nothing, just like a missing key; only the log line differs.
  if (found->empty()) return std::nullopt;
  return Bytes(found->begin(), found->end());
}

void CarSimulator::load(std::span<const SessionEntry> entries) {
  int32_t position = 0;
  // Positions restart at 0 for every load, and operator[] overwrites, so a later session replaces
  // answers whose position and request match.
  for (const SessionEntry& e : entries) allElements[keyFor(position++, e.request)] = e.answer;
}

void CarSimulator::init_KWP_FaultScan1() { load(sessions::kwpFaultScan1()); }
void CarSimulator::init_KWP_DME() { load(sessions::kwpDME()); }
void CarSimulator::init_KWP_FaultScan2() { load(sessions::kwpFaultScan2()); }
void CarSimulator::init_CAN_LiveData1() { load(sessions::canLiveData1()); }
void CarSimulator::e65_param() { load(sessions::e65Param()); }
void CarSimulator::init_CAN_LiveData2() { load(sessions::canLiveData2()); }
void CarSimulator::init_KWP_ClearFaults() { load(sessions::kwpClearFaults()); }
void CarSimulator::init_CAN_LiveData3() { load(sessions::canLiveData3()); }
void CarSimulator::init_KWP_FaultScan3() { load(sessions::kwpFaultScan3()); }
void CarSimulator::init_CAN_LiveData4() { load(sessions::canLiveData4()); }
void CarSimulator::init_CAN_Ident() { load(sessions::canIdent()); }
void CarSimulator::init_KWP_Params() { load(sessions::kwpParams()); }
void CarSimulator::init_E60_CAN_FaultScan() { load(sessions::e60CanFaultScan()); }
void CarSimulator::init_F20() { load(sessions::f20()); }
void CarSimulator::init_CAN_DIAG() { load(sessions::canDiag()); }
void CarSimulator::init_KWP_Coding() { load(sessions::kwpCoding()); }
void CarSimulator::init_KOMBI_CODING() { load(sessions::kombiCoding()); }
void CarSimulator::init_E65_Diagnosis() { load(sessions::e65Diagnosis()); }
void CarSimulator::init_E65_CODING() { load(sessions::e65Coding()); }

}  // namespace torvex
