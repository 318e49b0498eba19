#include "drawing/png_encoder.hpp"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tide {
namespace {

struct SurfaceRelease {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};

// Each pixel's colour read back by libpng's simple reader, as RGB bytes.
std::vector<std::uint8_t> Decoded(const std::string& file, png_uint_32& width,
                                  png_uint_32& height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  EXPECT_NE(png_image_begin_read_from_memory(&image, file.data(), file.size()), 0);
  image.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
  EXPECT_NE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr), 0);
  width = image.width;
  height = image.height;
  return pixels;
}

// Three pixels of known colours on two rows, one row a stride apart: the
// channels come back in their order, no filler byte among them.
TEST(EncodePng, KeepsEveryPixelsColourAndThePixelDensity) {
  const std::unique_ptr<cairo_surface_t, SurfaceRelease> surface(
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, 3, 2));
  unsigned char* data = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  const std::uint32_t colours[2][3] = {{0xFF0000, 0x00FF00, 0x0000FF},
                                       {0x123456, 0xFFFFFF, 0x000000}};
  for (int y = 0; y < 2; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
    for (int x = 0; x < 3; ++x) row[x] = colours[y][x];
  }
  cairo_surface_mark_dirty(surface.get());
  const std::string file = EncodePng(surface.get(), 96);
  ASSERT_EQ(file.substr(0, 8), "\x89PNG\r\n\x1a\n");
  png_uint_32 width = 0, height = 0;
  const std::vector<std::uint8_t> pixels = Decoded(file, width, height);
  ASSERT_EQ(width, 3u);
  ASSERT_EQ(height, 2u);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) {
      const std::uint8_t* p = &pixels[static_cast<std::size_t>((y * 3 + x) * 3)];
      const std::uint32_t got = (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
      EXPECT_EQ(got, colours[y][x]) << x << "," << y;
    }
  }
  // 96 pixels per inch are 3780 per metre, as the pHYs chunk says.
  EXPECT_NE(file.find(std::string("pHYs\x00\x00\x0e\xc4\x00\x00\x0e\xc4\x01", 13)),
            std::string::npos);
}

// Rows that repeat the one above, rows that differ from it in every byte
// (each channel wrapping below zero somewhere) and a picture wider than the
// compressor's window: every pixel comes back.
TEST(EncodePng, KeepsEveryPixelOfALargePicture) {
  constexpr int width = 700, height = 90;
  const std::unique_ptr<cairo_surface_t, SurfaceRelease> surface(
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
  unsigned char* data = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  std::vector<std::uint32_t> expected;
  std::uint32_t state = 12345;
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
    for (int x = 0; x < width; ++x) {
      state = state * 1103515245u + 12345u;
      const std::uint32_t colour = (y / 10) % 2 == 0 ? 0x406080u + static_cast<std::uint32_t>(x % 7)
                                                     : (state >> 8) & 0xFFFFFFu;
      row[x] = colour;
      expected.push_back(colour);
    }
  }
  cairo_surface_mark_dirty(surface.get());
  const std::string file = EncodePng(surface.get(), 96);
  png_uint_32 w = 0, h = 0;
  const std::vector<std::uint8_t> pixels = Decoded(file, w, h);
  ASSERT_EQ(w, static_cast<png_uint_32>(width));
  ASSERT_EQ(h, static_cast<png_uint_32>(height));
  std::size_t wrong = 0;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const std::uint8_t* p = &pixels[3 * i];
    const std::uint32_t got = (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
    if (got != expected[i]) ++wrong;
  }
  EXPECT_EQ(wrong, 0u);
}

TEST(EncodePng, RefusesAnImageOfAnotherFormat) {
  const std::unique_ptr<cairo_surface_t, SurfaceRelease> surface(
      cairo_image_surface_create(CAIRO_FORMAT_A8, 2, 2));
  EXPECT_THROW(EncodePng(surface.get(), 96), std::runtime_error);
}

}  // namespace
}  // namespace tide
