#pragma once

#include <memory>
#include <string_view>

#include "core/MainDataManager.h"
#include "link/InterBT.h"
#include "support/FakeAdapter.h"
#include "support/TestDatabase.h"
#include "support/TestPlatform.h"

namespace torvex::test {

// A console that prints nothing.
class SilentConsole : public Console {
 public:
  void print(std::string_view) override {}
};

// A central object over the shared database, with no session log and a silent console, whose
// link has passed its connection check against a fake adapter on this machine: what a benchmark
// measures against, with nothing but the requests in the way. The link's pauses are the tests'
// shortened ones unless a timing is given.
struct QuietConnection {
  explicit QuietConnection(const LinkTiming& timing = fastTiming()) : services(platform.services()) {
    services.console = &console;
    mdm = std::make_unique<MainDataManager>(services, sharedDatabase(), "127.0.0.1");
    mdm->sessionLogFlag = false;
    link = makeTestLink(*mdm, fake.endpoint(), timing);
    link->setState(kInterfaceStateStarting);
    link->connectBluetooth();
  }
  // The process's interface must not outlive the central object it was made for.
  ~QuietConnection() { InterBT::replaceSingleton(nullptr); }

  TestPlatform platform;
  SilentConsole console;
  PlatformServices services;
  FakeAdapter fake;
  std::unique_ptr<MainDataManager> mdm;
  std::shared_ptr<InterBT> link;
};

}  // namespace torvex::test
