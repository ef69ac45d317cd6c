/*
 * Checks that NICInfo groups a fake system's interface addresses into one entry per interface. It
 * also checks which interface adapterInterfaceName picks for a given adapter host.
 */
#include <gtest/gtest.h>

#include "platform/NICInfo.h"

namespace torvex {
namespace {

// en0 gets a MAC written as hex without separators and its two IPv4 addresses in the order added.
// The "other" entry adds no address. utun0, listed only with another family, still gets an entry,
// with no MAC and no addresses.
TEST(NICInfo, OneEntryPerInterfaceWithItsAddressesInOrder) {
  FakeNetworkInterfaces sys;
  sys.addLinkLayer("en0", {0x0A, 0x1B, 0x2C, 0x3D, 0x4E, 0x5F});
  sys.addIPv4("en0", {10, 20, 0, 11}, {255, 255, 255, 0}, {10, 20, 0, 255});
  sys.addOther("en0");
  sys.addIPv4("en0", {10, 0, 0, 2}, {255, 0, 0, 0}, {10, 255, 255, 255});
  sys.addOther("utun0");  // listed only with another family
  auto infos = NICInfo::nicInfos(sys);
  ASSERT_EQ(infos.size(), 2u);
  EXPECT_EQ(infos[0].interfaceName, "en0");
  EXPECT_EQ(infos[0].macAddress, "0A1B2C3D4E5F");
  EXPECT_EQ(infos[0].getMacAddressWithSeparator("-"), "0A-1B-2C-3D-4E-5F");
  ASSERT_EQ(infos[0].nicIPInfos.size(), 2u);
  EXPECT_EQ(infos[0].nicIPInfos[0].ip, "10.20.0.11");
  EXPECT_EQ(infos[0].nicIPInfos[0].netmask, "255.255.255.0");
  EXPECT_EQ(infos[0].nicIPInfos[0].broadcastIP, "10.20.0.255");
  EXPECT_EQ(infos[0].nicIPInfos[1].ip, "10.0.0.2");
  EXPECT_TRUE(infos[1].nicIPInfos.empty());
  EXPECT_FALSE(infos[1].macAddress);
  EXPECT_EQ(infos[1].getMacAddressWithSeparator("-"), "");

  // Lookup by name gives null for an interface that is not listed.
  NICInfoSummary summary(sys);
  EXPECT_EQ(summary.findNICInfo("utun0")->interfaceName, "utun0");
  EXPECT_EQ(summary.findNICInfo("wlan9"), nullptr);
}

TEST(NICInfo, AdapterInterfaceIsTheSubnetHolderElseTheFirstWireless) {
  FakeNetworkInterfaces sys;
  sys.addIPv4("lo", {127, 0, 0, 1}, {255, 0, 0, 0}, {127, 0, 0, 1});
  sys.addIPv4("eth0", {10, 1, 2, 3}, {255, 255, 0, 0}, {10, 1, 255, 255});
  sys.addOther("wlp2s0");
  sys.addIPv4("wlan0", {10, 20, 0, 11}, {255, 255, 255, 0}, {10, 20, 0, 255});
  auto infos = NICInfo::nicInfos(sys);
  struct Case {
    const char* host;
    const char* name;
  } cases[] = {{"10.20.0.10", "wlan0"}, {"127.0.0.1", "lo"},  {"localhost", "lo"},
               {"10.1.9.9", "eth0"},      {"172.16.0.1", "wlp2s0"}, {"adapter.local", "wlp2s0"},
               {"", "wlp2s0"}};
  for (const auto& c : cases) EXPECT_EQ(adapterInterfaceName(infos, c.host), c.name) << c.host;
  EXPECT_EQ(adapterInterfaceName({}, "10.20.0.10"), "");
}

}  // namespace
}  // namespace torvex
