// The thanks picture at the launcher's end, three seconds, no key ends it.
#pragma once

#include <atomic>

// Ticks of outgame_timer; counted once per process.
extern std::atomic<int> outgame_sekundy;

// Shows the picture until the third tick; needs the graphics mode and timer.
void outgame();

// The 1000 ms timer callback: one more tick in `outgame_sekundy`.
void outgame_timer();
