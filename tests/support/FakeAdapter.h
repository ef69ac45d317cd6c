#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/Bytes.h"
#include "platform/AdapterEndpoint.h"
#include "link/LinkTiming.h"

namespace torvex {
class InterBT;
class MainDataManager;
}

namespace torvex::test {

// What the fake adapter does with one request.
struct FakeReply {
  enum class Kind { Lines, Raw, Silent, NoPrompt, Close, CutOff };
  Kind kind = Kind::Lines;
  std::vector<std::string> lines;  // reply lines without line ends (Lines, NoPrompt)
  std::string raw;                 // sent exactly as it stands (Raw)
  std::vector<size_t> chunks;      // the output cut into chunks of these sizes, sent one by one

  // The echo, the lines, an empty line and the prompt, with the adapter's line ends.
  static FakeReply text(std::vector<std::string> lines);
  static FakeReply rawBytes(std::string bytes);
  static FakeReply silence();
  // The echo and the lines, then nothing more: no prompt.
  static FakeReply withoutPrompt(std::vector<std::string> lines);
  // The adapter drops the connection instead of answering.
  static FakeReply closeConnection();
  // The echo and the lines without the prompt, then the connection dropped.
  static FakeReply cutOff(std::vector<std::string> lines);
  FakeReply inChunks(std::vector<size_t> sizes) &&;
};

// A fault the adapter meets at one request.
enum class FakeFault {
  Close,        // drops the connection instead of answering
  Silent,       // answers nothing, to this request and every later one (the connection stays)
  SilentOnce,   // answers nothing to this request only
  Cut,          // sends the first half of its answer, then drops the connection
  CutShort,     // sends the first half of its answer, then nothing more (no prompt)
  Garbage,      // answers with garbled bytes, then the prompt
  NoPrompt,     // sends its whole answer but not the prompt
  DropFrame,    // leaves out one line of the reply: the first consecutive frame of a reply of
                // several frames, else its only line
  RepeatFrame,  // sends that line twice
  AlterByte,    // changes the last data byte of a control unit's reply (CAN or K-line form)
};
const char* faultName(FakeFault fault);

// An adapter of the ELM327 kind on 127.0.0.1 (an ephemeral port), served by a thread of its
// own. It echoes requests (on after ATZ), ends lines with CR (CR LF after ATL1) and ends every
// answer with the prompt '>'. Adapter commands answer OK (ATZ/ATI the version, ATRV a voltage);
// a request to a control unit is answered by what the test scripted for that unit, formatted as
// a K-line frame or as CAN lines with headers (ISO-TP first and consecutive frames), and
// "NO DATA" otherwise. Raw CAN frames sent between "AT CAF0" and "AT CAF1" are reassembled.
class FakeAdapter {
 public:
  FakeAdapter();
  ~FakeAdapter();
  FakeAdapter(const FakeAdapter&) = delete;
  FakeAdapter& operator=(const FakeAdapter&) = delete;

  AdapterEndpoint endpoint() const;
  // A loopback port where nothing listens: connecting is refused.
  static AdapterEndpoint refusingEndpoint();

  // Replies to requests of exactly this text, used in turn; the last one stays.
  void reply(const std::string& request, FakeReply reply);
  // The data bytes a control unit answers to a request text (service bytes as hex, "1A 80"),
  // used in turn; the last one stays.
  void unitAnswers(int unit, const std::string& request, Bytes data);
  // Consulted before everything else; nothing means the usual behaviour.
  void onRequest(std::function<std::optional<FakeReply>(const std::string& request)> handler);
  // The index-th request (0 first) that `counted` accepts (every request when it is empty),
  // counted from this call on, meets the fault; one fault at a time, replacing any set before.
  // A Silent adapter stays silent, over new connections too, until the fault is cleared.
  void injectFault(size_t index, FakeFault fault,
                   std::function<bool(const std::string& request)> counted = {});
  void clearFault();
  // A slow adapter whose output falls into the link's reads as the test says: from a request
  // that `from` accepts on, everything the adapter sends is held back, and goes out before its
  // answer to the next request that `until` accepts, the whole cut into chunks of the sizes
  // given, taken in turn (each chunk sent on its own; none given: in one piece). The held
  // output thus always meets the read of that request, never the dropping of earlier output
  // before a write. Stays in force (held again at the next `from`) until cleared by a call
  // without `from`.
  void holdOutput(std::function<bool(const std::string& request)> from,
                  std::function<bool(const std::string& request)> until,
                  std::vector<size_t> chunkSizes = {});
  // Lines the adapter writes about its own work before its answer to every request to a unit
  // ("SEARCHING...", "BUS INIT: ...OK"); none by default.
  void statusLinesBeforeAnswers(std::vector<std::string> lines);
  // With this on, a request to a unit over CAN is answered only while the adapter holds the
  // CAN set-up's header (6F1) and protocol (B) since its last reset; "NO DATA" otherwise.
  void requireCanHeader(bool on);

  // The next request that `which` accepts is received but not answered until releaseHeld()
  // (or the adapter's end): whoever sent it waits inside the request meanwhile.
  void holdNext(std::function<bool(const std::string& request)> which);
  // Waits until a request is held (false when the time is up).
  bool waitUntilHeld(std::chrono::milliseconds timeout = std::chrono::seconds(30));
  // Lets the held request go: answered as usual, or with the reply given.
  void releaseHeld(std::optional<FakeReply> instead = std::nullopt);

  // An adapter still busy with a request that a unit answers slowly: the next request that
  // `which` accepts gets its echo at once and no answer; the next line that comes in stops that
  // work, as with an ELM327: the adapter answers "STOPPED" and its prompt, and ignores the line.
  void busyWith(std::function<bool(const std::string& request)> which);
  // Waits until the adapter is busy so (false when the time is up).
  bool waitUntilBusy(std::chrono::milliseconds timeout = std::chrono::seconds(30));
  // The lines the adapter ignored because they stopped its work, in order (they are among the
  // requests received too).
  std::vector<std::string> ignored() const;
  // From now on the adapter takes no new connection, and connecting to it hangs (as with an
  // adapter whose WiFi dropped): the connection made so far stays as it is.
  void hangNewConnections();

  // Every request line received, in order, without its line end.
  std::vector<std::string> received() const;
  // The requests received that the adapter left without its prompt while keeping the
  // connection (silent, cut short, no prompt, output held back), in order: the link waits for
  // each of them until one of its deadlines. A request met by a dropped connection is not among
  // them; the link sees the end at once.
  std::vector<std::string> unanswered() const;
  // Forgets the requests received and those left unanswered.
  void clearReceived();
  // Waits until that many request lines have come in (false when the time is up).
  bool waitForRequests(size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(30));
  // The service bytes of each split write put together from its raw CAN frames.
  std::vector<Bytes> reassembledWrites() const;
  int connectionsAccepted() const;
  // Sends bytes to the connected link outside any answer; returns once they are sent.
  void sendUnsolicited(const std::string& bytes);

  // One K-line frame with headers as the adapter prints it: format, F1, source, data, checksum.
  static std::string kLineLine(int source, const Bytes& data);
  // The CAN lines with headers of one reply (single frame, or first and consecutive frames).
  static std::vector<std::string> canLines(int source, const Bytes& data);

 private:
  void serve();
  // False when the connection is to be dropped.
  bool handleLine(int client, const std::string& line);
  // Notes a request as received and, for now, unanswered (with mutex_ held).
  void noteReceived(const std::string& line);
  // The request being handled is no longer left waiting: its prompt goes out, or its
  // connection is dropped. Called before the link can see either.
  void settled();
  std::string output(const std::string& request, const std::vector<std::string>& lines,
                     bool prompt) const;
  // Sends the bytes in the chunks given (then the rest), each chunk apart in time so that it
  // arrives as a read of its own.
  void send(int client, const std::string& bytes, const std::vector<size_t>& chunks,
            std::chrono::milliseconds apart = std::chrono::milliseconds(3));
  std::optional<std::vector<std::string>> unitReply(const std::string& request);
  std::vector<std::string> rawFrame(const std::string& line);
  // The fault this request meets, if any.
  std::optional<FakeFault> faultFor(const std::string& request);

  int listenFd_ = -1;
  int wakePipe_[2] = {-1, -1};
  uint16_t port_ = 0;
  std::thread thread_;

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> received_;
  std::vector<std::string> unanswered_;
  bool awaiting_ = false;  // the last of unanswered_ is the request being handled
  std::map<std::string, std::deque<FakeReply>> replies_;
  std::map<std::pair<int, std::string>, std::deque<Bytes>> unitAnswers_;
  std::function<std::optional<FakeReply>(const std::string&)> handler_;
  std::vector<Bytes> reassembled_;
  int accepted_ = 0;
  std::deque<std::string> unsolicited_;
  size_t unsolicitedSent_ = 0;
  size_t unsolicitedQueued_ = 0;
  std::optional<FakeFault> fault_;
  size_t faultIndex_ = 0;
  size_t faultCounted_ = 0;
  std::function<bool(const std::string&)> faultCounts_;
  bool silentNow_ = false;
  bool requireCanHeader_ = false;
  std::function<bool(const std::string&)> holdWhich_;
  bool requestHeld_ = false;
  std::optional<FakeReply> releasedWith_;
  std::function<bool(const std::string&)> holdFrom_;
  std::function<bool(const std::string&)> holdUntil_;
  std::vector<size_t> holdChunks_;
  std::vector<std::string> statusLines_;
  std::function<bool(const std::string&)> busyWhich_;
  bool busy_ = false;  // at work on a request: the next line stops it
  std::vector<std::string> ignored_;
  bool hanging_ = false;  // no new connection is taken
  bool hangingSeen_ = false;  // the serving thread has stopped taking them
  std::vector<int> fillers_;  // the connections that fill the queue of those not taken

  // Output held back (serving thread only).
  bool holdingOutput_ = false;
  std::string heldOutput_;

  // Adapter state, touched by the serving thread only.
  bool echo_ = true;
  bool linefeeds_ = false;
  bool can_ = false;
  bool rawFrames_ = false;
  int kLineTarget_ = 0x12;
  int canTarget_ = 0x12;
  std::string header_;       // set by ATSH, without blanks; empty after a reset
  bool protocolB_ = false;   // AT SP B since the last reset
  Bytes pendingWrite_;
  size_t pendingTotal_ = 0;
};

// A loopback port whose listener never accepts and whose queue is full: connecting to it
// neither succeeds nor fails, it just hangs (until the connecting side gives up).
class HangingListener {
 public:
  HangingListener();
  ~HangingListener();
  HangingListener(const HangingListener&) = delete;
  HangingListener& operator=(const HangingListener&) = delete;
  AdapterEndpoint endpoint() const;

 private:
  int listenFd_ = -1;
  int fillerFd_ = -1;
  uint16_t port_ = 0;
};

// A link for tests. Refuses (throws std::invalid_argument) any endpoint that is not on this
// machine's loopback.
std::shared_ptr<InterBT> makeTestLink(MainDataManager& mdm, const AdapterEndpoint& endpoint,
                                      const LinkTiming& timing);
// Short pauses, generous deadlines: nothing waits needlessly, nothing times out on a loaded machine.
LinkTiming fastTiming();
bool isLoopback(const AdapterEndpoint& endpoint);

}  // namespace torvex::test
