/*
 * Inserts a pHYs chunk into a finished PNG held in memory, directly behind the header chunk. The
 * chunk is built as length, type, data and CRC; the CRC covers type and data, so these are
 * gathered in one string first.
 */
#include "graph/png_density.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace tide {
namespace {

constexpr std::string_view PngSignature{"\x89PNG\r\n\x1a\n", 8};
// The offset is 33 bytes: the 8-byte signature, then the header chunk with its 13 bytes of data.
constexpr std::size_t HeaderChunkEnd = 8 + 4 + 4 + 13 + 4;  // length, type, data, CRC

// The CRC-32 of ISO 3309 that PNG chunks carry.
constexpr std::array<std::uint32_t, 256> CrcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

std::uint32_t Crc(std::string_view bytes) {
  static constexpr std::array<std::uint32_t, 256> table = CrcTable();
  std::uint32_t c = 0xffffffffu;
  for (const char b : bytes) c = table[(c ^ static_cast<unsigned char>(b)) & 0xff] ^ (c >> 8);
  return c ^ 0xffffffffu;
}

void AppendBigEndian(std::string& bytes, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((value >> shift) & 0xff);
}

}  // namespace

std::string WithPixelDensity(std::string png, double pixelsPerInch) {
  // The size test comes first so that the chunk type at offset 12, behind signature and length,
  // can be read.
  if (png.size() < HeaderChunkEnd || std::string_view(png).substr(0, 8) != PngSignature ||
      png.compare(12, 4, "IHDR") != 0)
    throw std::runtime_error("the PNG drawing came out incomplete");
  // 96 pixels per inch gives 96 / 0.0254 = 3779.5, rounded to 3780.
  const auto perMetre = static_cast<std::uint32_t>(std::lround(pixelsPerInch / 0.0254));
  std::string body = "pHYs";
  AppendBigEndian(body, perMetre);
  AppendBigEndian(body, perMetre);
  body += '\x01';  // the unit is the metre
  std::string chunk;
  // The length counts the data alone: two 4-byte densities and the unit byte, without the type.
  AppendBigEndian(chunk, 9);
  chunk += body;
  AppendBigEndian(chunk, Crc(body));
  png.insert(HeaderChunkEnd, chunk);
  return png;
}

}  // namespace tide
