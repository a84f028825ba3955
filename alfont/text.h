// Laying a string out glyph by glyph, with no kerning between neighbours.
#ifndef DRAVUNEL_ALFONT_TEXT_H
#define DRAVUNEL_ALFONT_TEXT_H

#include <allegro.h>

#include "glyph.h"

struct ALFONT_FONT;

// Draws s with its cell's top-left corner at (x, y). A background of 0 or
// more fills each character's cell in that colour before its glyph.
void drawText(BITMAP *bmp, ALFONT_FONT &f, const char *s, int x, int y, int color, int background,
              GlyphLookup lookup);
int textLength(ALFONT_FONT &f, const char *s);

#endif
