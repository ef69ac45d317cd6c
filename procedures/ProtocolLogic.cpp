/*
 * Turns protocol work into adapter commands and telegrams: it sets the adapter's mode, checks the
 * link, builds request frames, and computes checksums, hex text and byte reads over answer text.
 * Operations without an interface argument run on the singleton and do nothing when there is none,
 * while those taking one work on the given link. The mode set-up records the mode it reached in
 * the central object's lastUsedCommunicationMode, and setCommunicationToModeUnlessSet reads it to
 * skip a repeated set-up. A set-up that fails leaves that record at none, so the next call runs
 * the set-up again.
 */
#include "procedures/ProtocolLogic.h"

#include <algorithm>
#include <cstdio>

#include "core/AnswerText.h"
#include "core/MainDataManager.h"
#include "core/Progress.h"
#include "link/AdapterCommands.h"
#include "link/InterBT.h"

namespace torvex {

namespace {

// Tags the log entry as "+[ProtocolLogic operation]".
void logClassOp(const char* operation, const std::string& message) {
  MainDataManager::myLogI(std::string("+[ProtocolLogic ") + operation + "]", message);
}

// Sends an adapter command through the interface and hands back its answer, if any.
std::optional<CommAnswer> command(InterBT& link, const std::string& text) {
  return link.getResponseToCommMessage(ProtocolLogic::createCommMessageELM(text));
}

// Runs f only when the interface singleton exists; otherwise the call does nothing.
template <typename F>
void withSingleton(F&& f) {
  if (auto link = InterBT::getSingleton()) f(*link);
}

// The two characters at p and p + 1 as a hex number (leading blanks skipped, digits up to the
// first other character, no digit reads 0).
std::optional<ResultFromByteExtraction> readPair(const Bytes& buffer, long p) {
  // Both characters must lie in the buffer; p equal to size − 1 gives none, since its pair would
  // run past the end.
  if (p < 0 || p + 1 >= static_cast<long>(buffer.size())) return std::nullopt;
  std::string pair{static_cast<char>(buffer[p]), static_cast<char>(buffer[p + 1])};
  return ResultFromByteExtraction(hexStringToByte(pair));
}

}  // namespace

void ProtocolLogic::init() {}

int32_t ProtocolLogic::adapterCommandCounter() { return AdapterCommands::adapterCommandCounter(); }

void ProtocolLogic::reconnect() {
  withSingleton([](InterBT& link) { reconnect(link); });
}

void ProtocolLogic::reconnect(InterBT& link) {
  // The first ATRV's answer is ignored. Only a non-empty answer to the second counts as a live
  // link, so an empty or missing second answer makes the interface reconnect.
  command(link, "ATRV");
  auto second = command(link, "ATRV");
  if (second && !second->buffer.empty()) {
    logClassOp("reconnect", " we need to reconnect >> NO");
    return;
  }
  logClassOp("reconnect", " we need to reconnect >> YES 1");
  link.reconnect();
}

void ProtocolLogic::setCommunicationToMode(int mode) {
  withSingleton([mode](InterBT& link) { setCommunicationToMode(link, mode); });
}

void ProtocolLogic::setCommunicationToMode(InterBT& link, int mode) {
  const char* op = "setCommunicationToMode:";
  MainDataManager& mdm = link.mainDataManager();
  std::vector<const char*> commands;
  // The mode recorded once the commands have gone out; an unknown mode records none instead.
  int after = mode;
  auto logMode = [&](const char* name) {
    logClassOp(op, std::string(" setCommunicationToMode ") + name + " > " + std::to_string(mode));
  };
  switch (mode) {
    case COMM_PROT_ID_WIFI_CAN:
      logMode("CAN");
      commands = {"ATZ",  "AT PB E1 01", "AT CRA 612", "ATSH6F1",  "AT FC SH 6F1",
                  "AT FC SD 12 30 0F 02", "AT FC SM1", "AT CEA 12", "AT CM600", "AT CF600",
                  "ATH1", "AT SP B",     "AT BI"};
      break;
    case COMM_PROT_ID_WIFI_OBD:
      logMode("OBD");
      commands = {"ATZ", "ATH1", "ATSP0"};
      break;
    case COMM_PROT_ID_WIFI_KWP:
      logMode("KWP");
      commands = {"ATZ", "ATWS", "ATH1", "ATE1", "ATKW0", "ATSP0"};
      break;
    default:
      logMode("UNKNOWN");
      logMode("KWP");
      after = COMM_PROT_ID_NONE;
      // Recorded before the commands go out, and written again after them.
      mdm.lastUsedCommunicationMode = COMM_PROT_ID_NONE;
      commands = {"ATZ", "ATSP0", "ATH1", "ATE1", "ATL0", "ATKW0"};
      break;
  }
  // The commands go out in list order, and their answers are not checked. In each list ATZ, the
  // reset, comes first, so the settings after it are not wiped out.
  for (const char* c : commands) command(link, c);
  // A set-up that went out on a lost link, or that a stop cut short, left the adapter in a mode
  // nobody knows.
  mdm.lastUsedCommunicationMode =
      link.hasLostConnection() || link.runStopped() ? COMM_PROT_ID_NONE : after;
  // A communication speed of 0 switches the adapter to its long timeout after every set-up.
  if (mdm.communicationSpeed.load() == 0) setElmTimeoutLong(link);
  logClassOp(op, " <- setCommunicationToMode FINISHED: " + std::to_string(mode));
}

void ProtocolLogic::setCommunicationToModeUnlessSet(InterBT& link, int mode) {
  // For example, if KWP is already recorded, a KWP request sends nothing; any other recorded
  // value, including none after a failed set-up, runs the full set-up.
  if (link.mainDataManager().lastUsedCommunicationMode.load() != mode)
    setCommunicationToMode(link, mode);
}

int32_t ProtocolLogic::endMessage(const InterBT* link, int32_t messageID) {
  // A lost connection turns any message ID into kMsgConnectionLost; a null link keeps the ID.
  return link && link->hasLostConnection() ? kMsgConnectionLost : messageID;
}

void ProtocolLogic::setElmTimeoutLong() {
  withSingleton([](InterBT& link) { setElmTimeoutLong(link); });
}
void ProtocolLogic::setElmTimeoutLong(InterBT& link) { link.setElmTimeoutLong(); }
void ProtocolLogic::setElmTimeoutNormal() {
  withSingleton([](InterBT& link) { setElmTimeoutNormal(link); });
}
void ProtocolLogic::setElmTimeoutNormal(InterBT& link) { link.setElmTimeoutNormal(); }

CommMessage ProtocolLogic::createCommMessageELM(const std::string& text, int /*protID*/) {
  return AdapterCommands::createCommMessageELM(text);
}

CommMessage ProtocolLogic::createCommMessageUSB(int ecuID, int msgID, int32_t commTag,
                                                int32_t repetitions, uint8_t data1,
                                                uint8_t data2, int commProt) {
  // ecuID is cut to its low byte for the address slot.
  const uint8_t t = static_cast<uint8_t>(ecuID);
  Bytes frame;
  // Each frame starts with 0x80 plus the count of bytes between the two addresses and the final
  // slot, for example 0x83 for 22 25 03. The final zero is not filled in here.
  switch (msgID) {
    case MSG_ID_IDENTIFICATION: frame = {0x82, t, 0xF1, 0x1A, 0x80, 0x00}; break;
    case MSG_ID_READ_DTC_KWP: frame = {0x84, t, 0xF1, 0x18, 0x02, 0xFF, 0xFF, 0x00}; break;
    case MSG_ID_CLEAR_DTC_KWP: frame = {0x83, t, 0xF1, 0x14, 0xFF, 0xFF, 0x00}; break;
    case MSG_ID_READ_CODING_INDEX: frame = {0x82, t, 0xF1, 0x1A, 0x9B, 0x00}; break;
    case MSG_ID_READ_DATA_BY_ID: frame = {0x83, t, 0xF1, 0x22, data1, data2, 0x00}; break;
    case MSG_ID_ECU_RESET: frame = {0x82, t, 0xF1, 0x11, 0x01, 0x00}; break;
    case MSG_ID_START_SESSION: frame = {0x82, t, 0xF1, 0x10, 0x87, 0x00}; break;
    case MSG_ID_MWB_PREPARE: frame = {0x83, t, 0xF1, 0x22, 0x25, 0x03, 0x00}; break;
    case MSG_ID_MWB_CLEAR: frame = {0x83, t, 0xF1, 0x2C, 0xF0, 0x04, 0x00}; break;
    case MSG_ID_MWB_READ: frame = {0x82, t, 0xF1, 0x21, 0xF0, 0x00}; break;
    case MSG_ID_READ_F150: frame = {0x83, t, 0xF1, 0x22, 0xF1, 0x50, 0x00}; break;
    case MSG_ID_READ_DTC_UDS: frame = {0x83, t, 0xF1, 0x19, 0x02, 0x0C, 0x00}; break;
    case MSG_ID_CLEAR_DTC_UDS: frame = {0x84, t, 0xF1, 0x14, 0xFF, 0xFF, 0xFF, 0x00}; break;
    // An unknown ID is logged, and the empty frame is still wrapped into a message.
    default:
      logClassOp("createCommMessageUSB:msgID:commTag:requiredNumberOfRepetitionForIDMsgToBeSent:data1:data2:commProt:",
                 " ERROR: message ID unknown " + std::to_string(msgID));
      break;
  }
  // These frames take kProtIDDefault as their protocol id; commProt is passed only in the last
  // place.
  return CommMessage(std::move(frame), kProtIDDefault, ecuID, msgID, commTag, repetitions,
                     commProt);
}

CommMessage ProtocolLogic::createCommMessageUSB(int ecuID, int msgID, int32_t commTag,
                                                int32_t repetitions, uint8_t data,
                                                int commProt) {
  // The second data byte is 0.
  return createCommMessageUSB(ecuID, msgID, commTag, repetitions, data, 0, commProt);
}

CommMessage ProtocolLogic::createCommMessageUSB(int ecuID, int msgID, int32_t commTag,
                                                int32_t repetitions, int commProt) {
  // Both data bytes are 0, which only MSG_ID_READ_DATA_BY_ID uses.
  return createCommMessageUSB(ecuID, msgID, commTag, repetitions, uint8_t{0}, commProt);
}

CommMessage ProtocolLogic::createCommMessageUSB(int ecuID, int msgID, int32_t commTag,
                                                int32_t /*repetitions*/, const Bytes& line,
                                                int commProt) {
  Bytes frame;
  // Only a coding line gets a frame; any other ID returns a message with an empty buffer.
  if (msgID == MSG_ID_WRITE_CODING_LINE) {
    // This is 0x80 plus the service byte and the line, so a 5-byte line gives 0x86.
    frame.push_back(static_cast<uint8_t>(0x81 + line.size()));
    frame.push_back(static_cast<uint8_t>(ecuID));
    frame.push_back(0xF1);
    frame.push_back(0x2E);
    frame.insert(frame.end(), line.begin(), line.end());
    // The checksum covers every byte before it, the format byte included.
    frame.push_back(computeKWPCS(frame));
  }
  return CommMessage(std::move(frame), commProt, ecuID, msgID, commTag, commProt);
}

std::vector<CommMessage> ProtocolLogic::splitCommMessageForCanCoding(const CommMessage& message) {
  return AdapterCommands::splitCommMessageForCanCoding(message);
}

// The sum modulo 256. For example, 82 12 F1 1A 80 sums to 0x21F, which gives 0x1F.
uint8_t ProtocolLogic::computeKWPCS(const Bytes& data) {
  unsigned sum = 0;
  for (uint8_t b : data) sum += b;
  return static_cast<uint8_t>(sum);
}

uint8_t ProtocolLogic::computeKWPCS_startIndex_endIndex(const Bytes& data, int starti, int endi) {
  // Indexes run from starti up to but not including endi, clamped to the buffer. ParameterAbfragen
  // passes size − 1 so that the checksum slot stays out of the sum.
  long from = std::max(0, starti);
  long to = std::min<long>(endi, static_cast<long>(data.size()));
  unsigned sum = 0;
  for (long i = from; i < to; ++i) sum += data[static_cast<size_t>(i)];
  return static_cast<uint8_t>(sum);
}

// XOR of every byte; an empty buffer gives 0.
uint8_t ProtocolLogic::computeDS2CS(const Bytes& data) {
  uint8_t x = 0;
  for (uint8_t b : data) x ^= b;
  return x;
}

std::string ProtocolLogic::toHexString(const Bytes& data) { return hexPairsText(data); }

std::string ProtocolLogic::toHexString(const Bytes& data, int len) {
  return toHexString(data, 0, len);
}

std::string ProtocolLogic::toHexString(const Bytes& data, int pos, int len) {
  // pos and len are clamped to the buffer. For example, with 4 bytes, pos 3 and len 5 yield only
  // byte 3, and a negative len yields nothing.
  long from = std::clamp<long>(pos, 0, static_cast<long>(data.size()));
  long to = std::clamp<long>(static_cast<long>(pos) + len, from, static_cast<long>(data.size()));
  return hexPairsText(Bytes(data.begin() + from, data.begin() + to));
}

std::optional<ResultFromByteExtraction> ProtocolLogic::getByteAtIndexWithCheckSkippingHeader(
    int N, const Bytes& buffer) {
  // Skips the first line, then the delimiters after it. A buffer with no delimiter at all gives
  // none.
  size_t k = 0;
  while (k < buffer.size() && !isLineDelimiter(buffer[k])) ++k;
  if (k >= buffer.size()) return std::nullopt;
  size_t start = k;
  while (start < buffer.size() && isLineDelimiter(buffer[start])) ++start;
  // Pair N of that line starts at start + 3N, each byte taking two characters and one separator.
  // For example, N = 2 reads the characters at start + 6 and start + 7.
  return readPair(buffer, static_cast<long>(start) + 3L * N);
}

std::optional<ResultFromByteExtraction> ProtocolLogic::getByteAtIndexWithCheck(
    int N, const Bytes& buffer, int messageStartsAtByteOffset) {
  // The same 3N step, counted from the given offset instead of a found line.
  return readPair(buffer, static_cast<long>(messageStartsAtByteOffset) + 3L * N);
}

int ProtocolLogic::numberOfBytesForDataType(int dataType) {
  // Used as the byte length of a value. Unknown types are logged and counted as one byte, so
  // callers never get 0.
  switch (dataType) {
    case 2:
    case 3: return 1;
    case 5:
    case 7: return 2;
    case 8: return 4;
    default:
      logClassOp("numberOfBytesForDataType:", " Type is not defined " + std::to_string(dataType));
      return 1;
  }
}

}  // namespace torvex
