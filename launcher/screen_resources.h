// What the screens behind the menu buttons share: the standard text size, a
// font loaded at its size, music that names a missing file, the frame copy.
#pragma once

#include <allegro.h>

#include "alfont.h"
#include "drzaky.h"
#include "mp3file.h"

// The standard text size of the screens: H / 36.923076 at extended precision.
int standardnePismo(int H);

// The font at `velkost` pixels; null, with one console line, when it is missing.
Pismo nacitajPismo(const char *subor, int velkost);

// The music file opened for streaming; null, with one console line naming
// the file, when it cannot be streamed.
MP3FILE *otvorHudbu(const char *subor);

// Every streamed track starts the same way: 65536-byte buffer, full volume, centre.
void hrajHudbu(MP3FILE *hudba);

// An off-screen frame of the screen size, cleared to black.
Bitmapa ciernySnimok();

// Copies a screen-sized frame to the screen at (0, 0).
void ukazSnimok(BITMAP *snimok);
