# One static library per layer or platform module, its sources globbed from its folder.
function(zb_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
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
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "ZB_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data")
endfunction()
