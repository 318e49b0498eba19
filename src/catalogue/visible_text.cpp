/*
 * Works byte by byte: a tab (9) becomes \x09, its two hex digits taken from the high and low four
 * bits, and bytes above 127 stay unchanged.
 */
#include "catalogue/visible_text.hpp"

namespace tide {

std::string VisibleText(std::string_view text) {
  static constexpr char Hex[] = "0123456789abcdef";
  std::string visible;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\r') {
      visible += "\\r";
    } else if (byte < 32 || byte == 127) {
      visible += std::string("\\x") + Hex[byte >> 4] + Hex[byte & 15];
    } else {
      visible += c;
    }
  }
  return visible;
}

}  // namespace tide
