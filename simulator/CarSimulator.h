#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>

#include "core/Bytes.h"
#include "simulator/RecordedSessions.h"

namespace torvex {

// The replay engine of the simulation mode: answers each request with what the adapter answered
// at that position of a recorded session. Keys are "%04d-%@" of the position and the request
// text; answers are the adapter's text with its line ends written as '#', without the prompt.
class CarSimulator {
 public:
  // init: position 0, the session init_KWP_DME loaded.
  CarSimulator();
  // An engine with an empty table, for loading a session of one's choice.
  struct Empty {};
  explicit CarSimulator(Empty);

  // Keeps the bytes the link would have sent; the lookup does not use them.
  void write(const Bytes& data);
  // The table's text for exactly that key, or nothing.
  std::optional<std::string> getResponseForMsg(const std::string& key) const;
  // The answer recorded for the current position and the request text, or nothing (also for an
  // empty recorded answer). With increaseMsgCounter the position moves on, found or not.
  std::optional<Bytes> read(const Bytes* buffer, int32_t msgTag, const std::string& msgString,
                            bool increaseMsgCounter);

  // The key of a position and a request text.
  static std::string keyFor(int32_t position, const std::string& requestText);

  // The recorded sessions; each adds its entries to the table.
  void init_KWP_FaultScan1();
  void init_KWP_DME();
  void init_KWP_FaultScan2();
  void init_CAN_LiveData1();
  void e65_param();
  void init_CAN_LiveData2();
  void init_KWP_ClearFaults();
  void init_CAN_LiveData3();
  void init_KWP_FaultScan3();
  void init_CAN_LiveData4();
  void init_CAN_Ident();
  void init_KWP_Params();
  void init_E60_CAN_FaultScan();
  void init_F20();
  void init_CAN_DIAG();
  void init_KWP_Coding();
  void init_KOMBI_CODING();
  void init_E65_Diagnosis();
  void init_E65_CODING();

  std::unordered_map<std::string, std::string> allElements;
  Bytes requestBufferArray;
  int32_t requestBufferArrayLen = 0;
  std::optional<std::string> requestCodeString;
  int32_t messageCounter = 0;

 private:
  // Adds the entries at positions 0, 1, 2, ... in order.
  void load(std::span<const SessionEntry> entries);
};

}  // namespace torvex
