#include "link/InterBT.h"

#include <cstdio>
#include <stdexcept>
#include <thread>

#include "core/AnswerText.h"
#include "core/MainDataManager.h"
#include "link/AdapterCommands.h"
#include "link/ConnectionThreadBT.h"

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

// The two characters at from as a hex number, leading blanks skipped; -1 when none is there.
int hexAt(const Bytes& data, long from) {
  if (from < 0 || static_cast<size_t>(from + 2) > data.size())
    throw std::out_of_range("answer text cut short");
  int value = -1;
  for (long i = from; i < from + 2; ++i) {
    const int d = hexDigitValue(data[static_cast<size_t>(i)]);
    if (d < 0) {
      if (value < 0 && data[static_cast<size_t>(i)] == ' ') continue;
      break;
    }
    value = (value < 0 ? 0 : value) * 16 + d;
  }
  return value;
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

InterBT::StoppableRun::StoppableRun(InterBT* link, std::function<bool()> canContinue)
    : link_(link) {
  if (!link_) return;
  std::lock_guard guard(link_->runMutex_);
  id_ = ++link_->runId_;
  link_->runCanContinue_ = std::move(canContinue);
}

InterBT::StoppableRun::~StoppableRun() {
  if (!link_) return;
  std::lock_guard guard(link_->runMutex_);
  if (link_->runId_ == id_) link_->runCanContinue_ = nullptr;
}

bool InterBT::runStopped() const {
  std::lock_guard guard(runMutex_);
  return runCanContinue_ && !runCanContinue_();
}

void InterBT::forgetAdapterSetUp() {
  setLastECUIDUsed("");
  mainDataManager_.lastUsedCommunicationMode = COMM_PROT_ID_NONE;
}

void InterBT::pause(std::chrono::milliseconds length) const {
  pauseUnless(length, timing_.pollSlice, [this] { return runStopped(); });
}

void InterBT::connectBluetooth() { connected(); }

void InterBT::connected() {
  std::shared_ptr<ConnectionThreadBT> fresh;
  std::shared_ptr<ConnectionThreadBT> old;
  {
    std::lock_guard guard(mutex_);
    // The adapter's class is looked up once per connection test and kept for its operations.
    mainDataManager_.connectedAdapterClass =
        hooks_.adapterClass ? hooks_.adapterClass->getConnectionInfo() : kAdapterClassOther;
    fresh = std::make_shared<ConnectionThreadBT>(
        mainDataManager_, endpoint_, timing_, hooks_, [this](int state) { setState(state); },
        [this] { return runStopped(); });
    old = std::move(mConnectionThreadBT);
    mConnectionThreadBT = fresh;
  }
  if (old) old->close();
  setLastECUIDUsed("");  // a new connection starts with the adapter's own header
  setStateConnectedAndInformProgressDialog();
  // The connection test goes on until its continue flag is cleared (the window closes during
  // its check); its engine identification binds the same flag on its own worker.
  ConnectionTestFlag::setCanContinueWithConnectionTest(true);
  StoppableRun test(this, &ConnectionTestFlag::canContinueWithConnectionTest);
  fresh->startAndRun();
}

void InterBT::reconnect() {
  auto conn = connection();
  if (!conn) return;
  if (runStopped()) {
    logOp("reconnect", " the run was stopped: no reconnect");
    return;
  }
  conn->reconnect();
  setLastECUIDUsed("");
  if (!conn->waitUntilConnected()) {
    // No request may wait on a connection that is not up: the link is lost now, and the run
    // ends at its next check (or, stopped, as it was told).
    conn->connectionLost(runStopped() ? "the run was stopped while the adapter was reconnecting"
                                      : "the adapter could not be reconnected");
    return;
  }
  const bool restored = mainDataManager_.connectionStatus.load() != kConnectionUp;
  if (restored) {
    logOp("reconnect", " connection restored");
    mainDataManager_.connectionStatus = kConnectionUp;
  }
  int expected = kInterfaceStateLost;
  mState.compare_exchange_strong(expected, kInterfaceStateConnected);
  if (restored)
    if (auto listener = hooks().connectionStatus) listener->connectionStatusChanged();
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
  CommMessage m = AdapterCommands::createCommMessageELM(command);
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
  if (runStopped()) {
    logOp("try_getResponseToCommMessage:", " the run was stopped: not sent");
    return std::nullopt;
  }
  auto answer = route(*conn, message);
  // A stop during the request cut it short somewhere between its commands and its answer.
  if (runStopped()) {
    forgetAdapterSetUp();
    return std::nullopt;
  }
  return answer;
}

std::optional<CommAnswer> InterBT::route(ConnectionThreadBT& conn, const CommMessage& message) {
  if (message.msgID == MSG_ID_ELM_COMMAND) {
    logOp("try_getResponseToCommMessage:", " ProtocolLogic.MSG_ID_ELM_COMMAND");
    if (changesAdapterHeader(message.buffer)) setLastECUIDUsed("");
    conn.sendBTMessage(message);
    return conn.getBTResponseCheckingMessageConsistency(message);
  }
  if (message.buffer.size() < 4) {
    logOp("try_getResponseToCommMessage:", "  ->ERROR request without service bytes");
    return std::nullopt;
  }
  if (message.commProt == COMM_PROT_ID_WIFI_KWP) {
    logOp("try_getResponseToCommMessage:", " ProtocolLogic.COMM_PROT_ID_WIFI_KWP");
    std::string header = hexPairsText(Bytes(message.buffer.begin(), message.buffer.begin() + 3));
    bool same = header == lastECUIDUsedStr();
    if (same) logOp("try_getResponseToCommMessage:", " -> no header Msgs for ECU");
    setLastECUIDUsed(header);
    if (!same) {
      CommMessage sh = AdapterCommands::createCommMessageELM("ATSH " + header);
      conn.sendBTMessage(sh);
      conn.getBTResponseCheckingMessageConsistency(message);
    }
    conn.sendBTMessage(message);
    return conn.getBTResponseCheckingMessageConsistency(message);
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
    auto frames = AdapterCommands::splitCommMessageForCanCoding(message);
    for (size_t i = 0; i < frames.size(); ++i) {
      pause(timing_.canFramePause);
      conn->sendBTMessage(frames[i], true, i == 0 ? 1 : 0);
    }
    pause(timing_.afterFramesPause);
    CommMessage caf1 = AdapterCommands::createCommMessageELM("AT CAF1");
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
  return p >= 0 && static_cast<size_t>(p) < canBuffer.size() && !isLineDelimiter(canBuffer[p]);
}

bool InterBT::nextCharIsLineDelimiter(int p, const Bytes& canBuffer) {
  long q = static_cast<long>(p) + 1;
  return q >= 0 && static_cast<size_t>(q) < canBuffer.size() && isLineDelimiter(canBuffer[q]);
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

namespace {

// Where things stand in one frame line of the adapter's CAN answer (headers on, extended
// address on): "640 F1 10 0C 5A 80 00 00 09".
constexpr int kSenderAt = 1;           // the identifier's last two characters: the sender
constexpr int kPciAt = 7;              // the protocol control byte
constexpr int kHeadEnd = 9;            // a frame line must reach past this
constexpr int kDataAt = 10;            // the data of a single or consecutive frame
constexpr int kLengthAt = 10;          // the reply's length byte in a first frame
constexpr int kFirstDataAt = 13;       // the data of a first frame
constexpr int kFirstFrameBytes = 5;    // data bytes of a first frame
constexpr int kConsecutiveBytes = 6;   // data bytes of a consecutive frame
constexpr int kSingleFrameMax = 7;     // the longest single frame
constexpr int kFirstFramePci = 0x10;
constexpr int kConsecutivePci = 0x20;

// One line of the answer: [start, end); whether a delimiter follows it.
struct Line {
  int start = 0;
  int end = 0;
  bool closed = false;
  int length() const { return end - start; }
};

Line lineAt(const Bytes& data, int start) {
  const int end = lineEndFrom(data, start);
  return Line{start, end, static_cast<size_t>(end) < data.size()};
}

// Up to count data bytes from offset in the line, as hex pairs standing alone between blanks;
// the bytes up to the first place that holds none.
Bytes frameBytes(const Bytes& data, const Line& line, int offset, int count) {
  Bytes out;
  for (int n = 0; n < count; ++n) {
    auto b = answerByteAt(data, AnswerLine{line.start, line.end}, n, offset);
    if (!b) break;
    out.push_back(*b);
  }
  return out;
}

// The frame's PCI as the adapter wrote it: a hex number at its place, -1 when it is none.
int pciOf(const Bytes& data, const Line& line) {
  const long p = line.start + kPciAt;
  return p + 2 > static_cast<long>(data.size()) ? -1 : hexAt(data, p);
}

std::string textOf(const Bytes& data, long from, long len) {
  if (from < 0 || len < 0 || static_cast<size_t>(from + len) > data.size())
    throw std::out_of_range("answer text cut short");
  return std::string(data.begin() + from, data.begin() + from + len);
}

// "03 7F <service> 78" in a single frame: the unit asks to wait for its real answer.
bool isPendingFrame(const Bytes& data, const Line& line) {
  Bytes b = frameBytes(data, line, kPciAt, 4);
  return b.size() == 4 && b[0] == 0x03 && b[1] == 0x7F && b[3] == 0x78;
}

}  // namespace

std::optional<CommAnswer> InterBT::try_convertCANbufferIntoKWPFormat(CommAnswer& answer) {
  const char* op = "try_convertCANbufferIntoKWPFormat:";
  answer.responseType = kResponseNoValidAnswer;
  logOp(op, " -> ");
  const Bytes& data = answer.buffer;
  const long len = static_cast<long>(data.size());
  const std::string whole(data.begin(), data.end());
  auto failEmpty = [&answer]() -> std::optional<CommAnswer> {
    answer.buffer.clear();
    answer.responseType = kResponseNoValidAnswer;
    return answer;
  };

  // 1. The echo line, then the first frame line.
  const int k = lineEndFrom(data, 0);
  if (k < 1) {
    logOp(op, "  INVALID headerStr, pos:" + std::to_string(k));
    return std::nullopt;
  }
  const std::string echo(data.begin(), data.begin() + k);
  Line first = lineAt(data, nextLineStartAfter(data, k));
  // A unit that asks to wait sends its real answer after that frame: when one follows in the
  // same answer, the real one is converted.
  while (isPendingFrame(data, first)) {
    const int next = nextLineStartAfter(data, first.end);
    if (len <= next + kHeadEnd || data[static_cast<size_t>(next)] == '>') break;
    first = lineAt(data, next);
  }
  const int s = first.start;
  if (len <= s + kHeadEnd) {
    logOp(op, "  INVALID CAN MESSAGE FOUND 1, pos:" + std::to_string(s - 1) + "\n>" + whole + "<\n>" +
                  whole.substr(0, static_cast<size_t>(std::max(0, s - 1))) + "<");
    return failEmpty();
  }
  const std::string sender = textOf(data, s + kSenderAt, 2);
  const int pci = pciOf(data, first);

  // 2. The frames of the reply, joined.
  int length = 0;
  Bytes payload;
  if (pci == kFirstFramePci) {
    Bytes lengthByte = frameBytes(data, first, kLengthAt, 1);
    Bytes head = frameBytes(data, first, kFirstDataAt, kFirstFrameBytes);
    // A first frame cut short, or one whose reply would fit a single frame.
    if (lengthByte.empty() || head.size() < kFirstFrameBytes || lengthByte[0] <= kFirstFrameBytes)
      throw std::out_of_range("first frame cut short");
    length = lengthByte[0];
    payload = head;
    const bool identification = whole.rfind("1A 80", 0) == 0;
    const std::string identifier = textOf(data, s, 3);
    Line line = first;
    for (int sequence = 1; static_cast<int>(payload.size()) < length; ++sequence) {
      const int want = std::min(length - static_cast<int>(payload.size()), kConsecutiveBytes);
      const int t = nextLineStartAfter(data, line.end);
      const std::string before = whole.substr(0, static_cast<size_t>(std::max(0, t - 1)));
      auto brokenOff = [&]() -> std::optional<CommAnswer> {
        logOp(op, "  INVALID CAN MESSAGE FOUND 2, pos:" + std::to_string(t - 1) + " >" + whole +
                      "< ---- >" + before + "<");
        return failEmpty();
      };
      line = lineAt(data, t);
      if (len <= t || data[static_cast<size_t>(t)] == '>' || line.length() == 0) {
        // The consecutive frames break off. An identification answer is taken as far as it came.
        if (!identification) return brokenOff();
        logOp(op, "  INVALID CAN MESSAGE FOUND BUT ACCEPTED, pos:" + std::to_string(t - 1) + " >" +
                      whole + "< +++ >" + before + "<");
        break;
      }
      Bytes bytes = frameBytes(data, line, kDataAt, want);
      const bool cutShort = static_cast<int>(bytes.size()) < want;
      if (cutShort && !line.closed) throw std::out_of_range("last frame cut short");
      // A frame lost, repeated or sent by another unit: the reply cannot be put together.
      if (pciOf(data, line) != (kConsecutivePci | (sequence & 0x0F)) ||
          textOf(data, t, std::min(3, line.length())) != identifier)
        return brokenOff();
      if (cutShort && !identification) return brokenOff();
      payload.insert(payload.end(), bytes.begin(), bytes.end());
      if (cutShort) {
        logOp(op, "  INVALID CAN MESSAGE FOUND BUT ACCEPTED, pos:" + std::to_string(t - 1) + " >" +
                      whole + "< +++ >" + before + "<");
        break;
      }
    }
    // The format byte tells what came: an accepted identification answer may hold less.
    length = static_cast<int>(payload.size());
  } else if (pci < 1) {
    logOp(op, " -> frameType not > 0: " + std::to_string(pci) + " >" + textOf(data, s + kPciAt, 2) +
                  "< " + std::to_string(s - 1));
    Log::logBufferDetail(data);
    return failEmpty();
  } else {
    // A single frame: a length of 1 to 7 whose data stands in the frame's own line.
    length = pci;
    Bytes bytes = pci <= kSingleFrameMax ? frameBytes(data, first, kDataAt, pci) : Bytes();
    if (static_cast<int>(bytes.size()) < pci || pci > kSingleFrameMax) {
      logOp(op, " -> frameType > 0, BUT ERROR in MSG: B =" + std::to_string(s + kDataAt) +
                    " C = " + std::to_string(3 * pci - 1));
      return std::nullopt;
    }
    payload = bytes;
  }

  // 3. The reply in the K-line form. Format byte: 0x80 + the length, kept to one hex pair for
  // replies of 127 bytes or more; the answer keeps the length itself, which bounds its data.
  const int format = std::min(0x80 + length, 0xFF);
  std::string result = echo + " \r" + hexByteText(format) + " F1 " + sender + " " +
                       hexPairsText(payload) + " FF";
  logOp(op, " -> KWPString >" + withLineEndsAsHashes(result) + "<");
  answer.buffer.assign(result.begin(), result.end());
  answer.responseType = kResponseValidAnswer;
  answer.convertedLength = length;
  return answer;
}

void InterBT::setElmTimeoutLong() {
  getResponseToCommMessage(AdapterCommands::createCommMessageELM("AT ST FA"));
}

void InterBT::setElmTimeoutNormal() {
  getResponseToCommMessage(AdapterCommands::createCommMessageELM("AT ST 32"));
}

std::set<int> InterBT::x_getAllECUIDsThatRespondToFunctionalRequest(int protocol) {
  if (runStopped()) return {};
  std::set<int> found = protocol == COMM_PROT_ID_WIFI_CAN
                            ? x_getAllECUIDsThatRespondToFunctionalRequest_CAN()
                            : x_getAllECUIDsThatRespondToFunctionalRequest_KWP();
  // A discovery cut short by a stop found nothing for certain.
  if (runStopped()) {
    forgetAdapterSetUp();
    return {};
  }
  return found;
}

std::set<int> InterBT::x_getAllECUIDsThatRespondToFunctionalRequest_KWP() {
  auto conn = connection();
  if (!conn) return {};
  exchange(*conn, "ATSH C4 EF F1");
  // The adapter now holds the functional header: the next telegram must send its own.
  setLastECUIDUsed("");
  if (runStopped()) return {};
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
  if (fModel) setElmTimeoutLong();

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
  // A stop ends the search at its next exchange: nothing more is written or read.
  for (const Pass& pass : kPasses) {
    for (const char* command : {pass.mask, pass.filter, "AT FC SH 6F1", pass.flowControl, cea.c_str()})
      if (!runStopped()) exchange(*conn, command);
    for (int i = 0; i < n && !runStopped(); ++i)
      found = addAllECUIDsfromResponse_CAN(exchange(*conn, request), found);
    if (runStopped()) break;
  }
  if (fModel && mainDataManager_.communicationSpeed.load() == 1)
    setElmTimeoutNormal();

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
  int i = nextLineStartAfter(data, lineEndFrom(data, 0));
  while (i + 4 <= len) {
    bool f1 = false;
    try {
      if (i + 5 <= len && data[i + 3] == 'F' && data[i + 4] == '1') {
        f1 = true;
        // The source is read only from a reply line's own head, and only as a pair of hex
        // digits: garbled text names no unit.
        if (len >= i + 8 && lineEndFrom(data, i) >= i + 8)
          if (auto v = hexPairValue(std::string_view(reinterpret_cast<const char*>(data.data()) + i + 6, 2)))
            result.insert(*v);
      }
    } catch (const std::exception&) {
      logOp("addAllECUIDsfromResponse_KWP:allECUIDsAsIntegerSet:",
            " ERROR getByteAtIndexWithCheckKWP: >" + answer.text().substr(0, 40) + "<><" +
                std::to_string(i));
    }
    int e = lineEndFrom(data, f1 ? i + 7 : i + 4);
    i = nextLineStartAfter(data, e);
  }
  return result;
}

std::set<int> InterBT::addAllECUIDsfromResponse_CAN(const CommAnswer& answer,
                                                    const std::set<int>& allECUIDsAsIntegerSet) {
  std::set<int> result = allECUIDsAsIntegerSet;
  const Bytes& data = answer.buffer;
  const long len = static_cast<long>(data.size());
  int s = nextLineStartAfter(data, lineEndFrom(data, 0));
  while (s >= 0 && s + 3 <= len && data[s] == '6') {
    try {
      // The identifier's last two characters, only as a pair of hex digits.
      if (auto v = hexPairValue(std::string_view(reinterpret_cast<const char*>(data.data()) + s + 1, 2)))
        result.insert(*v);
    } catch (const std::exception&) {
      logOp("addAllECUIDsfromResponse_CAN:allECUIDsAsIntegerSet:",
            " ERROR getByteAtIndexWithCheckCAN: >" + answer.text().substr(0, 40) + "<><" +
                std::to_string(s));
    }
    s = nextLineStartAfter(data, lineEndFrom(data, s + 4));
  }
  return result;
}

}  // namespace torvex
