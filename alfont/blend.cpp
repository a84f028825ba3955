#include "blend.h"

#include <algorithm>
#include <cstdint>

namespace {

struct Rgb {
  int r, g, b;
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

// Rows of a memory bitmap are plain memory; other bitmaps may need their
// line selected (and marked changed) through the driver. Every linear driver
// reads a line where it writes it, so one address serves both.
struct Rows {
  BITMAP *bmp;
  bool plain = is_memory_bitmap(bmp);
  uintptr_t line(int row) const {
    return plain ? uintptr_t(bmp->line[row]) : bmp_write_line(bmp, row);
  }
  ~Rows() {
    if (!plain) bmp_unwrite_line(bmp);
  }
};

Span clipped(const BITMAP *bmp, int x, int y, int w, int h) {
  return {std::max(x, bmp->cl), std::max(y, bmp->ct), int(std::min<long>(long{x} + w, bmp->cr)),
          int(std::min<long>(long{y} + h, bmp->cb))};
}

// 8-bit pixels are palette indices: blended through the palette's colours.
void blendPaletted(BITMAP *bmp, const Glyph &g, int x, int y, const Span &s, int color) {
  const Rgb ink{getr8(color), getg8(color), getb8(color)};
  const Rows rows{bmp};
  for (int row = s.y0; row < s.y1; ++row) {
    const unsigned char *cover = &g.coverage[size_t(row - y) * size_t(g.width) + size_t(s.x0 - x)];
    const uintptr_t line = rows.line(row);
    for (int col = s.x0; col < s.x1; ++col, ++cover) {
      const int a = *cover;
      if (a == 255) {
        bmp_write8(line + col, color);
      } else if (a != 0) {
        const int d = bmp_read8(line + col);
        bmp_write8(line + col, makecol8(mix(getr8(d), ink.r, a), mix(getg8(d), ink.g, a),
                                        mix(getb8(d), ink.b, a)));
      }
    }
  }
}

// Where red, green and blue sit in a true-colour pixel.
struct Channels {
  int shift[3];
  unsigned mask[3];
  unsigned others;  // bits outside the three, kept as they are
};

Channels channelsOf(int depth) {
  Channels c{};
  switch (depth) {
    case 15:
      c = {{_rgb_r_shift_15, _rgb_g_shift_15, _rgb_b_shift_15}, {31, 31, 31}, 0};
      break;
    case 16:
      c = {{_rgb_r_shift_16, _rgb_g_shift_16, _rgb_b_shift_16}, {31, 63, 31}, 0};
      break;
    case 24:
      c = {{_rgb_r_shift_24, _rgb_g_shift_24, _rgb_b_shift_24}, {255, 255, 255}, 0};
      break;
    default:
      c = {{_rgb_r_shift_32, _rgb_g_shift_32, _rgb_b_shift_32}, {255, 255, 255}, 0};
      break;
  }
  c.others = ~0u;
  for (int i = 0; i < 3; ++i) c.others &= ~(c.mask[i] << c.shift[i]);
  return c;
}

// Blends one row in place, each channel in its own bits, rounded to the
// nearest level. The weight runs 0 to 256, so no coverage keeps the pixel and
// full coverage gives the ink exactly, with no branch per pixel.
template <class Pixel>
void blendChannels(Pixel *__restrict pixels, const unsigned char *__restrict cover, int n,
                   const Channels &ch, unsigned ink) {
  const int rs = ch.shift[0], gs = ch.shift[1], bs = ch.shift[2];
  const unsigned rm = ch.mask[0], gm = ch.mask[1], bm = ch.mask[2];
  const unsigned ri = (ink >> rs) & rm, gi = (ink >> gs) & gm, bi = (ink >> bs) & bm;
  for (int i = 0; i < n; ++i) {
    const unsigned w = cover[i] + (cover[i] >> 7);
    const unsigned d = pixels[i];
    const unsigned r = (((d >> rs) & rm) * (256 - w) + ri * w + 128) >> 8;
    const unsigned g = (((d >> gs) & gm) * (256 - w) + gi * w + 128) >> 8;
    const unsigned b = (((d >> bs) & bm) * (256 - w) + bi * w + 128) >> 8;
    pixels[i] = Pixel((d & ch.others) | r << rs | g << gs | b << bs);
  }
}

// 15 and 16 bits with green between red and blue: the pixel spread over a
// 32-bit word (green moved up 16 bits) leaves room for each channel times a
// weight of 0 to 32, so one multiplication blends all three.
void blendSpread(uint16_t *__restrict pixels, const unsigned char *__restrict cover, int n,
                 uint32_t spread, unsigned ink) {
  const uint32_t half = (spread & ~(spread << 1)) << 4;  // 16 in each channel
  const uint32_t s = (ink | ink << 16) & spread;
  for (int i = 0; i < n; ++i) {
    const uint32_t w = (cover[i] + 4u) >> 3;
    const uint32_t d = (pixels[i] | uint32_t{pixels[i]} << 16) & spread;
    const uint32_t v = ((d * (32 - w) + s * w + half) >> 5) & spread;
    pixels[i] = uint16_t(v | v >> 16);
  }
}

// 24 and 32 bits with green in the middle byte: red and blue blend together
// in one word, green in another; bits above the three stay.
template <class Pixel>
void blendBytePairs(Pixel *__restrict pixels, const unsigned char *__restrict cover, int n,
                    unsigned ink) {
  const uint32_t inkRb = ink & 0xFF00FF, inkG = ink & 0xFF00;
  for (int i = 0; i < n; ++i) {
    const uint32_t w = cover[i] + (cover[i] >> 7);
    const uint32_t d = pixels[i];
    const uint32_t rb = (((d & 0xFF00FF) * (256 - w) + inkRb * w + 0x800080) >> 8) & 0xFF00FF;
    const uint32_t g = (((d & 0xFF00) * (256 - w) + inkG * w + 0x8000) >> 8) & 0xFF00;
    pixels[i] = Pixel((d & 0xFF000000) | rb | g);
  }
}

// 24-bit pixels have no integer type of their own: unpacked and packed whole.
struct Pixel24 {
  unsigned char bytes[3];
  operator unsigned() const { return unsigned(bmp_read24(uintptr_t(bytes))); }
  explicit Pixel24(unsigned c) { bmp_write24(uintptr_t(bytes), int(c)); }
};

bool greenBetween(const Channels &ch, int green, int low, int high) {
  return ch.shift[1] == green && ch.shift[0] + ch.shift[2] == low + high &&
         (ch.shift[0] == low || ch.shift[0] == high);
}

// One row with the fastest blend the bitmap's layout allows.
template <class Pixel>
void blendRow(Pixel *pixels, const unsigned char *cover, int n, int depth, const Channels &ch,
              unsigned ink) {
  if constexpr (sizeof(Pixel) == 2) {
    if (greenBetween(ch, 5, 0, depth == 15 ? 10 : 11))
      return blendSpread(pixels, cover, n, depth == 15 ? 0x03E07C1F : 0x07E0F81F, ink);
  } else {
    if (greenBetween(ch, 8, 0, 16)) return blendBytePairs(pixels, cover, n, ink);
  }
  blendChannels(pixels, cover, n, ch, ink);
}

template <class Pixel>
void blendTrueColour(BITMAP *bmp, const Glyph &g, int x, int y, const Span &s, unsigned color) {
  const int depth = bitmap_color_depth(bmp);
  const Channels ch = channelsOf(depth);
  const Rows rows{bmp};
  for (int row = s.y0; row < s.y1; ++row) {
    const unsigned char *cover = &g.coverage[size_t(row - y) * size_t(g.width) + size_t(s.x0 - x)];
    Pixel *pixels = reinterpret_cast<Pixel *>(rows.line(row)) + s.x0;
    blendRow(pixels, cover, s.x1 - s.x0, depth, ch, color);
  }
}

}  // namespace

void blendGlyph(BITMAP *bmp, const Glyph &g, int x, int y, int color) {
  const Span s = clipped(bmp, x, y, g.width, g.rows);
  if (s.empty()) return;
  switch (bitmap_color_depth(bmp)) {
    case 8:
      blendPaletted(bmp, g, x, y, s, color);
      break;
    case 15:
    case 16:
      blendTrueColour<uint16_t>(bmp, g, x, y, s, unsigned(color));
      break;
    case 24:
      blendTrueColour<Pixel24>(bmp, g, x, y, s, unsigned(color));
      break;
    case 32:
      blendTrueColour<uint32_t>(bmp, g, x, y, s, unsigned(color));
      break;
  }
}

void fillBox(BITMAP *bmp, int x, int y, int w, int h, int color) {
  const Span s = clipped(bmp, x, y, w, h);
  if (!s.empty()) rectfill(bmp, s.x0, s.y0, s.x1 - 1, s.y1 - 1, color);
}
