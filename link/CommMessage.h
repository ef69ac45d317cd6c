#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/Bytes.h"
#include "core/Codes.h"

namespace torvex {

// One request to the adapter: a KWP2000 frame (format byte, target, tester 0xF1, service bytes,
// checksum slot), the text of an adapter command (msgID 22), or one raw CAN frame of a split
// coding write (isMultiframe).
class CommMessage {
 public:
  // initWithData:protID:ecuID:msgID:commTag:commProt:
  CommMessage(Bytes data, int protID, int ecuID, int msgID, int32_t commTag, int commProt);
  // initWithData:protID:ecuID:msgID:commTag:requiredNumberOfRepetitionForIDMsgToBeSent:commProt:
  CommMessage(Bytes data, int protID, int ecuID, int msgID, int32_t commTag,
              int32_t requiredNumberOfRepetitions, int commProt);

  // Upper-case hex pairs joined by one blank ("80 12 F1"); no bytes give the empty text.
  static std::string toHexString(const Bytes& data);
  std::string getMessageString() const;
  // Whether the other request carries the same bytes (ids are not compared); NO for none.
  bool hasEqualMsg(const CommMessage* other) const;

  Bytes buffer;
  uint8_t protID;
  uint8_t commProt;
  uint8_t msgID;
  uint8_t ecuID;
  int32_t commTag;
  // Kept with the record, read by nothing.
  int32_t requiredNumberOfRepetitions = 1;
  int32_t timeoutForUSBBulkTransfer = 2000;
  int32_t delayBetweenReadingChunks = 200;
  int32_t maxTimeToReadMessage = 5000;
  int32_t minTimeToWaitForMessageToStart = 1000;
  bool isMultiframe = false;
};

// One answer of the adapter: its text as bytes (line ends and bytes outside 0x20..0x7D written
// as '#', the prompt kept), or a CAN answer converted to the K-line form, or nothing. A
// converted answer knows how many payload bytes its line holds (convertedLength); readers take
// it as the answer's data length (AnswerFraming), whatever its response type has become.
class CommAnswer {
 public:
  CommAnswer() = default;  // init: empty, response type 20
  CommAnswer(Bytes buffer, int protID, int msgID, int ecuID, int32_t commTag,
             int32_t responseType);

  // The reply line: the first run of upper-case hex digits after the echo line, up to the next
  // '#' (CR and LF count as '#'); the empty text when there is none.
  std::string getAnswerString() const;
  // The buffer as text, for logs.
  std::string text() const { return std::string(buffer.begin(), buffer.end()); }

  Bytes buffer;
  uint8_t protID = 0;
  uint8_t msgID = 0;
  uint8_t ecuID = 0;
  int32_t commTag = 0;
  int32_t responseType = kResponseNoValidAnswer;
  // The number of payload bytes InterBT::convertCANbufferIntoKWPFormat joined into the answer's
  // line; empty for an answer as the adapter wrote it (and for a conversion that failed).
  std::optional<int> convertedLength;
};

}  // namespace torvex
