#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace torvex {

// One entry of the system's list of interface addresses (one per interface and family).
struct InterfaceAddress {
  enum class Family { IPv4, LinkLayer, Other };

  std::string name;
  Family family = Family::Other;
  // IPv4 entries: address, netmask and broadcast (or point-to-point peer) address.
  std::optional<std::array<uint8_t, 4>> address;
  std::optional<std::array<uint8_t, 4>> netmask;
  std::optional<std::array<uint8_t, 4>> broadcast;
  // Link-layer entries: the hardware address bytes.
  std::vector<uint8_t> hardwareAddress;
};

class NetworkInterfaces {
 public:
  virtual ~NetworkInterfaces() = default;
  virtual std::vector<InterfaceAddress> addresses() const = 0;
};

// The machine's own list (getifaddrs).
class SystemNetworkInterfaces : public NetworkInterfaces {
 public:
  std::vector<InterfaceAddress> addresses() const override;
};

// A list that tests set and change.
class FakeNetworkInterfaces : public NetworkInterfaces {
 public:
  std::vector<InterfaceAddress> addresses() const override { return entries; }

  void addIPv4(const std::string& name, std::array<uint8_t, 4> address,
               std::array<uint8_t, 4> netmask, std::array<uint8_t, 4> broadcast);
  void addLinkLayer(const std::string& name, std::vector<uint8_t> hardwareAddress);
  void addOther(const std::string& name);

  std::vector<InterfaceAddress> entries;
};

}  // namespace torvex
