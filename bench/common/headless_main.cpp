// Main of the headless benchmarks: Allegro without a system driver at the
// game's colour depth, working in the run folder so that objects load their
// real sprites.
#include <allegro.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "console.h"

int main(int argc, char **argv) {
  if (chdir(DRAVUNEL_RUN_DIR) != 0) {
    perror(DRAVUNEL_RUN_DIR);
    return 1;
  }
  if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
    fprintf(stderr, "benchmarks: Allegro could not start: %s\n", allegro_error);
    return 1;
  }
  set_color_depth(16);
  return runBenchmarks(argc, argv);
}
END_OF_MAIN()
