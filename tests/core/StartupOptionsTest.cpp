/*
 * Tests command-line parsing of startup options. Only --simulation and --adapter host:port are
 * accepted, the latter given as two arguments or joined with '=', and each may appear at most
 * once. Every rejected argument list must also leave a message in the error string.
 */
#include <gtest/gtest.h>

#include "core/StartupOptions.h"

namespace torvex {
namespace {

TEST(StartupOptions, AcceptsOnlySimulationAndAdapter) {
  using V = std::vector<std::string>;
  std::string error;
  // No arguments give an options object with neither option set.
  auto none = StartupOptions::parse({}, &error);
  ASSERT_TRUE(none);
  EXPECT_FALSE(none->simulation);
  EXPECT_FALSE(none->adapter);

  auto both = StartupOptions::parse(V{"--simulation", "--adapter", "127.0.0.1:35000"}, &error);
  ASSERT_TRUE(both);
  EXPECT_TRUE(both->simulation);
  EXPECT_EQ(both->adapter->host, "127.0.0.1");
  EXPECT_EQ(both->adapter->port, 35000);
  auto eq = StartupOptions::parse(V{"--adapter=localhost:1"}, &error);
  ASSERT_TRUE(eq);
  EXPECT_EQ(eq->adapter->toString(), "localhost:1");

  // Rejected cases: an unknown flag, a missing value, a missing port, an empty host, port 0 or
  // above 65535, a non-digit port, a blank in the host, a host starting with '-', a repeated
  // option, and a word without dashes.
  const V bad[] = {{"--bogus"},          {"--adapter"},         {"--adapter", "host"},
                   {"--adapter", ":80"}, {"--adapter", "h:0"},  {"--adapter", "h:65536"},
                   {"--adapter", "h:8x"}, {"--adapter", "a b:1"}, {"--adapter", "-x:1"},
                   {"--simulation", "--simulation"}, {"--adapter", "h:1", "--adapter", "h:2"},
                   {"simulation"}};
  for (const auto& args : bad) {
    error.clear();
    EXPECT_FALSE(StartupOptions::parse(args, &error)) << args[0];
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace torvex
