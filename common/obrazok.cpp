/*
 * Stretches a loaded picture of unknown size onto a target rectangle.
 */
#include "obrazok.h"

#include <algorithm>

void roztiahniObrazok(BITMAP *obrazok, BITMAP *ciel, int sirka, int vyska, int x, int y, int w,
                      int h) {
  if (!obrazok) return;
  int zdrojW = std::min(sirka, obrazok->w);
  int zdrojH = std::min(vyska, obrazok->h);
  // An empty picture or an empty target rectangle draws nothing, and stretch_blit is never called
  // for it.
  if (zdrojW <= 0 || zdrojH <= 0 || w <= 0 || h <= 0) return;
  stretch_blit(obrazok, ciel, 0, 0, zdrojW, zdrojH, x, y, w, h);
}
