// A loaded font: its face, its current size and its glyphs cached per size.
#ifndef DRAVUNEL_ALFONT_FONT_H
#define DRAVUNEL_ALFONT_FONT_H

#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <bitset>
#include <map>
#include <memory>
#include <vector>

#include "alfont.h"
#include "glyph.h"

// The glyphs of one size, rendered on first use.
struct GlyphTable {
  int baseline = 0;  // from the cell's top edge
  std::array<Glyph, 256> glyphs;
  std::bitset<256> ready;
};

struct ALFONT_FONT {
  ALFONT_FONT() = default;
  ALFONT_FONT(const ALFONT_FONT &) = delete;
  ALFONT_FONT &operator=(const ALFONT_FONT &) = delete;
  ~ALFONT_FONT();

  std::vector<unsigned char> data;  // the file; the face reads from it
  FT_Face face = nullptr;           // null once the text layer has stopped
  int size = 0;
  GlyphTable *table = nullptr;  // of the current size
  std::map<int, std::unique_ptr<GlyphTable>> tables;
};

constexpr int kDefaultFontSize = 20;
// As tall as the tallest screen the programs offer; keeps a size read from a
// file from asking for glyphs of gigabytes.
constexpr int kLargestFontSize = 1024;

// Null, after one console line naming the file, when it holds no usable font.
std::unique_ptr<ALFONT_FONT> openFont(FT_Library library, const char *path);
// False, with the size unchanged, for a size out of range.
bool resizeFont(ALFONT_FONT &f, int size);
// Frees the face ahead of the font, so that FreeType can stop first.
void closeFace(ALFONT_FONT &f);

#endif
