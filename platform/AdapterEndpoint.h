#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace torvex {

// Where the adapter listens.
struct AdapterEndpoint {
  std::string host;
  uint16_t port = 0;

  // "HOST:PORT" with a dotted IPv4 address or a plain host name and a port 1..65535;
  // nothing for anything else.
  static std::optional<AdapterEndpoint> parse(const std::string& text);
  std::string toString() const;
};

}  // namespace torvex
