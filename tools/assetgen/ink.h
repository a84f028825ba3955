// Cartoon inking: a shape drawn with a dark contour around its fill.
#pragma once

#include <vector>

#include "image.h"
#include "shape.h"

extern const Rgb kInk;

// The polygon with a contour of `width` pixels, filled by `paint`.
void inkedPolygon(Image& img, const std::vector<Pt>& poly, float width, const Paint& paint);
void inkedEllipse(Image& img, float cx, float cy, float rx, float ry, float width,
                  const Paint& paint);
// A paint of one colour.
Paint flat(Rgb c);
