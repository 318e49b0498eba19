// The options of tidepred serve.

#include "server/serve_options.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_kit/command_errors.hpp"

namespace tide {
namespace {

// Drops the help flag, which these tests do not look at, and lets a UsageError pass through to the
// caller.
ServeOptions Read(std::vector<std::string> args) {
  bool help = false;
  return ReadServeOptions(args, help);
}

TEST(ReadServeOptions, ReadsTheListenAddressThreadsAndCache) {
  const ServeOptions defaults = Read({});
  EXPECT_EQ(defaults.address, "127.0.0.1");
  EXPECT_EQ(defaults.port, 8080);
  EXPECT_EQ(defaults.threads, 4);
  struct Case {
    std::vector<std::string> args;
    std::string address;
    int port;
  };
  // An IPv6 address needs brackets because it contains colons itself; they are taken off in the
  // stored address and ListenText puts them back. Port 0 is accepted, as it asks the system for a
  // free port. "localhost" is stored as the numeric 127.0.0.1.
  const Case cases[] = {
      {{"--listen", "0.0.0.0:80"}, "0.0.0.0", 80},
      {{"--listen=[::1]:8081"}, "::1", 8081},
      {{"--listen", "127.0.0.1:0"}, "127.0.0.1", 0},
      {{"--listen", "localhost:8082"}, "127.0.0.1", 8082},
  };
  for (const Case& c : cases) {
    const ServeOptions options = Read(c.args);
    EXPECT_EQ(options.address, c.address) << c.args.back();
    EXPECT_EQ(options.port, c.port) << c.args.back();
  }
  const ServeOptions tuned = Read({"--threads", "16", "--cache-mb", "64"});
  EXPECT_EQ(tuned.threads, 16);
  EXPECT_EQ(tuned.cacheMegabytes, 64);
  EXPECT_EQ(ListenText("::1", 8081), "[::1]:8081");
  EXPECT_EQ(ListenText("127.0.0.1", 8080), "127.0.0.1:8080");
}

TEST(ReadServeOptions, RefusesWhatItCannotUse) {
  // The listen cases each break one part: no port, no address, an empty port, a port one above
  // 65535 or below 0, an unclosed bracket. "::1:8080" is refused because without brackets its last
  // group cannot be told from a port. The rest are numbers out of range or not numbers, a stray
  // operand and an unknown option.
  const std::vector<std::vector<std::string>> wrong = {
      {"--listen", "8080"},         {"--listen", "localhost"},  {"--listen", ":8080"},
      {"--listen", "::1:8080"},     {"--listen", "1.2.3.4:"},   {"--listen", "1.2.3.4:65536"},
      {"--listen", "1.2.3.4:-1"},   {"--listen", "[::1:80"},    {"--threads", "0"},
      {"--threads", "1000"},        {"--cache-mb", "x"},        {"extra"},
      {"--port", "80"},
  };
  for (const std::vector<std::string>& args : wrong) {
    EXPECT_THROW(Read(args), UsageError) << args.back();
  }
}

}  // namespace
}  // namespace tide
