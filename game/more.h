// The sea behind every mission: sky, surface band, darkening water, deep water.
#pragma once

#include <allegro.h>

// Paints the sea into bmp (w x h). farba is the sky's clear colour; the night
// sky makecol(9, 0, 26) selects the night palette and adds stars.
void create_more(BITMAP *bmp, int w, int h, int farba);
