/*
 * Draws a string one byte at a time: each glyph comes through the lookup, gets a box when a
 * background is set, is blended at its offsets, and then moves the pen on by its advance.
 */
#include "text.h"

#include "blend.h"
#include "font.h"

void drawText(BITMAP *bmp, ALFONT_FONT &f, const char *s, int x, int y, int color, int background,
              GlyphLookup lookup) {
  Glyph scratch;
  acquire_bitmap(bmp);
  for (; *s; ++s) {
    const Glyph &g = lookup(f, static_cast<unsigned char>(*s), scratch);
    // The box is filled before the glyph so that the glyph blends over it.
    if (background >= 0) fillBox(bmp, x, y, g.advance, f.size, background);
    blendGlyph(bmp, g, x + g.left, y + g.top, color);
    x += g.advance;
  }
  release_bitmap(bmp);
}

int textLength(ALFONT_FONT &f, const char *s) {
  Glyph scratch;
  int length = 0;
  for (; *s; ++s) length += cachedGlyph(f, static_cast<unsigned char>(*s), scratch).advance;
  return length;
}
