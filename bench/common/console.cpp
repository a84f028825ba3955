#include "console.h"

#include <allegro.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

bool startInRunFolder(int system) {
  if (chdir(DRAVUNEL_RUN_DIR) != 0) {
    perror(DRAVUNEL_RUN_DIR);
    return false;
  }
  if (install_allegro(system, &errno, atexit) != 0) {
    fprintf(stderr, "benchmarks: Allegro could not start: %s\n", allegro_error);
    return false;
  }
  return true;
}

int runBenchmarks(int argc, char **argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  fflush(stdout);
  const int table = dup(STDOUT_FILENO);
  const int null = open("/dev/null", O_WRONLY);
  if (table < 0 || null < 0 || dup2(null, STDOUT_FILENO) < 0) {
    perror("benchmarks: cannot send the console lines to /dev/null");
    return 1;
  }
  close(null);
  std::ofstream out("/dev/fd/" + std::to_string(table));
  benchmark::ConsoleReporter reporter(isatty(table) ? benchmark::ConsoleReporter::OO_ColorTabular
                                                    : benchmark::ConsoleReporter::OO_Tabular);
  reporter.SetOutputStream(&out);
  reporter.SetErrorStream(&out);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
