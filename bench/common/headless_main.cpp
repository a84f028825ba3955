// Main of the headless benchmarks: Allegro without a system driver at the
// game's colour depth, working in the run folder so that objects load their
// real sprites.
#include <allegro.h>

#include <cstdio>
#include <cstdlib>

#include "console.h"

int main(int argc, char **argv) {
  if (!startInRunFolder(SYSTEM_NONE)) return 1;
  set_color_depth(16);
  return runBenchmarks(argc, argv);
}
END_OF_MAIN()
