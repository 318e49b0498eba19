#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tide {

// `tidepred serve [--listen ADDR:PORT] [--threads N] [--cache-mb M]`.
struct ServeOptions {
  std::string address = "127.0.0.1";
  std::uint16_t port = 8080;
  int threads = 4;
  int cacheMegabytes = 256;  // the models kept between requests
};

// Reads the options; a SyntaxError or UsageError names what is wrong. ADDR is
// an IPv4 address or an IPv6 one in brackets ([::1]:8080); PORT 1 to 65535
// (0 asks for any free port, for tests); N 1 to 256; M 1 to 65536.
ServeOptions ReadServeOptions(std::span<const std::string> args, bool& help);

// The listening address as "ADDR:PORT" (IPv6 in brackets), for the line that
// says where the server listens.
std::string ListenText(const std::string& address, std::uint16_t port);

}  // namespace tide
