// Loading pictures and sounds of the run folder. A file that cannot be read
// gives null and one console line naming it; the screen then runs on without it.
#pragma once

#include <allegro.h>

BITMAP *nacitajBitmapu(const char *cesta);
SAMPLE *nacitajZvuk(const char *cesta);
