// The commander's briefing: portrait, text typed one character per 8 ms tick
// over a looped beat, and a pulsing prompt; ends when Enter is held.
// Built into both programs; it lays itself out on the program's `width` and
// `height` (obrazovka.h).
#pragma once

#include <allegro.h>

#include <atomic>

#include "alfont.h"
#include "obrazovka.h"

// Ticks of briefing_timer not yet taken up. Each program defines it (0 at start).
extern std::atomic<int> ms;

// Where the screen puts things at W x H.
struct RozlozenieBriefingu {
  int pismo;         // text size
  int textX, textY;  // origin of the first line
  int riadok;        // line pitch
  int okraj;         // a character whose pen x reaches this starts a new line
  int vyzva;         // prompt size
  int portretX, portretY, portretW, portretH;
  int vyzvaX, vyzvaY;  // prompt centre x and top
};
RozlozenieBriefingu rozlozenieBriefingu(int W, int H);

// Draws the first `ukazane` characters of the text from the text origin,
// wrapping by character at the margin; each advances by its own width.
void napisText(BITMAP *bmp, ALFONT_FONT *pismo, int farba, const char *text, int ukazane,
               const RozlozenieBriefingu &r);

// Runs the whole screen. The caller keeps the font and the text ("\n" breaks a
// line) and must have set the graphics mode, AllegroFont, keyboard and sound.
// The font is left at the briefing's text size; the screen keeps the last frame.
void briefing(ALFONT_FONT *font, int farba, const char *text);

// The 8 ms timer callback: one more tick in `ms`.
void briefing_timer();
