# What `make install` puts beside the programs, and `make package`: a Debian
# package of the same files by CPack (tidepred_VERSION_ARCH.deb), the programs
# in /usr/bin, the stations and the catalogue in /usr/share/tidepred/stations.

# Manual pages compressed, as Debian's policy and man itself expect them.
file(GLOB tide_man_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/man/*.1)
set(tide_man_pages)
foreach(page ${tide_man_sources})
  get_filename_component(name ${page} NAME)
  set(packed ${CMAKE_BINARY_DIR}/man/${name}.gz)
  add_custom_command(OUTPUT ${packed}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
                     COMMAND gzip -9 -n -c ${page} > ${packed}
                     DEPENDS ${page} VERBATIM)
  list(APPEND tide_man_pages ${packed})
endforeach()
add_custom_target(tide_man_pages ALL DEPENDS ${tide_man_pages})
install(FILES ${tide_man_pages} DESTINATION share/man/man1)

# The licences of the program and of the station data (from
# stations/CATALOGUE.md), and a Debian changelog entry for this version that
# points to the project's CHANGELOG.md, installed beside it.
string(TIMESTAMP TIDE_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
set(TIDE_PACKAGE_MAINTAINER "tidepred developers <tidepred@example.org>"
    CACHE STRING "The Maintainer of the Debian package")
configure_file(${CMAKE_SOURCE_DIR}/cmake/package/changelog.in ${CMAKE_BINARY_DIR}/changelog @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/changelog.gz
                   COMMAND gzip -9 -n -c ${CMAKE_BINARY_DIR}/changelog > ${CMAKE_BINARY_DIR}/changelog.gz
                   DEPENDS ${CMAKE_BINARY_DIR}/changelog VERBATIM)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/CHANGELOG.md.gz
                   COMMAND gzip -9 -n -c ${CMAKE_SOURCE_DIR}/CHANGELOG.md > ${CMAKE_BINARY_DIR}/CHANGELOG.md.gz
                   DEPENDS ${CMAKE_SOURCE_DIR}/CHANGELOG.md VERBATIM)
add_custom_target(tide_changelogs ALL
                  DEPENDS ${CMAKE_BINARY_DIR}/changelog.gz ${CMAKE_BINARY_DIR}/CHANGELOG.md.gz)
install(FILES ${CMAKE_SOURCE_DIR}/cmake/package/copyright
              ${CMAKE_BINARY_DIR}/changelog.gz ${CMAKE_BINARY_DIR}/CHANGELOG.md.gz
        DESTINATION share/doc/tidepred)

# tidepred serve as a system service (not enabled until the administrator
# says so: systemctl enable --now tidepred-serve).
install(FILES ${CMAKE_SOURCE_DIR}/cmake/package/tidepred-serve.service
        DESTINATION lib/systemd/system)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tidepred)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${TIDE_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tide and tidal current predictions by the harmonic method")
set(CPACK_PACKAGE_DESCRIPTION
    "tidepred predicts tide heights and tidal currents for one station at a time
from harmonic constants: high and low waters, hourly tables, plots and values
at given times through a question-and-answer dialog on an 80 x 25 text screen,
or from the shell as text, CSV or JSON, and pictures of the curve as SVG, PNG
or PDF. A catalogue of about 4,500 tide and current stations worldwide comes
with it.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries from dpkg-shlibdeps (ncursesw, and cairo and fontconfig with
# graphics), and the font that the pictures are drawn in.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(TIDE_GRAPHICS_BUILT)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
endif()
# --zone reads the system's time zone files.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS tzdata)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
