#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "platform/AdapterEndpoint.h"
#include "link/CommMessage.h"
#include "link/LinkHooks.h"
#include "link/LinkTiming.h"

namespace torvex {

class ConnectionThreadBT;
class MainDataManager;

// Interface states.
inline constexpr int kInterfaceStateCreated = 0;
inline constexpr int kInterfaceStateStarting = 2;
inline constexpr int kInterfaceStateConnected = 3;
inline constexpr int kInterfaceStateLost = 4;

class InterBase {
 public:
  virtual ~InterBase() = default;
  virtual std::optional<CommAnswer> getResponseToCommMessage(const CommMessage& message) {
    return std::nullopt;
  }
  int getState() const { return mState.load(); }
  void setState(int state) { mState.store(state); }
  bool getPermission() const { return permissionIsGranted.load(); }
  void setPermission(bool granted) { permissionIsGranted.store(granted); }
  void setStateConnectedAndInformProgressDialog() { setState(kInterfaceStateConnected); }
  // Whether the connection was lost (no request is answered until a reconnect or a new
  // connection test).
  bool hasLostConnection() const { return getState() == kInterfaceStateLost; }

 protected:
  std::atomic<int> mState{kInterfaceStateCreated};
  std::atomic<bool> permissionIsGranted{false};
};

// The single adapter interface: owns the current connection, starts connection tests, and
// routes every request of the procedures (adapter command, K-line telegram behind its "ATSH"
// header, CAN telegram behind its addressing commands, split coding writes), converting CAN
// answers into the K-line answer form.
class InterBT : public InterBase {
 public:
  InterBT(MainDataManager& mainDataManager, AdapterEndpoint endpoint, LinkTiming timing = {});
  ~InterBT() override;

  // The process's interface, made on first use with the configured endpoint and timing.
  static std::shared_ptr<InterBT> getSingleton();
  // The endpoint and timing the interface made on first use takes.
  static void configure(const AdapterEndpoint& endpoint, const LinkTiming& timing = {});
  // Puts an interface in place of the process's one (or none).
  static void replaceSingleton(std::shared_ptr<InterBT> link);

  // The hooks into the procedures and screens; taken by each new connection.
  void setHooks(LinkHooks hooks);
  LinkHooks hooks() const;

  // Empties the K-line header cache of the process's interface.
  static void resetLastECUIDUsed();
  void resetLastECUIDUsedHere();
  std::string lastECUIDUsedStr() const;

  // A connection test, on the main thread: a new connection object, state 3, then its start.
  void connectBluetooth();
  void connected();
  // Reopens the adapter stream; once it is up again the link is connected again. A connection
  // that fails, does not come up within the write deadline or is given up by a stop of the run
  // leaves the link lost at once.
  void reconnect();

  // A run that can be stopped (a connection test with its engine identification, a diagnosis,
  // a clearing, monitoring) holds one of these while it uses the link. Once the run's continue
  // flag is cleared, the link abandons the request in progress within a poll slice (what the
  // adapter still sends for it is passed over by its echo), writes nothing more and makes no
  // reconnect. One run uses the link at a time: a later run's binding replaces an earlier one,
  // and each lets go only of its own. Without a link it binds nothing.
  class StoppableRun {
   public:
    StoppableRun(InterBT* link, std::function<bool()> canContinue);
    ~StoppableRun();
    StoppableRun(const StoppableRun&) = delete;
    StoppableRun& operator=(const StoppableRun&) = delete;

   private:
    InterBT* link_;
    uint64_t id_ = 0;
  };
  // Whether the run using the link has been told to stop.
  bool runStopped() const;

  // The request entry: the answer, or nothing (no connection, an exception, a failed CAN
  // conversion of the kinds that give nothing, a run that was told to stop).
  std::optional<CommAnswer> getResponseToCommMessage(const CommMessage& message) override;
  std::optional<CommAnswer> try_getResponseToCommMessage(const CommMessage& message);
  std::optional<CommAnswer> getResponseToCanRequestInKWPMessageFormat(const CommMessage& message);

  // A CAN answer in the K-line answer form (type 21, with the count of its payload bytes in
  // convertedLength), an empty answer of type 20, or nothing.
  static std::optional<CommAnswer> convertCANbufferIntoKWPFormat(CommAnswer answer);
  static std::optional<CommAnswer> try_convertCANbufferIntoKWPFormat(CommAnswer& answer);
  // YES when p lies inside the data and the byte there is no line delimiter (CR, LF, '#').
  static bool noLineDelimiterReached(int p, const Bytes& canBuffer);
  // YES when p + 1 lies inside the data and holds a line delimiter.
  static bool nextCharIsLineDelimiter(int p, const Bytes& canBuffer);

  // The adapter's answer time-out: "AT ST FA" (long) or "AT ST 32" (normal), answers ignored.
  void setElmTimeoutLong();
  void setElmTimeoutNormal();

  // The addresses that answer a functional fault-memory request: CAN passes for protocol 38,
  // the K-line request otherwise.
  std::set<int> x_getAllECUIDsThatRespondToFunctionalRequest(int protocol);
  std::set<int> x_getAllECUIDsThatRespondToFunctionalRequest_KWP();
  std::set<int> x_getAllECUIDsThatRespondToFunctionalRequest_CAN();
  static std::set<int> addAllECUIDsfromResponse_KWP(const CommAnswer& answer,
                                                    const std::set<int>& allECUIDsAsIntegerSet);
  static std::set<int> addAllECUIDsfromResponse_CAN(const CommAnswer& answer,
                                                    const std::set<int>& allECUIDsAsIntegerSet);

  // The current connection object (shared, so it outlives its replacement while in use).
  std::shared_ptr<ConnectionThreadBT> connection() const;
  MainDataManager& mainDataManager() const { return mainDataManager_; }
  const AdapterEndpoint& endpoint() const { return endpoint_; }
  const LinkTiming& timing() const { return timing_; }

 private:
  // The routing of one request on the connection (the work of try_getResponseToCommMessage).
  std::optional<CommAnswer> route(ConnectionThreadBT& connection, const CommMessage& message);
  // Writes an adapter command on the connection and reads its answer.
  CommAnswer exchange(ConnectionThreadBT& connection, const std::string& command);
  void setLastECUIDUsed(const std::string& header);
  // Waits, and gives up the wait as soon as the run is told to stop.
  void pause(std::chrono::milliseconds length) const;
  // A request cut short by a stop leaves the adapter in a state nobody knows: the next request
  // sends its header, and the next operation sets its mode up again.
  void forgetAdapterSetUp();

  MainDataManager& mainDataManager_;
  AdapterEndpoint endpoint_;
  LinkTiming timing_;

  mutable std::mutex mutex_;  // the object's lock: the connection object and the hooks
  std::shared_ptr<ConnectionThreadBT> mConnectionThreadBT;
  LinkHooks hooks_;
  mutable std::mutex headerMutex_;
  std::string lastECUIDUsedStr_;
  mutable std::mutex runMutex_;  // the binding of the run that uses the link
  std::function<bool()> runCanContinue_;
  uint64_t runId_ = 0;
};

}  // namespace torvex
