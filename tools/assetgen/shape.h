// A filled shape made of Allegro primitives, rasterised at four times the
// picture's resolution so its edges come out anti-aliased. Coordinates are
// picture pixels (fractions allowed). Parts added later cover earlier ones;
// a cut part clears what lies under it.
#pragma once

#include <functional>
#include <vector>

#include "image.h"

struct Pt {
  float x, y;
};

using Paint = std::function<Rgb(float x, float y)>;

class Shape {
 public:
  Shape& polygon(const std::vector<Pt>& points, bool cut = false);
  Shape& ellipse(float cx, float cy, float rx, float ry, bool cut = false);
  Shape& circle(float cx, float cy, float r, bool cut = false) {
    return ellipse(cx, cy, r, r, cut);
  }
  Shape& rect(float x0, float y0, float x1, float y1, bool cut = false);
  // A stroke of the given width with round ends.
  Shape& line(Pt a, Pt b, float width, bool cut = false);
  // Strokes along the points, closed back to the first when `closed`.
  Shape& path(const std::vector<Pt>& points, float width, bool closed, bool cut = false);
  // A ring between two radii.
  Shape& ring(float cx, float cy, float r_outer, float r_inner);

  void fill(Image& img, Rgb c, float opacity = 1.0f) const;
  void fill(Image& img, const Paint& paint, float opacity = 1.0f) const;
  // Coverage 0..1 per picture pixel inside the bounding box, row by row,
  // with the shape placed by the view.
  std::vector<float> coverage(const Image::View& v, int& x0, int& y0, int& w, int& h, int img_w,
                              int img_h) const;

 private:
  enum class Kind { Polygon, Ellipse };
  struct Part {
    Kind kind;
    std::vector<Pt> points;  // the polygon, or the centre and the radii
    bool cut;
  };
  void grow(float x0, float y0, float x1, float y1);
  std::vector<Part> parts;
  float minx = 1e9f, miny = 1e9f, maxx = -1e9f, maxy = -1e9f;
};

// Points of an ellipse arc from angle a0 to a1 (radians, 0 = right, growing
// clockwise on the screen), for building polygons with curved sides.
std::vector<Pt> arc(float cx, float cy, float rx, float ry, float a0, float a1, int steps);
void append(std::vector<Pt>& to, const std::vector<Pt>& more);
