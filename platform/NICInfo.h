#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/NetworkInterfaces.h"

namespace torvex {

// One IPv4 address of an interface, in dotted decimal form.
struct NICIPInfo {
  std::string ip;
  std::string netmask;
  std::string broadcastIP;
};

// One network interface with its hardware address and IPv4 addresses.
class NICInfo {
 public:
  // A fresh walk over the system's interface addresses, one entry per interface name in the
  // order of first appearance.
  static std::vector<NICInfo> nicInfos(const NetworkInterfaces& system);

  // The six pairs of the hardware address joined by the separator; empty without one.
  std::string getMacAddressWithSeparator(const std::string& separator) const;

  std::string interfaceName;
  std::optional<std::string> macAddress;  // 12 upper-case hex digits
  std::vector<NICIPInfo> nicIPInfos;
};

// The interfaces, read once and kept.
class NICInfoSummary {
 public:
  explicit NICInfoSummary(const NetworkInterfaces& system) : system_(system) {}

  const std::vector<NICInfo>& nicInfos();
  // The first interface of that name, or nothing.
  const NICInfo* findNICInfo(const std::string& name);

 private:
  const NetworkInterfaces& system_;
  std::optional<std::vector<NICInfo>> infos_;
};

// The interface the adapter is reached through: the one with an IPv4 subnet that holds the
// adapter's address (a loopback adapter gives "lo"), else the first wireless ("wl...")
// interface. Empty when there is none.
std::string adapterInterfaceName(const std::vector<NICInfo>& interfaces,
                                 const std::string& adapterHost);

// Dotted decimal text -> 4 bytes; nothing for anything else.
std::optional<std::array<uint8_t, 4>> parseIPv4(const std::string& text);

}  // namespace torvex
