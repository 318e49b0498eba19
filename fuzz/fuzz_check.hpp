#pragma once

// Helpers shared by the fuzz targets: a check that stops the run loudly (the
// fuzzer and the corpus replay both see the abort), and a way to cut one input
// into the pieces a target needs.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace tide::fuzz {

[[noreturn]] inline void Fail(const char* what, std::string_view detail = {}) {
  std::fprintf(stderr, "fuzz check failed: %s [%.*s]\n", what, static_cast<int>(detail.size()),
               detail.data());
  std::abort();
}

inline void Check(bool holds, const char* what, std::string_view detail = {}) {
  if (!holds) Fail(what, detail);
}

// Takes pieces from the front of the input; what is missing reads as zeros.
class InputCutter {
 public:
  InputCutter(const std::uint8_t* data, std::size_t size)
      : rest_(reinterpret_cast<const char*>(data), size) {}

  std::uint8_t Byte() {
    if (rest_.empty()) return 0;
    const auto b = static_cast<std::uint8_t>(rest_.front());
    rest_.remove_prefix(1);
    return b;
  }

  // The next eight bytes as the bit pattern of a double: every NaN, infinity,
  // subnormal and huge value is reachable.
  double Double() {
    unsigned char bytes[sizeof(double)] = {};
    const std::size_t n = rest_.size() < sizeof bytes ? rest_.size() : sizeof bytes;
    std::memcpy(bytes, rest_.data(), n);
    rest_.remove_prefix(n);
    double value = 0;
    std::memcpy(&value, bytes, sizeof value);
    return value;
  }

  float Float() {
    unsigned char bytes[sizeof(float)] = {};
    const std::size_t n = rest_.size() < sizeof bytes ? rest_.size() : sizeof bytes;
    std::memcpy(bytes, rest_.data(), n);
    rest_.remove_prefix(n);
    float value = 0;
    std::memcpy(&value, bytes, sizeof value);
    return value;
  }

  // Up to the next byte 0 (taken, not returned), or everything left.
  std::string_view Piece() {
    const std::size_t end = rest_.find('\0');
    const std::string_view piece = rest_.substr(0, end);
    rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
    return piece;
  }

  std::string_view Rest() {
    const std::string_view all = rest_;
    rest_ = {};
    return all;
  }

 private:
  std::string_view rest_;
};

}  // namespace tide::fuzz
