# cairo draws the SVG, PNG and PDF pictures; fontconfig finds their font at run
# time and FreeType loads it. All three come through pkg-config.
find_package(PkgConfig)
if(PkgConfig_FOUND)
  pkg_check_modules(TIDE_CAIRO IMPORTED_TARGET cairo fontconfig freetype2)
endif()
if(NOT TIDE_CAIRO_FOUND)
  message(FATAL_ERROR "cairo, fontconfig or freetype2 was not found (through pkg-config): "
                      "install the Debian packages pkg-config libcairo2-dev")
endif()
if(NOT TARGET tide::cairo)
  add_library(tide::cairo INTERFACE IMPORTED)
  target_link_libraries(tide::cairo INTERFACE PkgConfig::TIDE_CAIRO)
endif()
