#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "core/Codes.h"

namespace torvex {

// Where the link sends the connection test's stages (the connection-test dialog).
class ConnectionTestProgressSink {
 public:
  virtual ~ConnectionTestProgressSink() = default;
  virtual void sendMessageToProgressDialogDuringConnectionTest(int stage) = 0;
  // Told when the streams are open; the home screen does nothing with it.
  virtual void sendMessageToHomeScreen(int msgID, const std::string& msgText, int statusInfo) {}
};

// Starts engine identification on a worker of its own once the connection check has passed.
class EngineIdentificationStarter {
 public:
  virtual ~EngineIdentificationStarter() = default;
  virtual void identifyMotor() = 0;
};

// The class of the connected adapter (55, 56 or 35), as the home screen works it out.
class AdapterClassSource {
 public:
  virtual ~AdapterClassSource() = default;
  virtual int getConnectionInfo() = 0;
};

// Keeps the main thread's events running while the connection check waits on it.
class MainThreadPump {
 public:
  virtual ~MainThreadPump() = default;
  // Handles events for at most upTo; may return earlier.
  virtual void pumpEvents(std::chrono::milliseconds upTo) = 0;
};

// Told when the status of the tested connection changes: the link lost it, or a reconnect
// restored it. Called on the thread that noticed the change.
class ConnectionStatusListener {
 public:
  virtual ~ConnectionStatusListener() = default;
  virtual void connectionStatusChanged() = 0;
};

// What the link needs of the procedures and the screens. Any of them may be missing: then
// nothing is started or shown, the adapter counts as "any other", and the connection check
// simply waits.
struct LinkHooks {
  std::shared_ptr<ConnectionTestProgressSink> progress;
  std::shared_ptr<EngineIdentificationStarter> identification;
  std::shared_ptr<AdapterClassSource> adapterClass;
  std::shared_ptr<MainThreadPump> pump;
  std::shared_ptr<ConnectionStatusListener> connectionStatus;
};

// The connection test's continue flag (the home screen's class-wide
// canContinueWithConnectionTest): set by every connection test, cleared by the link's deadlines,
// polled by engine identification.
class ConnectionTestFlag {
 public:
  static bool canContinueWithConnectionTest();
  static void setCanContinueWithConnectionTest(bool value);
};

}  // namespace torvex
