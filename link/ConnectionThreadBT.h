#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "core/Bytes.h"
#include "link/AnswerCollector.h"
#include "link/CommMessage.h"
#include "link/LinkHooks.h"
#include "link/LinkTiming.h"
#include "platform/AdapterEndpoint.h"
#include "platform/AdapterStream.h"

namespace torvex {

class CarSimulator;
class MainDataManager;
class ReplayStream;

// Reads that end with nothing received because the answer-start deadline passed: this many in
// a row and the adapter counts as gone (it still holds the connection, but answers nothing).
inline constexpr int kSilentAnswersUntilLost = 2;

// One deadline: a point on the monotonic clock, or none. Only the thread that waits for it
// starts, stops and checks it.
struct LinkDeadline {
  std::optional<std::chrono::steady_clock::time_point> at;
  void start(std::chrono::milliseconds length) { at = std::chrono::steady_clock::now() + length; }
  void stop() { at.reset(); }
  // Whether it has passed; a passed deadline is stopped, so that its handler runs once.
  bool passed() {
    if (!at || std::chrono::steady_clock::now() < *at) return false;
    at.reset();
    return true;
  }
};

// The request last written and the deadline flags.
class ConnectionThreadBase {
 public:
  virtual ~ConnectionThreadBase() = default;

  std::string currentMessageString() const;
  int32_t receivedMessagesCounter() const { return receivedMessagesCounter_.load(); }

 protected:
  void setCurrentMessage(const std::string& text, const Bytes& buffer);
  Bytes currentMessageBuffer() const;

  mutable std::mutex currentMutex_;
  std::string currentMessageString_;
  Bytes currentMessageBuffer_;
  std::atomic<int32_t> receivedMessagesCounter_{0};

  std::atomic<bool> maximumTimeForWriteToFinishSuccessfullyReached{false};  // write done
  std::atomic<bool> maximumTimeForMessageReceptionReached{false};           // read stop
  std::atomic<bool> minimumTimeForMessageReceptionReached{false};           // answer start
  LinkDeadline timeoutTimerForWriteToFinishSuccessfully;
  LinkDeadline minimumWaitTimerForMessageReception;
  LinkDeadline timeoutTimerForMessageReception;
};

// The connection to the WiFi adapter: one stream, the writing of a request as a text line, the
// reading of the answer up to the prompt '>' under its deadlines, and the connection check with
// "ATZ". The stream is a TCP connection to the adapter, or in the simulation mode the replay of
// the car simulator; the connection reads and writes both the same way.
// Made by InterBT for each connection test and held by shared pointer, so that a thread still
// using a replaced connection keeps it alive until it is done with it.
class ConnectionThreadBT : public ConnectionThreadBase,
                           public std::enable_shared_from_this<ConnectionThreadBT> {
 public:
  // setInterfaceState tells the interface about a lost connection (state 4); runStopped tells
  // whether the run that uses the connection has been told to stop: from then on nothing is
  // written, and a read gives up within a poll slice.
  ConnectionThreadBT(MainDataManager& mainDataManager, AdapterEndpoint endpoint,
                     LinkTiming timing, LinkHooks hooks,
                     std::function<void(int)> setInterfaceState,
                     std::function<bool()> runStopped = {});
  ~ConnectionThreadBT() override;

  // Makes the stream (unconnected). False, with "createStreamsToHost ERROR" on the console,
  // when it cannot be made.
  bool createStreamsToHost(const std::string& host, uint16_t port);
  // Closes the stream, if there is one.
  void close();
  // Closes, makes a new stream and starts connecting it (a replay keeps its place).
  void reconnect();
  // Waits for the stream's connection to be up, at most the write deadline; false when it
  // failed, timed out or the run was told to stop meanwhile (seen within a poll slice).
  bool waitUntilConnected();
  // Opens the connection and runs the connection check; then starts engine identification or
  // reports connection-test stage 0.
  void startAndRun();
  // The connection check: "ATZ" written on a short-lived thread under the write deadline, then
  // its answer read on another. Passes when the write went out and the answer ends with a
  // prompt. The calling (main) thread keeps its events running meanwhile; a stop of the
  // connection test ends the check at once, not passed. A write still waiting for its connection
  // when the test is stopped or the write deadline passes is given up, and logged as not sent for
  // that reason; the deadline leaves the link lost, the stop leaves it as it is.
  bool checkIfConnected();

  // Writes a request with CR LF: an adapter command as its text, a telegram as its service bytes.
  // The log calls it sent once its connection is up and it is written; a request that does not
  // go out (the run was told to stop, the link is not connected, the connection did not come up,
  // the write failed) is logged as not sent, with the reason.
  void sendBTMessage(const CommMessage& message);
  // Writes one raw CAN frame of a split write with its reply-count suffix (" 1" or " 0").
  void sendBTMessage(const CommMessage& message, bool isMultiFrame, int suffixForMultiFrame);
  // Reads one answer for the request. Only an answer that ends with its prompt is an answer:
  // one cut off (the connection dropped, the reception deadline passed) comes back empty. A stop
  // of the run abandons the read within a poll slice: it comes back empty, the connection stays
  // up, and what the adapter still sends for the request is passed over by later reads. A
  // request the stop kept from the adapter, or one the link refused to write, is not read for at
  // all: no wait, no silence counted, an empty answer. An adapter still busy with a
  // request given up before stops that one when this request's line arrives ("STOPPED") and
  // ignores the line: the line goes out once more and its own answer is read.
  CommAnswer getBTResponseCheckingMessageConsistency(const CommMessage& message);
  // The connection is lost (a write or read failed, the adapter closed it, the reception
  // deadline passed, or the adapter stayed silent): the interface is lost, the connection
  // status failed, the connection test may not go on, and the stream is closed. Only a
  // reconnect makes the link usable again.
  void connectionLost(const std::string& reason = {});

  bool isSimulation() const { return replay_ != nullptr; }
  CarSimulator* carSimulator() const;
  const AdapterEndpoint& endpoint() const { return endpoint_; }
  const LinkTiming& timing() const { return timing_; }
  // The last raw answer made.
  CommAnswer globalCommAnswer() const;

 private:
  // What the session log says of a request: under its operation, its text between marks, as
  // sent (with the tail) once it is written, else as not sent and why.
  struct Claim {
    const char* operation;
    std::string marked;
    std::string tail;
  };
  void logNotSent(const Claim& claim, const std::string& why) const;
  // What became of the request last handed to sendBTMessage, which decides its read.
  enum class Outgoing {
    Written,     // the adapter got it
    NotWritten,  // kept back (the run was stopped, the link is not connected), its write failed,
                 // or a raw frame the simulation only logs (its recording still answers)
    Refused,     // the link would not write it (too long for the write area): nothing to read
  };
  // Writes the text with CR LF unless the run was told to stop or the link is not connected
  // (then logged as not sent).
  Outgoing sendUnlessHeldBack(const std::string& text, const Claim& claim);
  // The write once it is decided: no second look at the stop or the connection status. The log
  // calls the request sent only once its connection is up and it is written.
  Outgoing writeNow(const Bytes& data, bool withCR, const Claim& claim);
  Outgoing writeThread(const Bytes& data, bool withCR, const Claim& claim);
  // A write that did not go out: logged with the check's reason where the connection check gave
  // the connection up (the check settles the link), else with its own reason, and then the link
  // is lost where the failure loses it.
  Outgoing notWritten(const Claim& claim, bool connectionWasUp, const std::string& why, bool lost);
  // Why the connection check gave its connection up. It closes the stream under a write that may
  // still be waiting for it; that write logs this reason, never the error the close caused.
  enum class GiveUp { None, Stopped, WriteDeadline };
  // The check gives the connection up: the reason first, then the close.
  void giveUpConnection(GiveUp why);
  // The reason a request of the check did not go out once the check has given the connection up
  // (whether the connection had come up by then), or nothing while it has not.
  const char* whyTheCheckGaveUp(bool connectionWasUp) const;
  // How waiting for the stream's connection ended.
  enum class ConnectWait { Up, Failed, Stopped };
  // Waits for the connection until the deadline, looking at the stop every poll slice.
  ConnectWait waitForConnection(AdapterStream& stream, std::chrono::steady_clock::time_point deadline,
                                std::string* error);
  // One read of the answer to the request last written, as the public read describes it.
  struct Read {
    Bytes answer;
    std::string display;  // for the log
    bool ignored = false;  // the adapter stopped earlier work and ignored the request's line
  };
  Read readAnswer(const CommMessage& message, const std::string& requestText);
  void startTimeoutTimerForMaximumTimeForWriteToFinishSuccessfully(std::chrono::milliseconds t);
  void stopTimeoutTimerForMaximumTimeForWriteToFinishSuccessfully();
  void schedulerForMaximumTimeForWriteToFinishSuccessfully_fired();
  void schedulerForMinimumTimeForMessageToStart_fired();
  void timeoutTimerForMessageReception_fired();
  // Runs the main thread's events (or simply waits) until done() or the time is up. A pump that
  // returns early (the application is quitting and runs no more events) is waited out, so the
  // main thread never spins.
  void keepMainThreadRunning(std::chrono::milliseconds upTo, const std::function<bool()>& done);
  // Wakes a keepMainThreadRunning that waits without a pump.
  void wakeMainThread();
  bool stopped() const { return runStopped_ && runStopped_(); }
  // Why a request cannot go out now (the connection check gave the connection up, the run was
  // told to stop, the link is not connected), or nothing when it can.
  const char* whyNotSent() const;
  std::shared_ptr<AdapterStream> stream() const;
  int adapterClass() const;
  // The parts of a read: waiting until input or the next deadline, and one chunk.
  std::chrono::milliseconds pollWait() const;
  // Reads one chunk into the collector; answers whether the read goes on. streamEnded tells
  // that the stream failed or the adapter closed it.
  bool readChunk(AdapterStream& stream, AnswerCollector& collector, bool& anyByte,
                 bool& streamEnded);
  void log(const char* operation, const std::string& message) const;

  MainDataManager& mainDataManager_;
  AdapterEndpoint endpoint_;
  LinkTiming timing_;
  LinkHooks hooks_;
  std::function<void(int)> setInterfaceState_;
  std::function<bool()> runStopped_;
  std::shared_ptr<ReplayStream> replay_;

  mutable std::mutex streamMutex_;
  std::shared_ptr<AdapterStream> stream_;

  std::mutex wakeMutex_;
  std::condition_variable wake_;  // the check's write or read has ended
  std::atomic<bool> lastWriteFailed_{false};
  std::atomic<Outgoing> outgoing_{Outgoing::NotWritten};  // of the request last handed over
  std::atomic<GiveUp> checkGaveUp_{GiveUp::None};  // cleared again when the check ends
  std::atomic<int> silentAnswersInARow_{0};
  AdapterStep step_;  // what the adapter still owes of earlier requests

  Bytes responseBuffer_;
  mutable std::mutex answerMutex_;
  CommAnswer globalCommAnswer_;
};

}  // namespace torvex
