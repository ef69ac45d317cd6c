#pragma once

#include <string>

namespace torvex {

// What the program knows of itself and the machine it runs on.
struct DeviceInfo {
  std::string shortVersion;   // "1.0"
  std::string buildVersion;   // "1.0.0"
  std::string model;          // machine kind, e.g. "x86_64"
  std::string systemName;     // e.g. "Linux"
  std::string systemVersion;  // kernel release

  // This build and this machine.
  static DeviceInfo current();
};

// A text unique to this run of the program (used to tell session logs apart).
std::string processUniqueText();

}  // namespace torvex
