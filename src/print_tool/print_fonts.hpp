#pragma once

#include <cairo.h>

namespace tide {

// The monospace font of printed pages, DejaVu Sans Mono, which has the box
// drawing and block characters of code page 437: found through fontconfig
// and loaded by FreeType, regular and bold. Throws PrintError when fontconfig
// does not know it.
class PrintFonts {
 public:
  PrintFonts();
  ~PrintFonts();
  PrintFonts(const PrintFonts&) = delete;
  PrintFonts& operator=(const PrintFonts&) = delete;

  cairo_font_face_t* Regular() const { return regular_; }
  cairo_font_face_t* Bold() const { return bold_; }

 private:
  cairo_font_face_t* regular_ = nullptr;
  cairo_font_face_t* bold_ = nullptr;
};

inline constexpr char PrintFontFamily[] = "DejaVu Sans Mono";

}  // namespace tide
