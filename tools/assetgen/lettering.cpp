/*
 * Turns text into a grid of coverage values and reshapes that grid. letter draws a string with the
 * font library, white on black, into a 24-bit Allegro bitmap and keeps the green channel as 0..1
 * coverage. thicken, blur and bevel then work on the grid alone, reading anything outside the box
 * as zero through at. stamp blends the grid onto an Image through a Paint. Any growth past the box
 * is cut off, so callers give letter enough margin for later thickening or blurring.
 */
#include "lettering.h"

#include <alfont.h>
#include <allegro.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "output.h"

Lettering letter(const std::string& font, int size, const std::string& text, int margin) {
  std::string path = "data/fonts/" + font + ".ttf";
  std::unique_ptr<ALFONT_FONT, decltype(&alfont_destroy_font)> f(
      alfont_load_font(outputPath(path).c_str()), alfont_destroy_font);
  Lettering l;
  // A null font or a failed size setting returns the default Lettering, with w and h zero, so
  // every later loop over it does nothing.
  if (!f || alfont_set_font_size(f.get(), size) != 0) {
    fail(path, "cannot be loaded for the lettering");
    return l;
  }
  l.w = alfont_text_length(f.get(), text.c_str()) + 2 * margin;
  l.h = alfont_text_height(f.get()) + 2 * margin;
  std::unique_ptr<BITMAP, decltype(&destroy_bitmap)> bmp(create_bitmap_ex(24, l.w, l.h),
                                                         destroy_bitmap);
  clear_to_color(bmp.get(), makecol24(0, 0, 0));
  // The text mode is swapped only for this draw and the previous one is put back, so other text
  // drawing is left as it was.
  int previous = alfont_text_mode(-1);
  alfont_textout_aa(bmp.get(), f.get(), text.c_str(), margin, margin, makecol24(255, 255, 255));
  alfont_text_mode(previous);
  l.cover.resize(static_cast<size_t>(l.w) * l.h);
  for (int y = 0; y < l.h; ++y)
    for (int x = 0; x < l.w; ++x)
      l.cover[static_cast<size_t>(y) * l.w + x] = getg24(getpixel(bmp.get(), x, y)) / 255.0f;
  return l;
}

// Each pixel takes the largest neighbour coverage weighted by reach, which is 1 up to distance r
// and falls to 0 over one more pixel. For r = 1.5, ir is 2, the neighbour at (2,0) counts at most
// 0.5, and (2,2), at 2.83, is skipped.
Lettering thicken(const Lettering& l, float r) {
  Lettering out = l;
  int ir = static_cast<int>(std::ceil(r));
  for (int y = 0; y < l.h; ++y)
    for (int x = 0; x < l.w; ++x) {
      float best = 0;
      for (int dy = -ir; dy <= ir; ++dy)
        for (int dx = -ir; dx <= ir; ++dx) {
          float d = std::sqrt(float(dx * dx + dy * dy));
          if (d > r + 1) continue;
          float reach = std::min(1.0f, r + 1 - d);
          best = std::max(best, l.at(x + dx, y + dy) * reach);
        }
      out.cover[static_cast<size_t>(y) * l.w + x] = best;
    }
  return out;
}

void stamp(Image& img, const Lettering& l, float x, float y, const Paint& paint, float opacity) {
  int ox = static_cast<int>(std::lround(x)), oy = static_cast<int>(std::lround(y));
  for (int j = 0; j < l.h; ++j)
    for (int i = 0; i < l.w; ++i) {
      float a = l.at(i, j) * opacity;
      if (a > 0) img.blend(ox + i, oy + j, paint(float(ox + i) + 0.5f, float(oy + j) + 0.5f), a);
    }
}

float bevel(const Lettering& l, int x, int y) {
  // Adds the differences one and two pixels apart on each axis. Where coverage rises towards the
  // lower right, the sum is positive and the result negative. The 0.7 scaling and the clamp keep
  // the result in -1..1.
  float gx = l.at(x + 1, y) - l.at(x - 1, y) + l.at(x + 2, y) - l.at(x - 2, y);
  float gy = l.at(x, y + 1) - l.at(x, y - 1) + l.at(x, y + 2) - l.at(x, y - 2);
  return std::clamp(-(gx + gy) * 0.7f, -1.0f, 1.0f);
}

namespace {

// One box pass along rows (across) or columns. Near the ends the window is clipped but the sum is
// still divided by 2r+1, so values near the border come out lower: with r = 2, i = 0 sums three
// samples over five.
void boxPass(std::vector<float>& v, int w, int h, int r, bool across) {
  std::vector<float> out(v.size());
  int n = across ? w : h, lines = across ? h : w;
  for (int line = 0; line < lines; ++line) {
    auto idx = [&](int i) {
      return across ? static_cast<size_t>(line) * w + i : static_cast<size_t>(i) * w + line;
    };
    for (int i = 0; i < n; ++i) {
      float sum = 0;
      for (int k = std::max(0, i - r); k <= std::min(n - 1, i + r); ++k) sum += v[idx(k)];
      out[idx(i)] = sum / (2 * r + 1);
    }
  }
  // The pass writes into a separate buffer and swaps it in at the end. Working in place would feed
  // already smoothed values into later sums.
  v.swap(out);
}

}  // namespace

// Runs two horizontal-then-vertical passes. The box keeps its size, so anything spread past the
// border is dropped.
Lettering blur(const Lettering& l, int r) {
  Lettering out = l;
  for (int pass = 0; pass < 2; ++pass) {
    boxPass(out.cover, l.w, l.h, r, true);
    boxPass(out.cover, l.w, l.h, r, false);
  }
  return out;
}
