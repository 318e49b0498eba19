# Fuzz targets: fuzz/<name>_fuzz.cpp, each a libFuzzer entry point.
#
# With TIDE_FUZZ (clang, `make fuzz`) each becomes a libFuzzer executable
# <name>_fuzz, and the program's libraries are built with coverage for it.
# In the test build each instead becomes <name>_fuzz_replay, the target with a
# plain main that feeds it every file of its committed corpus fuzz/corpus/<name>/,
# registered with CTest, so that an input that once failed fails the tests again.
option(TIDE_FUZZ "Build the libFuzzer targets (needs clang)" OFF)

file(GLOB tide_fuzz_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*_fuzz.cpp)

if(TIDE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "TIDE_FUZZ needs clang++ (libFuzzer): configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  foreach(layer core calendar astro console station catalogue engine products command_kit http cli dialog station_tool)
    target_compile_options(tide_${layer} PRIVATE -fsanitize=fuzzer-no-link)
  endforeach()
  if(TARGET tide_print_tool)
    target_compile_options(tide_print_tool PRIVATE -fsanitize=fuzzer-no-link)
  endif()
  add_custom_target(tide_fuzzers)
endif()

if(NOT TIDE_FUZZ AND NOT TIDE_BUILD_TESTS)
  return()
endif()

# The replays' main and test console, compiled once for all of them.
if(NOT TIDE_FUZZ)
  add_library(tide_fuzz_replay_main OBJECT ${CMAKE_SOURCE_DIR}/fuzz/replay_main.cpp
                                           ${CMAKE_SOURCE_DIR}/tests/support/test_console.cpp)
  target_include_directories(tide_fuzz_replay_main PRIVATE ${CMAKE_SOURCE_DIR}/tests
                                                           ${CMAKE_SOURCE_DIR}/fuzz)
  target_compile_definitions(tide_fuzz_replay_main PRIVATE
                             TIDE_STATIONS_DIR="${CMAKE_SOURCE_DIR}/stations")
  target_link_libraries(tide_fuzz_replay_main PRIVATE tide_dialog tide_cli tide_http)
endif()

foreach(fuzz_source ${tide_fuzz_sources})
  get_filename_component(fuzz_name ${fuzz_source} NAME_WE)
  string(REGEX REPLACE "_fuzz$" "" corpus_name ${fuzz_name})
  if(TIDE_FUZZ)
    set(target ${fuzz_name})
    add_executable(${target} ${fuzz_source} ${CMAKE_SOURCE_DIR}/tests/support/test_console.cpp)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer)
    target_link_options(${target} PRIVATE -fsanitize=fuzzer)
    add_dependencies(tide_fuzzers ${target})
  else()
    set(target ${fuzz_name}_replay)
    add_executable(${target} ${fuzz_source} $<TARGET_OBJECTS:tide_fuzz_replay_main>)
    add_test(NAME fuzz_${corpus_name}_corpus
             COMMAND ${target} ${CMAKE_SOURCE_DIR}/fuzz/corpus/${corpus_name})
    set_tests_properties(fuzz_${corpus_name}_corpus PROPERTIES TIMEOUT 300)
  endif()
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/fuzz)
  target_compile_definitions(${target} PRIVATE TIDE_STATIONS_DIR="${CMAKE_SOURCE_DIR}/stations")
  target_link_libraries(${target} PRIVATE tide_dialog tide_cli tide_http)
  if(TARGET tide_print_tool)  # the printer filter's stream reader
    target_link_libraries(${target} PRIVATE tide_print_tool)
  endif()
endforeach()
