# One static library per layer folder under src/. Every .cpp file of a folder
# belongs to its library, so adding a unit needs no edit here. The program entry
# mains are in src/programs/, so tests can link a whole program's layers.
#
# Without graphics (below) a layer marked GRAPHICS_ONLY is not built, and a
# layer's CAIRO_UNITS are left out of it, as is its link to tide::cairo.
# The layers that compute, built at -O1 in the sanitized test build (below).
set(tide_layers_at_O1_in_tests core calendar astro sky station catalogue engine tables graph
    drawing)
function(tide_layer name folder)
  cmake_parse_arguments(PARSE_ARGV 2 layer "GRAPHICS_ONLY" "" "CAIRO_UNITS")
  set(links ${layer_UNPARSED_ARGUMENTS})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
  if(NOT TIDE_GRAPHICS_BUILT)
    if(layer_GRAPHICS_ONLY)
      return()
    endif()
    list(REMOVE_ITEM links tide::cairo)
    foreach(unit ${layer_CAIRO_UNITS})
      list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/src/${folder}/${unit})
    endforeach()
  endif()
  if(NOT sources)
    set(sources ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} STATIC ${sources})
  # The computing layers of the sanitized test build in Debug at -O1, as
  # AddressSanitizer's own advice has it: the instrumented code runs several
  # times faster than at -O0 (the tests walk whole years of tides, draw and
  # compress pictures), the stack traces stay whole (frame pointers kept), and
  # the results are the same bits (no contraction, no fast math:
  # CMakeLists.txt). The command lines, the dialog, the server and the tests'
  # own code, which compute little, stay at -O0, which compiles faster.
  if(TIDE_SANITIZE AND folder IN_LIST tide_layers_at_O1_in_tests)
    target_compile_options(${name} PRIVATE $<$<CONFIG:Debug>:-O1>)
  endif()
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${links})
endfunction()

# Graphics: with TIDE_GRAPHICS ON cairo must be found, with AUTO it is used
# when found; without it there is no graph layer, no tidepred-graph and no PDF
# writer, and the programs say which package the pictures need.
set(TIDE_GRAPHICS_BUILT OFF)
if(NOT TIDE_GRAPHICS_CHOICE STREQUAL "OFF")
  include(${CMAKE_SOURCE_DIR}/cmake/TideCairo.cmake)
  if(TARGET tide::cairo)
    set(TIDE_GRAPHICS_BUILT ON)
  elseif(TIDE_GRAPHICS_CHOICE STREQUAL "ON")
    message(FATAL_ERROR "${TIDE_CAIRO_PROBLEM} (or configure with -DTIDE_GRAPHICS=OFF)")
  else()
    message(STATUS "Building without graphics: ${TIDE_CAIRO_PROBLEM}")
  endif()
endif()

include(${CMAKE_SOURCE_DIR}/cmake/TideZones.cmake)

# The layers from the bottom up; each links only the layers below it (see
# docs/architecture.md).
tide_layer(tide_core     core)
target_compile_definitions(tide_core PUBLIC TIDE_VERSION="${PROJECT_VERSION}")
# Whether the pictures are built is written to a header (rewritten only when it
# changes) that the few units asking it include: cairo found or lost later
# recompiles those units and the graph layers, not every file of the build.
if(TIDE_GRAPHICS_BUILT)
  set(TIDE_GRAPHICS_BUILT_VALUE 1)
else()
  set(TIDE_GRAPHICS_BUILT_VALUE 0)
endif()
configure_file(${CMAKE_SOURCE_DIR}/cmake/tide_graphics_config.hpp.in
               ${CMAKE_BINARY_DIR}/generated/tide_graphics_config.hpp @ONLY)
target_include_directories(tide_core PUBLIC ${CMAKE_BINARY_DIR}/generated)
# The programs' own modules, found by the program's place and loaded when a
# command first needs one (the drawing, the zones).
tide_layer(tide_program_module program_module tide_core ${CMAKE_DL_LIBS})
tide_layer(tide_calendar calendar tide_core)
tide_layer(tide_astro    astro    tide_calendar tide_core)
# The sun and the moon over a place: sunrise and sunset by the NOAA solar
# calculator's formulas, moonrise, moonset and the moon's phases from
# libnova's lunar theory.
include(${CMAKE_SOURCE_DIR}/cmake/TideNova.cmake)
tide_layer(tide_sky      sky      tide_calendar tide_core tide::nova)
tide_layer(tide_console  console  tide_core ${CURSES_LIBRARIES})
target_include_directories(tide_console PRIVATE ${CURSES_INCLUDE_DIRS})
# The station layer, the catalogue and the engine link no console (nor curses).
tide_layer(tide_station  station  tide_core)
# The station catalogue: its reader, search and conversion into station files.
tide_layer(tide_catalogue catalogue tide_station tide_astro tide_core)
# A program run from its build tree finds the source tree's stations through
# a link in the build folder, which no install has; no path is compiled in.
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/stations ${CMAKE_BINARY_DIR}/source-stations SYMBOLIC)
tide_layer(tide_engine   engine   tide_station tide_astro tide_calendar tide_core)
# Tables as people read them: the datums of heights, the sun and moon beside
# the engine's events.
tide_layer(tide_tables   tables   tide_sky tide_engine tide_catalogue tide_station tide_astro tide_calendar tide_core)
tide_layer(tide_products products tide_engine tide_console tide_station tide_calendar tide_core)
# Pictures of the tide as plain descriptions (the nights, the displayed
# clock's days and hours, the curve's samples): they know dates, not tides;
# the graph command fills them from the engine.
tide_layer(tide_graph    graph    tide_sky tide_calendar tide_core GRAPHICS_ONLY)
# The pictures drawn with cairo (the graph in SVG, PNG and PDF, the month's
# PDF page), with their fonts by fontconfig: the contents of the drawing
# module (src/programs/tidepred_drawing.cpp), which the programs load only
# when they draw.
tide_layer(tide_drawing  drawing  tide_graph tide_tables tide_calendar tide_core tide::cairo
           GRAPHICS_ONLY)
# The drawing module's calls, and their loading from the module installed
# with the program.
tide_layer(tide_drawing_calls drawing_calls tide_program_module tide_graph tide_tables tide_core
           GRAPHICS_ONLY)
# The command-line toolkit every program's command line stands on: the argument
# reader, usage and work errors, the output stream and whole-file output, the
# error line, number arguments and text and JSON values.
tide_layer(tide_command_kit command_kit tide_core)
# HTTP plumbing: the query reader, and the server, whose calls the HTTP module
# answers (loaded by the first server); it knows requests and responses, not
# tides, and links no libmicrohttpd.
tide_layer(tide_http     http     tide_program_module tide_core)
# The server over libmicrohttpd: the contents of the HTTP module
# (src/programs/tidepred_http.cpp), which only tidepred serve loads.
tide_layer(tide_http_daemon http_daemon tide_http tide_core tide::microhttpd)
# The station service under every front end: words, an id or a file resolved to
# a station, its clock, units and model, returned as values or problems, with
# no output and no process-wide state (of command_kit only the usage and work
# errors; cctz for civil time, through the zones module). It links no console,
# so a server needs no curses.
tide_layer(tide_station_service station_service tide_command_kit tide_tables tide_catalogue
           tide_engine tide_station tide_astro tide_calendar tide_program_module tide_core)
# The command line: beside the products, on the same engine, with no console.
tide_layer(tide_cli      cli      tide_command_kit tide_station_service tide_tables tide_catalogue tide_engine tide_station tide_calendar tide_core)
# The graph command over cli and graph: the picture of tidepred graph, and of
# tidepred-graph, drawn by the drawing module; no cairo.
tide_layer(tide_graph_command graph_command tide_cli tide_station_service tide_drawing_calls
           tide_graph tide_calendar tide_core GRAPHICS_ONLY)
tide_layer(tide_dialog   dialog   tide_cli tide_station_service tide_catalogue tide_products tide_engine tide_station tide_console tide_calendar tide_core)
# tidepred serve: the API's routes and the page over http, answered by the
# commands of cli themselves.
tide_layer(tide_server   server   tide_http tide_cli tide_station_service tide_command_kit tide_calendar tide_core)
# The page's files, built in (cmake/EmbedWebFiles.cmake).
set(tide_web_files page.html style.css app.js land-50m.json)
string(REPLACE ";" "," tide_web_file_names "${tide_web_files}")
set(tide_web_sources ${tide_web_files})
list(TRANSFORM tide_web_sources PREPEND ${CMAKE_SOURCE_DIR}/web/)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/generated/web_files.cpp
  COMMAND ${CMAKE_COMMAND} -DDIR=${CMAKE_SOURCE_DIR}/web
          -DOUTPUT=${CMAKE_BINARY_DIR}/generated/web_files.cpp -DFILES=${tide_web_file_names}
          -P ${CMAKE_SOURCE_DIR}/cmake/EmbedWebFiles.cmake
  DEPENDS ${tide_web_sources} ${CMAKE_SOURCE_DIR}/cmake/EmbedWebFiles.cmake
  COMMENT "Building the page's files into the program" VERBATIM)
target_sources(tide_server PRIVATE ${CMAKE_BINARY_DIR}/generated/web_files.cpp)
if(TARGET tide_graph_command)
  target_link_libraries(tide_server PUBLIC tide_graph_command)
endif()
# tidepred-station: finding, adding, importing and checking station files.
tide_layer(tide_station_tool station_tool tide_command_kit tide_catalogue tide_engine tide_station tide_astro tide_console tide_core)
# tidepred-print: the printer stream as text or PDF (code page 437 from core).
tide_layer(tide_print_tool print_tool tide_command_kit tide_console tide_core tide::cairo
           CAIRO_UNITS pdf_writer.cpp print_fonts.cpp)
