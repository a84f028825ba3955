#include "glyph.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "font.h"

#include FT_OUTLINE_H

namespace {

int spaceAdvance(ALFONT_FONT &f);

// FreeType renders whatever box an outline gives, up to 32767 pixels a side,
// so a glyph's box is bounded before it is rendered. Across 480 real faces
// and every size, Latin-1 glyphs measure one and a half cells at most, and
// script fonts' swashes reach two or three: beyond four cells a glyph is
// taken for damaged. Below 16 pixels hinting can stretch a glyph over several
// cells; such glyphs cost nothing, so a smaller cell counts as 16 pixels.
constexpr FT_Pos kGlyphCells = 4;
constexpr int kSmallestBoundedCell = 16;

// The outline just loaded would render within the bound.
bool fitsTheBound(const ALFONT_FONT &f) {
  const FT_GlyphSlot slot = f.face->glyph;
  if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return true;  // nothing to render
  FT_BBox box;
  FT_Outline_Get_CBox(&slot->outline, &box);
  const FT_Pos bound = kGlyphCells * std::max(f.size, kSmallestBoundedCell) * 64;
  return box.xMax - box.xMin <= bound && box.yMax - box.yMin <= bound;
}

// Text is Latin-1, so each byte is its own Unicode code point. The outline is
// measured before it is rendered.
bool render(ALFONT_FONT &f, unsigned char c, Glyph &g) {
  const FT_UInt index = FT_Get_Char_Index(f.face, c);
  if (index == 0 || FT_Load_Glyph(f.face, index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_NORMAL) != 0 ||
      !fitsTheBound(f) || FT_Render_Glyph(f.face->glyph, FT_RENDER_MODE_NORMAL) != 0)
    return false;
  const FT_GlyphSlot slot = f.face->glyph;
  const FT_Bitmap &bitmap = slot->bitmap;
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY && bitmap.rows > 0) return false;
  g.left = slot->bitmap_left;
  g.top = f.table->baseline - slot->bitmap_top;
  g.width = int(bitmap.width);
  g.rows = int(bitmap.rows);
  g.advance = int((slot->advance.x + 32) >> 6);
  g.coverage.resize(size_t(g.width) * size_t(g.rows));
  // A damaged font can give rows of no width: nothing to copy then.
  for (int row = 0; g.width > 0 && row < g.rows; ++row)
    std::memcpy(&g.coverage[size_t(row) * size_t(g.width)],
                bitmap.buffer + row * std::abs(bitmap.pitch), size_t(g.width));
  return true;
}

// A character without a glyph, or whose glyph is damaged, shows as a space.
void renderOrBlank(ALFONT_FONT &f, unsigned char c, Glyph &g) {
  if (render(f, c, g)) return;
  g = Glyph();
  g.advance = c == ' ' ? f.size / 4 : spaceAdvance(f);
}

int spaceAdvance(ALFONT_FONT &f) {
  Glyph scratch;
  return cachedGlyph(f, ' ', scratch).advance;
}

}  // namespace

const Glyph &cachedGlyph(ALFONT_FONT &f, unsigned char c, Glyph &) {
  GlyphTable &table = *f.table;
  if (!table.ready[c]) {
    renderOrBlank(f, c, table.glyphs[c]);
    table.ready[c] = true;
  }
  return table.glyphs[c];
}

const Glyph &freshGlyph(ALFONT_FONT &f, unsigned char c, Glyph &scratch) {
  renderOrBlank(f, c, scratch);
  return scratch;
}
