#include "blend.h"

#include <algorithm>
#include <cstdint>

namespace {

struct Rgb {
  int r, g, b;
};

// Pixel access and colour packing at one colour depth.
template <int Depth>
struct Pixels;

template <>
struct Pixels<8> {
  static int read(uintptr_t line, int x) { return bmp_read8(line + x); }
  static void write(uintptr_t line, int x, int c) { bmp_write8(line + x, c); }
  static Rgb unpack(int c) { return {getr8(c), getg8(c), getb8(c)}; }
  static int pack(Rgb c) { return makecol8(c.r, c.g, c.b); }
};

template <>
struct Pixels<15> {
  static int read(uintptr_t line, int x) { return bmp_read15(line + 2 * x); }
  static void write(uintptr_t line, int x, int c) { bmp_write15(line + 2 * x, c); }
  static Rgb unpack(int c) { return {getr15(c), getg15(c), getb15(c)}; }
  static int pack(Rgb c) { return makecol15(c.r, c.g, c.b); }
};

template <>
struct Pixels<16> {
  static int read(uintptr_t line, int x) { return bmp_read16(line + 2 * x); }
  static void write(uintptr_t line, int x, int c) { bmp_write16(line + 2 * x, c); }
  static Rgb unpack(int c) { return {getr16(c), getg16(c), getb16(c)}; }
  static int pack(Rgb c) { return makecol16(c.r, c.g, c.b); }
};

template <>
struct Pixels<24> {
  static int read(uintptr_t line, int x) { return bmp_read24(line + 3 * x); }
  static void write(uintptr_t line, int x, int c) { bmp_write24(line + 3 * x, c); }
  static Rgb unpack(int c) { return {getr24(c), getg24(c), getb24(c)}; }
  static int pack(Rgb c) { return makecol24(c.r, c.g, c.b); }
};

template <>
struct Pixels<32> {
  static int read(uintptr_t line, int x) { return int(bmp_read32(line + 4 * x)); }
  static void write(uintptr_t line, int x, int c) { bmp_write32(line + 4 * x, c); }
  static Rgb unpack(int c) { return {getr32(c), getg32(c), getb32(c)}; }
  static int pack(Rgb c) { return makecol32(c.r, c.g, c.b); }
};

// Moves d towards s by a/255 of the way, rounding away from d so that
// repeated blends keep moving towards s.
int mix(int d, int s, int a) {
  const int step = (s - d) * a;
  return d + (step + (step > 0 ? 127 : step < 0 ? -127 : 0)) / 255;
}

// The part of a w x h box at (x, y) inside the clip rectangle.
struct Span {
  int x0, y0, x1, y1;
  bool empty() const { return x0 >= x1 || y0 >= y1; }
};

Span clipped(const BITMAP *bmp, int x, int y, int w, int h) {
  return {std::max(x, bmp->cl), std::max(y, bmp->ct),
          int(std::min<long>(long{x} + w, bmp->cr)),
          int(std::min<long>(long{y} + h, bmp->cb))};
}

template <int Depth>
void blendRows(BITMAP *bmp, const Glyph &g, int x, int y, const Span &s,
               int color) {
  using P = Pixels<Depth>;
  const Rgb ink = P::unpack(color);
  for (int row = s.y0; row < s.y1; ++row) {
    const unsigned char *cover =
        &g.coverage[size_t(row - y) * size_t(g.width) + size_t(s.x0 - x)];
    const uintptr_t in = bmp_read_line(bmp, row);
    const uintptr_t out = bmp_write_line(bmp, row);
    for (int col = s.x0; col < s.x1; ++col, ++cover) {
      const int a = *cover;
      if (a == 255) {
        P::write(out, col, color);
      } else if (a != 0) {
        const Rgb d = P::unpack(P::read(in, col));
        P::write(out, col,
                 P::pack({mix(d.r, ink.r, a), mix(d.g, ink.g, a),
                          mix(d.b, ink.b, a)}));
      }
    }
  }
  bmp_unwrite_line(bmp);
}

}  // namespace

void blendGlyph(BITMAP *bmp, const Glyph &g, int x, int y, int color) {
  const Span s = clipped(bmp, x, y, g.width, g.rows);
  if (s.empty()) return;
  switch (bitmap_color_depth(bmp)) {
    case 8: blendRows<8>(bmp, g, x, y, s, color); break;
    case 15: blendRows<15>(bmp, g, x, y, s, color); break;
    case 16: blendRows<16>(bmp, g, x, y, s, color); break;
    case 24: blendRows<24>(bmp, g, x, y, s, color); break;
    case 32: blendRows<32>(bmp, g, x, y, s, color); break;
  }
}

void fillBox(BITMAP *bmp, int x, int y, int w, int h, int color) {
  const Span s = clipped(bmp, x, y, w, h);
  if (!s.empty()) rectfill(bmp, s.x0, s.y0, s.x1 - 1, s.y1 - 1, color);
}
