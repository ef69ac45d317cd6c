#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/Platform.h"

namespace torvex::test {

// Fakes of every platform service, with a Documents folder of its own under the temp folder.
class TestPlatform {
 public:
  TestPlatform();
  ~TestPlatform();

  PlatformServices services();

  MemoryUserDefaults userDefaults;
  FixedPreferredLanguages languages{{"en"}};
  FakeNetworkInterfaces interfaces;
  FakeWifiInfo wifi;
  MemoryConsole console;
  FakeClock clock;
  ManualMainQueue mainQueue;
  FakeNotices notices;
  std::filesystem::path root;
  // root/Documents; the services hand out copies of it, which share its injected write faults.
  DocumentsFolder documents;
};

// A fresh, empty folder under the temp folder, removed by the caller.
std::filesystem::path makeTempFolder(const std::string& prefix);

}  // namespace torvex::test
