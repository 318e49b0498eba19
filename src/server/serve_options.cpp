/*
 * Turns the arguments of serve into a ServeOptions, starting from the defaults and overwriting
 * only what was given; a bad value leaves by exception. ReadListen strips the brackets of an IPv6
 * address and ListenText puts them back.
 */
#include "server/serve_options.hpp"

#include <array>
#include <charconv>

#include "command_kit/argument_reader.hpp"
#include "command_kit/command_errors.hpp"
#include "command_kit/number_argument.hpp"

namespace tide {

namespace {

constexpr std::array<OptionRule, 3> Rules{{
    {"listen", true, 0},
    {"threads", true, 0},
    {"cache-mb", true, 0},
}};

void ReadListen(const std::string& text, ServeOptions& options) {
  // The last colon divides address and port, so [::1]:8080 gives [::1] and 8080.
  const std::size_t colon = text.rfind(':');
  const auto refuse = [&text] {
    throw UsageError("--listen '" + text +
                     "' is not ADDR:PORT (127.0.0.1:8080, 0.0.0.0:80 or [::1]:8080)");
  };
  // The lambda throws, so past this line both parts have at least one character and front() is
  // valid.
  if (colon == std::string::npos || colon == 0 || colon + 1 == text.size()) refuse();
  std::string address = text.substr(0, colon);
  if (address.front() == '[') {
    if (address.size() < 3 || address.back() != ']') refuse();
    address = address.substr(1, address.size() - 2);
  } else if (address.find(':') != std::string::npos) {
    refuse();  // an IPv6 address needs its brackets
  }
  const std::string port = text.substr(colon + 1);
  unsigned value = 0;
  const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
  // The end check catches 80x, where reading stops at the x, and the error a number too large for
  // unsigned. 65536 has to be refused before the cast, which would wrap it to 0.
  if (error != std::errc() || end != port.data() + port.size() || value > 65535) refuse();
  options.address = address == "localhost" ? "127.0.0.1" : address;
  options.port = static_cast<std::uint16_t>(value);
}

}  // namespace

ServeOptions ReadServeOptions(std::span<const std::string> args, bool& help) {
  const ReadArguments read = ReadCommandArguments(args, Rules);
  help = read.help;
  ServeOptions options;
  // Asking for help wins over the operand and value checks below.
  if (help) return options;
  if (!read.operands.empty()) {
    throw SyntaxError("unexpected argument '" + read.operands.front() + "'");
  }
  if (const std::optional<std::string> listen = read.Value("listen")) ReadListen(*listen, options);
  if (const std::optional<std::string> threads = read.Value("threads")) {
    options.threads = ReadCountArgument(*threads, "--threads", 256);
  }
  if (const std::optional<std::string> cache = read.Value("cache-mb")) {
    options.cacheMegabytes = ReadCountArgument(*cache, "--cache-mb", 65536);
  }
  return options;
}

std::string ListenText(const std::string& address, std::uint16_t port) {
  const bool ipv6 = address.find(':') != std::string::npos;
  return (ipv6 ? "[" + address + "]" : address) + ":" + std::to_string(port);
}

}  // namespace tide
