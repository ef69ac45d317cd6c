/*
 * Reports this build's versions and the machine's uname facts, and makes one text that tells this
 * process run apart.
 */
#include "platform/DeviceInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <random>

#include "torvex/Version.h"

namespace torvex {

DeviceInfo DeviceInfo::current() {
  DeviceInfo info;
  info.shortVersion = kShortVersion;
  info.buildVersion = kBuildVersion;
  utsname u{};
  // When uname fails, the machine fields stay empty while the versions are still set.
  if (uname(&u) == 0) {
    info.model = u.machine;
    info.systemName = u.sysname;
    info.systemVersion = u.release;
  }
  return info;
}

std::string processUniqueText() {
  // Built once, at the first call: two 64-bit draws from a generator seeded by the random device
  // and the steady clock, printed as hex groups, then the process id.
  static const std::string text = [] {
    std::random_device rd;
    std::mt19937_64 gen((static_cast<unsigned long long>(rd()) << 32) ^ rd() ^
                        static_cast<unsigned long long>(
                            std::chrono::steady_clock::now().time_since_epoch().count()));
    unsigned long long a = gen(), b = gen();
    char buf[64];
    std::snprintf(buf, sizeof buf, "%08llX-%04llX-%04llX-%04llX-%012llX-%d", a >> 32,
                  (a >> 16) & 0xFFFF, a & 0xFFFF, b >> 48, b & 0xFFFFFFFFFFFFULL,
                  static_cast<int>(getpid()));
    return std::string(buf);
  }();
  return text;
}

}  // namespace torvex
