#include "command_kit/error_line.hpp"

#include <cstdio>

namespace tide {

namespace {

std::string Escaped(unsigned char byte) {
  char escaped[8];
  std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
  return escaped;
}

// The length of the well-formed UTF-8 sequence at the text's start, or 0.
std::size_t Utf8Length(std::string_view text) {
  const auto at = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = at(0);
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xbf;  // the second byte's range
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    if (lead == 0xe0) low = 0xa0;   // no overlong forms
    if (lead == 0xed) high = 0x9f;  // no surrogates
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    if (lead == 0xf0) low = 0x90;
    if (lead == 0xf4) high = 0x8f;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  if (text.size() < length || at(1) < low || at(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (at(i) < 0x80 || at(i) > 0xbf) return 0;
  }
  return length;
}

}  // namespace

std::string OneLine(std::string_view message) {
  std::string line;
  while (!message.empty()) {
    const char c = message.front();
    const auto byte = static_cast<unsigned char>(c);
    std::size_t taken = 1;
    if (c == '\n') {
      line += "\\n";
    } else if (c == '\t') {
      line += "\\t";
    } else if (c == '\r') {
      line += "\\r";
    } else if (byte < 0x20 || byte == 0x7f) {
      line += Escaped(byte);
    } else if (byte < 0x80) {
      line += c;
    } else if ((taken = Utf8Length(message)) > 0 &&
               !(byte == 0xc2 && static_cast<unsigned char>(message[1]) <= 0x9f)) {
      line += message.substr(0, taken);
    } else {
      // Not UTF-8 (a Latin-1 byte, a cut sequence), or a C1 control such as
      // CSI: the terminal would show garbage or take it as a command.
      line += Escaped(byte);
      taken = 1;
    }
    message.remove_prefix(taken);
  }
  return line;
}

}  // namespace tide
