# libmicrohttpd, the HTTP/1.1 server library of tidepred serve. Defines the
# imported target tide::microhttpd; its header and library are looked up by
# name, as Debian's libmicrohttpd-dev installs them.
if(TARGET tide::microhttpd)
  return()
endif()

find_path(TIDE_MICROHTTPD_INCLUDE_DIR microhttpd.h)
find_library(TIDE_MICROHTTPD_LIBRARY microhttpd)
if(NOT TIDE_MICROHTTPD_INCLUDE_DIR OR NOT TIDE_MICROHTTPD_LIBRARY)
  message(FATAL_ERROR "libmicrohttpd was not found: install the Debian package libmicrohttpd-dev")
endif()
add_library(tide::microhttpd UNKNOWN IMPORTED)
set_target_properties(tide::microhttpd PROPERTIES IMPORTED_LOCATION ${TIDE_MICROHTTPD_LIBRARY}
                      INTERFACE_INCLUDE_DIRECTORIES ${TIDE_MICROHTTPD_INCLUDE_DIR})
