#pragma once

#include <atomic>
#include <memory>
#include <thread>
#include <mutex>
#include <vector>

#include "core/MainDataManager.h"
#include "link/ConnectionThreadBT.h"
#include "link/InterBT.h"
#include "support/FakeAdapter.h"
#include "support/TestDatabase.h"
#include "support/TestPlatform.h"

namespace torvex::test {

// Records what the link tells the procedures and screens.
struct RecordingHooks : ConnectionTestProgressSink,
                        EngineIdentificationStarter,
                        AdapterClassSource,
                        MainThreadPump {
  void pumpEvents(std::chrono::milliseconds upTo) override {
    ++pumps;
    std::this_thread::sleep_for(std::min(upTo, std::chrono::milliseconds(1)));
  }
  void sendMessageToProgressDialogDuringConnectionTest(int stage) override {
    std::lock_guard g(m);
    stages.push_back(stage);
  }
  void identifyMotor() override { ++identifications; }
  int getConnectionInfo() override { return adapterClass.load(); }

  std::vector<int> stagesSeen() {
    std::lock_guard g(m);
    return stages;
  }

  std::mutex m;
  std::vector<int> stages;
  std::atomic<int> identifications{0};
  std::atomic<int> pumps{0};
  std::atomic<int> adapterClass{kAdapterClassOther};
};

// A central object, a fake adapter and a link to it.
class LinkFixture {
 public:
  LinkFixture() : mdm(std::make_unique<MainDataManager>(platform.services(), test::sharedDatabase(), "127.0.0.1")) {}
  // The process's interface must not outlive the central object it was made for.
  ~LinkFixture() { InterBT::replaceSingleton(nullptr); }

  // Runs a connection test against the endpoint (the fake adapter's by default).
  std::shared_ptr<InterBT> connect(LinkTiming timing = fastTiming(),
                                   std::optional<AdapterEndpoint> endpoint = std::nullopt) {
    link = makeTestLink(*mdm, endpoint.value_or(fake.endpoint()), timing);
    LinkHooks h;
    h.progress = std::shared_ptr<ConnectionTestProgressSink>(hooks, hooks.get());
    h.identification = std::shared_ptr<EngineIdentificationStarter>(hooks, hooks.get());
    h.adapterClass = std::shared_ptr<AdapterClassSource>(hooks, hooks.get());
    if (withPump) h.pump = std::shared_ptr<MainThreadPump>(hooks, hooks.get());
    link->setHooks(h);
    ConnectionTestFlag::setCanContinueWithConnectionTest(true);
    link->setState(kInterfaceStateStarting);
    link->connectBluetooth();
    return link;
  }

  // The request texts the adapter received after the connection check.
  std::vector<std::string> requestsAfterCheck() {
    auto all = fake.received();
    if (!all.empty() && all.front() == "ATZ") all.erase(all.begin());
    return all;
  }

  std::string answerText(const std::optional<CommAnswer>& a) {
    return a ? std::string(a->buffer.begin(), a->buffer.end()) : std::string("<none>");
  }

  TestPlatform platform;
  FakeAdapter fake;
  std::unique_ptr<MainDataManager> mdm;
  std::shared_ptr<RecordingHooks> hooks = std::make_shared<RecordingHooks>();
  std::shared_ptr<InterBT> link;
  bool withPump = false;
};

}  // namespace torvex::test
