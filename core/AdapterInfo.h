#pragma once

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/Bytes.h"
#include "core/Codes.h"
#include "platform/WifiInfo.h"

namespace torvex {

// What the home screen works out about the WiFi network and the adapter behind it; used from
// the screens, the link and the workers alike (it only asks the platform's WiFi information).
class AdapterInfo {
 public:
  // The prefixes (three octets) of the system's own two adapter models.
  static constexpr const char* kOwnAdapterPrefix1 = "02:54:56";
  static constexpr const char* kOwnAdapterPrefix2 = "02:54:57";
  // The hardware address that stands for the adapter's network in simulation mode.
  static constexpr const char* kSimulationBSSID = "02:54:56:0A:0B:0C";

  // The current network's name, or nothing.
  static std::optional<std::string> fetchSSIDInfo(const WifiInfo& wifi);
  // 55 or 56 for the own adapter models, 35 for any other (also without a network).
  static int getConnectionInfo(const WifiInfo& wifi, int appMode);
  // The network's hardware address obscured for the logs: upper-case hex digits.
  static std::string fetchBSSIDInfo(const WifiInfo& wifi, int appMode, std::mt19937& random);
  // The number of equal bytes among the first six positions.
  static int compareListA(const Bytes& a, const Bytes& b);
  // "8:e:..." -> one value per hex digit, each group padded to two digits first. A group that
  // is not hex gives no value for its digits.
  static Bytes hardwareAddressDigits(const std::string& bssid);

 private:
  static std::optional<std::string> currentBSSID(const WifiInfo& wifi, int appMode);
};

}  // namespace torvex
