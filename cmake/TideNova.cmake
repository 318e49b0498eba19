# libnova (Debian's libnova-dev): the moon's place for its rise, set and
# phases. Found as tide::nova; the build stops with the package's name when
# it is missing.
find_path(TIDE_NOVA_INCLUDE_DIR libnova/libnova.h)
find_library(TIDE_NOVA_LIBRARY nova)
if(NOT TIDE_NOVA_INCLUDE_DIR OR NOT TIDE_NOVA_LIBRARY)
  message(FATAL_ERROR "libnova was not found: install the Debian package libnova-dev")
endif()
add_library(tide::nova UNKNOWN IMPORTED)
set_target_properties(tide::nova PROPERTIES IMPORTED_LOCATION "${TIDE_NOVA_LIBRARY}"
                      INTERFACE_INCLUDE_DIRECTORIES "${TIDE_NOVA_INCLUDE_DIR}")
