/*
 * Turns the raw query and path text of a request into checked, decoded strings. ReadQueryString
 * cuts the query into pairs and sends each name and value through DecodeText, which undoes the
 * escapes and then checks the resulting bytes, so an escaped control character is caught like a
 * plain one. DecodePathSegment uses the same steps but leaves '+' alone. The first problem ends
 * the reading with an error, and none of the parameters read before it are returned.
 */
#include "http/query_string.hpp"

#include <algorithm>

namespace tide {

namespace {

// -1 marks a character that is not a hex digit; Unescape tests for it before combining the two
// digits.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Whether `text` is well-formed UTF-8: no overlong forms, no surrogates,
// nothing beyond U+10FFFF.
bool IsUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    unsigned code = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if (c >= 0xC2 && c <= 0xDF) {
      // Lead bytes C0 and C1 are left out because they could only start overlong forms, so a
      // two-byte code needs no lower bound below.
      length = 2;
      code = c & 0x1Fu;
    } else if (c >= 0xE0 && c <= 0xEF) {
      length = 3;
      code = c & 0x0Fu;
    } else if (c >= 0xF0 && c <= 0xF4) {
      length = 4;
      code = c & 0x07u;
    } else {
      return false;
    }
    // A sequence cut off by the end of the text is refused here, which also keeps the loop below
    // within the text.
    if (i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0u) != 0x80u) return false;
      // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
      code = (code << 6) | (next & 0x3Fu);
    }
    // These forms have valid lead and continuation bytes, so only the code shows them: E0 80 80
    // gives 0 (overlong), ED A0 80 gives 0xD800 (a surrogate), F4 90 80 80 gives 0x110000.
    if ((length == 3 && code < 0x800) || (length == 4 && code < 0x10000) || code > 0x10FFFF ||
        (code >= 0xD800 && code <= 0xDFFF)) {
      return false;
    }
    i += length;
  }
  return true;
}

// Control characters (C0, DEL and C1) have no place in a parameter or a
// path: they would reach error lines and file names as they are.
bool HasControl(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7F) return true;
    // U+0080..U+009F are C2 80..C2 9F in UTF-8.
    if (c == 0xC2 && i + 1 < text.size()) {
      const auto next = static_cast<unsigned char>(text[i + 1]);
      if (next >= 0x80 && next <= 0x9F) return true;
    }
  }
  return false;
}

// Decodes %XX escapes (and '+' when `plusIsSpace`); nothing for a bad escape.
std::optional<std::string> Unescape(std::string_view text, bool plusIsSpace) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '%') {
      // Both digits must lie inside the text: "%41" passes with i = 0 and size 3, "%4" does not.
      if (i + 2 >= text.size()) return std::nullopt;
      const int high = HexValue(text[i + 1]);
      const int low = HexValue(text[i + 2]);
      if (high < 0 || low < 0) return std::nullopt;
      out += static_cast<char>(high * 16 + low);
      i += 2;
    } else if (c == '+' && plusIsSpace) {
      out += ' ';
    } else {
      out += c;
    }
  }
  return out;
}

// The order matters: the checks must see the decoded bytes, and HasControl reads C2 as a lead
// byte, which holds only once IsUtf8 has passed.
std::optional<std::string> DecodeText(std::string_view text, bool plusIsSpace) {
  std::optional<std::string> decoded = Unescape(text, plusIsSpace);
  if (!decoded || !IsUtf8(*decoded) || HasControl(*decoded)) return std::nullopt;
  return decoded;
}

// The parameters stay empty, so a refused query carries only its error and the tooLarge flag.
QueryReading Refused(std::string error, bool tooLarge = false) {
  QueryReading reading;
  reading.error = std::move(error);
  reading.tooLarge = tooLarge;
  return reading;
}

}  // namespace

// The view points into items_, so it must not be kept across a later Add or beyond the life of
// this object.
std::optional<std::string_view> QueryParameters::Find(std::string_view name) const {
  for (const auto& [key, value] : items_) {
    if (key == name) return std::string_view(value);
  }
  return std::nullopt;
}

QueryReading ReadQueryString(std::string_view query) {
  if (query.size() > MaxQueryBytes) {
    return Refused("the query is longer than " + std::to_string(MaxQueryBytes) + " bytes", true);
  }
  QueryReading reading;
  std::size_t start = 0;
  // An empty query enters once, finds an empty pair ending at the query's end, and leaves with no
  // parameters and no error.
  while (start <= query.size()) {
    const std::size_t end = std::min(query.find('&', start), query.size());
    const std::string_view pair = query.substr(start, end - start);
    start = end + 1;
    if (pair.empty()) {
      if (end == query.size()) break;
      continue;  // "a=1&&b=2" and a trailing '&' say nothing
    }
    // Checked before the pair is decoded, so the first non-empty pair past the limit is refused
    // whatever it says.
    if (reading.parameters.All().size() == MaxQueryParameters) {
      return Refused("more than " + std::to_string(MaxQueryParameters) + " query parameters",
                     true);
    }
    // Split before decoding, so an escaped "%3D" stays part of its name or value. "a=b=c" gives
    // the value "b=c"; "a" alone gives an empty value.
    const std::size_t equals = pair.find('=');
    const std::string_view rawName = pair.substr(0, equals);
    const std::string_view rawValue =
        equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1);
    const std::optional<std::string> name = DecodeText(rawName, true);
    if (!name) return Refused("a query parameter's name is not valid percent-encoded UTF-8");
    if (name->empty()) return Refused("a query parameter has no name");
    // Both length limits count decoded bytes: "%41" counts as one.
    if (name->size() > MaxParameterNameBytes) {
      return Refused("a query parameter's name is longer than " +
                         std::to_string(MaxParameterNameBytes) + " bytes",
                     true);
    }
    const std::optional<std::string> value = DecodeText(rawValue, true);
    if (!value) {
      // The name can be quoted here because it has already passed the UTF-8, control character and
      // length checks.
      return Refused("parameter '" + *name + "' is not valid percent-encoded UTF-8");
    }
    if (value->size() > MaxParameterValueBytes) {
      return Refused("parameter '" + *name + "' is longer than " +
                         std::to_string(MaxParameterValueBytes) + " bytes",
                     true);
    }
    // Compared after decoding, so "a=1&%61=2" is a repeat. Add does not check this itself.
    if (reading.parameters.Find(*name)) {
      return Refused("parameter '" + *name + "' is given more than once");
    }
    reading.parameters.Add(*name, *value);
    if (end == query.size()) break;
  }
  return reading;
}

std::optional<std::string> DecodePathSegment(std::string_view text) {
  return DecodeText(text, false);
}

}  // namespace tide
