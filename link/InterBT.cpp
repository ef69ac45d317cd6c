#include "link/InterBT.h"

#include <cstdio>
#include <stdexcept>
#include <thread>

#include "core/MainDataManager.h"
#include "link/ConnectionThreadBT.h"
#include "procedures/ProtocolLogic.h"

namespace torvex {

namespace {

std::atomic<bool> gCanContinueWithConnectionTest{false};

std::mutex& singletonMutex() {
  static std::mutex m;
  return m;
}
std::shared_ptr<InterBT>& singletonSlot() {
  static std::shared_ptr<InterBT> slot;
  return slot;
}
struct SingletonConfig {
  AdapterEndpoint endpoint;
  LinkTiming timing;
};
SingletonConfig& singletonConfig() {
  static SingletonConfig config;
  return config;
}

void logOp(const char* operation, const std::string& message) {
  MainDataManager::myLogI(std::string("-[InterBT ") + operation + "]", message);
}
void logClassOp(const char* operation, const std::string& message) {
  MainDataManager::myLogI(std::string("+[InterBT ") + operation + "]", message);
}

bool isDelimiter(uint8_t b) { return b == 0x0D || b == '#' || b == 0x0A; }

// The characters [from, from + len) of the data; throws when they are not all inside it.
std::string checkedText(const Bytes& data, long from, long len) {
  if (from < 0 || len < 0 || static_cast<size_t>(from + len) > data.size())
    throw std::out_of_range("answer text cut short");
  return std::string(data.begin() + from, data.begin() + from + len);
}

// A hex number in the text, leading blanks skipped; -1 when it starts with no hex digit.
int scanHexOrMinusOne(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  int value = -1;
  for (; i < text.size(); ++i) {
    char c = text[i];
    int d = (c >= '0' && c <= '9')   ? c - '0'
            : (c >= 'A' && c <= 'F') ? c - 'A' + 10
            : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                                     : -1;
    if (d < 0) break;
    value = (value < 0 ? 0 : value) * 16 + d;
  }
  return value;
}

// The end of the line that starts at a: the first position at a delimiter or the data's end.
int lineEnd(const Bytes& data, int a) {
  int e = a;
  while (InterBT::noLineDelimiterReached(e, data)) ++e;
  return e;
}

// The start of the line after the one that ends at e.
int nextLineStart(const Bytes& data, int e) {
  int x = e;
  while (InterBT::nextCharIsLineDelimiter(x, data)) ++x;
  return x + 1;
}

std::string withHashes(std::string text) {
  for (char& c : text)
    if (c == '\r' || c == '\n') c = '#';
  return text;
}

void logBufferDetail(const Bytes& buffer) {
  MainDataManager* mdm = MainDataManager::mainDataManager();
  std::string dump;
  for (size_t i = 0; i < buffer.size(); ++i) {
    char item[48];
    std::snprintf(item, sizeof item, " %zu: %d>%c<", i, static_cast<int>(static_cast<int8_t>(buffer[i])),
                  static_cast<char>(buffer[i]));
    dump += item;
  }
  if (mdm) {
    std::lock_guard guard(mdm->lock());
    MainDataManager::myLogI("BufferDetail:", dump);
  }
}

// Adapter commands that reset the adapter or set its header: after them the K-line header
// cache no longer says what the adapter holds.
bool changesAdapterHeader(const Bytes& command) {
  std::string t;
  for (uint8_t b : command)
    if (b != ' ') t += static_cast<char>(b >= 'a' && b <= 'z' ? b - 32 : b);
  return t == "ATZ" || t == "ATWS" || t == "ATD" || t.rfind("ATSH", 0) == 0;
}

}  // namespace

bool ConnectionTestFlag::canContinueWithConnectionTest() {
  return gCanContinueWithConnectionTest.load();
}

void ConnectionTestFlag::setCanContinueWithConnectionTest(bool value) {
  gCanContinueWithConnectionTest.store(value);
}

InterBT::InterBT(MainDataManager& mainDataManager, AdapterEndpoint endpoint, LinkTiming timing)
    : mainDataManager_(mainDataManager), endpoint_(std::move(endpoint)), timing_(timing) {}

InterBT::~InterBT() = default;

std::shared_ptr<InterBT> InterBT::getSingleton() {
  std::lock_guard guard(singletonMutex());
  auto& slot = singletonSlot();
  if (!slot) {
    MainDataManager* mdm = MainDataManager::mainDataManager();
    if (!mdm) return nullptr;
    slot = std::make_shared<InterBT>(*mdm, singletonConfig().endpoint, singletonConfig().timing);
  }
  return slot;
}

void InterBT::configure(const AdapterEndpoint& endpoint, const LinkTiming& timing) {
  std::lock_guard guard(singletonMutex());
  singletonConfig() = SingletonConfig{endpoint, timing};
}

void InterBT::replaceSingleton(std::shared_ptr<InterBT> link) {
  std::lock_guard guard(singletonMutex());
  singletonSlot() = std::move(link);
}

void InterBT::setHooks(LinkHooks hooks) {
  std::lock_guard guard(mutex_);
  hooks_ = std::move(hooks);
}

LinkHooks InterBT::hooks() const {
  std::lock_guard lock(mutex_);
  return hooks_;
}

void InterBT::resetLastECUIDUsed() {
  logClassOp("resetLastECUIDUsed", " -> resetLastECUIDUsed");
  if (auto link = getSingleton()) link->setLastECUIDUsed("");
}

void InterBT::resetLastECUIDUsedHere() { setLastECUIDUsed(""); }

std::string InterBT::lastECUIDUsedStr() const {
  std::lock_guard guard(headerMutex_);
  return lastECUIDUsedStr_;
}

void InterBT::setLastECUIDUsed(const std::string& header) {
  std::lock_guard guard(headerMutex_);
  lastECUIDUsedStr_ = header;
}

std::shared_ptr<ConnectionThreadBT> InterBT::connection() const {
  std::lock_guard guard(mutex_);
  return mConnectionThreadBT;
}

void InterBT::pause(std::chrono::milliseconds length) const { std::this_thread::sleep_for(length); }

void InterBT::connectBluetooth() { connected(); }

void InterBT::connected() {
  std::shared_ptr<ConnectionThreadBT> fresh;
  std::shared_ptr<ConnectionThreadBT> old;
  {
    std::lock_guard guard(mutex_);
    fresh = std::make_shared<ConnectionThreadBT>(
        mainDataManager_, endpoint_, timing_, hooks_, [this](int state) { setState(state); });
    old = std::move(mConnectionThreadBT);
    mConnectionThreadBT = fresh;
  }
  if (old) old->close();
  setLastECUIDUsed("");  // a new connection starts with the adapter's own header
  setStateConnectedAndInformProgressDialog();
  fresh->startAndRun();
}

void InterBT::reconnect() {
  auto conn = connection();
  if (!conn) return;
  conn->reconnect();
  setLastECUIDUsed("");
  if (conn->waitUntilConnected()) {
    if (mainDataManager_.connectionStatus.load() != kConnectionUp) {
      logOp("reconnect", " connection restored");
      mainDataManager_.connectionStatus = kConnectionUp;
    }
    int expected = kInterfaceStateLost;
    mState.compare_exchange_strong(expected, kInterfaceStateConnected);
  }
}

std::optional<CommAnswer> InterBT::getResponseToCommMessage(const CommMessage& message) {
  try {
    return try_getResponseToCommMessage(message);
  } catch (const std::exception& e) {
    logOp("getResponseToCommMessage:", std::string("  EXCEPTION getResponseToCommMessage ") + e.what());
    return std::nullopt;
  } catch (...) {
    logOp("getResponseToCommMessage:", "  EXCEPTION getResponseToCommMessage unknown");
    return std::nullopt;
  }
}

CommAnswer InterBT::exchange(ConnectionThreadBT& conn, const std::string& command) {
  CommMessage m = ProtocolLogic::createCommMessageELM(command);
  conn.sendBTMessage(m);
  return conn.getBTResponseCheckingMessageConsistency(m);
}

std::optional<CommAnswer> InterBT::try_getResponseToCommMessage(const CommMessage& message) {
  std::shared_ptr<ConnectionThreadBT> conn;
  {
    std::lock_guard guard(mutex_);
    if (mState.load() != kInterfaceStateConnected) return std::nullopt;
    if (!mConnectionThreadBT) {
      logOp("try_getResponseToCommMessage:", "  ->ERROR mConnectedBluetoothThread==null");
      return std::nullopt;
    }
    conn = mConnectionThreadBT;
  }

  if (message.msgID == MSG_ID_ELM_COMMAND) {
    logOp("try_getResponseToCommMessage:", " ProtocolLogic.MSG_ID_ELM_COMMAND");
    if (changesAdapterHeader(message.buffer)) setLastECUIDUsed("");
    conn->sendBTMessage(message);
    return conn->getBTResponseCheckingMessageConsistency(message);
  }
  if (message.buffer.size() < 4) {
    logOp("try_getResponseToCommMessage:", "  ->ERROR request without service bytes");
    return std::nullopt;
  }
  if (message.commProt == COMM_PROT_ID_WIFI_KWP) {
    logOp("try_getResponseToCommMessage:", " ProtocolLogic.COMM_PROT_ID_WIFI_KWP");
    std::string header = ProtocolLogic::toHexString(message.buffer, 3);
    bool same = header == lastECUIDUsedStr();
    if (same) logOp("try_getResponseToCommMessage:", " -> no header Msgs for ECU");
    setLastECUIDUsed(header);
    if (!same) {
      CommMessage sh = ProtocolLogic::createCommMessageELM("ATSH " + header);
      conn->sendBTMessage(sh);
      conn->getBTResponseCheckingMessageConsistency(message);
    }
    conn->sendBTMessage(message);
    return conn->getBTResponseCheckingMessageConsistency(message);
  }
  logOp("try_getResponseToCommMessage:", " ProtocolLogic.COMM_PROT_ID_WIFI_CAN");
  return getResponseToCanRequestInKWPMessageFormat(message);
}

std::optional<CommAnswer> InterBT::getResponseToCanRequestInKWPMessageFormat(
    const CommMessage& message) {
  logOp("getResponseToCanRequestInKWPMessageFormat:", "");
  auto conn = connection();
  if (!conn) return std::nullopt;
  const std::string a = hexByteText(message.ecuID);
  exchange(*conn, "AT FC SD " + a + " 30 0F 02");
  exchange(*conn, "ATCRA6 " + a);
  exchange(*conn, "ATCEA " + a);

  CommAnswer answer;
  if ((message.msgID == MSG_ID_WRITE_CODING_LINE || message.msgID == MSG_ID_MWB_DEFINE) &&
      message.buffer.size() > 12) {
    exchange(*conn, "AT AL");
    exchange(*conn, "AT CAF0");
    auto frames = ProtocolLogic::splitCommMessageForCanCoding(message);
    for (size_t i = 0; i < frames.size(); ++i) {
      pause(timing_.canFramePause);
      conn->sendBTMessage(frames[i], true, i == 0 ? 1 : 0);
    }
    pause(timing_.afterFramesPause);
    CommMessage caf1 = ProtocolLogic::createCommMessageELM("AT CAF1");
    caf1.isMultiframe = true;
    for (int i = 0; i < 3; ++i) {
      conn->sendBTMessage(caf1);
      pause(timing_.caf1Pause);
      answer = conn->getBTResponseCheckingMessageConsistency(caf1);
    }
  } else {
    conn->sendBTMessage(message);
    answer = conn->getBTResponseCheckingMessageConsistency(message);
  }
  return convertCANbufferIntoKWPFormat(std::move(answer));
}

bool InterBT::noLineDelimiterReached(int p, const Bytes& canBuffer) {
  return p >= 0 && static_cast<size_t>(p) < canBuffer.size() && !isDelimiter(canBuffer[p]);
}

bool InterBT::nextCharIsLineDelimiter(int p, const Bytes& canBuffer) {
  long q = static_cast<long>(p) + 1;
  return q >= 0 && static_cast<size_t>(q) < canBuffer.size() && isDelimiter(canBuffer[q]);
}

std::optional<CommAnswer> InterBT::convertCANbufferIntoKWPFormat(CommAnswer answer) {
  answer.responseType = kResponseNoValidAnswer;
  CommAnswer original = answer;
  try {
    return try_convertCANbufferIntoKWPFormat(answer);
  } catch (const std::exception&) {
    logOp("convertCANbufferIntoKWPFormat:", " -> EXCEPTION convertCANbufferIntoKWPFormat<");
    original.responseType = kResponseNoValidAnswer;
    return original;
  }
}

std::optional<CommAnswer> InterBT::try_convertCANbufferIntoKWPFormat(CommAnswer& answer) {
  const char* op = "try_convertCANbufferIntoKWPFormat:";
  answer.responseType = kResponseNoValidAnswer;
  logOp(op, " -> ");
  const Bytes& data = answer.buffer;
  const long len = static_cast<long>(data.size());
  auto failEmpty = [&answer]() -> std::optional<CommAnswer> {
    answer.buffer.clear();
    answer.responseType = kResponseNoValidAnswer;
    return answer;
  };

  int k = lineEnd(data, 0);
  if (k < 1) {
    logOp(op, "  INVALID headerStr, pos:" + std::to_string(k));
    return std::nullopt;
  }
  const std::string echo(data.begin(), data.begin() + k);
  int s = nextLineStart(data, k);
  // A unit that asks to wait ("03 7F <service> 78") sends its real answer after that frame:
  // when one follows in the same answer, the real one is converted.
  while (len > s + 18) {
    auto pair = [&data](long p) { return std::string(data.begin() + p, data.begin() + p + 2); };
    if (pair(s + 7) != "03" || pair(s + 10) != "7F" || pair(s + 16) != "78") break;
    const int next = nextLineStart(data, lineEnd(data, s));
    if (len <= next + 9 || data[static_cast<size_t>(next)] == '>') break;
    s = next;
  }
  const std::string whole(data.begin(), data.end());
  if (len <= s + 9) {
    logOp(op, "  INVALID CAN MESSAGE FOUND 1, pos:" + std::to_string(s - 1) + "\n>" + whole + "<\n>" +
                  whole.substr(0, static_cast<size_t>(std::max(0, s - 1))) + "<");
    return failEmpty();
  }
  const std::string ecuText = checkedText(data, s + 1, 2);
  const std::string pciText = checkedText(data, s + 7, 2);
  const int pci = scanHexOrMinusOne(pciText);

  int length = 0;
  std::string dataText;
  if (pci == 0x10) {
    length = scanHexOrMinusOne(checkedText(data, s + 10, 2));
    if (length < 0) length = 0;
    dataText = checkedText(data, s + 13, 14);
    int r = length - 5;
    int t = nextLineStart(data, lineEnd(data, s));
    for (;;) {
      if (r < 6) {
        dataText += ' ';
        dataText += checkedText(data, t + 10, 3L * r - 1);
        break;
      }
      if (len > t + 27) {
        dataText += ' ';
        dataText += checkedText(data, t + 10, 17);
        r -= 6;
        if (r < 1) break;
        t = nextLineStart(data, lineEnd(data, t));
        continue;
      }
      const std::string head = whole.substr(0, static_cast<size_t>(std::max(0, t - 1)));
      if (whole.rfind("1A 80", 0) == 0) {
        logOp(op, "  INVALID CAN MESSAGE FOUND BUT ACCEPTED, pos:" + std::to_string(t - 1) + " >" +
                      whole + "< +++ >" + head + "<");
        dataText += ' ';
        dataText += checkedText(data, t + 10, std::max(0L, len - (t + 10)));
        break;
      }
      logOp(op, "  INVALID CAN MESSAGE FOUND 2, pos:" + std::to_string(t - 1) + " >" + whole +
                    "< ---- >" + head + "<");
      return failEmpty();
    }
  } else if (pci < 1) {
    logOp(op, " -> frameType not > 0: " + std::to_string(pci) + " >" + pciText + "< " +
                  std::to_string(s - 1));
    logBufferDetail(data);
    return failEmpty();
  } else {
    // A single frame: a length of 1 to 7 whose data lies inside the frame's own line.
    length = pci;
    bool fits = pci <= 7 && len >= s + 9 + 3L * pci;
    if (fits) {
      for (long i = s + 10; i < s + 9 + 3L * pci; ++i)
        if (isDelimiter(data[static_cast<size_t>(i)])) fits = false;
    }
    if (!fits) {
      logOp(op, " -> frameType > 0, BUT ERROR in MSG: B =" + std::to_string(s + 10) +
                    " C = " + std::to_string(3 * pci - 1));
      return std::nullopt;
    }
    dataText = checkedText(data, s + 10, 3L * pci - 1);
  }

  // Format byte: 0x80 + the length, kept to one hex pair for replies of 127 bytes or more.
  const int format = std::min(0x80 + length, 0xFF);
  std::string result = echo + " \r" + hexByteText(format) + " F1 " + ecuText + " " + dataText + " FF";
  logOp(op, " -> KWPString >" + withHashes(result) + "<");
  answer.buffer.assign(result.begin(), result.end());
  answer.responseType = kResponseValidAnswer;
  return answer;
}

std::set<int> InterBT::x_getAllECUIDsThatRespondToFunctionalRequest(int protocol) {
  return protocol == COMM_PROT_ID_WIFI_CAN ? x_getAllECUIDsThatRespondToFunctionalRequest_CAN()
                                           : x_getAllECUIDsThatRespondToFunctionalRequest_KWP();
}

std::set<int> InterBT::x_getAllECUIDsThatRespondToFunctionalRequest_KWP() {
  auto conn = connection();
  if (!conn) return {};
  exchange(*conn, "ATSH C4 EF F1");
  // The adapter now holds the functional header: the next telegram must send its own.
  setLastECUIDUsed("");
  CommAnswer answer = exchange(*conn, "18 02 FF FF");
  return addAllECUIDsfromResponse_KWP(answer, {});
}

std::set<int> InterBT::x_getAllECUIDsThatRespondToFunctionalRequest_CAN() {
  auto conn = connection();
  if (!conn) return {};
  const FahrzeugModell* modell = mainDataManager_.ausgewahltesFahrzeugModell;
  const bool fModel = modell && modell->isFModel();
  const int n = fModel ? 3 : 1;
  const std::string cea = fModel ? "AT CEA DF" : "AT CEA EF";
  const std::string request = fModel ? "19 02 0C" : "18 02 FF FF";
  if (fModel) ProtocolLogic::setElmTimeoutLong(*this);

  struct Pass {
    const char* mask;
    const char* filter;
    const char* flowControl;
  };
  static constexpr Pass kPasses[] = {
      {"ATCM760", "ATCF620", "AT FC SD 00 30 0F 02"}, {"ATCM760", "ATCF660", "AT FC SD 00 30 0F 02"},
      {"ATCM760", "ATCF640", "AT FC SD 00 30 0F 02"}, {"ATCM760", "ATCF600", "AT FC SD FF 30 0F 02"},
      {"ATCM700", "ATCF600", "AT FC SD EF 30 0F 02"},
  };
  std::set<int> found;
  for (const Pass& pass : kPasses) {
    exchange(*conn, pass.mask);
    exchange(*conn, pass.filter);
    exchange(*conn, "AT FC SH 6F1");
    exchange(*conn, pass.flowControl);
    exchange(*conn, cea);
    for (int i = 0; i < n; ++i) found = addAllECUIDsfromResponse_CAN(exchange(*conn, request), found);
  }
  if (fModel && mainDataManager_.communicationSpeed.load() == 1)
    ProtocolLogic::setElmTimeoutNormal(*this);

  std::string list;
  for (int id : found) {
    list += ' ';
    list += hexByteText(id);
  }
  logOp("x_getAllECUIDsThatRespondToFunctionalRequest_CAN", " -> allFoundECUIDs: " +
                                                                std::to_string(found.size()) +
                                                                " IDs: " + list);
  return found;
}

std::set<int> InterBT::addAllECUIDsfromResponse_KWP(const CommAnswer& answer,
                                                    const std::set<int>& allECUIDsAsIntegerSet) {
  std::set<int> result = allECUIDsAsIntegerSet;
  const Bytes& data = answer.buffer;
  const long len = static_cast<long>(data.size());
  int i = nextLineStart(data, lineEnd(data, 0));
  while (i + 4 <= len) {
    bool f1 = false;
    try {
      if (i + 5 <= len && data[i + 3] == 'F' && data[i + 4] == '1') {
        f1 = true;
        if (len >= i + 8) {
          std::string pair = checkedText(data, i + 6, 2);
          int v = scanHexOrMinusOne(pair);
          if (v >= 0) result.insert(v & 0xFF);
        }
      }
    } catch (const std::exception&) {
      logOp("addAllECUIDsfromResponse_KWP:allECUIDsAsIntegerSet:",
            " ERROR getByteAtIndexWithCheckKWP: >" + answer.text().substr(0, 40) + "<><" +
                std::to_string(i));
    }
    int e = lineEnd(data, f1 ? i + 7 : i + 4);
    i = nextLineStart(data, e);
  }
  return result;
}

std::set<int> InterBT::addAllECUIDsfromResponse_CAN(const CommAnswer& answer,
                                                    const std::set<int>& allECUIDsAsIntegerSet) {
  std::set<int> result = allECUIDsAsIntegerSet;
  const Bytes& data = answer.buffer;
  const long len = static_cast<long>(data.size());
  int s = nextLineStart(data, lineEnd(data, 0));
  while (s >= 0 && s + 3 <= len && data[s] == '6') {
    try {
      int v = scanHexOrMinusOne(checkedText(data, s + 1, 2));
      if (v >= 0) result.insert(v & 0xFF);
    } catch (const std::exception&) {
      logOp("addAllECUIDsfromResponse_CAN:allECUIDsAsIntegerSet:",
            " ERROR getByteAtIndexWithCheckCAN: >" + answer.text().substr(0, 40) + "<><" +
                std::to_string(s));
    }
    s = nextLineStart(data, lineEnd(data, s + 4));
  }
  return result;
}

}  // namespace torvex
