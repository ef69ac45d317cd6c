/*
 * Checks adapter classification by BSSID prefix, the digit split and comparison of hardware
 * addresses, and the hex text that hides the address.
 */
#include <gtest/gtest.h>

#include "core/AdapterInfo.h"
#include "core/MainDataManager.h"

namespace torvex {
namespace {

TEST(AdapterInfo, ClassFromTheHardwareAddressPrefix) {
  FakeWifiInfo wifi;
  struct Case {
    const char* bssid;
    int adapterClass;
  } cases[] = {
      {"02:54:56:11:22:33", kAdapterClassOwnOld},
      {"2:54:56:1:2:3", kAdapterClassOwnOld},  // groups that lost their leading zero
      {"02:54:57:aa:bb:cc", kAdapterClassOwnNew},
      {"02:54:58:11:22:33", kAdapterClassOther},
      {"0:5:4", kAdapterClassOther},
      {"", kAdapterClassOther},
      {"zz:54:56:11:22:33", kAdapterClassOther},
  };
  // A failing case reports its BSSID through the streamed message.
  for (const auto& c : cases) {
    wifi.network = WifiNetwork{"WiFi_OBDII", c.bssid};
    EXPECT_EQ(AdapterInfo::getConnectionInfo(wifi, kAppModeLiveAdapter), c.adapterClass) << c.bssid;
  }
  // With no network, live mode falls back to Other and simulation mode still reports OwnOld.
  wifi.network.reset();
  EXPECT_EQ(AdapterInfo::getConnectionInfo(wifi, kAppModeLiveAdapter), kAdapterClassOther);
  EXPECT_EQ(AdapterInfo::getConnectionInfo(wifi, kAppModeSimulation), kAdapterClassOwnOld);
  // With no network, fetchSSIDInfo returns nothing.
  EXPECT_FALSE(AdapterInfo::fetchSSIDInfo(wifi));
  wifi.network = WifiNetwork{"WiFi_OBDII", "x"};
  EXPECT_EQ(AdapterInfo::fetchSSIDInfo(wifi), "WiFi_OBDII");
}

TEST(AdapterInfo, DigitsAndComparison) {
  // A one-digit group gets a leading zero: "8:e:1F" becomes 0,8 0,E 1,F.
  EXPECT_EQ(AdapterInfo::hardwareAddressDigits("8:e:1F"), (Bytes{0, 8, 0, 0xE, 1, 0xF}));
  EXPECT_EQ(AdapterInfo::compareListA(Bytes{1, 2, 3, 4, 5, 6, 7}, Bytes{1, 2, 0, 4, 5, 6, 7}), 5);
  EXPECT_EQ(AdapterInfo::compareListA(Bytes{1, 2}, Bytes{1, 2, 3}), 2);
}

TEST(AdapterInfo, ObscuredAddressIsHexAndHidesTheAddress) {
  FakeWifiInfo wifi;
  wifi.network = WifiNetwork{"net", "a4:8:c1:00:ff:7"};
  // The fixed seed makes all 50 draws repeatable.
  std::mt19937 random(42);
  for (int i = 0; i < 50; ++i) {
    std::string text = AdapterInfo::fetchBSSIDInfo(wifi, kAppModeLiveAdapter, random);
    // The expected length is 28 to 30 characters.
    ASSERT_GE(text.size(), 4u + 24u);
    ASSERT_LE(text.size(), 4u + 24u + 2u);
    for (char c : text) ASSERT_TRUE(std::isxdigit(static_cast<unsigned char>(c)) && !std::islower(c)) << text;
    // "A408C1" is the zero-padded start of the address, which must never appear in the output.
    EXPECT_EQ(text.find("A408C1"), std::string::npos);
  }
}

}  // namespace
}  // namespace torvex
