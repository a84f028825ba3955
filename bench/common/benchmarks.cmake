# dravunel_benchmark(NAME SOURCES... LIBS...): a Google Benchmark program,
# run from the build's run folder, with a ctest entry (label bench) that runs
# every benchmark in it for a moment so that none of them can rot (runs of a
# fixed length are shortened there through DRAVUNEL_BENCH_BRIEF).
include_guard(GLOBAL)

add_library(dravunel_bench_console STATIC ${CMAKE_CURRENT_LIST_DIR}/console.cpp)
target_include_directories(dravunel_bench_console PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(dravunel_bench_console PUBLIC benchmark::benchmark PkgConfig::ALLEGRO)
target_compile_definitions(dravunel_bench_console PRIVATE DRAVUNEL_RUN_DIR="${DRAVUNEL_RUN_DIR}")

# Headless programs: Allegro without a system driver, depth 16, memory bitmaps.
add_library(dravunel_bench_headless STATIC ${CMAKE_CURRENT_LIST_DIR}/headless_main.cpp)
target_link_libraries(dravunel_bench_headless PUBLIC dravunel_bench_console PkgConfig::ALLEGRO)

function(dravunel_benchmark_test name)
  add_test(NAME ${name} COMMAND ${name} --benchmark_min_time=0.01)
  set_tests_properties(${name} PROPERTIES LABELS bench TIMEOUT 300
                       ENVIRONMENT DRAVUNEL_BENCH_BRIEF=1)
endfunction()

function(dravunel_benchmark name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE dravunel_bench_console ${B_LIBS})
  if(TARGET assets)
    add_dependencies(${name} assets)
  endif()
  dravunel_benchmark_test(${name})
endfunction()

# The text and MP3 layers' benchmarks get the same brief run, unless their
# own folders give them one.
foreach(layer alfont almp3)
  if(TARGET bench_${layer})
    get_property(own DIRECTORY ${CMAKE_SOURCE_DIR}/bench/${layer} PROPERTY TESTS)
    if(NOT own)
      dravunel_benchmark_test(bench_${layer})
    endif()
  endif()
endforeach()

# Programs with a screen: their own Xvfb through the end-to-end harness.
add_library(dravunel_bench_display STATIC ${CMAKE_CURRENT_LIST_DIR}/display_main.cpp
                                          ${CMAKE_CURRENT_LIST_DIR}/display.cpp)
target_link_libraries(dravunel_bench_display PUBLIC dravunel_bench_console dravunel_harness
                                                    dravunel_alfont PkgConfig::ALLEGRO)
target_include_directories(dravunel_bench_display PUBLIC ${CMAKE_CURRENT_LIST_DIR})
