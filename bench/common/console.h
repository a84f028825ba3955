// The common start and end of every benchmark program's main.
#pragma once

// Moves into the build's run folder, so that the programs' code finds its
// pictures, fonts and sounds, and starts Allegro with the system driver given
// (SYSTEM_NONE or SYSTEM_AUTODETECT). False, with a line naming the fault,
// when either fails.
bool startInRunFolder(int system);

// Runs the benchmarks chosen on the command line. Their table goes to the
// real standard output, while the game's own console lines (Pridaj and Uber
// print two or three for every object) go to /dev/null, as they would only
// bury the table. Returns the program's exit status: 1 when a benchmark
// reported an error or none ran.
int runBenchmarks(int argc, char **argv);
