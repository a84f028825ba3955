// The strip in the bottom tenth of the screen during a mission: health, tube
// and decoy-launcher charges, stocks, money and the mission clock.
#pragma once

#include <allegro.h>

#include "alfont.h"

// A hollow rectangle of four one-pixel lines, corners inclusive.
void drawBorder(BITMAP *bmp, int x1, int y1, int x2, int y2, int farba);

// A red-to-green style gradient bar over the box (x, y)-(x+w, y+h), filled to
// `percento` of its width (not clamped), on the background colour.
void drawProgressBar(BITMAP *bmp, int x, int y, int w, int h, int r1, int g1, int b1, int r2,
                     int g2, int b2, int percento, bool ramik, int farba_ramika, int pozadie);

// Draws the whole bar into bmp, laid out on the size of the graphics mode in
// force. Sets AllegroFont's text mode to transparent for the rest of the run.
void drawStatusBar(BITMAP *bmp, ALFONT_FONT *pismo, int zdravie, int navnada_nabita, int trubica0,
                   int trubica1, int trubica2, int trubica3, int torpeda, int navnady, int sekundy,
                   int peniaze, bool nepouzite, int farba_hore, int pozadie);
