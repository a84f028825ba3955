// The Credits screen: 25 centred lines scroll up to the credits music, in the
// colours and text size of cfg/credits.cfg, until the last line has left the
// top or Esc, Space or Enter is held; the menu music then starts again.
#pragma once

#include <array>
#include <atomic>

#include "mp3file.h"

// The credits music; open only while the screen runs.
extern MP3FILE *ruto;
// Set by credits_timer every 25 ms, cleared by the screen after each scroll step.
extern std::atomic<bool> credits_bool;

void credits_timer();

// The eight values of cfg/credits.cfg.
struct NastavenieTitulkov {
  int pozadie[3];  // background red, green, blue
  int text[3];     // text red, green, blue
  int posledny;    // the last line's index as the file gives it; the table always ends at 24
  int pismo;       // text size in pixels
};

// Values missing from the file, or a text size no font takes, are built in;
// either case gets one console line naming the file.
NastavenieTitulkov citajNastavenieTitulkov(const char *subor);

// The spacing of the lines at height H and the text size.
struct RozlozenieTitulkov {
  int riadok;  // pitch from one line's top to the next
  int krok;    // pixels each line moves up per tick
};
RozlozenieTitulkov rozlozenieTitulkov(int H, int pismo);

struct RiadokTitulkov {
  char text[40];
  int y;  // top of the text; starts below the screen
};
using Titulky = std::array<RiadokTitulkov, 25>;

// The lines with their start rows: line i at H + i · pitch.
Titulky postavTitulky(int H, int riadok);

// One tick: every line moves up by the step.
void posunTitulky(Titulky &titulky, int krok);

// True once the last line's top is a text height or more above the screen.
bool dobehli(const Titulky &titulky, int pismo);

// Runs the screen to its end.
void Credits();
