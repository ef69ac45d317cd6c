#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/AdapterEndpoint.h"

namespace torvex {

// What the command line may say: "--simulation" and "--adapter HOST:PORT", nothing else.
struct StartupOptions {
  bool simulation = false;
  std::optional<AdapterEndpoint> adapter;

  // Parses the arguments after the program name. On a bad command line answers nothing and
  // puts a message for the user into error.
  static std::optional<StartupOptions> parse(const std::vector<std::string>& args,
                                             std::string* error);
  static const char* usage();
};

}  // namespace torvex
