/*
 * Encodes a cairo image surface into a string through libpng. EncodePng checks the surface, builds
 * a table of row pointers and owns the libpng structs, while Write does the calls that may fail
 * and reports failure as false. The string and the row table live in EncodePng, outside the
 * function that the error jump returns to, so they are still destroyed normally.
 */
#include "graph/png_encoder.hpp"

#include <png.h>

#include <bit>
#include <cmath>
#include <csetjmp>
#include <stdexcept>
#include <vector>

namespace tide {

namespace {

constexpr int CompressionLevel = 1;
constexpr double MetresPerInch = 0.0254;

// libpng hands over the file piece by piece; the io pointer is the string given to
// png_set_write_fn.
void AppendToString(png_structp png, png_bytep data, png_size_t length) {
  auto* bytes = static_cast<std::string*>(png_get_io_ptr(png));
  bytes->append(reinterpret_cast<const char*>(data), length);
}

// A null flush function would make libpng use its default, which treats the io pointer as a FILE.
void NoFlush(png_structp) {}

// libpng reports its errors by a long jump back here; nothing with a
// destructor lives between the setjmp and the calls that may jump.
bool Write(png_structp png, png_infop info, std::string& bytes, png_bytepp rows, int width,
           int height, png_uint_32 pixelsPerMetre) {
  // setjmp gives 0 when first called and nonzero when libpng jumps back after an error.
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, &bytes, AppendToString, NoFlush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  // The density must be set before png_write_info, which writes it out.
  png_set_pHYs(png, info, pixelsPerMetre, pixelsPerMetre, PNG_RESOLUTION_METER);
  png_set_compression_level(png, CompressionLevel);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
  png_write_info(png, info);
  // cairo keeps a pixel as the 32-bit word 0x00RRGGBB in the machine's order.
  if constexpr (std::endian::native == std::endian::little) {
    // Little-endian memory holds blue, green, red, unused; libpng swaps the colours and drops the
    // fourth byte. In the other order the unused byte comes first.
    png_set_bgr(png);
    png_set_filler(png, 0, PNG_FILLER_AFTER);
  } else {
    png_set_filler(png, 0, PNG_FILLER_BEFORE);
  }
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

std::string EncodePng(cairo_surface_t* image, double pixelsPerInch) {
  // Pending drawing must reach the pixels before they are read directly.
  cairo_surface_flush(image);
  if (cairo_surface_get_type(image) != CAIRO_SURFACE_TYPE_IMAGE ||
      cairo_image_surface_get_format(image) != CAIRO_FORMAT_RGB24) {
    throw std::runtime_error("a PNG is written from an RGB image");
  }
  const int width = cairo_image_surface_get_width(image);
  const int height = cairo_image_surface_get_height(image);
  const int stride = cairo_image_surface_get_stride(image);
  unsigned char* data = cairo_image_surface_get_data(image);
  std::vector<png_bytep> rows(static_cast<std::size_t>(height));
  // The rows point into the surface's own memory, so the surface must stay alive and unfinished
  // until Write returns.
  for (int y = 0; y < height; ++y) rows[static_cast<std::size_t>(y)] = data + y * stride;

  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  // info is also null when png is, so one test covers both failures.
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    throw std::runtime_error("libpng cannot start: out of memory");
  }
  std::string bytes;
  const auto pixelsPerMetre = static_cast<png_uint_32>(std::lround(pixelsPerInch / MetresPerInch));
  const bool written = Write(png, info, bytes, rows.data(), width, height, pixelsPerMetre);
  // The structs are released before the result is tested, so a failed write frees them too.
  png_destroy_write_struct(&png, &info);
  if (!written) throw std::runtime_error("libpng could not write the picture");
  return bytes;
}

}  // namespace tide
