// The common end of every benchmark program's main.
#pragma once

// Runs the benchmarks chosen on the command line. Their table goes to the
// real standard output, while the game's own console lines (Pridaj and Uber
// print two or three for every object) go to /dev/null, as they would only
// bury the table. Returns the program's exit status.
int runBenchmarks(int argc, char **argv);
