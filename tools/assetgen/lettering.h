// Text for the pictures, drawn with the text layer from the shipped fonts
// and turned into shapes that can be thickened, inked and painted.
#pragma once

#include <string>
#include <vector>

#include "image.h"
#include "shape.h"

// Coverage 0..1 of some text, in a box with a margin around it.
struct Lettering {
  int w = 0, h = 0;
  std::vector<float> cover;
  float at(int x, int y) const {
    return (x < 0 || y < 0 || x >= w || y >= h) ? 0.0f : cover[static_cast<size_t>(y) * w + x];
  }
};

// The text in data/fonts/<font>.ttf (already in the output folder) at a pixel
// size; an empty lettering, with a line naming the font, when it cannot load.
Lettering letter(const std::string& font, int size, const std::string& text, int margin);
// Grown by r pixels all round (a round brush): bolder strokes, or a contour.
Lettering thicken(const Lettering& l, float r);
// Painted with its top-left at (x, y).
void stamp(Image& img, const Lettering& l, float x, float y, const Paint& paint,
           float opacity = 1.0f);
// Light from the upper left on the strokes' edges: -1 shaded to 1 lit.
float bevel(const Lettering& l, int x, int y);
// Softened by a box blur of radius r, run twice.
Lettering blur(const Lettering& l, int r);
