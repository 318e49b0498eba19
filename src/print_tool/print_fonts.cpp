#include "print_tool/print_fonts.hpp"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <cstring>
#include <string>

#include "print_tool/print_error.hpp"

namespace tide {
namespace {

// fontconfig's best match for the family at a weight, or null when its best
// is some other family (fontconfig always finds something).
FcPattern* MatchFamily(int weight) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(PrintFontFamily));
  FcPatternAddInteger(pattern, FC_WEIGHT, weight);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  FcChar8* family = nullptr;
  if (match != nullptr && FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
      std::strcmp(reinterpret_cast<const char*>(family), PrintFontFamily) == 0) {
    return match;
  }
  if (match != nullptr) FcPatternDestroy(match);
  return nullptr;
}

cairo_font_face_t* FaceFor(int weight) {
  FcPattern* match = MatchFamily(weight);
  if (match == nullptr) {
    throw PrintError(std::string("the font ") + PrintFontFamily +
                     " was not found through fontconfig (install fonts-dejavu-core)");
  }
  int found = FC_WEIGHT_REGULAR;
  FcPatternGetInteger(match, FC_WEIGHT, 0, &found);
  cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(match);
  FcPatternDestroy(match);  // the face holds its own reference
  // Without a bold cut installed, the regular one is made bold.
  if (weight >= FC_WEIGHT_BOLD && found < FC_WEIGHT_BOLD) {
    cairo_ft_font_face_set_synthesize(face, CAIRO_FT_SYNTHESIZE_BOLD);
  }
  return face;
}

}  // namespace

PrintFonts::PrintFonts() {
  if (FcInit() == FcFalse) throw PrintError("fontconfig cannot start");
  regular_ = FaceFor(FC_WEIGHT_REGULAR);
  try {
    bold_ = FaceFor(FC_WEIGHT_BOLD);
  } catch (...) {
    cairo_font_face_destroy(regular_);
    throw;
  }
}

PrintFonts::~PrintFonts() {
  cairo_font_face_destroy(bold_);
  cairo_font_face_destroy(regular_);
  // cairo's font caches hold fontconfig's patterns; both are let go here so
  // that a leak checker sees nothing left.
  cairo_debug_reset_static_data();
  FcFini();
}

}  // namespace tide
