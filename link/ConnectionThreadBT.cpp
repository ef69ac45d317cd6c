#include "link/ConnectionThreadBT.h"

#include <cstdio>

#include "core/AnswerText.h"
#include "core/MainDataManager.h"
#include "link/AdapterCommands.h"
#include "link/AnswerCollector.h"
#include "platform/TcpStream.h"
#include "simulator/ReplayStream.h"

namespace torvex {

namespace {

constexpr const char* kClass = "ConnectionThreadBT";

std::string opName(const char* operation) { return std::string("-[") + kClass + " " + operation + "]"; }

}  // namespace

std::string ConnectionThreadBase::currentMessageString() const {
  std::lock_guard guard(currentMutex_);
  return currentMessageString_;
}

void ConnectionThreadBase::setCurrentMessage(const std::string& text, const Bytes& buffer) {
  std::lock_guard guard(currentMutex_);
  currentMessageString_ = text;
  currentMessageBuffer_ = buffer;
}

Bytes ConnectionThreadBase::currentMessageBuffer() const {
  std::lock_guard guard(currentMutex_);
  return currentMessageBuffer_;
}

ConnectionThreadBT::ConnectionThreadBT(MainDataManager& mainDataManager, AdapterEndpoint endpoint,
                                       LinkTiming timing, LinkHooks hooks,
                                       std::function<void(int)> setInterfaceState,
                                       std::function<bool()> runStopped)
    : mainDataManager_(mainDataManager),
      endpoint_(std::move(endpoint)),
      timing_(timing),
      hooks_(std::move(hooks)),
      setInterfaceState_(std::move(setInterfaceState)),
      runStopped_(std::move(runStopped)),
      responseBuffer_(kResponseBufferLen) {
  if (mainDataManager.appMode.load() == kAppModeSimulation) {
    replay_ = std::make_shared<ReplayStream>(std::make_unique<CarSimulator>(), timing_.simulationPass);
    log("init", " ----- SIMULATION -----");
  }
}

ConnectionThreadBT::~ConnectionThreadBT() { close(); }

void ConnectionThreadBT::log(const char* operation, const std::string& message) const {
  MainDataManager::myLogI(opName(operation), message);
}

std::shared_ptr<AdapterStream> ConnectionThreadBT::stream() const {
  std::lock_guard guard(streamMutex_);
  return stream_;
}

CarSimulator* ConnectionThreadBT::carSimulator() const {
  return replay_ ? &replay_->simulator() : nullptr;
}

CommAnswer ConnectionThreadBT::globalCommAnswer() const {
  std::lock_guard guard(answerMutex_);
  return globalCommAnswer_;
}

int ConnectionThreadBT::adapterClass() const { return mainDataManager_.connectedAdapterClass.load(); }

bool ConnectionThreadBT::createStreamsToHost(const std::string& host, uint16_t port) {
  // The replay stays the same stream for the life of the connection: it keeps its place.
  std::string error;
  std::shared_ptr<AdapterStream> made =
      replay_ ? std::shared_ptr<AdapterStream>(replay_) : TcpStream::create(AdapterEndpoint{host, port}, &error);
  if (!made) {
    mainDataManager_.platform().console->print("createStreamsToHost ERROR " + error + "\n");
    return false;
  }
  std::lock_guard guard(streamMutex_);
  stream_ = std::move(made);
  return true;
}

void ConnectionThreadBT::close() {
  std::shared_ptr<AdapterStream> old;
  {
    std::lock_guard guard(streamMutex_);
    old.swap(stream_);
  }
  // A reader still holding the stream wakes up and sees its end; the descriptor itself is
  // released with the last holder.
  if (old) old->shutdown();
}

void ConnectionThreadBT::reconnect() {
  log("reconnect", " ->");
  close();
  silentAnswersInARow_ = 0;
  step_.clear();
  if (!createStreamsToHost(endpoint_.host, endpoint_.port)) return;
  std::string error;
  if (auto s = stream(); s && !s->open(&error)) {
    log("reconnect", " ERROR: CFReadStreamOpen");
    log("reconnect", " ERROR: CFWriteStreamOpen");
  }
}

bool ConnectionThreadBT::waitUntilConnected() {
  auto s = stream();
  if (!s) return false;
  std::string error;
  switch (waitForConnection(*s, std::chrono::steady_clock::now() + timing_.writeDeadline, &error)) {
    case ConnectWait::Up:
      return true;
    case ConnectWait::Stopped:
      log("waitUntilConnected", " the run was stopped before the connection was up");
      return false;
    case ConnectWait::Failed:
      log("waitUntilConnected", " " + error);
      return false;
  }
  return false;
}

ConnectionThreadBT::ConnectWait ConnectionThreadBT::waitForConnection(
    AdapterStream& s, std::chrono::steady_clock::time_point deadline, std::string* error) {
  using clock = std::chrono::steady_clock;
  for (;;) {
    // A connection that is up is used at once (a write decided before a stop goes out); once
    // the run is told to stop, nobody waits for one that is not.
    const bool stop = stopped();
    const auto now = clock::now();
    const auto sliceEnd = stop ? now : std::min(deadline, now + timing_.pollSlice);
    if (s.waitConnected(sliceEnd, error)) return ConnectWait::Up;
    if (stop) return ConnectWait::Stopped;
    // A stream gives up before the time it was given only when the connection failed.
    if (clock::now() < sliceEnd || sliceEnd >= deadline) return ConnectWait::Failed;
  }
}

void ConnectionThreadBT::startAndRun() {
  reconnect();
  if (hooks_.progress) hooks_.progress->sendMessageToHomeScreen(1, "connSuc", 1);
  mainDataManager_.connectionStatus = kConnectionUp;
  log("startAndRun", " STREAMS OK");
  if (checkIfConnected()) {
    if (hooks_.identification) hooks_.identification->identifyMotor();
  } else {
    mainDataManager_.connectionStatus = kConnectionFailed;
    if (hooks_.progress)
      hooks_.progress->sendMessageToProgressDialogDuringConnectionTest(
          kConnectionTestStageNoConnection);
  }
}

void ConnectionThreadBT::keepMainThreadRunning(std::chrono::milliseconds upTo,
                                               const std::function<bool()>& done) {
  using clock = std::chrono::steady_clock;
  const auto end = clock::now() + upTo;
  for (;;) {
    if (done && done()) return;
    const auto now = clock::now();
    if (now >= end) return;
    const auto sliceEnd = now + std::min<clock::duration>(end - now, timing_.pollSlice);
    if (hooks_.pump)
      hooks_.pump->pumpEvents(std::max(std::chrono::milliseconds(1),
                                       std::chrono::duration_cast<std::chrono::milliseconds>(sliceEnd - now)));
    std::unique_lock lock(wakeMutex_);
    wake_.wait_until(lock, sliceEnd, [&] { return done && done(); });
  }
}

void ConnectionThreadBT::wakeMainThread() {
  { std::lock_guard lock(wakeMutex_); }
  wake_.notify_all();
}

bool ConnectionThreadBT::checkIfConnected() {
  log("checkIfConnected", "");
  startTimeoutTimerForMaximumTimeForWriteToFinishSuccessfully(timing_.writeDeadline);
  CommMessage atz = AdapterCommands::createCommMessageELM("ATZ");
  maximumTimeForWriteToFinishSuccessfullyReached = false;
  lastWriteFailed_ = false;
  std::shared_ptr<ConnectionThreadBT> self = shared_from_this();
  std::thread writer([self, atz] { self->sendBTMessage(atz); });

  // Wait for the write; the write deadline is measured here, by the waiting thread.
  for (;;) {
    if (maximumTimeForWriteToFinishSuccessfullyReached.load()) break;
    if (stopped()) {
      log("checkIfConnected", " the connection test was stopped");
      giveUpConnection(GiveUp::Stopped);
      break;
    }
    if (timeoutTimerForWriteToFinishSuccessfully.passed()) {
      giveUpConnection(GiveUp::WriteDeadline);
      break;
    }
    auto left = timeoutTimerForWriteToFinishSuccessfully.at
                    ? std::chrono::duration_cast<std::chrono::milliseconds>(
                          *timeoutTimerForWriteToFinishSuccessfully.at -
                          std::chrono::steady_clock::now())
                    : timing_.pollSlice;
    keepMainThreadRunning(std::max(std::chrono::milliseconds(1), std::min(left, timing_.pollSlice)),
                          [this] { return maximumTimeForWriteToFinishSuccessfullyReached.load() || stopped(); });
  }

  bool passed = false;
  if (mainDataManager_.connectionStatus.load() == kConnectionUp && !stopped()) {
    // The write has finished by now or will within its own deadline.
    if (writer.joinable()) writer.join();
    if (!lastWriteFailed_.load()) {
      keepMainThreadRunning(timing_.checkSettle, [this] { return stopped(); });
      // The answer is read on a thread of its own, so that the window keeps handling its
      // events (a close among them, which stops the test and so ends the read at once).
      std::atomic<bool> read{false};
      CommAnswer answer;
      std::thread reader([&] {
        answer = getBTResponseCheckingMessageConsistency(atz);
        read = true;
        wakeMainThread();
      });
      while (!read.load()) keepMainThreadRunning(timing_.pollSlice, [&] { return read.load(); });
      reader.join();
      bool prompt = false;
      for (uint8_t b : answer.buffer)
        if (b == '>') prompt = true;
      passed = prompt && !stopped();
      if (!prompt) log("checkIfConnected", " no prompt in the answer to ATZ");
    }
  }
  log("checkIfConnected", passed ? "WE ARE CONNECTED" : "NO CONNECTION");
  stopTimeoutTimerForMaximumTimeForWriteToFinishSuccessfully();
  if (writer.joinable()) writer.join();
  // Later requests on this connection are not the check's: their reasons are their own.
  checkGaveUp_ = GiveUp::None;
  return passed;
}

void ConnectionThreadBT::giveUpConnection(GiveUp why) {
  // Recorded before anything the writer could see: the stop flag the deadline clears, and the
  // close that ends a write still trying to connect.
  checkGaveUp_ = why;
  if (why == GiveUp::WriteDeadline) {
    schedulerForMaximumTimeForWriteToFinishSuccessfully_fired();
    connectionLost("the connection check gave up at the write deadline");
  } else {
    close();
  }
}

const char* ConnectionThreadBT::whyTheCheckGaveUp(bool connectionWasUp) const {
  switch (checkGaveUp_.load()) {
    case GiveUp::None:
      return nullptr;
    case GiveUp::Stopped:
      return connectionWasUp ? "the run was stopped"
                             : "the run was stopped before the connection was up";
    case GiveUp::WriteDeadline:
      return connectionWasUp ? "the write did not finish within the write deadline"
                             : "the connection did not come up within the write deadline";
  }
  return nullptr;
}

void ConnectionThreadBT::startTimeoutTimerForMaximumTimeForWriteToFinishSuccessfully(
    std::chrono::milliseconds t) {
  maximumTimeForWriteToFinishSuccessfullyReached = false;
  timeoutTimerForWriteToFinishSuccessfully.start(t);
}

void ConnectionThreadBT::stopTimeoutTimerForMaximumTimeForWriteToFinishSuccessfully() {
  timeoutTimerForWriteToFinishSuccessfully.stop();
  maximumTimeForWriteToFinishSuccessfullyReached = true;
}

void ConnectionThreadBT::schedulerForMaximumTimeForWriteToFinishSuccessfully_fired() {
  log("schedulerForMaximumTimeForWriteToFinishSuccessfully_fired:", "->");
  mainDataManager_.connectionStatus = kConnectionFailed;
  ConnectionTestFlag::setCanContinueWithConnectionTest(false);
  maximumTimeForWriteToFinishSuccessfullyReached = true;
}

void ConnectionThreadBT::schedulerForMinimumTimeForMessageToStart_fired() {
  log("schedulerForMinimumTimeForMessageToStart_fired:", "->");
  minimumTimeForMessageReceptionReached = true;
}

void ConnectionThreadBT::timeoutTimerForMessageReception_fired() {
  log("timeoutTimerForMessageReception_fired:", "->");
  mainDataManager_.connectionStatus = kConnectionFailed;
  maximumTimeForMessageReceptionReached = true;
  ConnectionTestFlag::setCanContinueWithConnectionTest(false);
  // An answer that does not end within its deadline leaves the adapter in an unknown state:
  // nothing later on this connection could be trusted to belong to its request.
  connectionLost("the answer did not end within the reception deadline");
}

const char* ConnectionThreadBT::whyNotSent() const {
  if (const char* why = whyTheCheckGaveUp(false)) return why;
  if (stopped()) return "the run was stopped";
  if (mainDataManager_.connectionStatus.load() != kConnectionUp) return "the link is not connected";
  return nullptr;
}

void ConnectionThreadBT::sendBTMessage(const CommMessage& message) {
  std::string text;
  if (message.msgID == MSG_ID_ELM_COMMAND) {
    text.assign(message.buffer.begin(), message.buffer.end());
  } else {
    int len = static_cast<int>(message.buffer.size()) - 4;
    text = len > 0 ? hexPairsText(Bytes(message.buffer.begin() + 3, message.buffer.begin() + 3 + len))
                   : std::string();
  }
  setCurrentMessage(text, message.buffer);
  // Decided once: a stop from now on finds the request on its way, and abandons its answer.
  outgoing_ = sendUnlessHeldBack(text, Claim{"sendBTMessage:", ">" + text + "<", ""});
}

void ConnectionThreadBT::sendBTMessage(const CommMessage& message, bool isMultiFrame,
                                       int suffixForMultiFrame) {
  std::string text = hexPairsText(message.buffer);
  text += suffixForMultiFrame == 1 ? " 1" : " 0";
  setCurrentMessage(text, message.buffer);
  outgoing_ = Outgoing::NotWritten;
  const Claim claim{"sendBTMessage:isMultiFrame:suffixForMultiFrame:", "-->" + text + "<", "\r\n"};
  // The simulation takes no raw frames: nothing is written.
  if (auto s = stream(); s && !s->takesRawFrames() && !whyNotSent()) {
    log(claim.operation, "<Multi-Frame->" + text + "<");
    return;
  }
  outgoing_ = sendUnlessHeldBack(text, claim);
}

ConnectionThreadBT::Outgoing ConnectionThreadBT::sendUnlessHeldBack(const std::string& text,
                                                                    const Claim& claim) {
  if (const char* why = whyNotSent()) {
    logNotSent(claim, why);
    return Outgoing::NotWritten;
  }
  return writeNow(Bytes(text.begin(), text.end()), true, claim);
}

ConnectionThreadBT::Outgoing ConnectionThreadBT::writeNow(const Bytes& data, bool withCR,
                                                          const Claim& claim) {
  const Outgoing sent = writeThread(data, withCR, claim);
  if (sent != Outgoing::Written) lastWriteFailed_ = true;
  {
    std::lock_guard lock(wakeMutex_);
    maximumTimeForWriteToFinishSuccessfullyReached = true;
  }
  wake_.notify_all();
  return sent;
}

void ConnectionThreadBT::logNotSent(const Claim& claim, const std::string& why) const {
  log(claim.operation, claim.marked + " not sent: " + why);
}

ConnectionThreadBT::Outgoing ConnectionThreadBT::notWritten(const Claim& claim, bool connectionWasUp,
                                                            const std::string& why, bool lost) {
  // A connection the check gave up was closed by the check itself, whatever the write saw of it;
  // the check has settled the link's state too.
  if (const char* checks = whyTheCheckGaveUp(connectionWasUp)) {
    logNotSent(claim, checks);
    return Outgoing::NotWritten;
  }
  logNotSent(claim, why);
  if (lost) connectionLost();
  return Outgoing::NotWritten;
}

ConnectionThreadBT::Outgoing ConnectionThreadBT::writeThread(const Bytes& data, bool withCR,
                                                             const Claim& claim) {
  size_t needed = data.size() + (withCR ? 2 : 0);
  if (needed > kWriteAreaLen) {
    logNotSent(claim, "too long for the write area");
    return Outgoing::Refused;
  }
  uint8_t area[kWriteAreaLen];
  std::copy(data.begin(), data.end(), area);
  if (withCR) {
    area[data.size()] = 0x0D;
    area[data.size() + 1] = 0x0A;
  }
  auto s = stream();
  std::string error = "no stream";
  // The connection check's own write deadline, measured by the waiting thread, passes first;
  // this bound only keeps a write on a worker from waiting for ever.
  const auto deadline =
      std::chrono::steady_clock::now() + timing_.writeDeadline + timing_.writeDeadline / 2;
  const ConnectWait connection = s ? waitForConnection(*s, deadline, &error) : ConnectWait::Failed;
  if (connection == ConnectWait::Stopped)
    return notWritten(claim, false, "the run was stopped before the connection was up", false);
  if (connection == ConnectWait::Failed)
    return notWritten(claim, false, "the connection did not come up: " + error, true);
  // Output of earlier requests that nobody read must not begin this request's answer.
  bool atEnd = false;
  const Bytes dropped = s->drain(kMaxDrainBytes, &atEnd);
  if (!dropped.empty()) {
    log("writeThread:withCR:", " dropped " + std::to_string(dropped.size()) + " bytes of earlier output");
    step_.dropped(dropped);
  }
  if (atEnd) error = "the adapter has closed the connection";
  if (atEnd || !s->writeAll(area, needed, deadline, &error))
    return notWritten(claim, true, "Exception during write: " + error, true);
  step_.written(std::string(data.begin(), data.end()));
  log(claim.operation, claim.marked + claim.tail);
  log("writeThread:withCR:", "write OK NO delay:");
  return Outgoing::Written;
}

void ConnectionThreadBT::connectionLost(const std::string& reason) {
  log("connectionLost", "");
  if (!reason.empty()) log("connectionLost", " " + reason);
  if (setInterfaceState_) setInterfaceState_(4);
  mainDataManager_.connectionStatus = kConnectionFailed;
  ConnectionTestFlag::setCanContinueWithConnectionTest(false);
  timeoutTimerForMessageReception.stop();
  close();
  if (hooks_.connectionStatus) hooks_.connectionStatus->connectionStatusChanged();
}

std::chrono::milliseconds ConnectionThreadBT::pollWait() const {
  auto wait = timing_.pollSlice;
  for (const LinkDeadline* d : {&timeoutTimerForMessageReception, &minimumWaitTimerForMessageReception}) {
    if (!d->at) continue;
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                    *d->at - std::chrono::steady_clock::now()) +
                std::chrono::milliseconds(1);
    if (left < wait) wait = left;
  }
  return std::max(wait, std::chrono::milliseconds(0));
}

bool ConnectionThreadBT::readChunk(AdapterStream& s, AnswerCollector& collector, bool& anyByte,
                                   bool& streamEnded) {
  const char* op = "getBTResponseCheckingMessageConsistency:";
  if (!s.waitReadable(pollWait())) return true;
  size_t got = 0;
  std::string error;
  const auto status = s.read(responseBuffer_.data(), kResponseBufferLen, &got, &error);
  switch (status) {
    case AdapterStream::ReadStatus::NoData:
      return true;
    case AdapterStream::ReadStatus::Error:
      timeoutTimerForMessageReception.stop();
      log(op, "ERROR kCFStreamErrorDomainPOSIX");
      streamEnded = true;
      return false;
    case AdapterStream::ReadStatus::AtEnd:
      log(op, "CFReadStreamRead with 0 bytes");
      log(op, "CFReadStreamGetStatus(theCFReadStream) == kCFStreamStatusAtEnd");
      streamEnded = true;
      return false;
    case AdapterStream::ReadStatus::Data:
    case AdapterStream::ReadStatus::DataAndDone: {
      if (!anyByte) minimumWaitTimerForMessageReception.stop();
      anyByte = true;
      const bool done = collector.take(responseBuffer_.data(), got);
      return !done && status != AdapterStream::ReadStatus::DataAndDone;
    }
  }
  return false;
}

ConnectionThreadBT::Read ConnectionThreadBT::readAnswer(const CommMessage& message,
                                                       const std::string& requestText) {
  const char* op = "getBTResponseCheckingMessageConsistency:";
  maximumTimeForMessageReceptionReached = false;
  timeoutTimerForMessageReception.start(timing_.receptionDeadline);
  // A replay answers each request with its own recorded answer: nothing earlier is pending.
  AnswerCollector collector(
      message.isMultiframe, kMaxAnswerBytes, [this] { return adapterClass(); },
      [this, op](const std::string& note) { log(op, note); }, requestText,
      isSimulation() ? nullptr : &step_);
  bool anyByte = false;
  bool abandoned = false;
  auto s = stream();

  const bool connected = mainDataManager_.connectionStatus.load() == kConnectionUp;
  if (!connected) {
    pauseUnless(timing_.notConnectedPause, timing_.pollSlice, [this] { return stopped(); });
    if (s)
      if (auto got = s->answerWithoutConnection(requestText)) collector.takeAsItIs(*got);
  } else {
    minimumWaitTimerForMessageReception.start(timing_.answerStartDeadline);
    minimumTimeForMessageReceptionReached = false;
    if (mainDataManager_.communicationSpeed.load() == 0)
      pauseUnless(timing_.slowSpeedPause, timing_.pollSlice, [this] { return stopped(); });
    while (!maximumTimeForMessageReceptionReached.load() &&
           !minimumTimeForMessageReceptionReached.load() &&
           mainDataManager_.connectionStatus.load() == kConnectionUp) {
      if (stopped()) {
        abandoned = true;
        break;
      }
      if (timeoutTimerForMessageReception.passed()) {
        timeoutTimerForMessageReception_fired();
        break;
      }
      if (minimumWaitTimerForMessageReception.passed()) {
        schedulerForMinimumTimeForMessageToStart_fired();
        break;
      }
      if (!s) {
        log(op, "ERROR kCFStreamErrorDomainPOSIX");
        timeoutTimerForMessageReception.stop();
        maximumTimeForMessageReceptionReached = true;
        connectionLost("no stream to read from");
        break;
      }
      bool streamEnded = false;
      if (!readChunk(*s, collector, anyByte, streamEnded)) maximumTimeForMessageReceptionReached = true;
      if (streamEnded) connectionLost("the adapter's stream ended during the answer");
    }
  }

  timeoutTimerForMessageReception.stop();
  if (!anyByte) minimumWaitTimerForMessageReception.stop();
  Read read{std::move(collector.answer()), collector.display(), collector.requestIgnored()};
  Bytes& answer = read.answer;
  if (collector.tooLong()) {
    log(op, " answer longer than " + std::to_string(kMaxAnswerBytes) + " bytes, dropped");
    // The adapter may not be done with it: what it still sends is no answer either.
    if (!isSimulation()) step_.dropped(answer);
    answer.clear();
    read.display.clear();
  }
  if (abandoned) {
    log(op, " the run was stopped: the answer is abandoned (" + std::to_string(answer.size()) +
                " bytes had come)");
    // The adapter goes on with the request: what it still sends is no answer to the next one.
    if (!isSimulation()) step_.dropped(answer);
    answer.clear();
  } else if (connected) {
    if (anyByte) {
      silentAnswersInARow_ = 0;
    } else if (minimumTimeForMessageReceptionReached.load() &&
               silentAnswersInARow_.fetch_add(1) + 1 >= kSilentAnswersUntilLost) {
      connectionLost("no answer began within the answer-start deadline " +
                     std::to_string(kSilentAnswersUntilLost) + " times in a row");
    }
    // What came without its prompt is the beginning of an answer, not an answer.
    if (!collector.complete() && !answer.empty()) {
      log(op, " answer without its prompt, dropped: " + std::to_string(answer.size()) + " bytes");
      answer.clear();
    }
    if (collector.complete() && !collector.tooLong()) step_.answerTaken();
  }
  // The adapter's words about its own work ("SEARCHING...", "BUS INIT: ...") are no part of
  // the answer; the log line keeps them.
  dropStatusLinesBeforeAnswer(answer);
  return read;
}

CommAnswer ConnectionThreadBT::getBTResponseCheckingMessageConsistency(const CommMessage& message) {
  const char* op = "getBTResponseCheckingMessageConsistency:";
  const std::string requestText = currentMessageString();
  // A request that never reached the adapter has no answer to wait for: the link refused to write
  // it, or the stop kept it back. One kept back while the link is not connected still takes the
  // read's short pause (and, in the simulation, the recording's answer).
  const Outgoing outgoing = outgoing_.load();
  if (outgoing == Outgoing::Refused || (outgoing != Outgoing::Written && stopped()))
    return CommAnswer({}, message.protID, message.msgID, message.ecuID, message.commTag,
                      kResponseRawAnswer);
  Read read = readAnswer(message, requestText);
  if (read.ignored) {
    // The adapter had not given up a request abandoned before: this request's line stopped that
    // work and went nowhere. Nothing reached a unit, so the line goes out once more.
    log(op, " the adapter was busy with an earlier request and ignored this one: >" +
                withLineEndsAsHashes(read.display) + "<");
    const Claim again{op, ">" + requestText + "<", " sent again"};
    if (sendUnlessHeldBack(requestText, again) == Outgoing::Written)
      read = readAnswer(message, requestText);
  }

  char counter[16];
  std::snprintf(counter, sizeof counter, "%04d", receivedMessagesCounter_.load());
  const std::string line = withLineEndsAsHashes("RAW: >" + std::string(counter) + "< >" +
                                           std::to_string(message.commTag) + "< >" + requestText +
                                           "< >" + read.display + "< BT");
  if (mainDataManager_.sessionLogFlag.load()) mainDataManager_.logItToDebugProtocol(line);
  receivedMessagesCounter_.fetch_add(1);

  CommAnswer made(std::move(read.answer), message.protID, message.msgID, message.ecuID,
                  message.commTag, kResponseRawAnswer);
  timeoutTimerForMessageReception.stop();
  {
    std::lock_guard guard(answerMutex_);
    globalCommAnswer_ = made;
  }
  return made;
}

}  // namespace torvex
