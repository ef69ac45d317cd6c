/*
 * Turns the arguments after the program name into StartupOptions. parse walks them once, accepts
 * "--simulation" and "--adapter" given either as two arguments or with "=", and stops at the first
 * problem with a message for the user. usage gives the matching help text.
 */
#include "core/StartupOptions.h"

namespace torvex {

const char* StartupOptions::usage() {
  return "usage: torvex [--simulation] [--adapter HOST:PORT]\n"
         "  --simulation         answer from the built-in recorded session instead of an adapter\n"
         "  --adapter HOST:PORT  the WiFi adapter's address (default 192.168.0.10:35000)\n";
}

std::optional<StartupOptions> StartupOptions::parse(const std::vector<std::string>& args,
                                                    std::string* error) {
  StartupOptions options;
  // fail writes the message only when the caller passed an error string, and returns an empty
  // result, so that each check can end parsing in one line.
  auto fail = [&](std::string message) -> std::optional<StartupOptions> {
    if (error) *error = std::move(message);
    return std::nullopt;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--simulation") {
      if (options.simulation) return fail("--simulation is given twice");
      options.simulation = true;
    } else if (arg == "--adapter" || arg.rfind("--adapter=", 0) == 0) {
      if (options.adapter) return fail("--adapter is given twice");
      std::string value;
      if (arg == "--adapter") {
        if (i + 1 >= args.size()) return fail("--adapter needs HOST:PORT");
        value = args[++i];
      } else {
        // "--adapter=" is 10 characters long, so "--adapter=host:1" leaves "host:1" to be parsed.
        value = arg.substr(10);
      }
      auto endpoint = AdapterEndpoint::parse(value);
      if (!endpoint)
        return fail("--adapter: '" + value + "' is not HOST:PORT with a port from 1 to 65535");
      options.adapter = *endpoint;
    } else {
      return fail("unknown option '" + arg + "'");
    }
  }
  return options;
}

}  // namespace torvex
