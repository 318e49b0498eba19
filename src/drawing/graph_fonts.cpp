#include "drawing/graph_fonts.hpp"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

namespace tide {
namespace {

struct PatternRelease {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternRelease>;

// The folders where Debian's fontconfig looks for fonts and their caches
// (those of /etc/fonts/fonts.conf), without the dozens of rule files it
// includes: reading those took a quarter of a picture's time, and their rules
// choose among fonts and tune their rendering, which a picture in one named
// typeface with its rendering given below does not need.
constexpr const char* FontFolders = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <dir>/usr/local/share/fonts</dir>
  <dir prefix="xdg">fonts</dir>
  <dir>~/.fonts</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <cachedir>~/.fontconfig</cachedir>
</fontconfig>
)";

FcConfig* LoadFontFolders() {
  FcConfig* config = FcConfigCreate();
  if (config == nullptr) throw std::runtime_error("fontconfig could not be asked for a font");
  if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(FontFolders),
                                      FcTrue) ||
      !FcConfigBuildFonts(config)) {
    FcConfigDestroy(config);
    throw std::runtime_error("fontconfig could not read its font folders");
  }
  return config;
}

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

// A configuration that the user named for fontconfig (FONTCONFIG_FILE or
// FONTCONFIG_PATH) is read whole, as fontconfig itself would; otherwise the
// system's font folders alone.
FcConfig* LoadConfiguration() {
  if (!IsSet("FONTCONFIG_FILE") && !IsSet("FONTCONFIG_PATH")) return LoadFontFolders();
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (config == nullptr) throw std::runtime_error("fontconfig could not read its configuration");
  return config;
}

bool HasFamily(FcPattern* match, const char* family) {
  FcChar8* name = nullptr;
  for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i)
    if (std::strcmp(reinterpret_cast<const char*>(name), family) == 0) return true;
  return false;
}

// fontconfig answers every request with its nearest font; only a match of
// the family itself will do, or every measurement of the layout is off. The
// rendering is the one Debian's configuration gives a desktop (antialiased,
// slight hinting, the default LCD filter), the same on every machine.
cairo_font_face_t* FindFace(FcConfig* config, int weight) {
  Pattern pattern(FcNameParse(reinterpret_cast<const FcChar8*>(GraphFontFamily)));
  if (!pattern) throw std::runtime_error("fontconfig could not be asked for a font");
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, weight);
  FcPatternAddBool(pattern.get(), FC_ANTIALIAS, FcTrue);
  FcPatternAddInteger(pattern.get(), FC_HINT_STYLE, FC_HINT_SLIGHT);
  FcPatternAddInteger(pattern.get(), FC_LCD_FILTER, FC_LCD_DEFAULT);
  FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  Pattern match(FcFontMatch(config, pattern.get(), &result));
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

void GraphFonts::ConfigRelease::operator()(FcConfig* config) const {
  FcConfigDestroy(config);
}

// The faces keep the configuration whose fonts they were found in.
GraphFonts::GraphFonts()
    : config_(LoadConfiguration()),
      regular_(FindFace(config_.get(), FC_WEIGHT_REGULAR)),
      bold_(FindFace(config_.get(), FC_WEIGHT_BOLD)) {}

}  // namespace tide
