# vp_precompile(<target> [TEST]): the shared precompiled header (the test one for test binaries).
# Parsing the JSON library and the standard headers once per target saves a good part of a
# clean build. The headers mark themselves as system headers: GCC 12 otherwise reports its own
# string internals (-Warray-bounds) through a precompiled header.
function(vp_precompile name)
  cmake_parse_arguments(P "TEST" "" "" ${ARGN})
  if(VP_PCH)
    if(P_TEST)
      target_precompile_headers(${name} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch/Test.h)
    else()
      target_precompile_headers(${name} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch/Common.h)
    endif()
  endif()
endfunction()

# vp_module(NAME DIR <dir> [DEPS ...]): a static library made of every .cpp under <dir>.
# New files are picked up without editing CMake (CONFIGURE_DEPENDS).
function(vp_module name)
  cmake_parse_arguments(M "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${M_DIR}/*.cpp)
  file(GLOB_RECURSE hdrs CONFIGURE_DEPENDS ${M_DIR}/*.h)
  if(NOT srcs)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${M_DEPS})
  else()
    add_library(${name} STATIC ${srcs} ${hdrs})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${M_DEPS})
    vp_precompile(${name})
  endif()
endfunction()

# vp_test(NAME DIR <dir> DEPS ...): one GoogleTest binary of every .cpp under <dir>.
function(vp_test name)
  cmake_parse_arguments(T "" "DIR;TIMEOUT" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${T_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  # Tests read the generated atlases, sounds and fonts.
  if(TARGET vp_content)
    add_dependencies(${name} vp_content)
  endif()
  target_link_libraries(${name} PRIVATE ${T_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  # Test sources are thin drivers of the optimised game libraries; compiling them unoptimised
  # takes a good part off a clean build and hardly changes how long the tests run.
  if(CMAKE_BUILD_TYPE MATCHES "Rel")
    target_compile_options(${name} PRIVATE -O0)
  endif()
  vp_precompile(${name} TEST)
  target_compile_definitions(${name} PRIVATE
    VP_TEST_ASSETS="${VP_ASSETS_DIR}" VP_TEST_GEN_ASSETS="${VP_GEN_ASSETS_DIR}"
    VP_TEST_FIXTURES="${T_DIR}" VP_BINARY_DIR="${CMAKE_BINARY_DIR}")
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT ${T_TIMEOUT})
endfunction()
