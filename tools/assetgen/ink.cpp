#include "ink.h"

const Rgb kInk = {0.05f, 0.06f, 0.08f};

void inkedPolygon(Image& img, const std::vector<Pt>& poly, float width, const Paint& paint) {
  Shape contour;
  contour.polygon(poly).path(poly, width * 2, true);
  contour.fill(img, kInk);
  Shape().polygon(poly).fill(img, paint);
}

void inkedEllipse(Image& img, float cx, float cy, float rx, float ry, float width,
                  const Paint& paint) {
  Shape().ellipse(cx, cy, rx + width, ry + width).fill(img, kInk);
  Shape().ellipse(cx, cy, rx, ry).fill(img, paint);
}

Paint flat(Rgb c) {
  return [c](float, float) { return c; };
}
