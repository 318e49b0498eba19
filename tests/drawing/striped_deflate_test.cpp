#include "drawing/striped_deflate.hpp"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tide {
namespace {

// What zlib's own reader makes of the stream (it checks the Adler-32 too).
std::vector<unsigned char> Inflated(const std::string& stream, std::size_t size) {
  std::vector<unsigned char> out(size + 1);
  uLongf length = static_cast<uLongf>(out.size());
  const int status = uncompress(out.data(), &length, reinterpret_cast<const Bytef*>(stream.data()),
                                static_cast<uLong>(stream.size()));
  EXPECT_EQ(status, Z_OK);
  out.resize(length);
  return out;
}

// Fewer bytes than stripes, a few, and a picture's worth of runs and noise.
TEST(StripedDeflate, ZlibReadsBackEveryByte) {
  std::uint32_t state = 7;
  for (const std::size_t size :
       {std::size_t{1}, std::size_t{3}, std::size_t{5}, std::size_t{1801}, std::size_t{2000003}}) {
    std::vector<unsigned char> data(size);
    for (std::size_t i = 0; i < size; ++i) {
      state = state * 1664525u + 1013904223u;
      data[i] = (i / 5000) % 2 == 0 ? static_cast<unsigned char>(i % 3)
                                    : static_cast<unsigned char>(state >> 24);
    }
    const std::string stream = StripedDeflate(data);
    EXPECT_EQ(Inflated(stream, size), data) << size;
  }
}

TEST(StripedDeflate, TheSameDataAreTheSameBytes) {
  const std::vector<unsigned char> data(300000, 42);
  EXPECT_EQ(StripedDeflate(data), StripedDeflate(data));
  EXPECT_LT(StripedDeflate(data).size(), 2000u);  // runs compress
}

}  // namespace
}  // namespace tide
