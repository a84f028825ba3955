// Real fonts made to claim more than they hold, for the tests of what a
// program does with them: the bytes of a TrueType file in, the patched file
// out.
#pragma once

#include <string>

// The face's vertical metrics (hhea's and OS/2's ascenders and descenders)
// rewritten to span two font units; every glyph stays as it was.
std::string fontWithTinyCell(const std::string &font);

// The outline of the simple glyph that `c` maps to, scaled by `factor` about
// the glyph's origin, its hinting instructions dropped; every other glyph and
// every advance stays as it was. Empty when the font has no such glyph or its
// coordinates would leave TrueType's 16-bit range.
std::string fontWithGlyphScaled(const std::string &font, unsigned char c, int factor);
