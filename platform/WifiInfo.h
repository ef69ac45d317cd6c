#pragma once

#include <optional>
#include <string>

namespace torvex {

struct WifiNetwork {
  std::string ssid;
  std::string bssid;
};

// The WiFi network the machine is joined to, if any.
class WifiInfo {
 public:
  virtual ~WifiInfo() = default;
  virtual std::optional<WifiNetwork> currentNetwork() const = 0;
};

// Asks NetworkManager (nmcli) when it is installed; none otherwise.
class NmcliWifiInfo : public WifiInfo {
 public:
  std::optional<WifiNetwork> currentNetwork() const override;
  // Reads nmcli's terse "ACTIVE:SSID:BSSID" lines (colons inside fields escaped as "\:").
  static std::optional<WifiNetwork> parseNmcliOutput(const std::string& output);
};

class FakeWifiInfo : public WifiInfo {
 public:
  std::optional<WifiNetwork> currentNetwork() const override { return network; }
  std::optional<WifiNetwork> network;
};

}  // namespace torvex
