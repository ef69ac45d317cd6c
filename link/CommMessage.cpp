/*
 * Builds request and answer records for the adapter link and turns them into text. Requests
 * compare by their hex text, and an answer's reply line is picked out of the adapter's output
 * after its echo.
 */
#include "link/CommMessage.h"

#include "core/AnswerText.h"

namespace torvex {

CommMessage::CommMessage(Bytes data, int protID, int ecuID, int msgID, int32_t commTag,
                         int commProt)
    : CommMessage(std::move(data), protID, ecuID, msgID, commTag, 1, commProt) {}

// Ids are narrowed to uint8_t, so values above 255 wrap.
CommMessage::CommMessage(Bytes data, int protID, int ecuID, int msgID, int32_t commTag,
                         int32_t requiredNumberOfRepetitions, int commProt)
    : buffer(std::move(data)),
      protID(static_cast<uint8_t>(protID)),
      commProt(static_cast<uint8_t>(commProt)),
      msgID(static_cast<uint8_t>(msgID)),
      ecuID(static_cast<uint8_t>(ecuID)),
      commTag(commTag),
      requiredNumberOfRepetitions(requiredNumberOfRepetitions) {}

std::string CommMessage::toHexString(const Bytes& data) { return hexPairsText(data); }

std::string CommMessage::getMessageString() const { return toHexString(buffer); }

bool CommMessage::hasEqualMsg(const CommMessage* other) const {
  // Only the hex text is compared, so ids and commTag play no part.
  return other && other->getMessageString() == getMessageString();
}

CommAnswer::CommAnswer(Bytes buffer, int protID, int msgID, int ecuID, int32_t commTag,
                       int32_t responseType)
    : buffer(std::move(buffer)),
      protID(static_cast<uint8_t>(protID)),
      msgID(static_cast<uint8_t>(msgID)),
      ecuID(static_cast<uint8_t>(ecuID)),
      commTag(commTag),
      responseType(responseType) {}

std::string CommAnswer::getAnswerString() const {
  std::string t(buffer.begin(), buffer.end());
  for (char& c : t)
    if (c == '\n' || c == '\r') c = '#';
  // The first '#' ends the echo line. Example: "0100#41 00 BE#>" skips to index 5 and stops at the
  // '#' at 13, giving "41 00 BE".
  size_t pos = t.find('#');
  if (pos == std::string::npos) return {};
  auto isHex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); };
  while (pos < t.size() && !isHex(t[pos])) ++pos;
  if (pos >= t.size()) return {};
  size_t end = t.find('#', pos);
  // Without a later '#', the rest of the text is taken.
  return t.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
}

}  // namespace torvex
