/*
 * Appends JSON strings and numbers to a caller's text, leaving what is already there in place.
 */
#include "command_kit/json_text.hpp"

#include <cmath>
#include <cstdio>

#include "command_kit/value_text.hpp"

namespace tide {

void AppendJsonString(std::string& out, std::string_view text) {
  out += '"';
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  out += '"';
}

void AppendJsonNumber(std::string& out, double value, int decimals) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  AppendFixed(out, value, decimals);
}

}  // namespace tide
