# cairo for drawing PDF (and SVG or PNG) output, with FreeType fonts found
# through fontconfig. Defines the interface target tide::cairo; including this
# file more than once is harmless.
#
# Debian: libcairo2-dev (brings libfontconfig-dev and libfreetype-dev),
# pkg-config, and fonts-dejavu-core for DejaVu Sans Mono, the monospace font
# with the box-drawing and block characters that printed pages use.
if(TARGET tide::cairo)
  return()
endif()

find_package(PkgConfig QUIET)
if(NOT PKG_CONFIG_FOUND)
  message(FATAL_ERROR "pkg-config was not found: install the Debian package pkg-config")
endif()
pkg_check_modules(TIDE_CAIRO QUIET IMPORTED_TARGET cairo cairo-pdf cairo-ft fontconfig freetype2)
if(NOT TIDE_CAIRO_FOUND)
  message(FATAL_ERROR "cairo with FreeType and fontconfig was not found: install the Debian "
                      "package libcairo2-dev")
endif()
# The graph's PNG files are written by libpng directly (cairo's writer
# compresses too hard for the time it takes).
pkg_check_modules(TIDE_PNG QUIET IMPORTED_TARGET libpng)
if(NOT TIDE_PNG_FOUND)
  message(FATAL_ERROR "libpng was not found: install the Debian package libpng-dev")
endif()

# The font is looked up again at run time through fontconfig; this only tells
# a machine without it what to install.
find_program(TIDE_FC_MATCH fc-match)
if(TIDE_FC_MATCH)
  execute_process(COMMAND ${TIDE_FC_MATCH} -f "%{family}" "DejaVu Sans Mono"
                  OUTPUT_VARIABLE tide_monospace_family ERROR_QUIET)
  if(NOT tide_monospace_family MATCHES "DejaVu Sans Mono")
    message(FATAL_ERROR "the font DejaVu Sans Mono was not found: install the Debian package "
                        "fonts-dejavu-core")
  endif()
endif()

add_library(tide::cairo INTERFACE IMPORTED GLOBAL)
target_link_libraries(tide::cairo INTERFACE PkgConfig::TIDE_CAIRO PkgConfig::TIDE_PNG)
