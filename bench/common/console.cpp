/*
 * Prepares the process for the benchmark programs and runs their benchmarks. startInRunFolder
 * changes directory before Allegro starts. runBenchmarks parses the command line and sends
 * standard output to /dev/null. The table goes to a duplicate of the original descriptor, and runs
 * that ended in an error become a failing exit status.
 */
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
#include <vector>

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

namespace {

// The console table, counting the runs that ended in an error: Google
// Benchmark reports a SkipWithError but still exits with 0.
class CountingReporter : public benchmark::ConsoleReporter {
 public:
  using ConsoleReporter::ConsoleReporter;
  void ReportRuns(const std::vector<Run> &runs) override {
    // error_occurred adds one for each run that ended in an error and zero for each that did not.
    for (const Run &run : runs) failed_ += run.error_occurred;
    ConsoleReporter::ReportRuns(runs);
  }
  int failed() const { return failed_; }

 private:
  int failed_ = 0;
};

}  // namespace

int runBenchmarks(int argc, char **argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Flushes first, so lines already buffered reach the real output rather than /dev/null after the
  // redirection.
  fflush(stdout);
  const int table = dup(STDOUT_FILENO);
  const int null = open("/dev/null", O_WRONLY);
  if (table < 0 || null < 0 || dup2(null, STDOUT_FILENO) < 0) {
    perror("benchmarks: cannot send the console lines to /dev/null");
    return 1;
  }
  close(null);
  // Reopens the saved descriptor through its /dev/fd path, so the table keeps going to the
  // original standard output.
  std::ofstream out("/dev/fd/" + std::to_string(table));
  CountingReporter reporter(isatty(table) ? CountingReporter::OO_ColorTabular
                                          : CountingReporter::OO_Tabular);
  reporter.SetOutputStream(&out);
  reporter.SetErrorStream(&out);
  const size_t ran = benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  // Zero means the filter on the command line matched no benchmark.
  if (ran == 0) {
    fprintf(stderr, "benchmarks: no benchmark matches the filter given\n");
    return 1;
  }
  if (reporter.failed() == 0) return 0;
  fprintf(stderr, "benchmarks: %d of the runs ended in an error (shown in the table)\n",
          reporter.failed());
  return 1;
}
