#include "drawing/png_encoder.hpp"

#include <zlib.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "drawing/striped_deflate.hpp"

namespace tide {

namespace {

constexpr double MetresPerInch = 0.0254;
constexpr unsigned char FilterUp = 2;
constexpr std::string_view Signature{"\x89PNG\r\n\x1a\n", 8};

void AppendBigEndian(std::string& bytes, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((value >> shift) & 0xff);
}

// A chunk whose data are already in `bytes` from `dataStart` on, after room
// for its length and type: fills those in and appends the CRC of type and data.
void CloseChunk(std::string& bytes, std::size_t dataStart, std::string_view type) {
  const std::size_t length = bytes.size() - dataStart;
  std::string head;
  AppendBigEndian(head, static_cast<std::uint32_t>(length));
  head += type;
  bytes.replace(dataStart - 8, 8, head);
  const auto* typeAndData = reinterpret_cast<const unsigned char*>(bytes.data() + dataStart - 4);
  const auto crc = static_cast<std::uint32_t>(
      crc32(crc32(0, nullptr, 0), typeAndData, static_cast<uInt>(length + 4)));
  AppendBigEndian(bytes, crc);
}

std::size_t OpenChunk(std::string& bytes) {
  bytes.append(8, '\0');
  return bytes.size();
}

// One row of cairo's pixels, each the 32-bit word 0x00RRGGBB in the
// machine's order, as R, G, B bytes: each pixel's word stored with its bytes
// in that order, the next pixel writing over its fourth byte (so `rgb` has
// one byte more than the row's).
void PackRow(const unsigned char* pixels, std::size_t width, unsigned char* rgb) {
  for (std::size_t x = 0; x < width; ++x) {
    std::uint32_t p;
    std::memcpy(&p, pixels + 4 * x, 4);
    const std::uint32_t bytes = std::endian::native == std::endian::little
                                    ? (p & 0xff) << 16 | (p & 0xff00) | (p >> 16 & 0xff)
                                    : p << 8;
    std::memcpy(rgb + 3 * x, &bytes, 4);
  }
}

// The image data, in the image's own memory from its start on (a PNG row
// is shorter than the image's): each row's filter byte, then its R, G, B
// bytes, each less the byte above it (the row above the first is black). A
// row is packed aside before its place is written, and the row above kept
// packed, since the data written for a row cover the pixels it came from.
std::span<const unsigned char> FilterRowsInPlace(unsigned char* data, int width, int height,
                                                 int stride) {
  const std::size_t rgbBytes = 3 * static_cast<std::size_t>(width);
  const std::size_t rowBytes = 1 + rgbBytes;
  std::vector<unsigned char> above(rgbBytes + 1, 0), row(rgbBytes + 1);
  for (int y = 0; y < height; ++y) {
    PackRow(data + static_cast<std::ptrdiff_t>(y) * stride, static_cast<std::size_t>(width),
            row.data());
    unsigned char* out = data + rowBytes * static_cast<std::size_t>(y);
    *out++ = FilterUp;
    for (std::size_t i = 0; i < rgbBytes; ++i)
      out[i] = static_cast<unsigned char>(row[i] - above[i]);
    row.swap(above);
  }
  return {data, rowBytes * static_cast<std::size_t>(height)};
}

}  // namespace

std::string EncodePng(cairo_surface_t* image, double pixelsPerInch) {
  cairo_surface_flush(image);
  if (cairo_surface_get_type(image) != CAIRO_SURFACE_TYPE_IMAGE ||
      cairo_image_surface_get_format(image) != CAIRO_FORMAT_RGB24) {
    throw std::runtime_error("a PNG is written from an RGB image");
  }
  const int width = cairo_image_surface_get_width(image);
  const int height = cairo_image_surface_get_height(image);
  const std::span<const unsigned char> rows = FilterRowsInPlace(
      cairo_image_surface_get_data(image), width, height, cairo_image_surface_get_stride(image));

  std::string bytes(Signature);
  std::size_t start = OpenChunk(bytes);
  AppendBigEndian(bytes, static_cast<std::uint32_t>(width));
  AppendBigEndian(bytes, static_cast<std::uint32_t>(height));
  // 8 bits a channel, RGB; deflate, the one filter method, no interlace.
  bytes += std::string_view("\x08\x02\x00\x00\x00", 5);
  CloseChunk(bytes, start, "IHDR");

  const auto pixelsPerMetre =
      static_cast<std::uint32_t>(std::lround(pixelsPerInch / MetresPerInch));
  start = OpenChunk(bytes);
  AppendBigEndian(bytes, pixelsPerMetre);
  AppendBigEndian(bytes, pixelsPerMetre);
  bytes += '\x01';  // the unit is the metre
  CloseChunk(bytes, start, "pHYs");

  start = OpenChunk(bytes);
  bytes += StripedDeflate(rows);
  CloseChunk(bytes, start, "IDAT");

  start = OpenChunk(bytes);
  CloseChunk(bytes, start, "IEND");
  return bytes;
}

}  // namespace tide
