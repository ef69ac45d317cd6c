/*
 * Serves a loopback TCP adapter that link tests talk to in place of real hardware: it answers AT
 * commands and hex requests in the adapter's text form. The constructor binds a system-chosen port
 * and runs serve on its own thread; serve polls a wake pipe, the listener and one client, cuts
 * input at carriage returns and passes each line to handleLine. handleLine updates the adapter's
 * mode from AT commands, builds an answer from per-unit data or takes a scripted reply, an
 * onRequest handler's reply or the reply a held request was released with, applies any injected
 * fault, and sends it. Test-thread setters and the server thread share the queues, flags and
 * records under mutex_, and changed_ is notified on each change so the wait methods can block with
 * a timeout. HangingListener, isLoopback, makeTestLink and fastTiming give tests an endpoint that
 * never answers and a link built against loopback with short pauses.
 */
#include "support/FakeAdapter.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "core/AnswerText.h"
#include "link/InterBT.h"

namespace torvex::test {

namespace {

// hangNewConnections opens one more connection than this backlog to fill the queue.
constexpr int kListenBacklog = 4;

// Masking keeps a single byte, e.g. 0x1F2 gives "F2".
std::string hexByte(int b) {
  char buf[4];
  std::snprintf(buf, sizeof buf, "%02X", b & 0xFF);
  return buf;
}

// Lets "at sp 0" and "ATSP0" compare equal; only blanks are dropped and only a to z are raised.
std::string upperNoBlanks(const std::string& s) {
  std::string out;
  for (char c : s)
    if (c != ' ') out += static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
  return out;
}

// Runs of blanks, leading or trailing included, never produce empty tokens.
std::vector<std::string> tokensOf(const std::string& line) {
  std::vector<std::string> tokens;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    size_t j = i;
    while (j < line.size() && line[j] != ' ') ++j;
    if (j > i) tokens.push_back(line.substr(i, j - i));
    i = j;
  }
  return tokens;
}

// With suffix, a final one-character token is read as a digit and removed, else -1; e.g. "30 00 01
// 1" gives bytes 30 00 01 and suffix 1. Returns false for any token not two characters long, or
// when no byte remains.
bool parseHexBytes(const std::string& text, Bytes* out, int* suffix) {
  out->clear();
  std::vector<std::string> tokens = tokensOf(text);
  if (suffix) {
    *suffix = -1;
    if (!tokens.empty() && tokens.back().size() == 1) {
      *suffix = tokens.back()[0] - '0';
      tokens.pop_back();
    }
  }
  for (const auto& t : tokens) {
    if (t.size() != 2) return false;
    out->push_back(static_cast<uint8_t>(std::stoi(t, nullptr, 16)));
  }
  return !out->empty();
}

// The reply of a control unit with its last data byte changed: CAN frame lines with headers
// ("6XX F1 PCI ..."), put together, changed and split again; or one K-line frame, its check byte
// made anew. Any other text stays as it is.
std::vector<std::string> withLastDataByteChanged(const std::vector<std::string>& lines) {
  if (lines.empty()) return lines;
  const auto head = tokensOf(lines[0]);
  // CAN form: a three-character first token starting with '6' and "F1" second; the source is the
  // last two digits, e.g. "612" gives 0x12.
  if (head.size() >= 4 && head[0].size() == 3 && head[0][0] == '6' && head[1] == "F1") {
    const auto source = hexPairValue(std::string_view(head[0]).substr(1));
    const auto pci = hexPairValue(head[2]);
    if (!source || !pci) return lines;
    Bytes data;
    size_t length = static_cast<size_t>(*pci);
    size_t line = 0, at = 3;
    // A first frame (PCI 0x10) takes its length from the next byte and its data from token 4; a
    // single frame's PCI is the length itself.
    if (*pci == 0x10) {
      length = static_cast<size_t>(hexPairValue(head[3]).value_or(0));
      at = 4;
    }
    // Collects data across lines, skipping the PCI at token 3 of each later line, and stops at the
    // declared length so padding FF bytes are left out.
    for (auto tokens = head; line < lines.size() && data.size() < length;) {
      for (size_t i = at; i < tokens.size() && data.size() < length; ++i)
        if (auto b = hexPairValue(tokens[i])) data.push_back(*b);
      if (++line < lines.size()) tokens = tokensOf(lines[line]);
      at = 3;
    }
    // Frames shorter than their declared length come back unchanged.
    if (data.size() != length || data.empty()) return lines;
    // Flipping the lowest bit makes the value differ, e.g. 09 becomes 08; canLines then splits the
    // data into frames again.
    data.back() ^= 0x01;
    return FakeAdapter::canLines(*source, data);
  }
  // K-line form: one line, a format byte above 0x80, "F1" second and the source third; data runs
  // from token 3 to before the last token, the check byte, which kLineLine computes anew.
  if (lines.size() == 1 && head.size() >= 5 && head[1] == "F1") {
    const auto format = hexPairValue(head[0]);
    const auto source = hexPairValue(head[2]);
    if (!format || *format <= 0x80 || !source) return lines;
    Bytes data;
    for (size_t i = 3; i + 1 < head.size(); ++i)
      if (auto b = hexPairValue(head[i])) data.push_back(*b);
    if (data.empty()) return lines;
    data.back() ^= 0x01;
    return {FakeAdapter::kLineLine(*source, data)};
  }
  return lines;
}

}  // namespace

// A value outside the enumerators gives "?".
const char* faultName(FakeFault fault) {
  switch (fault) {
    case FakeFault::Close: return "Close";
    case FakeFault::Silent: return "Silent";
    case FakeFault::SilentOnce: return "SilentOnce";
    case FakeFault::Cut: return "Cut";
    case FakeFault::CutShort: return "CutShort";
    case FakeFault::Garbage: return "Garbage";
    case FakeFault::NoPrompt: return "NoPrompt";
    case FakeFault::DropFrame: return "DropFrame";
    case FakeFault::RepeatFrame: return "RepeatFrame";
    case FakeFault::AlterByte: return "AlterByte";
  }
  return "?";
}

FakeReply FakeReply::text(std::vector<std::string> lines) {
  FakeReply r;
  r.lines = std::move(lines);
  return r;
}
FakeReply FakeReply::rawBytes(std::string bytes) {
  FakeReply r;
  r.kind = Kind::Raw;
  r.raw = std::move(bytes);
  return r;
}
FakeReply FakeReply::silence() {
  FakeReply r;
  r.kind = Kind::Silent;
  return r;
}
FakeReply FakeReply::withoutPrompt(std::vector<std::string> lines) {
  FakeReply r;
  r.kind = Kind::NoPrompt;
  r.lines = std::move(lines);
  return r;
}
FakeReply FakeReply::closeConnection() {
  FakeReply r;
  r.kind = Kind::Close;
  return r;
}
FakeReply FakeReply::cutOff(std::vector<std::string> lines) {
  FakeReply r;
  r.kind = Kind::CutOff;
  r.lines = std::move(lines);
  return r;
}
// Rvalue-qualified so it chains on a factory result, e.g. FakeReply::text(lines).inChunks({3, 4});
// send writes these sizes apart and the rest at once.
FakeReply FakeReply::inChunks(std::vector<size_t> sizes) && {
  chunks = std::move(sizes);
  return std::move(*this);
}

FakeAdapter::FakeAdapter() {
  listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  int one = 1;
  ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system choose; getsockname below reads back the port it chose.
  addr.sin_port = 0;
  if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      ::listen(listenFd_, kListenBacklog) != 0)
    throw std::runtime_error("fake adapter: cannot listen on 127.0.0.1");
  socklen_t len = sizeof addr;
  ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
  port_ = ntohs(addr.sin_port);
  // Other threads write one byte to this pipe to wake serve out of poll.
  if (::pipe2(wakePipe_, O_CLOEXEC) != 0) throw std::runtime_error("fake adapter: pipe");
  // Started last, so the listener and the pipe exist before serve polls them.
  thread_ = std::thread([this] { serve(); });
}

FakeAdapter::~FakeAdapter() {
  // A serve thread blocked on a held request must be released first, or it would never read the
  // stop byte and join would not return.
  releaseHeld();
  char c = 'x';
  // 'x' tells serve to leave its loop.
  [[maybe_unused]] auto n = ::write(wakePipe_[1], &c, 1);
  if (thread_.joinable()) thread_.join();
  for (int fd : fillers_) ::close(fd);
  ::close(listenFd_);
  ::close(wakePipe_[0]);
  ::close(wakePipe_[1]);
}

AdapterEndpoint FakeAdapter::endpoint() const { return AdapterEndpoint{"127.0.0.1", port_}; }

// The port was bound and then closed without listening, so connecting to it is refused unless
// another socket takes the port in between.
AdapterEndpoint FakeAdapter::refusingEndpoint() {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  ::close(fd);  // bound once, never listened on
  return AdapterEndpoint{"127.0.0.1", ntohs(addr.sin_port)};
}

// Replies queue per exact request line; handleLine removes the front only while more than one
// remains, so the last reply repeats for every later identical request.
void FakeAdapter::reply(const std::string& request, FakeReply reply) {
  std::lock_guard guard(mutex_);
  replies_[request].push_back(std::move(reply));
}

// Queued like replies, keyed by unit and request text; the unit is matched against canTarget_ or
// kLineTarget_ when the request arrives.
void FakeAdapter::unitAnswers(int unit, const std::string& request, Bytes data) {
  std::lock_guard guard(mutex_);
  unitAnswers_[{unit, request}].push_back(std::move(data));
}

// The handler runs after the scripted lookup, and a reply it returns takes the scripted reply's
// place.
void FakeAdapter::onRequest(std::function<std::optional<FakeReply>(const std::string&)> handler) {
  std::lock_guard guard(mutex_);
  handler_ = std::move(handler);
}

// index counts from 0 over requests for which counted returns true, or over all requests without
// it; e.g. index 2 hits the third counted request. The fault fires once.
void FakeAdapter::injectFault(size_t index, FakeFault fault,
                              std::function<bool(const std::string&)> counted) {
  std::lock_guard guard(mutex_);
  fault_ = fault;
  faultIndex_ = index;
  faultCounted_ = 0;
  faultCounts_ = std::move(counted);
  silentNow_ = false;
}

void FakeAdapter::clearFault() {
  std::lock_guard guard(mutex_);
  fault_.reset();
  faultCounts_ = nullptr;
  silentNow_ = false;
}

void FakeAdapter::holdOutput(std::function<bool(const std::string&)> from,
                             std::function<bool(const std::string&)> until,
                             std::vector<size_t> chunkSizes) {
  std::lock_guard guard(mutex_);
  holdFrom_ = std::move(from);
  holdUntil_ = std::move(until);
  holdChunks_ = std::move(chunkSizes);
}

void FakeAdapter::statusLinesBeforeAnswers(std::vector<std::string> lines) {
  std::lock_guard guard(mutex_);
  statusLines_ = std::move(lines);
}

void FakeAdapter::requireCanHeader(bool on) {
  std::lock_guard guard(mutex_);
  requireCanHeader_ = on;
}

// Once Silent has fired, silentNow_ keeps every later request silent until injectFault or
// clearFault; SilentOnce does not set it.
std::optional<FakeFault> FakeAdapter::faultFor(const std::string& request) {
  std::lock_guard guard(mutex_);
  if (silentNow_) return FakeFault::Silent;
  if (!fault_ || (faultCounts_ && !faultCounts_(request))) return std::nullopt;
  // The count advances before the comparison, so index 0 fires on the first counted request.
  if (faultCounted_++ != faultIndex_) return std::nullopt;
  const auto fault = fault_;
  fault_.reset();
  if (fault == FakeFault::Silent) silentNow_ = true;
  return fault;
}

// The next request that matches is echoed but never answered; the line after it stops it.
void FakeAdapter::busyWith(std::function<bool(const std::string&)> which) {
  std::lock_guard guard(mutex_);
  busyWhich_ = std::move(which);
}

bool FakeAdapter::waitUntilBusy(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, timeout, [&] { return busy_; });
}

std::vector<std::string> FakeAdapter::ignored() const {
  std::lock_guard guard(mutex_);
  return ignored_;
}

// serve must confirm via hangingSeen_ that it stopped polling the listener before the queue is
// filled, or it could accept the fillers.
void FakeAdapter::hangNewConnections() {
  {
    std::lock_guard guard(mutex_);
    hanging_ = true;
  }
  char c = 'h';
  [[maybe_unused]] auto n = ::write(wakePipe_[1], &c, 1);
  {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return hangingSeen_; });
  }
  // Nobody takes connections any more: once the queue of those not taken is full, the system
  // answers no further attempt. It holds one more than the backlog the adapter listens with.
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = htons(port_);
  // The loop runs kListenBacklog + 1 times, five connections with a backlog of 4; their
  // descriptors are closed in the destructor.
  for (int i = 0; i <= kListenBacklog; ++i) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
      throw std::runtime_error("fake adapter: cannot fill its connection queue");
    fillers_.push_back(fd);
  }
}

std::vector<std::string> FakeAdapter::received() const {
  std::lock_guard guard(mutex_);
  return received_;
}

std::vector<std::string> FakeAdapter::unanswered() const {
  std::lock_guard guard(mutex_);
  return unanswered_;
}

// Clearing awaiting_ keeps a prompt sent later from removing a request recorded after this call.
void FakeAdapter::clearReceived() {
  std::lock_guard guard(mutex_);
  received_.clear();
  unanswered_.clear();
  awaiting_ = false;
}

// Callers hold mutex_.
void FakeAdapter::noteReceived(const std::string& line) {
  received_.push_back(line);
  // Left waiting until its prompt goes out or its connection drops.
  unanswered_.push_back(line);
  awaiting_ = true;
}

// Only the most recent request can be settled; earlier ones left unanswered stay listed.
void FakeAdapter::settled() {
  std::lock_guard guard(mutex_);
  if (awaiting_ && !unanswered_.empty()) unanswered_.pop_back();
  awaiting_ = false;
}

// The next matching request blocks the server thread inside handleLine until releaseHeld.
void FakeAdapter::holdNext(std::function<bool(const std::string& request)> which) {
  std::lock_guard guard(mutex_);
  holdWhich_ = std::move(which);
}

bool FakeAdapter::waitUntilHeld(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, timeout, [&] { return requestHeld_; });
}

// instead only replaces a request that is held at the moment; holdWhich_ is cleared either way, so
// no later request gets held.
void FakeAdapter::releaseHeld(std::optional<FakeReply> instead) {
  std::lock_guard guard(mutex_);
  holdWhich_ = nullptr;
  if (requestHeld_) releasedWith_ = std::move(instead);
  requestHeld_ = false;
  changed_.notify_all();
}

// Counts every line received, ignored and silent ones included.
bool FakeAdapter::waitForRequests(size_t count, std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, timeout, [&] { return received_.size() >= count; });
}

// One payload for each write rawFrame has fully assembled from CAN frames.
std::vector<Bytes> FakeAdapter::reassembledWrites() const {
  std::lock_guard guard(mutex_);
  return reassembled_;
}

// Waits up to 30 seconds for serve to handle this ticket; with no client connected the bytes are
// dropped but still counted as sent.
void FakeAdapter::sendUnsolicited(const std::string& bytes) {
  size_t ticket;
  {
    std::lock_guard guard(mutex_);
    unsolicited_.push_back(bytes);
    ticket = ++unsolicitedQueued_;
  }
  char c = 'u';
  [[maybe_unused]] auto n = ::write(wakePipe_[1], &c, 1);
  std::unique_lock lock(mutex_);
  changed_.wait_for(lock, std::chrono::seconds(30), [&] { return unsolicitedSent_ >= ticket; });
}

int FakeAdapter::connectionsAccepted() const {
  std::lock_guard guard(mutex_);
  return accepted_;
}

// Format byte 0x80 plus length, F1, source, data, then the low byte of the sum; e.g. source 0x12
// with 5A 80 gives "82 F1 12 5A 80 5F ", as 0x82+0xF1+0x12+0x5A+0x80 = 0x25F.
std::string FakeAdapter::kLineLine(int source, const Bytes& data) {
  Bytes frame{static_cast<uint8_t>(0x80 + data.size()), 0xF1, static_cast<uint8_t>(source)};
  frame.insert(frame.end(), data.begin(), data.end());
  unsigned sum = 0;
  for (uint8_t b : frame) sum += b;
  frame.push_back(static_cast<uint8_t>(sum));
  std::string line;
  for (uint8_t b : frame) line += hexByte(b) + " ";
  return line;
}

// Up to six bytes give one frame led by the length; more give a first frame "10 LL" with five
// bytes, then frames 21, 22, ... wrapping after 2F, six bytes each, padded with FF. E.g. 8 bytes:
// "6xx F1 10 08 b0..b4 " and "6xx F1 21 b5 b6 b7 FF FF FF ".
std::vector<std::string> FakeAdapter::canLines(int source, const Bytes& data) {
  const std::string head = "6" + hexByte(source) + " F1 ";
  std::vector<std::string> lines;
  if (data.size() <= 6) {
    std::string line = head + hexByte(static_cast<int>(data.size()));
    for (uint8_t b : data) line += " " + hexByte(b);
    lines.push_back(line + " ");
    return lines;
  }
  std::string first = head + "10 " + hexByte(static_cast<int>(data.size()));
  for (size_t i = 0; i < 5; ++i) first += " " + hexByte(data[i]);
  lines.push_back(first + " ");
  size_t next = 5;
  for (int seq = 1; next < data.size(); ++seq) {
    std::string line = head + hexByte(0x20 + (seq & 0x0F));
    for (int i = 0; i < 6; ++i) line += " " + (next < data.size() ? hexByte(data[next++]) : "FF");
    lines.push_back(line + " ");
  }
  return lines;
}

// Serves one client at a time; a new connection replaces the old one and drops its unfinished
// input.
void FakeAdapter::serve() {
  int client = -1;
  std::string pending;
  for (;;) {
    bool hanging = false;
    {
      std::lock_guard guard(mutex_);
      hanging = hanging_;
    }
    // Without taking connections the listener is not watched: -1 makes poll pass over it.
    pollfd fds[3] = {{wakePipe_[0], POLLIN, 0}, {hanging ? -1 : listenFd_, POLLIN, 0}, {client, POLLIN, 0}};
    int n = ::poll(fds, 3, -1);
    // A failed poll, such as an interrupted one, is simply retried.
    if (n < 0) continue;
    // Each wake byte means one thing: 'x' stops, 'h' confirms hanging, any other byte sends the
    // queued unsolicited bytes.
    if (fds[0].revents) {
      char c = 0;
      [[maybe_unused]] auto r = ::read(wakePipe_[0], &c, 1);
      if (c == 'x') break;
      if (c == 'h') {
        std::lock_guard guard(mutex_);
        hangingSeen_ = true;
        changed_.notify_all();
        continue;
      }
      std::deque<std::string> out;
      {
        std::lock_guard guard(mutex_);
        out.swap(unsolicited_);
      }
      for (const auto& bytes : out) {
        if (client >= 0) ::send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        std::lock_guard guard(mutex_);
        ++unsolicitedSent_;
      }
      changed_.notify_all();
      continue;
    }
    if (fds[1].revents & POLLIN) {
      int fresh = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
      if (fresh >= 0) {
        int one = 1;
        ::setsockopt(fresh, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        if (client >= 0) ::close(client);
        client = fresh;
        pending.clear();
        std::lock_guard guard(mutex_);
        ++accepted_;
      }
      continue;
    }
    if (client >= 0 && fds[2].revents) {
      char buf[4096];
      ssize_t got = ::recv(client, buf, sizeof buf, 0);
      // 0 is an orderly close; setting client to -1 makes poll pass over it.
      if (got <= 0) {
        ::close(client);
        client = -1;
        continue;
      }
      pending.append(buf, static_cast<size_t>(got));
      size_t cr;
      // Each request ends at '\r'; a '\n' right after it, and any other '\n' in the line, is
      // dropped, so "ATZ\r\n" and "ATZ\r" both give "ATZ". An unfinished tail stays pending, and
      // the loop stops once handleLine has closed the client.
      while (client >= 0 && (cr = pending.find('\r')) != std::string::npos) {
        std::string line = pending.substr(0, cr);
        pending.erase(0, cr + 1);
        if (!pending.empty() && pending[0] == '\n') pending.erase(0, 1);
        std::string clean;
        for (char c : line)
          if (c != '\n') clean += c;
        if (!handleLine(client, clean)) {
          // The dropped request is settled first so it leaves unanswered_.
          settled();
          ::close(client);
          client = -1;
        }
      }
    }
  }
  if (client >= 0) ::close(client);
}

// The prompt adds one more line end before '>', e.g. with echo on and no line feeds "ATRV" gives
// "ATRV\r14.0V\r\r>".
std::string FakeAdapter::output(const std::string& request, const std::vector<std::string>& lines,
                                bool prompt) const {
  const std::string eol = linefeeds_ ? "\r\n" : "\r";
  std::string out;
  if (echo_) out += request + eol;
  for (const auto& l : lines) out += l + eol;
  if (prompt) out += eol + ">";
  return out;
}

void FakeAdapter::send(int client, const std::string& bytes, const std::vector<size_t>& chunks,
                       std::chrono::milliseconds apart) {
  // A '>' anywhere in the bytes settles the request before any byte is written.
  if (bytes.find('>') != std::string::npos) settled();
  size_t pos = 0;
  auto sendChunk = [&](size_t len) {
    if (len == 0) return;
    ::send(client, bytes.data() + pos, len, MSG_NOSIGNAL);
    pos += len;
  };
  // Each chunk is capped at what remains and followed by a pause of apart; whatever the chunks
  // leave goes out in one last send.
  for (size_t c : chunks) {
    if (pos >= bytes.size()) break;
    sendChunk(std::min(c, bytes.size() - pos));
    std::this_thread::sleep_for(apart);
  }
  sendChunk(bytes.size() - pos);
}

// The unit follows the current mode; the last queued answer stays and repeats, as with scripted
// replies.
std::optional<std::vector<std::string>> FakeAdapter::unitReply(const std::string& request) {
  const int unit = can_ ? canTarget_ : kLineTarget_;
  std::lock_guard guard(mutex_);
  auto it = unitAnswers_.find({unit, request});
  if (it == unitAnswers_.end() || it->second.empty()) return std::nullopt;
  Bytes data = it->second.front();
  if (it->second.size() > 1) it->second.pop_front();
  if (can_) return canLines(unit, data);
  return std::vector<std::string>{kLineLine(unit, data)};
}

// In raw frame mode each line is one CAN frame with its PCI first. A first frame (0x10) sets the
// total and starts the buffer, a consecutive frame (0x2X) appends, and a suffix 1 adds a flow
// control line. Once the buffer holds the total it is cut to that length, recorded and answered
// through unitReply. E.g. "10 08 2E 30 06 01 02 03 1" then "21 04 05 FF FF FF FF FF" yield 2E 30
// 06 01 02 03 04 05.
std::vector<std::string> FakeAdapter::rawFrame(const std::string& line) {
  Bytes frame;
  int suffix = -1;
  if (!parseHexBytes(line, &frame, &suffix)) return {"?"};
  std::vector<std::string> lines;
  uint8_t pci = frame[0];
  if (pci == 0x10 && frame.size() >= 2) {
    pendingTotal_ = frame[1];
    pendingWrite_.assign(frame.begin() + 2, frame.end());
  } else if ((pci & 0xF0) == 0x20) {
    pendingWrite_.insert(pendingWrite_.end(), frame.begin() + 1, frame.end());
  }
  if (suffix == 1) lines.push_back("6" + hexByte(canTarget_) + " F1 30 00 00 FF FF FF FF ");
  if (pendingTotal_ > 0 && pendingWrite_.size() >= pendingTotal_) {
    Bytes write(pendingWrite_.begin(), pendingWrite_.begin() + static_cast<long>(pendingTotal_));
    {
      std::lock_guard guard(mutex_);
      reassembled_.push_back(write);
    }
    pendingWrite_.clear();
    pendingTotal_ = 0;
    std::string text;
    for (size_t i = 0; i < write.size(); ++i) text += (i ? " " : "") + hexByte(write[i]);
    if (auto answer = unitReply(text))
      lines.insert(lines.end(), answer->begin(), answer->end());
  }
  return lines;
}

// A busy request takes priority, then faults, holding and the reply sources. The adapter's own
// answer is always computed so its mode follows each command; after that come status lines, fault
// changes to the lines, and the send.
bool FakeAdapter::handleLine(int client, const std::string& line) {
  const std::string eol = linefeeds_ ? "\r\n" : "\r";
  {
    std::unique_lock lock(mutex_);
    if (busy_) {
      // The line stops the work on the earlier request and is itself ignored.
      received_.push_back(line);
      ignored_.push_back(line);
      busy_ = false;
      changed_.notify_all();
      lock.unlock();
      send(client, "STOPPED" + eol + eol + ">", {});
      return true;
    }
    if (busyWhich_ && busyWhich_(line)) {
      busyWhich_ = nullptr;
      noteReceived(line);
      busy_ = true;
      changed_.notify_all();
      lock.unlock();
      if (echo_) send(client, line + eol, {});
      return true;
    }
  }
  std::function<std::optional<FakeReply>(const std::string&)> handler;
  std::optional<FakeReply> scripted;
  std::optional<FakeReply> instead;  // the reply a held request was released with
  bool requireCanHeader = false;
  std::function<bool(const std::string&)> holdFrom, holdUntil;
  std::vector<size_t> holdChunks;
  std::vector<std::string> statusLines;
  // Called once per line, so every line advances the fault count.
  const std::optional<FakeFault> fault = faultFor(line);
  if (fault == FakeFault::Silent || fault == FakeFault::SilentOnce) {
    std::lock_guard guard(mutex_);
    noteReceived(line);
    changed_.notify_all();
    return true;  // a hung adapter: nothing is answered, nothing changes
  }
  if (fault == FakeFault::Close) {
    std::lock_guard guard(mutex_);
    noteReceived(line);
    changed_.notify_all();
    return false;
  }
  {
    std::unique_lock lock(mutex_);
    noteReceived(line);
    if (holdWhich_ && holdWhich_(line)) {
      holdWhich_ = nullptr;
      requestHeld_ = true;
      changed_.notify_all();
      // Waits with the lock released until releaseHeld clears requestHeld_.
      changed_.wait(lock, [&] { return !requestHeld_; });
      instead = std::move(releasedWith_);
      releasedWith_.reset();
    }
    requireCanHeader = requireCanHeader_;
    handler = handler_;
    holdFrom = holdFrom_;
    holdUntil = holdUntil_;
    holdChunks = holdChunks_;
    statusLines = statusLines_;
    auto it = replies_.find(line);
    if (it != replies_.end() && !it->second.empty()) {
      scripted = it->second.front();
      if (it->second.size() > 1) it->second.pop_front();
    }
  }
  changed_.notify_all();
  if (handler) {
    if (auto r = handler(line)) scripted = std::move(r);
  }
  if (instead) scripted = std::move(instead);

  // The adapter's own state follows its commands whether or not the answer is scripted.
  const std::string cmd = upperNoBlanks(line);
  std::vector<std::string> lines;
  bool isCommand = cmd.rfind("AT", 0) == 0;
  if (isCommand) {
    // Reset commands restore every mode flag and answer with an empty line and then the version
    // line.
    if (cmd == "ATZ" || cmd == "ATWS" || cmd == "ATD") {
      echo_ = true;
      linefeeds_ = false;
      can_ = false;
      rawFrames_ = false;
      header_.clear();
      protocolB_ = false;
      lines = {"", "ELM327 v1.5"};
    } else if (cmd == "ATI") {
      lines = {"ELM327 v1.5"};
    } else if (cmd == "ATRV") {
      lines = {"14.0V"};
    } else if (cmd == "AT@1") {
      lines = {"OBDII to RS232 Interpreter"};
    } else {
      if (cmd == "ATE0") echo_ = false;
      if (cmd == "ATE1") echo_ = true;
      if (cmd == "ATL0") linefeeds_ = false;
      if (cmd == "ATL1") linefeeds_ = true;
      if (cmd == "ATSPB") can_ = protocolB_ = true;
      // Any other ATSP protocol turns CAN off.
      if (cmd.rfind("ATSP", 0) == 0 && cmd != "ATSPB") can_ = protocolB_ = false;
      // Blanks are already gone, so "ATSH 6F1" stores "6F1".
      if (cmd.rfind("ATSH", 0) == 0) header_ = cmd.substr(4);
      if (cmd == "ATCAF0") rawFrames_ = true;
      if (cmd == "ATCAF1") rawFrames_ = false;
      // e.g. "ATCEA40" turns CAN on with canTarget_ 0x40.
      if (cmd.rfind("ATCEA", 0) == 0 && cmd.size() == 7) {
        can_ = true;
        canTarget_ = std::stoi(cmd.substr(5), nullptr, 16);
      }
      // A ten-character header such as "ATSHB812F1" takes its middle byte, 0x12, as the K-line
      // target.
      if (cmd.rfind("ATSH", 0) == 0 && cmd.size() == 10) kLineTarget_ = std::stoi(cmd.substr(6, 2), nullptr, 16);
      lines = {"OK"};
    }
  } else if (rawFrames_) {
    lines = rawFrame(line);
  } else if (requireCanHeader && can_ && (header_ != "6F1" || !protocolB_)) {
    lines = {"NO DATA"};  // the request went out with another header or protocol
  } else if (auto answer = unitReply(line)) {
    lines = *answer;
  } else {
    lines = {"NO DATA"};
  }

  // What the adapter sends: its own answer, or the scripted one, with the fault it meets.
  FakeReply reply = scripted ? std::move(*scripted) : FakeReply::text(std::move(lines));
  const bool hasLines = reply.kind == FakeReply::Kind::Lines || reply.kind == FakeReply::Kind::NoPrompt;
  // Status lines go only before answers to requests that are neither commands nor raw frames.
  if (hasLines && !isCommand && !rawFrames_)
    reply.lines.insert(reply.lines.begin(), statusLines.begin(), statusLines.end());
  // No fault maps to Close here, which falls to default; a real Close fault has already returned.
  switch (fault.value_or(FakeFault::Close)) {
    case FakeFault::NoPrompt:
      if (reply.kind == FakeReply::Kind::Lines) reply.kind = FakeReply::Kind::NoPrompt;
      break;
    case FakeFault::DropFrame:
    case FakeFault::RepeatFrame:
      if (hasLines && !reply.lines.empty()) {
        // The second line if there are several, else the only one.
        const auto at = reply.lines.begin() + (reply.lines.size() > 1 ? 1 : 0);
        if (*fault == FakeFault::DropFrame)
          reply.lines.erase(at);
        else
          reply.lines.insert(at, *at);
      }
      break;
    case FakeFault::AlterByte:
      if (hasLines) reply.lines = withLastDataByteChanged(reply.lines);
      break;
    default:
      break;
  }
  std::string out;
  bool keepConnection = true;
  switch (reply.kind) {
    case FakeReply::Kind::Lines: out = output(line, reply.lines, true); break;
    case FakeReply::Kind::NoPrompt: out = output(line, reply.lines, false); break;
    case FakeReply::Kind::Raw: out = reply.raw; break;
    case FakeReply::Kind::Silent: break;
    case FakeReply::Kind::Close: keepConnection = false; break;
    case FakeReply::Kind::CutOff:
      out = output(line, reply.lines, false);
      keepConnection = false;
      break;
  }
  // Half the output goes out; Cut then closes the connection, CutShort keeps it.
  if (fault == FakeFault::Cut || fault == FakeFault::CutShort) {
    send(client, out.substr(0, out.size() / 2), {});
    return fault == FakeFault::CutShort;
  }
  if (fault == FakeFault::Garbage) {
    // Bytes of a disturbed line: broken pairs, control and high bytes, a stray question mark.
    send(client, line + "\r8\x01 F1 1? 5Z 0\x7F 4G\xFE 7E8 4 ?\r\r>", {});
    return keepConnection;
  }
  // A slow adapter: its output held back goes out before the answer to a later request.
  if (!holdingOutput_ && holdFrom && holdFrom(line)) holdingOutput_ = true;
  if (holdingOutput_) {
    if (holdFrom && !(holdUntil && holdUntil(line))) {
      heldOutput_ += out;
      return keepConnection;
    }
    holdingOutput_ = false;
    std::string all = std::move(heldOutput_) + out;
    heldOutput_.clear();
    std::vector<size_t> chunks;
    // Cycles holdChunks, each at least 1, until the sizes cover all bytes; e.g. {3} for 7 bytes
    // gives 3, 3, 3, and send cuts the last to what remains.
    for (size_t sent = 0, i = 0; !holdChunks.empty() && sent < all.size(); ++i) {
      chunks.push_back(std::max<size_t>(1, holdChunks[i % holdChunks.size()]));
      sent += chunks.back();
    }
    send(client, all, chunks, std::chrono::milliseconds(1));
    return keepConnection;
  }
  send(client, out, reply.chunks);
  return keepConnection;
}

// Never accepts, so once the queue is full new attempts get no answer.
HangingListener::HangingListener() {
  listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      ::listen(listenFd_, 0) != 0)
    throw std::runtime_error("hanging listener: cannot listen on 127.0.0.1");
  socklen_t len = sizeof addr;
  ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
  port_ = ntohs(addr.sin_port);
  // One connection that is never accepted fills the queue; later attempts get no answer.
  fillerFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ::connect(fillerFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
}

HangingListener::~HangingListener() {
  ::close(fillerFd_);
  ::close(listenFd_);
}

AdapterEndpoint HangingListener::endpoint() const { return AdapterEndpoint{"127.0.0.1", port_}; }

bool isLoopback(const AdapterEndpoint& endpoint) {
  if (endpoint.host == "localhost") return true;
  in_addr addr{};
  if (inet_pton(AF_INET, endpoint.host.c_str(), &addr) != 1) return false;
  return (ntohl(addr.s_addr) >> 24) == 127;
}

// Refuses any endpoint off loopback, then installs the link as the InterBT singleton, which tests
// reset in TearDown.
std::shared_ptr<InterBT> makeTestLink(MainDataManager& mdm, const AdapterEndpoint& endpoint,
                                      const LinkTiming& timing) {
  if (!isLoopback(endpoint))
    throw std::invalid_argument("tests talk to loopback adapters only, not " + endpoint.toString());
  auto link = std::make_shared<InterBT>(mdm, endpoint, timing);
  InterBT::replaceSingleton(link);
  return link;
}

// Pauses drop to 0 or 1 ms while the write, answer and reception deadlines stay at 20 to 30
// seconds.
LinkTiming fastTiming() {
  using ms = std::chrono::milliseconds;
  LinkTiming t;
  t.writeDeadline = ms(20000);
  t.answerStartDeadline = ms(20000);
  t.receptionDeadline = ms(30000);
  t.checkSettle = ms(0);
  t.notConnectedPause = ms(1);
  t.slowSpeedPause = ms(1);
  t.simulationPass = ms(0);
  t.canFramePause = ms(0);
  t.afterFramesPause = ms(0);
  t.caf1Pause = ms(0);
  t.pollSlice = ms(10);
  return t;
}

}  // namespace torvex::test
