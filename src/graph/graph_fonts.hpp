#pragma once

#include <cairo.h>

#include <memory>

namespace tide {

// The typeface of the pictures, DejaVu Sans in its book and bold weights,
// found through fontconfig when the picture is drawn, so that no path is
// built in. Missing, it is a std::runtime_error that names the package.
class GraphFonts {
 public:
  GraphFonts();

  cairo_font_face_t* Regular() const { return regular_.get(); }
  cairo_font_face_t* Bold() const { return bold_.get(); }

 private:
  struct FaceRelease {
    void operator()(cairo_font_face_t* face) const { cairo_font_face_destroy(face); }
  };
  std::unique_ptr<cairo_font_face_t, FaceRelease> regular_;
  std::unique_ptr<cairo_font_face_t, FaceRelease> bold_;
};

inline constexpr const char* GraphFontFamily = "DejaVu Sans";

}  // namespace tide
