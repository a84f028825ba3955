/*
 * Paints the night-sea backdrop shared by the large pictures, working pixel by pixel. `nightSky`
 * fills the rows above the horizon and `nightSea` the rows from it down; each picks a base colour
 * from a three-stop ramp and varies it with fixed-seed fbm noise, so every run is identical.
 * `moon` and `glow` add light over what is already there, and `underwater` fills the whole
 * picture. `overlay` lays a second picture of the same size over the first, pulled toward a haze
 * colour.
 */
#include "scenery.h"

#include <algorithm>
#include <cmath>

#include "paint.h"
#include "shape.h"

void nightSky(Image& img, float horizon, uint32_t seed) {
  for (int y = 0; y < std::min(img.h(), int(horizon)); ++y)
    for (int x = 0; x < img.w(); ++x) {
      // t runs from 0 at the top to just under 1 at the horizon, picking the ramp from near black
      // down to dusk blue.
      float t = y / horizon;
      Rgb c = ramp3(rgb(4, 7, 20), rgb(12, 20, 44), rgb(38, 50, 84), t);
      // Clouds appear only where the noise exceeds 0.55, and they are scaled by t, so they thin
      // out toward the top of the sky.
      float cloud = smoothstep(0.55f, 0.8f, fbm(x / 260.0f, y / 70.0f, seed, 5)) * 0.35f * t;
      img.set(x, y, mix(c, rgb(58, 66, 96), cloud));
    }
  // The star count grows with the sky's area: a 1280-wide picture with its horizon at 640 gets 910
  // stars, kept above 85% of the horizon.
  stars(img, horizon * 0.85f, int(img.w() * horizon / 900), seed + 7);
}

void moon(Image& img, float cx, float cy, float r) {
  glow(img, cx, cy, r * 5, rgb(90, 110, 160), 0.35f);
  Shape().circle(cx, cy, r).fill(img, [=](float x, float y) {
    float n = fbm(x / 14, y / 14, 91, 4);
    float dark = smoothstep(0.55f, 0.7f, n) * 0.18f;
    // Distance is taken from a point 0.3 r up and left of the centre, so the disc darkens by up to
    // about 15% toward its lower right.
    float edge = std::hypot(x - cx + r * 0.3f, y - cy + r * 0.3f) / (r * 1.6f);
    return scale(rgb(246, 240, 214), 1.0f - dark - edge * 0.15f);
  });
}

void nightSea(Image& img, float horizon, float moon_x, uint32_t seed) {
  for (int y = int(horizon); y < img.h(); ++y)
    for (int x = 0; x < img.w(); ++x) {
      float d = (y - horizon) / (img.h() - horizon);  // 0 far, 1 near
      Rgb c = ramp3(rgb(30, 44, 74), rgb(12, 26, 48), rgb(5, 14, 28), d);
      // Far water uses tightly squeezed noise and near water stretched noise (x scale 40 → 340, y
      // scale 2 → 16), so ripples grow toward the viewer.
      float band = fbm(x / (40 + 300 * d), y / (2 + 14 * d), seed, 4);
      float ripple = smoothstep(0.6f, 0.75f, band);
      c = add(c, scale(rgb(60, 80, 120), ripple * (0.35f - 0.2f * d)));
      // The glitter column widens from 20 px at the horizon to 180 px in front.
      float spread = 20 + 160 * d;
      float glitter =
          std::exp(-std::pow((x - moon_x) / spread, 2.0f)) * smoothstep(0.55f, 0.7f, band);
      img.set(x, y, add(c, scale(rgb(220, 214, 180), glitter * 0.8f)));
    }
}

void glow(Image& img, float cx, float cy, float r, Rgb c, float strength) {
  int x0 = std::max(0, int(cx - r)), x1 = std::min(img.w(), int(cx + r) + 1);
  int y0 = std::max(0, int(cy - r)), y1 = std::min(img.h(), int(cy + r) + 1);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      float d = std::hypot(x - cx, y - cy) / r;
      if (d >= 1) continue;
      // The falloff (1 - d)² adds a quarter of the strength halfway out and nothing at the rim.
      // Alpha is carried over unchanged.
      float k = (1 - d) * (1 - d) * strength;
      img.set(x, y, add(img.color(x, y), scale(c, k)), img.alpha(x, y));
    }
}

void underwater(Image& img, uint32_t seed) {
  for (int y = 0; y < img.h(); ++y)
    for (int x = 0; x < img.w(); ++x) {
      float t = float(y) / img.h();
      Rgb c = ramp3(rgb(20, 52, 84), rgb(8, 26, 48), rgb(3, 10, 20), t);
      float shaft = fbm(x / 90.0f + y / 400.0f, 0.5f, seed, 3);
      float shafts = smoothstep(0.55f, 0.75f, shaft) * (1 - smoothstep(0.0f, 0.7f, t)) * 0.22f;
      float murk = (fbm(x / 200.0f, y / 120.0f, seed + 3, 4) - 0.5f) * 0.05f;
      img.set(x, y,
              add(c, add(scale(rgb(120, 170, 200), shafts), Rgb{murk, murk * 1.2f, murk * 1.4f})));
    }
}

// Only `img`'s size bounds the loop, so `layer` has to be at least as large.
void overlay(Image& img, const Image& layer, Rgb haze, float amount, int from) {
  for (int y = std::max(0, from); y < img.h(); ++y)
    for (int x = 0; x < img.w(); ++x)
      img.blend(x, y, mix(layer.color(x, y), haze, amount), layer.alpha(x, y));
}
