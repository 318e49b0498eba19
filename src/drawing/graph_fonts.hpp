#pragma once

#include <cairo.h>

#include <memory>

struct _FcConfig;

namespace tide {

// The typeface of the pictures, DejaVu Sans in its book and bold weights,
// found through fontconfig in the system's font folders when the picture is
// drawn. Missing, it is a std::runtime_error that names the package.
class GraphFonts {
 public:
  GraphFonts();

  cairo_font_face_t* Regular() const { return regular_.get(); }
  cairo_font_face_t* Bold() const { return bold_.get(); }

 private:
  struct ConfigRelease {
    void operator()(_FcConfig* config) const;
  };
  struct FaceRelease {
    void operator()(cairo_font_face_t* face) const { cairo_font_face_destroy(face); }
  };
  std::unique_ptr<_FcConfig, ConfigRelease> config_;
  std::unique_ptr<cairo_font_face_t, FaceRelease> regular_;
  std::unique_ptr<cairo_font_face_t, FaceRelease> bold_;
};

inline constexpr const char* GraphFontFamily = "DejaVu Sans";

}  // namespace tide
