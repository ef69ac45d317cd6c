/*
 * Classifies and reports the WiFi network the adapter sits behind, asking only the platform's WiFi
 * information. currentBSSID supplies the hardware address, or a fixed one in simulation mode.
 * hardwareAddressDigits turns that address into one value per hex digit. getConnectionInfo matches
 * those values against the two own prefixes, and fetchBSSIDInfo shifts them into an obscured log
 * text.
 */
#include "core/AdapterInfo.h"

#include <cstdio>

#include "core/AnswerText.h"
#include "core/MainDataManager.h"

namespace torvex {

namespace {

int hexValue(char c) { return hexDigitValue(static_cast<uint8_t>(c)); }

// The obscuring: the first digit's offset, its dependence on the two random numbers, and the
// step by which it falls from digit to digit.
constexpr int kObscureBase = 0x40;
constexpr int kObscureFactor = 2;
constexpr int kObscureStep = 3;

}  // namespace

std::optional<std::string> AdapterInfo::fetchSSIDInfo(const WifiInfo& wifi) {
  auto network = wifi.currentNetwork();
  if (!network || network->ssid.empty()) return std::nullopt;
  return network->ssid;
}

std::optional<std::string> AdapterInfo::currentBSSID(const WifiInfo& wifi, int appMode) {
  if (appMode == kAppModeSimulation) return std::string(kSimulationBSSID);
  auto network = wifi.currentNetwork();
  if (!network || network->bssid.empty()) return std::nullopt;
  return network->bssid;
}

Bytes AdapterInfo::hardwareAddressDigits(const std::string& bssid) {
  Bytes digits;
  size_t start = 0;
  // An empty address still runs once, and its single empty group yields nothing. Example:
  // "2:54:56" gives the groups "02", "54" and "56", so the digits 0,2,5,4,5,6.
  while (start <= bssid.size()) {
    size_t end = bssid.find(':', start);
    if (end == std::string::npos) end = bssid.size();
    std::string group = bssid.substr(start, end - start);
    if (group.size() == 1) group = "0" + group;
    if (group.size() == 2 && hexValue(group[0]) >= 0 && hexValue(group[1]) >= 0) {
      digits.push_back(static_cast<uint8_t>(hexValue(group[0])));
      digits.push_back(static_cast<uint8_t>(hexValue(group[1])));
    }
    start = end + 1;
  }
  return digits;
}

int AdapterInfo::compareListA(const Bytes& a, const Bytes& b) {
  int equal = 0;
  for (size_t i = 0; i < 6 && i < a.size() && i < b.size(); ++i)
    if (a[i] == b[i]) ++equal;
  return equal;
}

int AdapterInfo::getConnectionInfo(const WifiInfo& wifi, int appMode) {
  auto bssid = currentBSSID(wifi, appMode);
  if (!bssid) return kAdapterClassOther;
  Bytes digits = hardwareAddressDigits(*bssid);
  if (digits.size() < 6) return kAdapterClassOther;
  // The values are single hex digits, so six equal ones mean the first three octets match the
  // prefix. The simulation address matches the first prefix and so classes as kAdapterClassOwnOld.
  if (compareListA(digits, hardwareAddressDigits(kOwnAdapterPrefix1)) == 6) return kAdapterClassOwnOld;
  if (compareListA(digits, hardwareAddressDigits(kOwnAdapterPrefix2)) == 6) return kAdapterClassOwnNew;
  return kAdapterClassOther;
}

std::string AdapterInfo::fetchBSSIDInfo(const WifiInfo& wifi, int appMode, std::mt19937& random) {
  std::uniform_int_distribution<int> upTo14(0, 14);
  std::uniform_int_distribution<int> upTo2(0, 2);
  const int r1 = upTo14(random);
  const int r2 = upTo14(random);
  char buf[8];
  std::string out;
  std::snprintf(buf, sizeof buf, "%02X%02X", r1, r2);
  out += buf;
  auto bssid = currentBSSID(wifi, appMode);
  Bytes digits = bssid ? hardwareAddressDigits(*bssid) : Bytes{};
  // Example: r1 = 3 and r2 = 1 give offset 0x44, so a first digit 8 is written as 4C and the
  // second digit is shifted by 0x41. r1 and r2 themselves lead the text as two hex pairs.
  int offset = kObscureBase + kObscureFactor * (r1 - r2);
  for (size_t i = 0; i < digits.size() && i < 12; ++i) {
    std::snprintf(buf, sizeof buf, "%02X", (digits[i] + offset) & 0xFF);
    out += buf;
    offset -= kObscureStep;
  }
  const int tail = upTo2(random);
  for (int i = 0; i < tail; ++i) {
    std::snprintf(buf, sizeof buf, "%X", upTo14(random));
    out += buf;
  }
  return out;
}

}  // namespace torvex
