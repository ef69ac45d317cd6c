/*
 * Builds a throwaway platform for tests. Each instance gets its own temp root, which its
 * destructor removes. services() hands out pointers to the instance's own fakes, so those services
 * must not outlive it.
 */
#include "support/TestPlatform.h"

#include <unistd.h>

#include <atomic>
#include <system_error>

namespace torvex::test {

std::filesystem::path makeTempFolder(const std::string& prefix) {
  static std::atomic<int> counter{0};
  auto path = std::filesystem::temp_directory_path() /
              (prefix + "-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
  std::error_code ec;
  // Clears any folder left by an earlier process with the same id. A failure here is ignored,
  // while a failure of the create below throws.
  std::filesystem::remove_all(path, ec);
  std::filesystem::create_directories(path);
  return path;
}

// root must be declared before documents, because documents is built from root.
TestPlatform::TestPlatform() : root(makeTempFolder("torvex-test")), documents(root / "Documents") {}

TestPlatform::~TestPlatform() {
  std::error_code ec;
  std::filesystem::remove_all(root, ec);
}

PlatformServices TestPlatform::services() {
  DeviceInfo device;
  device.shortVersion = "1.0";
  device.buildVersion = "1.0.0";
  device.model = "test";
  device.systemName = "Linux";
  device.systemVersion = "6.0";
  return PlatformServices{&userDefaults, &languages, &interfaces, &wifi,
                          &console,      &clock,     &mainQueue,  documents,
                          device,        &notices};
}

}  // namespace torvex::test
