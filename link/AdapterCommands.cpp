/*
 * Builds the link's own requests: adapter commands, each tagged from one atomic counter so that no
 * two share a tag, and the CAN frames of a coding write, which carry the buffer's bytes from index
 * 3 up to, but not including, the last byte.
 */
#include "link/AdapterCommands.h"

#include <atomic>

namespace torvex {

namespace {

std::atomic<int32_t> gAdapterCommandCounter{0};

}  // namespace

CommMessage AdapterCommands::createCommMessageELM(const std::string& text) {
  return CommMessage(Bytes(text.begin(), text.end()), kProtIDDefault, 0, MSG_ID_ELM_COMMAND,
                     gAdapterCommandCounter.fetch_add(1), 1, COMM_PROT_ID_WIFI_KWP);
}

int32_t AdapterCommands::adapterCommandCounter() { return gAdapterCommandCounter.load(); }

std::vector<CommMessage> AdapterCommands::splitCommMessageForCanCoding(const CommMessage& message) {
  std::vector<CommMessage> frames;
  const long L = static_cast<long>(message.buffer.size());
  const long n = L - 4;
  if (L - 3 <= 0) return frames;
  // Frames needed when the first holds 5 bytes and each further one 6: L=12 gives n=8 and count 2,
  // so frame 10 08 carries bytes 3 to 7, then frame 21 carries bytes 8 to 10 and FF FF FF.
  const long count = (L - 3) / 6 + ((L - 3) % 6 ? 1 : 0);
  long next = 3;  // the next service byte
  auto take = [&]() -> uint8_t {
    if (next < 3 + n) return message.buffer[static_cast<size_t>(next++)];
    return 0xFF;
  };
  for (long k = 0; k < count; ++k) {
    Bytes f;
    if (k == 0) {
      f.push_back(0x10);
      f.push_back(static_cast<uint8_t>(n));
      for (int i = 0; i < 5; ++i) f.push_back(take());
    } else {
      f.push_back(static_cast<uint8_t>(0x20 + k));
      for (int i = 0; i < 6; ++i) f.push_back(take());
    }
    CommMessage m(std::move(f), message.protID, message.ecuID, message.msgID, message.commTag,
                  message.commProt);
    m.isMultiframe = true;
    frames.push_back(std::move(m));
  }
  return frames;
}

}  // namespace torvex
