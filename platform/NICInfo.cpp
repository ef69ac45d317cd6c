/*
 * Groups the flat list of interface addresses into one NICInfo for each interface name and caches
 * the result in NICInfoSummary. It also picks the interface that reaches an adapter host by
 * matching subnets.
 */
#include "platform/NICInfo.h"

#include <arpa/inet.h>

#include <cstdio>
#include <cstring>

namespace torvex {

namespace {

std::string dotted(const std::optional<std::array<uint8_t, 4>>& a) {
  if (!a) return {};
  char buf[16];
  std::snprintf(buf, sizeof buf, "%u.%u.%u.%u", (*a)[0], (*a)[1], (*a)[2], (*a)[3]);
  return buf;
}

}  // namespace

std::vector<NICInfo> NICInfo::nicInfos(const NetworkInterfaces& system) {
  std::vector<NICInfo> out;
  for (const InterfaceAddress& entry : system.addresses()) {
    NICInfo* info = nullptr;
    // out is searched linearly, and info is looked up again on each turn because emplace_back may
    // move the entries.
    for (auto& existing : out)
      if (existing.interfaceName == entry.name) info = &existing;
    if (!info) {
      out.emplace_back();
      info = &out.back();
      info->interfaceName = entry.name;
    }
    switch (entry.family) {
      case InterfaceAddress::Family::IPv4:
        info->nicIPInfos.push_back(
            NICIPInfo{dotted(entry.address), dotted(entry.netmask), dotted(entry.broadcast)});
        break;
      case InterfaceAddress::Family::LinkLayer:
        // Only the first six bytes are used, written as upper-case hex. A later link-layer entry
        // for the same name replaces the earlier address.
        if (entry.hardwareAddress.size() >= 6) {
          char buf[13];
          const auto& h = entry.hardwareAddress;
          std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X%02X%02X", h[0], h[1], h[2], h[3], h[4],
                        h[5]);
          info->macAddress = buf;
        }
        break;
      case InterfaceAddress::Family::Other:
        break;
    }
  }
  return out;
}

// Example: 001A2B3C4D5E with ':' gives 00:1A:2B:3C:4D:5E.
std::string NICInfo::getMacAddressWithSeparator(const std::string& separator) const {
  if (!macAddress || macAddress->size() != 12) return {};
  std::string out;
  for (size_t i = 0; i < 12; i += 2) {
    if (i) out += separator;
    out += macAddress->substr(i, 2);
  }
  return out;
}

const std::vector<NICInfo>& NICInfoSummary::nicInfos() {
  // The list is read on the first call only, so later changes on the system are not seen.
  if (!infos_) infos_ = NICInfo::nicInfos(system_);
  return *infos_;
}

const NICInfo* NICInfoSummary::findNICInfo(const std::string& name) {
  for (const NICInfo& info : nicInfos())
    if (info.interfaceName == name) return &info;
  return nullptr;
}

std::optional<std::array<uint8_t, 4>> parseIPv4(const std::string& text) {
  in_addr addr{};
  if (inet_pton(AF_INET, text.c_str(), &addr) != 1) return std::nullopt;
  std::array<uint8_t, 4> out;
  // inet_pton stores the address in network order, so the bytes come out in the same order as in
  // the text.
  std::memcpy(out.data(), &addr.s_addr, 4);
  return out;
}

std::string adapterInterfaceName(const std::vector<NICInfo>& interfaces,
                                 const std::string& adapterHost) {
  auto host = parseIPv4(adapterHost == "localhost" ? std::string("127.0.0.1") : adapterHost);
  if (host) {
    for (const NICInfo& info : interfaces) {
      for (const NICIPInfo& ip : info.nicIPInfos) {
        auto a = parseIPv4(ip.ip);
        auto m = parseIPv4(ip.netmask);
        if (!a || !m) continue;
        bool same = true;
        for (int i = 0; i < 4; ++i)
          if (((*a)[i] & (*m)[i]) != ((*host)[i] & (*m)[i])) same = false;
        if (same) return info.interfaceName;
      }
    }
  }
  for (const NICInfo& info : interfaces)
    if (info.interfaceName.rfind("wl", 0) == 0) return info.interfaceName;
  return {};
}

}  // namespace torvex
