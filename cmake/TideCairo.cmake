# cairo for drawing PDF (and SVG or PNG) output, with FreeType fonts found
# through fontconfig. Defines the interface target tide::cairo when all of it
# is found; otherwise TIDE_CAIRO_PROBLEM says what is missing and which Debian
# package brings it. Including this file more than once is harmless.
#
# Debian: libcairo2-dev (brings libfontconfig-dev, libfreetype-dev and
# libpng-dev, which brings zlib1g-dev), pkg-config, and fonts-dejavu-core for DejaVu Sans Mono, the monospace font
# with the box-drawing and block characters that printed pages use.
if(TARGET tide::cairo)
  return()
endif()

set(TIDE_CAIRO_PROBLEM "")
find_package(PkgConfig QUIET)
if(NOT PKG_CONFIG_FOUND)
  set(TIDE_CAIRO_PROBLEM "pkg-config was not found: install the Debian package pkg-config")
else()
  pkg_check_modules(TIDE_CAIRO QUIET IMPORTED_TARGET cairo cairo-pdf cairo-ft fontconfig freetype2)
  if(NOT TIDE_CAIRO_FOUND)
    string(CONCAT TIDE_CAIRO_PROBLEM "cairo with FreeType and fontconfig was not found: "
                                     "install the Debian package libcairo2-dev")
  endif()
endif()
# The graph's PNG files are compressed by zlib directly, in stripes on threads
# of their own (cairo's writer, and libpng, take far longer for the same
# picture); libpng reads them back in the tests.
if(NOT TIDE_CAIRO_PROBLEM)
  pkg_check_modules(TIDE_PNG QUIET IMPORTED_TARGET libpng)
  if(NOT TIDE_PNG_FOUND)
    set(TIDE_CAIRO_PROBLEM "libpng was not found: install the Debian package libpng-dev")
  endif()
endif()
if(NOT TIDE_CAIRO_PROBLEM)
  pkg_check_modules(TIDE_ZLIB QUIET IMPORTED_TARGET zlib)
  if(NOT TIDE_ZLIB_FOUND)
    set(TIDE_CAIRO_PROBLEM "zlib was not found: install the Debian package zlib1g-dev")
  endif()
endif()

# The font is looked up again at run time through fontconfig; this only tells
# a machine without it what to install.
find_program(TIDE_FC_MATCH fc-match)
if(NOT TIDE_CAIRO_PROBLEM AND TIDE_FC_MATCH)
  execute_process(COMMAND ${TIDE_FC_MATCH} -f "%{family}" "DejaVu Sans Mono"
                  OUTPUT_VARIABLE tide_monospace_family ERROR_QUIET)
  if(NOT tide_monospace_family MATCHES "DejaVu Sans Mono")
    string(CONCAT TIDE_CAIRO_PROBLEM "the font DejaVu Sans Mono was not found: "
                                     "install the Debian package fonts-dejavu-core")
  endif()
endif()

if(NOT TIDE_CAIRO_PROBLEM)
  add_library(tide::cairo INTERFACE IMPORTED GLOBAL)
  find_package(Threads REQUIRED)
  target_link_libraries(tide::cairo INTERFACE PkgConfig::TIDE_CAIRO PkgConfig::TIDE_PNG
                                              PkgConfig::TIDE_ZLIB Threads::Threads)
endif()
