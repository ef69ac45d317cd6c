#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "link/CommMessage.h"

namespace torvex {

// The requests the link makes itself: adapter commands, and the raw CAN frames of a split
// coding write. The protocol layer's operations of the same names hand over to these.
class AdapterCommands {
 public:
  AdapterCommands() = delete;

  // An adapter command (message ID 22); its tag is the next value of the command counter.
  static CommMessage createCommMessageELM(const std::string& command);
  // The tag the next adapter command gets.
  static int32_t adapterCommandCounter();
  // The coding write frame as raw 7-byte CAN frames: a first frame (10, length, 5 bytes), then
  // consecutive frames (21, 22, ... with 6 bytes each), filled up with FF.
  static std::vector<CommMessage> splitCommMessageForCanCoding(const CommMessage& message);
};

}  // namespace torvex
