#include "ink.h"

#include <algorithm>

const Rgb kInk = {0.05f, 0.06f, 0.08f};

namespace {

// Contours grow with a drawing's scale, but less, so big drawings keep a
// cartoon line rather than a thick border. In the drawing's own units.
float contour(const Image& img, float width) {
  float k = img.view().k, px = width * k;
  return std::min(px, 1.2f + px * 0.15f) / k;
}

}  // namespace

void inkedPolygon(Image& img, const std::vector<Pt>& poly, float width, const Paint& paint) {
  Shape outline;
  outline.polygon(poly).path(poly, contour(img, width) * 2, true);
  outline.fill(img, kInk);
  Shape().polygon(poly).fill(img, paint);
}

void inkedEllipse(Image& img, float cx, float cy, float rx, float ry, float width,
                  const Paint& paint) {
  float w = contour(img, width);
  Shape().ellipse(cx, cy, rx + w, ry + w).fill(img, kInk);
  Shape().ellipse(cx, cy, rx, ry).fill(img, paint);
}

Paint flat(Rgb c) {
  return [c](float, float) { return c; };
}
