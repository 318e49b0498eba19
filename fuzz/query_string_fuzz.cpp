// Query strings of any bytes. The reader either refuses with a reason or
// gives parameters whose names are unique, not empty, within the limits and
// free of control characters; reading its own re-encoding gives the same.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.hpp"
#include "http/query_string.hpp"

namespace {

using tide::fuzz::Check;

std::string Encode(const std::string& text) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    out += '%';
    out += hex[b >> 4];
    out += hex[b & 15];
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const tide::QueryReading reading = tide::ReadQueryString(text);
  if (!reading.error.empty()) {
    Check(reading.error.find('\n') == std::string::npos, "one line");
    return 0;
  }
  Check(reading.parameters.All().size() <= tide::MaxQueryParameters, "parameter count");
  std::string again;
  for (const auto& [name, value] : reading.parameters.All()) {
    Check(!name.empty() && name.size() <= tide::MaxParameterNameBytes, "name size");
    Check(value.size() <= tide::MaxParameterValueBytes, "value size");
    for (const char c : name + value) {
      Check(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F, "no control character");
    }
    Check(reading.parameters.Find(name).has_value(), "found");
    if (!again.empty()) again += '&';
    again += Encode(name) + "=" + Encode(value);
  }
  if (again.size() <= tide::MaxQueryBytes) {
    const tide::QueryReading reread = tide::ReadQueryString(again);
    Check(reread.error.empty(), "its own encoding is read");
    Check(reread.parameters.All() == reading.parameters.All(), "its own encoding reads the same");
  }
  tide::DecodePathSegment(text);
  return 0;
}
