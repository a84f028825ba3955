# dravunel_benchmark(NAME SOURCES... LIBS...): a Google Benchmark program,
# run from the build's run folder, with a ctest entry (label bench) that runs
# every benchmark in it for a moment so that none of them can rot.
include_guard(GLOBAL)

add_library(dravunel_bench_console STATIC ${CMAKE_CURRENT_LIST_DIR}/console.cpp)
target_include_directories(dravunel_bench_console PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(dravunel_bench_console PUBLIC benchmark::benchmark)

# Headless programs: Allegro without a system driver, depth 16, memory bitmaps.
add_library(dravunel_bench_headless STATIC ${CMAKE_CURRENT_LIST_DIR}/headless_main.cpp)
target_link_libraries(dravunel_bench_headless PUBLIC dravunel_bench_console PkgConfig::ALLEGRO)
target_compile_definitions(dravunel_bench_headless PRIVATE DRAVUNEL_RUN_DIR="${DRAVUNEL_RUN_DIR}")

function(dravunel_benchmark name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE dravunel_bench_console ${B_LIBS})
  target_compile_definitions(${name} PRIVATE DRAVUNEL_RUN_DIR="${DRAVUNEL_RUN_DIR}")
  if(TARGET assets)
    add_dependencies(${name} assets)
  endif()
  add_test(NAME ${name} COMMAND ${name} --benchmark_min_time=0.01)
  set_tests_properties(${name} PROPERTIES LABELS bench TIMEOUT 300)
endfunction()
