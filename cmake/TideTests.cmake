find_package(GTest)
if(NOT GTest_FOUND)
  message(FATAL_ERROR "GoogleTest was not found: install the Debian package libgtest-dev")
endif()
include(GoogleTest)
# The command line's time zone tests read the C library's zone files.
if(NOT EXISTS /usr/share/zoneinfo/America/New_York)
  message(FATAL_ERROR "The time zone files were not found: install the Debian package tzdata")
endif()

# Shared test doubles (a scripted keyboard, a memory printer): console level only.
file(GLOB tide_test_support_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)
if(NOT tide_test_support_sources)
  set(tide_test_support_sources ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
endif()
add_library(tide_test_support STATIC ${tide_test_support_sources})
target_include_directories(tide_test_support PUBLIC ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(tide_test_support PUBLIC tide_console)

# GoogleTest's header costs most of a test's compile: it is compiled once, in
# tide_test_headers, and every test takes it from there (the flags and
# definitions are the tests' own, so that the header is valid for each).
add_library(tide_test_headers STATIC ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
target_link_libraries(tide_test_headers PRIVATE tide_core GTest::gtest)
target_include_directories(tide_test_headers PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_compile_definitions(tide_test_headers PRIVATE
  TIDE_SOURCE_DIR="${CMAKE_SOURCE_DIR}" TIDE_STATIONS_DIR="${CMAKE_SOURCE_DIR}/stations")
target_precompile_headers(tide_test_headers PRIVATE <gtest/gtest.h> <string> <vector> <cmath>)

# The unit tests that take a minute or more under the sanitizers on a busy
# machine (the yearly model's walks over whole years, a day's walk checked
# against its year's): label `slow`, started first (a cost above the others')
# so that they never run alone at the end, and a longer timeout for a busy
# machine, on which they took over two minutes.
set(tide_slow_unit_tests engine_case_formulas_test engine_case_step_estimates_test
    cli_hourly_values_test engine_walk_start_test)

# tests/<layer>/<unit>_test.cpp becomes its own executable <layer>_<unit>_test,
# linked against its layer (and, through it, the layers below).
file(GLOB tide_test_layers LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/tests/*)
foreach(layer_dir ${tide_test_layers})
  get_filename_component(layer ${layer_dir} NAME)
  if(NOT IS_DIRECTORY ${layer_dir} OR layer STREQUAL "e2e" OR layer STREQUAL "fixtures" OR layer STREQUAL "support" OR NOT TARGET tide_${layer})
    continue()
  endif()
  file(GLOB tests CONFIGURE_DEPENDS ${layer_dir}/*_test.cpp)
  foreach(test_source ${tests})
    get_filename_component(unit ${test_source} NAME_WE)
    set(target ${layer}_${unit})
    add_executable(${target} ${test_source})
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_link_libraries(${target} PRIVATE tide_${layer} tide_test_support GTest::gtest GTest::gtest_main)
    target_compile_definitions(${target} PRIVATE
      TIDE_SOURCE_DIR="${CMAKE_SOURCE_DIR}" TIDE_STATIONS_DIR="${CMAKE_SOURCE_DIR}/stations")
    target_precompile_headers(${target} REUSE_FROM tide_test_headers)
    if(target IN_LIST tide_slow_unit_tests)
      gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60
                           PROPERTIES TIMEOUT 600 COST 500 LABELS slow)
    else()
      gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
    endif()
  endforeach()
endforeach()

# The drawing module's loader finds and loads the module built beside the tests.
if(TARGET drawing_calls_drawing_module_test)
  add_dependencies(drawing_calls_drawing_module_test tidepred-drawing)
endif()
# So do the HTTP server's tests, which serve through the HTTP module.
foreach(test http_http_server_test http_http_module_test)
  if(TARGET ${test})
    add_dependencies(${test} tidepred-http)
  endif()
endforeach()
# The HTTP module of another build, which the loader refuses.
if(TARGET http_http_module_test)
  add_library(foreign_http_module MODULE ${CMAKE_SOURCE_DIR}/tests/http/foreign_http_module.cpp)
  target_include_directories(foreign_http_module PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_compile_definitions(foreign_http_module PRIVATE TIDE_VERSION="${PROJECT_VERSION}")
  set_target_properties(foreign_http_module PROPERTIES PREFIX "")
  add_dependencies(http_http_module_test foreign_http_module)
  target_compile_definitions(http_http_module_test PRIVATE
                             TIDE_FOREIGN_HTTP_MODULE="$<TARGET_FILE:foreign_http_module>")
endif()

# The folders of src/ include only the layers that theirs links.
find_program(PYTHON3 python3)
add_test(NAME layers_one_way
         COMMAND ${PYTHON3} ${CMAKE_SOURCE_DIR}/tests/support/check_layers.py ${CMAKE_SOURCE_DIR})
# The helpers of core/ are written once; the command line reads numbers with core's scanner.
add_test(NAME core_helpers_once
         COMMAND ${PYTHON3} ${CMAKE_SOURCE_DIR}/tests/support/check_shared_helpers.py ${CMAKE_SOURCE_DIR})

# End-to-end tests: tests/e2e/*_test.py (or .sh), each run with the path of the
# built program. They start the real executable in script mode or in tmux.
# The tests of tidepred graph and of the calendar's PDF alone are left out of a build without graphics;
# the others skip their PDF cases (TIDE_GRAPHICS_BUILT=0).
set(tide_graphics_e2e_tests graph_test graph_program_test month_pdf_test)
# The tests that check against Debian's Python packages (python3-ephem,
# python3-icalendar) run Debian's own Python, whatever python3 is first on PATH.
set(tide_debian_python_e2e_tests sky_events_test calendar_file_test)
# The Python test files whose test methods run as ctest tests of their own,
# e2e_<file>.<Class>.<method>, so that ctest runs them side by side: each
# takes half a minute or more (a month of the moon's events, several times).
set(tide_e2e_tests_by_method month_calendar_test month_pdf_test)

# The Class.method names of the test methods of a Python test file; the file
# is a configure dependency, so that a method added, renamed or removed is
# seen by the next build.
function(tide_python_test_methods file out)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  file(STRINGS ${file} lines REGEX "^(class [A-Za-z0-9_]+\\(|    def test_[A-Za-z0-9_]+\\()")
  set(methods)
  set(class)
  foreach(line ${lines})
    if(line MATCHES "^class ([A-Za-z0-9_]+)\\(")
      set(class ${CMAKE_MATCH_1})
    elseif(class AND line MATCHES "^    def (test_[A-Za-z0-9_]+)\\(")
      list(APPEND methods ${class}.${CMAKE_MATCH_1})
    endif()
  endforeach()
  set(${out} ${methods} PARENT_SCOPE)
endfunction()

file(GLOB e2e_tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/e2e/*_test.py ${CMAKE_SOURCE_DIR}/tests/e2e/*_test.sh)
foreach(e2e ${e2e_tests})
  get_filename_component(name ${e2e} NAME_WE)
  get_filename_component(ext ${e2e} EXT)
  if(NOT TIDE_GRAPHICS_BUILT AND name IN_LIST tide_graphics_e2e_tests)
    continue()
  endif()
  if(ext STREQUAL ".py" AND name IN_LIST tide_debian_python_e2e_tests)
    set(command /usr/bin/python3 ${e2e} $<TARGET_FILE:tidepred>)
  elseif(ext STREQUAL ".py")
    set(command ${PYTHON3} ${e2e} $<TARGET_FILE:tidepred>)
  else()
    set(command bash ${e2e} $<TARGET_FILE:tidepred>)
  endif()
  set(methods)
  if(name IN_LIST tide_e2e_tests_by_method)
    tide_python_test_methods(${e2e} methods)
  endif()
  set(tests)
  if(methods)
    foreach(method ${methods})
      add_test(NAME e2e_${name}.${method} COMMAND ${command} ${method})
      list(APPEND tests e2e_${name}.${method})
    endforeach()
  else()
    add_test(NAME e2e_${name} COMMAND ${command})
    set(tests e2e_${name})
  endif()
  set_tests_properties(${tests} PROPERTIES TIMEOUT 600
    ENVIRONMENT "TIDE_SOURCE_DIR=${CMAKE_SOURCE_DIR};TIDE_BUILD_DIR=${CMAKE_BINARY_DIR};TIDE_GRAPHICS_BUILT=$<BOOL:${TIDE_GRAPHICS_BUILT}>")
endforeach()
# The longest end-to-end tests, with their cost (the seconds each took on a
# loaded machine before the layers were built at -O1; their order still
# holds): ctest starts the costliest first, so that on a fresh build folder,
# which has no timings of a last run yet, none of them is left to end the run
# alone while the other cores idle.
set(tide_e2e_costs
  month_calendar_test 200 month_pdf_test 180 package_test 80 server_api_test 75
  server_page_test 75 sky_events_test 60 station_add_safety_test 40 print_file_safety_test 35
  command_line_catalogue_test 35 random_sessions_test 35 server_attack_test 30
  catalogue_rewrites_test 25 level_mark_test 24 command_line_years_test 23 graph_test 23
  command_line_test 22)
while(tide_e2e_costs)
  list(POP_FRONT tide_e2e_costs name cost)
  if(TEST e2e_${name})
    set_tests_properties(e2e_${name} PROPERTIES COST ${cost})
  elseif(name IN_LIST tide_e2e_tests_by_method)
    # Each method at the cost of its file: they are among the longest.
    get_property(all_tests DIRECTORY PROPERTY TESTS)
    list(FILTER all_tests INCLUDE REGEX "^e2e_${name}\\.")
    if(all_tests)
      set_tests_properties(${all_tests} PROPERTIES COST ${cost})
    endif()
  endif()
endwhile()
# The Makefile's tests build the program again, in Release, with make test's
# JOBS (TIDE_TEST_JOBS; 4 under ctest alone): they start first and count for 4
# of ctest's slots. They share one build folder:
# the cairo test goes on from the build that the set-up test leaves (a
# fixture), compiling only what the pictures add. Label `setup` (ctest -L setup,
# or -LE setup for the rest alone).
if(TEST e2e_make_setup_test)
  set_tests_properties(e2e_make_setup_test PROPERTIES COST 1000 PROCESSORS 4 TIMEOUT 1500
    FIXTURES_SETUP tide_release_build LABELS setup)
endif()
if(TEST e2e_make_cairo_later_test)
  set_tests_properties(e2e_make_cairo_later_test PROPERTIES COST 999 PROCESSORS 4 TIMEOUT 1500
    FIXTURES_REQUIRED tide_release_build LABELS setup)
endif()
