// The game's millisecond clock: the 1 ms timer callback and the busy wait.
#pragma once

#include <atomic>

// Milliseconds since start-up, for the statistics.
extern std::atomic<int> ido;
// Milliseconds since the last pockaj began.
extern std::atomic<int> timer;

// The 1 ms timer callback.
void dalsia();

// Spins until `timer`, reset on entry, has reached n milliseconds.
void pockaj(int n);
