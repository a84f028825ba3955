/*
 * Builds a shape from parts (polygons and ellipses) and fills it into an `Image` with anti-aliased
 * edges. Every part widens a running bounding box. `coverage` draws all parts in order into an
 * 8-bit Allegro bitmap four times finer than that box, and counts the set samples of each pixel.
 * `fill` then blends the paint into each pixel, weighted by coverage times opacity. A cut part
 * draws 0, erasing parts drawn before it in the same shape. The view maps shape coordinates to
 * picture pixels as v.x + x·v.k and v.y + y·v.k.
 */
#include "shape.h"

#include <allegro.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr int kNasobok = 4;  // samples per picture pixel along each axis

}  // namespace

void Shape::grow(float x0, float y0, float x1, float y1) {
  // The bounds start at ±1e9, so the first call sets them. A shape with no parts keeps them
  // inverted, which for a positive v.k makes `coverage` give an empty box.
  minx = std::min(minx, x0);
  miny = std::min(miny, y0);
  maxx = std::max(maxx, x1);
  maxy = std::max(maxy, y1);
}

Shape& Shape::polygon(const std::vector<Pt>& points, bool cut) {
  // Fewer than three points encloses no area, so the call adds nothing.
  if (points.size() < 3) return *this;
  for (const Pt& p : points) grow(p.x, p.y, p.x, p.y);
  parts.push_back({Kind::Polygon, points, cut});
  return *this;
}

Shape& Shape::ellipse(float cx, float cy, float rx, float ry, bool cut) {
  grow(cx - rx, cy - ry, cx + rx, cy + ry);
  parts.push_back({Kind::Ellipse, {{cx, cy}, {rx, ry}}, cut});
  return *this;
}

Shape& Shape::rect(float x0, float y0, float x1, float y1, bool cut) {
  return polygon({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, cut);
}

Shape& Shape::line(Pt a, Pt b, float width, bool cut) {
  float dx = b.x - a.x, dy = b.y - a.y;
  float len = std::sqrt(dx * dx + dy * dy);
  float r = width / 2;
  if (len > 0) {
    // The normal scaled to half the width offsets both ends. For a = (0, 0), b = (10, 0) and width
    // 4 it is (0, 2), which gives corners (0, 2), (10, 2), (10, -2) and (0, -2).
    float nx = -dy / len * r, ny = dx / len * r;
    polygon(
        {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}},
        cut);
  }
  // Round caps at both ends. When a equals b they are all that is drawn, a dot of the given width.
  circle(a.x, a.y, r, cut);
  return circle(b.x, b.y, r, cut);
}

Shape& Shape::path(const std::vector<Pt>& points, float width, bool closed, bool cut) {
  for (size_t i = 0; i + 1 < points.size(); ++i) line(points[i], points[i + 1], width, cut);
  // Closing needs at least three points; with two, the closing stroke would repeat the first one.
  if (closed && points.size() > 2) line(points.back(), points.front(), width, cut);
  return *this;
}

Shape& Shape::ring(float cx, float cy, float r_outer, float r_inner) {
  circle(cx, cy, r_outer);
  // The inner circle is a cut, so it clears everything in this shape under the hole, including
  // parts added before the ring.
  return circle(cx, cy, r_inner, true);
}

namespace {

// Draws one part into the sample mask whose top-left is picture pixel (ox, oy).
void rasterise(BITMAP* mask, bool ellipse, const std::vector<Pt>& pts, bool cut,
               const Image::View& v, int ox, int oy) {
  int value = cut ? 0 : 255;
  // Converts a picture coordinate to a sample index relative to the box's top-left pixel (ox, oy).
  // With v.x = 0, v.k = 1 and ox = 10, x = 12.5 lands on sample 10.
  auto sx = [&](float x) { return static_cast<int>(std::lround((v.x + x * v.k - ox) * kNasobok)); };
  auto sy = [&](float y) { return static_cast<int>(std::lround((v.y + y * v.k - oy) * kNasobok)); };
  if (ellipse) {
    int rx = static_cast<int>(std::lround(pts[1].x * v.k * kNasobok));
    int ry = static_cast<int>(std::lround(pts[1].y * v.k * kNasobok));
    // Negative radii are clamped to 0 before being passed to Allegro.
    ellipsefill(mask, sx(pts[0].x), sy(pts[0].y), std::max(rx, 0), std::max(ry, 0), value);
    return;
  }
  std::vector<int> flat;
  for (const Pt& p : pts) {
    flat.push_back(sx(p.x));
    flat.push_back(sy(p.y));
  }
  ::polygon(mask, static_cast<int>(pts.size()), flat.data(), value);
}

}  // namespace

std::vector<float> Shape::coverage(const Image::View& v, int& x0, int& y0, int& w, int& h,
                                   int img_w, int img_h) const {
  // One pixel of margin before the bounds and two after absorb the rounding of the edges and
  // strokes that spill past the stored bounds.
  x0 = std::max(0, static_cast<int>(std::floor(v.x + minx * v.k)) - 1);
  y0 = std::max(0, static_cast<int>(std::floor(v.y + miny * v.k)) - 1);
  int x1 = std::min(img_w, static_cast<int>(std::ceil(v.x + maxx * v.k)) + 2);
  int y1 = std::min(img_h, static_cast<int>(std::ceil(v.y + maxy * v.k)) + 2);
  w = std::max(0, x1 - x0);
  h = std::max(0, y1 - y0);
  std::vector<float> out(static_cast<size_t>(w) * h, 0.0f);
  if (w == 0 || h == 0) return out;
  std::unique_ptr<BITMAP, decltype(&destroy_bitmap)> mask(
      create_bitmap_ex(8, w * kNasobok, h * kNasobok), destroy_bitmap);
  clear_to_color(mask.get(), 0);
  for (const Part& p : parts)
    rasterise(mask.get(), p.kind == Kind::Ellipse, p.points, p.cut, v, x0, y0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int sum = 0;
      for (int j = 0; j < kNasobok; ++j) {
        const unsigned char* row = mask->line[y * kNasobok + j] + x * kNasobok;
        // Any nonzero sample counts, so 8 set samples out of 16 give a coverage of 0.5.
        for (int i = 0; i < kNasobok; ++i) sum += row[i] ? 1 : 0;
      }
      out[static_cast<size_t>(y) * w + x] = sum / float(kNasobok * kNasobok);
    }
  return out;
}

void Shape::fill(Image& img, const Paint& paint, float opacity) const {
  Image::View v = img.view();
  int x0, y0, w, h;
  std::vector<float> cov = coverage(v, x0, y0, w, h, img.w(), img.h());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float a = cov[static_cast<size_t>(y) * w + x] * opacity;
      if (a <= 0) continue;
      // The paint is asked at the pixel centre, mapped back into shape coordinates by undoing the
      // view.
      float px = x0 + x + 0.5f, py = y0 + y + 0.5f;
      img.blend(x0 + x, y0 + y, paint((px - v.x) / v.k, (py - v.y) / v.k), a);
    }
}

void Shape::fill(Image& img, Rgb c, float opacity) const {
  fill(
      img, [c](float, float) { return c; }, opacity);
}

std::vector<Pt> arc(float cx, float cy, float rx, float ry, float a0, float a1, int steps) {
  std::vector<Pt> pts;
  for (int i = 0; i <= steps; ++i) {
    // steps + 1 points, including both end angles; steps has to be at least 1.
    float a = a0 + (a1 - a0) * i / steps;
    pts.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
  }
  return pts;
}

void append(std::vector<Pt>& to, const std::vector<Pt>& more) {
  to.insert(to.end(), more.begin(), more.end());
}
