// Drawing loaded pictures, whose size the program does not control.
#pragma once

#include <allegro.h>

// stretch_blit of the sirka x vyska area at the picture's top left onto the
// rectangle (x, y, w, h) of ciel. The area is clamped to the picture's own
// size: a smaller picture is stretched whole, a larger one cut to the area.
// A missing picture draws nothing.
void roztiahniObrazok(BITMAP *obrazok, BITMAP *ciel, int sirka, int vyska, int x, int y, int w,
                      int h);
