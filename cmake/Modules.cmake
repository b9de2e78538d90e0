# One static library per layer or platform module, its sources globbed from its folder.
function(zb_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# A target with many sources precompiles what nearly all of them parse: the standard library,
# fmt, nlohmann and the engine's core (tests also GoogleTest). Parsing these is about half of a
# compile here. A small target skips it: its header would cost more than it saves.
option(ZB_PRECOMPILE_HEADERS "Precompile the common headers of the large targets" ON)
set(ZB_PCH_MIN_SOURCES 10)
set(ZB_PCH_COMMON <string> <vector> <memory> <functional> <algorithm> <optional> <map> <fmt/format.h> <nlohmann/json.hpp>)
set(ZB_PCH_ENGINE Fields Errors Object Component GameObject Runtime Math Event Debug Objects Transform Time Routine)

function(zb_precompile target source_count)
  if(NOT ZB_PRECOMPILE_HEADERS OR source_count LESS ZB_PCH_MIN_SOURCES)
    return()
  endif()
  set(headers ${ZB_PCH_COMMON})
  foreach(h ${ZB_PCH_ENGINE})
    list(APPEND headers ${PROJECT_SOURCE_DIR}/platform/engine/${h}.h)
  endforeach()
  list(APPEND headers ${ARGN})
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

# The libraries compile as unity (jumbo) units of a few sources each: the headers they share are
# parsed and their templates instantiated once a unit instead of once a source, which is most of
# a build here. A source whose file-local names clash with a neighbour's (two anonymous-namespace
# helpers of one name) is named in zb_unity_skip beside its target and compiles alone.
option(ZB_UNITY_BUILD "Compile the libraries as unity units" ON)
set(ZB_UNITY_BATCH 16)

# zb_unity_skip(source...): these compile on their own, outside the unity units.
function(zb_unity_skip)
  set_source_files_properties(${ARGN} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

# zb_module(NAME dir DEPS a b ...): library target NAME from every .cpp under dir.
function(zb_module name)
  cmake_parse_arguments(M "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${M_DIR}/*.cpp)
  if(NOT srcs)
    # A module still being written: headers only so far.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${M_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${M_DEPS})
  zb_warnings(${name})
  list(LENGTH srcs count)
  zb_precompile(${name} ${count})
  set_target_properties(${name} PROPERTIES UNITY_BUILD ${ZB_UNITY_BUILD} UNITY_BUILD_BATCH_SIZE ${ZB_UNITY_BATCH})
endfunction()

# zb_tests(NAME dir DEPS ...): one GoogleTest executable from every .cpp under dir.
function(zb_tests name)
  cmake_parse_arguments(T "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${T_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${T_DEPS} zb_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  zb_warnings(${name})
  list(LENGTH srcs count)
  zb_precompile(${name} ${count} <gtest/gtest.h> <gmock/gmock.h>)
  set_target_properties(${name} PROPERTIES UNITY_BUILD ${ZB_UNITY_BUILD} UNITY_BUILD_BATCH_SIZE ${ZB_UNITY_BATCH})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "ZB_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data")
endfunction()
