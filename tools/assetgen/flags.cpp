/*
 * Paints six 75x50 language flags as opaque Images and saves each one as an unmasked TGA. Each
 * painter starts from equal horizontal bands or a flat fill and then layers Shape fills, with
 * later fills covering earlier ones. Every flag passes through finished, which shades folds and
 * adds a dark frame. paintFlags stops at the first file that cannot be saved.
 */
#include "flags.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "image.h"
#include "ink.h"
#include "paint.h"
#include "shape.h"

namespace {

constexpr int kW = 75, kH = 50;
using Stripes = std::vector<Rgb>;

Rgb stripe(const Stripes& s, float y) {
  // The band index is y / kH * count, clamped so y = kH stays in range; with three bands, y 16.5
  // gives 0.99, band 0, and y 17.5 gives band 1.
  return s[std::min<size_t>(s.size() - 1, size_t(y / kH * s.size()))];
}

Image striped(const Stripes& s) {
  Image img(kW, kH, true);
  img.shade([&](float, float y) { return stripe(s, y); });
  return img;
}

// Top of the three hills at column x: the middle one higher.
float hillTop(float x) {
  // Each hill is {centre x, base y, radius}, with its top at base minus sqrt(radius^2 - dx^2), and
  // the smallest top wins; at x 23 that is 27, and columns outside every hill give 100.
  const float hills[][3] = {{23, 32.5f, 5.5f}, {17.5f, 35.5f, 4.8f}, {28.5f, 35.5f, 4.8f}};
  float top = 100;
  for (const auto& h : hills)
    if (std::fabs(x - h[0]) < h[2])
      top = std::min(top, h[1] - std::sqrt(h[2] * h[2] - (x - h[0]) * (x - h[0])));
  return top;
}

// The Slovak shield: a white double cross on three blue hills, edged white.
void slovakShield(Image& img) {
  std::vector<Pt> shield = {{12, 10}, {34, 10}, {34, 28}};
  append(shield, arc(23, 28, 11, 12, 0, 3.14159f, 10));
  // The outline, widened by a 3-unit path, is filled white first; the interior filled over it
  // leaves only a white edge.
  Shape().polygon(shield).path(shield, 3, true).fill(img, rgb(255, 255, 255));
  Shape().polygon(shield).fill(
      img, [](float x, float y) { return y > hillTop(x) ? rgb(11, 78, 162) : rgb(238, 28, 37); });
  Shape()
      .rect(21.6f, 13, 24.4f, 31)
      .rect(17, 17, 29, 19.5f)
      .rect(15.5f, 23, 30.5f, 25.5f)
      .fill(img, rgb(255, 255, 255));
}

Image slovakia() {
  Image img = striped({rgb(255, 255, 255), rgb(11, 78, 162), rgb(238, 28, 37)});
  slovakShield(img);
  return img;
}

Image czechia() {
  Image img = striped({rgb(255, 255, 255), rgb(215, 20, 26)});
  Shape().polygon({{0, 0}, {37.5f, 25}, {0, 50}}).fill(img, rgb(17, 69, 126));
  return img;
}

// The Union flag, the usual picture of English.
Image unitedKingdom() {
  Image img(kW, kH, true);
  img.shade([](float, float) { return rgb(1, 33, 105); });
  Shape().line({0, 0}, {75, 50}, 10).line({75, 0}, {0, 50}, 10).fill(img, rgb(255, 255, 255));
  Shape red;
  red.polygon({{0, 0}, {3, 0}, {37.5f, 23}, {34.5f, 23}})
      .polygon({{75, 50}, {72, 50}, {37.5f, 27}, {40.5f, 27}});
  red.polygon({{75, 0}, {75, 2}, {41, 25}, {38, 25}})
      .polygon({{0, 50}, {0, 48}, {34, 25}, {37, 25}});
  red.fill(img, rgb(200, 16, 46));
  Shape().rect(29, 0, 46, 50).rect(0, 17, 75, 33).fill(img, rgb(255, 255, 255));
  Shape().rect(32.5f, 0, 42.5f, 50).rect(0, 20, 75, 30).fill(img, rgb(200, 16, 46));
  return img;
}

Image germany() {
  return striped({rgb(0, 0, 0), rgb(221, 0, 0), rgb(255, 206, 0)});
}

// Spain's arms, simplified: a quartered shield under a crown, between
// two pillars.
Image spain() {
  // The two middle bands share one yellow, so the yellow runs from y 12.5 to 37.5, twice the
  // height of each red band.
  Image img = striped({rgb(170, 21, 27), rgb(241, 191, 0), rgb(241, 191, 0), rgb(170, 21, 27)});
  const Rgb gold = rgb(190, 140, 30);
  Shape().rect(11, 17, 13, 34).rect(29, 17, 31, 34).fill(img, rgb(210, 210, 214));
  Shape()
      .rect(10, 15, 14, 17)
      .rect(28, 15, 32, 17)
      .rect(10, 34, 14, 36)
      .rect(28, 34, 32, 36)
      .fill(img, gold);
  std::vector<Pt> shield = {{15, 17}, {27, 17}, {27, 28}};
  append(shield, arc(21, 28, 6, 6, 0, 3.14159f, 8));
  Shape().polygon(shield).path(shield, 1.4f, true).fill(img, gold);
  Shape().polygon(shield).fill(img, [](float x, float y) {
    // Matching truth values pick red for the upper-left and lower-right quarters.
    return (x < 21) == (y < 25) ? rgb(200, 30, 36) : rgb(236, 228, 210);
  });
  Shape().rect(15, 13, 27, 16).fill(img, gold);
  Shape().circle(16, 12.5f, 1.4f).circle(21, 11.5f, 1.6f).circle(26, 12.5f, 1.4f).fill(img, gold);
  return img;
}

Image hungary() {
  return striped({rgb(206, 41, 57), rgb(255, 255, 255), rgb(71, 112, 80)});
}

// Cloth folds and a thin dark edge, the same on every flag.
Image finished(Image img) {
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      float fold =
          1.0f + 0.09f * std::sin(x / 75.0f * 6.283f * 1.2f + y / 50.0f * 1.2f) - 0.04f * y / kH;
      img.set(x, y, scale(img.color(x, y), fold));
    }
  // The outer rectangle minus the inset one leaves a one-pixel frame, painted at 0.8.
  Shape().rect(0, 0, kW, kH).rect(1, 1, kW - 1, kH - 1, true).fill(img, rgb(30, 30, 36), 0.8f);
  return img;
}

}  // namespace

bool paintFlags() {
  const struct {
    const char* path;
    std::function<Image()> paint;
  } kFlags[] = {{"gfx/language/sk.tga", slovakia},      {"gfx/language/cz.tga", czechia},
                {"gfx/language/en.tga", unitedKingdom}, {"gfx/language/ge.tga", germany},
                {"gfx/language/es.tga", spain},         {"gfx/language/hu.tga", hungary}};
  for (const auto& f : kFlags)
    if (!savePicture(finished(f.paint()), f.path, false)) return false;
  return true;
}
