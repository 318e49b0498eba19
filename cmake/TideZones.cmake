# cctz, the zone library that reads the system's tzdata files: --zone shows
# and reads civil time through it, never through the process's TZ. Defines
# the imported target tide::cctz; Debian ships it without a CMake or
# pkg-config file, so its header and library are looked up by name.
if(TARGET tide::cctz)
  return()
endif()

find_path(TIDE_CCTZ_INCLUDE_DIR cctz/time_zone.h)
find_library(TIDE_CCTZ_LIBRARY cctz)
if(NOT TIDE_CCTZ_INCLUDE_DIR OR NOT TIDE_CCTZ_LIBRARY)
  message(FATAL_ERROR "cctz was not found: install the Debian package libcctz-dev")
endif()
add_library(tide::cctz UNKNOWN IMPORTED)
set_target_properties(tide::cctz PROPERTIES IMPORTED_LOCATION ${TIDE_CCTZ_LIBRARY}
                      INTERFACE_INCLUDE_DIRECTORIES ${TIDE_CCTZ_INCLUDE_DIR})
