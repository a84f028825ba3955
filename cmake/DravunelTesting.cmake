# Test helpers: unit tests run headless on memory bitmaps, end-to-end tests run
# the real programs under their own Xvfb. ctest labels tell the two apart.
find_package(GTest REQUIRED)
include(GoogleTest)

# Every unit test program, so that a build can make just those.
add_custom_target(unit_tests)

# dravunel_unit_test(NAME SOURCES... LIBS...)
function(dravunel_unit_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  add_dependencies(unit_tests ${name})
  target_link_libraries(${name} PRIVATE dravunel_unit_support ${T_LIBS})
  gtest_discover_tests(${name} PROPERTIES LABELS unit TIMEOUT 120
                       DISCOVERY_TIMEOUT 60)
endfunction()

# dravunel_e2e_test(NAME SOURCES... LIBS...): needs the run directory built.
function(dravunel_e2e_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE dravunel_harness GTest::gtest_main ${T_LIBS})
  target_compile_definitions(${name} PRIVATE DRAVUNEL_RUN_DIR="${DRAVUNEL_RUN_DIR}")
  # A sanitizer slows the programs and takes memory of its own: the tests
  # that judge their memory or their sound's pace know which build they run.
  if(DRAVUNEL_SANITIZE OR DRAVUNEL_TSAN OR DRAVUNEL_FUZZ)
    target_compile_definitions(${name} PRIVATE DRAVUNEL_SANITIZED)
  endif()
  if(DRAVUNEL_TSAN)
    target_compile_definitions(${name} PRIVATE DRAVUNEL_THREAD_SANITIZED)
  endif()
  gtest_discover_tests(${name} PROPERTIES LABELS e2e TIMEOUT 900
                       DISCOVERY_TIMEOUT 60)
endfunction()
