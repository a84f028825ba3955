// Loading pictures, sounds and fonts of the run folder. A file that cannot be
// read gives null and is named on the console once per run (a sprite is
// loaded per object, so a report per call would flood); the screen then runs
// on without it.
#pragma once

#include <allegro.h>

#include "alfont.h"
#include "drzaky.h"

// A picture that overHlavicku refuses (a claim larger than the file or a
// screen holds, a kind Allegro does not decode, run-length data that would
// step outside the picture) counts as one that cannot be read.
BITMAP *nacitajBitmapu(const char *cesta);
SAMPLE *nacitajZvuk(const char *cesta);
ALFONT_FONT *nacitajPismo(const char *cesta);
// The font, held, at `velkost` pixels.
Pismo nacitajPismo(const char *cesta, int velkost);
