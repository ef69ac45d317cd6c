/*
 * Reads the machine's interface addresses with getifaddrs into InterfaceAddress entries, and lets
 * tests build such a list by hand. Each system entry keeps its name. IPv4 and packet entries get
 * their addresses, and any other entry becomes Other.
 */
#include "platform/NetworkInterfaces.h"

#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <netinet/in.h>
#include <net/if.h>
#include <sys/socket.h>

#include <cstring>

namespace torvex {

namespace {

std::optional<std::array<uint8_t, 4>> ipv4Of(const sockaddr* sa) {
  if (!sa || sa->sa_family != AF_INET) return std::nullopt;
  sockaddr_in sin;
  // The address is read through a properly typed copy rather than by casting the generic pointer.
  std::memcpy(&sin, sa, sizeof sin);
  std::array<uint8_t, 4> out;
  std::memcpy(out.data(), &sin.sin_addr.s_addr, 4);
  return out;
}

}  // namespace

std::vector<InterfaceAddress> SystemNetworkInterfaces::addresses() const {
  std::vector<InterfaceAddress> out;
  ifaddrs* list = nullptr;
  // If getifaddrs fails, the result is an empty list rather than an error.
  if (getifaddrs(&list) != 0) return out;
  for (ifaddrs* it = list; it; it = it->ifa_next) {
    if (!it->ifa_name) continue;
    InterfaceAddress entry;
    entry.name = it->ifa_name;
    // An entry with no address still appears, with family Other.
    int family = it->ifa_addr ? it->ifa_addr->sa_family : AF_UNSPEC;
    if (family == AF_INET) {
      entry.family = InterfaceAddress::Family::IPv4;
      entry.address = ipv4Of(it->ifa_addr);
      entry.netmask = ipv4Of(it->ifa_netmask);
      // ifa_broadaddr and ifa_dstaddr share one field; the flags say which it is.
      entry.broadcast = ipv4Of(it->ifa_ifu.ifu_broadaddr);
    } else if (family == AF_PACKET) {
      entry.family = InterfaceAddress::Family::LinkLayer;
      sockaddr_ll sll;
      std::memcpy(&sll, it->ifa_addr, sizeof sll);
      // The length the kernel reports is clamped to the size of the sll_addr field, so a larger
      // length cannot read past it.
      size_t len = std::min<size_t>(sll.sll_halen, sizeof sll.sll_addr);
      entry.hardwareAddress.assign(sll.sll_addr, sll.sll_addr + len);
    }
    out.push_back(std::move(entry));
  }
  // Every name and address has already been copied into out, so the list can be freed.
  freeifaddrs(list);
  return out;
}

void FakeNetworkInterfaces::addIPv4(const std::string& name, std::array<uint8_t, 4> address,
                                    std::array<uint8_t, 4> netmask,
                                    std::array<uint8_t, 4> broadcast) {
  InterfaceAddress e;
  e.name = name;
  e.family = InterfaceAddress::Family::IPv4;
  e.address = address;
  e.netmask = netmask;
  e.broadcast = broadcast;
  entries.push_back(std::move(e));
}

void FakeNetworkInterfaces::addLinkLayer(const std::string& name, std::vector<uint8_t> hw) {
  InterfaceAddress e;
  e.name = name;
  e.family = InterfaceAddress::Family::LinkLayer;
  e.hardwareAddress = std::move(hw);
  entries.push_back(std::move(e));
}

void FakeNetworkInterfaces::addOther(const std::string& name) {
  InterfaceAddress e;
  e.name = name;
  e.family = InterfaceAddress::Family::Other;
  entries.push_back(std::move(e));
}

}  // namespace torvex
