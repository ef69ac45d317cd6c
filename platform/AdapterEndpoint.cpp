/*
 * Parses and prints the "host:port" text of an adapter endpoint. parse accepts only letters,
 * digits, dots and hyphens in the host and a whole decimal port from 1 to 65535, and gives nothing
 * for anything else.
 */
#include "platform/AdapterEndpoint.h"

#include <charconv>

namespace torvex {

std::optional<AdapterEndpoint> AdapterEndpoint::parse(const std::string& text) {
  // rfind takes the last colon, so "a:b:80" yields the host "a:b", which the character check then
  // refuses.
  auto colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0 || colon + 1 >= text.size()) return std::nullopt;
  std::string host = text.substr(0, colon);
  std::string portText = text.substr(colon + 1);
  if (host.size() > 253) return std::nullopt;
  for (char c : host) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '.' || c == '-';
    if (!ok) return std::nullopt;
  }
  if (host.front() == '-' || host.front() == '.') return std::nullopt;
  unsigned port = 0;
  auto [ptr, ec] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
  if (ec != std::errc() || ptr != portText.data() + portText.size() || port == 0 || port > 65535)
    return std::nullopt;
  return AdapterEndpoint{host, static_cast<uint16_t>(port)};
}

std::string AdapterEndpoint::toString() const { return host + ":" + std::to_string(port); }

}  // namespace torvex
