#include "graph/graph_fonts.hpp"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <cstring>
#include <stdexcept>
#include <string>

namespace tide {
namespace {

struct PatternRelease {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternRelease>;

bool HasFamily(FcPattern* match, const char* family) {
  FcChar8* name = nullptr;
  for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i)
    if (std::strcmp(reinterpret_cast<const char*>(name), family) == 0) return true;
  return false;
}

// fontconfig answers every request with its nearest font; only a match of
// the family itself will do, or every measurement of the layout is off.
cairo_font_face_t* FindFace(int weight) {
  Pattern pattern(FcNameParse(reinterpret_cast<const FcChar8*>(GraphFontFamily)));
  if (!pattern) throw std::runtime_error("fontconfig could not be asked for a font");
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, weight);
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
  if (!match || !HasFamily(match.get(), GraphFontFamily))
    throw std::runtime_error(std::string("font ") + GraphFontFamily +
                             " not found: install the Debian package fonts-dejavu-core");
  cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(match.get());
  if (cairo_font_face_status(face) != CAIRO_STATUS_SUCCESS) {
    cairo_font_face_destroy(face);
    throw std::runtime_error(std::string("font ") + GraphFontFamily + " could not be loaded");
  }
  return face;
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// fontconfig 2.14 loses a few hundred bytes while it parses its configuration
// files, once per process; that is its leak, not ours. Weak, so that another
// unit of the program may give the same list.
extern "C" __attribute__((weak)) const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
extern "C" __attribute__((weak)) const char* __lsan_default_options() {
  return "print_suppressions=0";
}
#endif

GraphFonts::GraphFonts() : regular_(FindFace(FC_WEIGHT_REGULAR)), bold_(FindFace(FC_WEIGHT_BOLD)) {}

}  // namespace tide
