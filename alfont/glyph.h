// One character rendered at one size, and where its coverage sits in the cell.
#ifndef DRAVUNEL_ALFONT_GLYPH_H
#define DRAVUNEL_ALFONT_GLYPH_H

#include <vector>

struct ALFONT_FONT;

struct Glyph {
  int left = 0;  // coverage offset from the pen, rightwards
  int top = 0;   // coverage offset from the cell's top edge, downwards
  int width = 0;
  int rows = 0;
  int advance = 0;
  std::vector<unsigned char> coverage;  // rows x width, 0 (none) to 255 (full)
};

// Where a text draw gets each glyph from: the font's cache, or FreeType anew.
// `scratch` holds a glyph that is not kept.
using GlyphLookup = const Glyph &(*)(ALFONT_FONT &f, unsigned char c, Glyph &scratch);

const Glyph &cachedGlyph(ALFONT_FONT &f, unsigned char c, Glyph &scratch);
const Glyph &freshGlyph(ALFONT_FONT &f, unsigned char c, Glyph &scratch);

#endif
