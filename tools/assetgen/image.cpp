/*
 * Float Rgb arithmetic, an Image holding colour and alpha per pixel in row-major vectors, and
 * conversion to a 24-bit Allegro bitmap. Painters write with set, blend or shade. savePicture then
 * packs each pixel, or uses the magenta mask for masked pixels under half coverage, writes the
 * file under outputPath and announces it.
 */
#include "image.h"

#include <allegro.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "output.h"

Rgb mix(Rgb a, Rgb b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb scale(Rgb c, float k) {
  return {c.r * k, c.g * k, c.b * k};
}
Rgb add(Rgb a, Rgb b) {
  return {a.r + b.r, a.g + b.g, a.b + b.b};
}
Rgb rgb(int r, int g, int b) {
  return {r / 255.0f, g / 255.0f, b / 255.0f};
}
float luminance(Rgb c) {
  return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

Image::Image(int w, int h, bool opaque)
    : sirka(w), vyska(h), farby(w * h, Rgb{0, 0, 0}), alfy(w * h, opaque ? 1.0f : 0.0f) {}

void Image::set(int x, int y, Rgb c, float a) {
  farby[index(x, y)] = c;
  alfy[index(x, y)] = a;
}

void Image::blend(int x, int y, Rgb c, float a) {
  if (x < 0 || y < 0 || x >= sirka || y >= vyska || a <= 0.0f) return;
  int i = index(x, y);
  // The old pixel keeps weight alpha*(1-a), and the new alpha is the sum of both weights;
  // half-covered black over opaque white gives 0.5 grey at alpha 1, while over a fully transparent
  // pixel the colour is c unchanged at alpha a.
  float dolu = alfy[i] * (1.0f - a);
  float spolu = a + dolu;
  if (spolu <= 0.0f) return;
  Rgb d = farby[i];
  farby[i] = {(c.r * a + d.r * dolu) / spolu, (c.g * a + d.g * dolu) / spolu,
              (c.b * a + d.b * dolu) / spolu};
  alfy[i] = spolu;
}

Image Image::mirrored() const {
  Image m(sirka, vyska, false);
  for (int y = 0; y < vyska; ++y)
    for (int x = 0; x < sirka; ++x) m.set(sirka - 1 - x, y, color(x, y), alpha(x, y));
  return m;
}

namespace {

int channel(float v) {
  // Rounds to 0-255 and clamps, so over-bright values from scale become 255.
  return std::clamp(static_cast<int>(std::lround(v * 255.0f)), 0, 255);
}

int packed(Rgb c) {
  int r = channel(c.r), g = channel(c.g), b = channel(c.b);
  // A drawn pixel must never read as the mask colour.
  if (r == 255 && g == 0 && b == 255) g = 1;
  return makecol24(r, g, b);
}

}  // namespace

bool savePicture(const Image& img, const std::string& path, bool masked) {
  std::unique_ptr<BITMAP, decltype(&destroy_bitmap)> bmp(create_bitmap_ex(24, img.w(), img.h()),
                                                         destroy_bitmap);
  if (!bmp) return fail(path, "no memory for the picture");
  if (!makeFolderFor(path)) return false;
  for (int y = 0; y < img.h(); ++y)
    for (int x = 0; x < img.w(); ++x) {
      bool mask = masked && img.alpha(x, y) < 0.5f;
      putpixel(bmp.get(), x, y, mask ? makecol24(255, 0, 255) : packed(img.color(x, y)));
    }
  if (save_bitmap(outputPath(path).c_str(), bmp.get(), nullptr) != 0)
    return fail(path, "cannot be written");
  announce(path);
  return true;
}
