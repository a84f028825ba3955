// What the screens behind the menu buttons share: the standard text size and
// fonts loaded at a size (from the shared folder), music that names a missing
// file, the frame copy.
#pragma once

#include <allegro.h>

#include "drzaky.h"
#include "mp3file.h"
#include "pismo.h"
#include "subory.h"

// The music file opened for streaming; null, with one console line naming
// the file, when it cannot be streamed.
MP3FILE *otvorHudbu(const char *subor);

// Every streamed track starts the same way: 65536-byte buffer, full volume, centre.
void hrajHudbu(MP3FILE *hudba);

// An off-screen frame of the screen size, cleared to black.
Bitmapa ciernySnimok();

// Copies a screen-sized frame to the screen at (0, 0).
void ukazSnimok(BITMAP *snimok);
