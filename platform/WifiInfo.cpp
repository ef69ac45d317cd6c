/*
 * Finds the WiFi network the machine is joined to by running nmcli in terse mode with the fields
 * ACTIVE, SSID and BSSID. It reads nmcli's output through a pipe, up to a cap. parseNmcliOutput
 * then takes the first line of exactly three fields whose ACTIVE field is "yes". Nothing is
 * answered when nmcli is absent, cannot be started or lists no active network.
 */
#include "platform/WifiInfo.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace torvex {

namespace {

// nmcli is looked for only at these three paths.
bool nmcliInstalled() {
  for (const char* dir : {"/usr/bin/nmcli", "/bin/nmcli", "/usr/local/bin/nmcli"})
    if (access(dir, X_OK) == 0) return true;
  return false;
}

// A backslash takes the next character literally, so "yes:My\:Net:AA\:BB" splits into "yes",
// "My:Net" and "AA:BB". A backslash at the very end is kept as it is.
std::vector<std::string> splitTerse(const std::string& line) {
  std::vector<std::string> fields(1);
  for (size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (c == '\\' && i + 1 < line.size()) {
      fields.back() += line[++i];
    } else if (c == ':') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

}  // namespace

std::optional<WifiNetwork> NmcliWifiInfo::parseNmcliOutput(const std::string& output) {
  std::istringstream in(output);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    auto fields = splitTerse(line);
    // Lines with any other field count, such as empty ones, are skipped.
    if (fields.size() != 3) continue;
    if (fields[0] != "yes") continue;
    return WifiNetwork{fields[1], fields[2]};
  }
  return std::nullopt;
}

std::optional<WifiNetwork> NmcliWifiInfo::currentNetwork() const {
  if (!nmcliInstalled()) return std::nullopt;
  // A fixed command line: nothing from outside goes into it.
  FILE* pipe = popen("nmcli -t -f ACTIVE,SSID,BSSID dev wifi list --rescan no 2>/dev/null", "r");
  if (!pipe) return std::nullopt;
  std::string output;
  char buffer[512];
  size_t n;
  // Reading stops once 65536 bytes are collected. The last chunk can overshoot that by up to 511
  // bytes.
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0 && output.size() < 65536)
    output.append(buffer, n);
  pclose(pipe);
  return parseNmcliOutput(output);
}

}  // namespace torvex
