#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Bytes.h"
#include "core/Codes.h"
#include "link/CommMessage.h"

namespace torvex {

class InterBT;
class MainDataManager;

// One or two bytes read from an answer; a byte that is not there is no result at all.
struct ResultFromByteExtraction {
  explicit ResultFromByteExtraction(uint8_t value) : theValue(value) {}  // initWithVal:
  uint8_t theValue;
  uint8_t theValue2 = 0;
};

// The layer between the procedures and the adapter link: adapter set-up per communication
// mode, the link check, the telegram table, adapter commands, the CAN split of coding writes,
// checksums, hex text and answer byte reading. Class operations only.
class ProtocolLogic {
 public:
  ProtocolLogic() = delete;

  // Start-up: the central object is MainDataManager::mainDataManager() from here on.
  static void init();

  // The link check: "ATRV" twice; no (or an empty) second answer reopens the adapter streams
  // (the link makes no reconnect for a run that was told to stop).
  static void reconnect();
  static void reconnect(InterBT& link);
  // The adapter set-up of a communication mode (7, 38, 39; anything else as unknown).
  static void setCommunicationToMode(int mode);
  static void setCommunicationToMode(InterBT& link, int mode);
  // The adapter set-up of the mode unless the adapter holds it already (the mode set up last):
  // a request after another operation's set-up (the OBD set-up resets the adapter's header)
  // goes out with the set-up its own mode needs.
  static void setCommunicationToModeUnlessSet(InterBT& link, int mode);
  // The message that ends an operation: its own, or "connection lost" when its link was lost
  // on the way.
  static int32_t endMessage(const InterBT* link, int32_t messageID);
  // "AT ST FA" / "AT ST 32", answers ignored.
  static void setElmTimeoutLong();
  static void setElmTimeoutLong(InterBT& link);
  static void setElmTimeoutNormal();
  static void setElmTimeoutNormal(InterBT& link);

  // An adapter command (message ID 22); its tag is the next value of the command counter.
  static CommMessage createCommMessageELM(const std::string& command, int protID = kProtIDDefault);
  // A telegram of the table; an unknown message ID gives a request without bytes.
  static CommMessage createCommMessageUSB(int ecuID, int msgID, int32_t commTag,
                                          int32_t requiredNumberOfRepetitionForIDMsgToBeSent,
                                          uint8_t data1, uint8_t data2, int commProt);
  static CommMessage createCommMessageUSB(int ecuID, int msgID, int32_t commTag,
                                          int32_t requiredNumberOfRepetitionForIDMsgToBeSent,
                                          uint8_t data, int commProt);
  static CommMessage createCommMessageUSB(int ecuID, int msgID, int32_t commTag,
                                          int32_t requiredNumberOfRepetitionForIDMsgToBeSent,
                                          int commProt);
  // The coding write frame (message ID 41 only): 0x81 + m, address, F1, 2E, the line, sum.
  static CommMessage createCommMessageUSB(int ecuID, int msgID, int32_t commTag,
                                          int32_t requiredNumberOfRepetitionForIDMsgToBeSent,
                                          const Bytes& line, int commProt);
  // The coding write frame as raw 7-byte CAN frames (first frame, consecutive frames).
  static std::vector<CommMessage> splitCommMessageForCanCoding(const CommMessage& message);

  static uint8_t computeKWPCS(const Bytes& data);
  // Sum of the bytes from starti up to, not including, endi (clamped to the data).
  static uint8_t computeKWPCS_startIndex_endIndex(const Bytes& data, int starti, int endi);
  // Exclusive-or of all bytes; 0 for none.
  static uint8_t computeDS2CS(const Bytes& data);

  static std::string toHexString(const Bytes& data);
  // The first len bytes / len bytes from pos; the range is clamped to the data.
  static std::string toHexString(const Bytes& data, int len);
  static std::string toHexString(const Bytes& data, int pos, int len);

  // Byte N of the reply after the echo line, read as a hex pair three characters apart.
  static std::optional<ResultFromByteExtraction> getByteAtIndexWithCheckSkippingHeader(
      int N, const Bytes& buffer);
  // Byte N of the answer counted from the given character offset.
  static std::optional<ResultFromByteExtraction> getByteAtIndexWithCheck(
      int N, const Bytes& buffer, int messageStartsAtByteOffset);

  static int numberOfBytesForDataType(int dataType);

  // The adapter-command counter (the tag of the next command).
  static int32_t adapterCommandCounter();
};

}  // namespace torvex
