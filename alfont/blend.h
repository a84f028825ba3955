// Drawing into a bitmap of any colour depth, within its clip rectangle.
#ifndef DRAVUNEL_ALFONT_BLEND_H
#define DRAVUNEL_ALFONT_BLEND_H

#include <allegro.h>

#include "glyph.h"

// Blends `color` over the bitmap by the glyph's coverage, the coverage's
// top-left pixel at (x, y).
void blendGlyph(BITMAP *bmp, const Glyph &g, int x, int y, int color);
// Fills the w x h box whose top-left pixel is (x, y).
void fillBox(BITMAP *bmp, int x, int y, int w, int h, int color);

#endif
