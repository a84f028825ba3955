// The logo sequence at the launcher's start: a black second, the first logo
// over the whole screen, a black second, the second logo on blue with the
// water sound (Enter or Space cuts this last phase short).
#pragma once

#include <atomic>

// Ticks of intro_timer since its last installation.
extern std::atomic<int> sekundy;

// The second logo's box on a W x H screen.
struct BoxLoga {
  int x, y, w, h;
};
BoxLoga boxDruhehoLoga(int W, int H);

// Plays the whole sequence on the screen; needs the graphics mode, timer,
// keyboard and sound.
void intro();

// The 1000 ms timer callback: one more tick in `sekundy`.
void intro_timer();
