/*
 * Paints the main menu background as layers on one image in a fixed order. The underwater base
 * comes first, then surface light, seabed, searchlight, boats and bubbles, then the title,
 * vignette and grain. Each layer draws over the earlier ones, so the searchlight lies under the
 * boats. Fixed seeds drive all noise and random placement.
 */
#include "menu_picture.h"

#include <cmath>

#include "image.h"
#include "ink.h"
#include "lettering.h"
#include "paint.h"
#include "rng.h"
#include "scenery.h"
#include "shape.h"
#include "sprites.h"

namespace {

// Moonlight through the waves: the surface seen from below.
void surface(Image& img) {
  for (int y = 0; y < 320; ++y)
    for (int x = 0; x < img.w(); ++x) {
      // The wave line sits around row 60, give or take 22 rows.
      float wave = 60 + 14 * std::sin(x / 70.0f) + 8 * std::sin(x / 23.0f + 1);
      float d = y - wave;
      // Above the wave line the light sheet is a flat 0.45; below it, it fades by a factor of e
      // every 40 rows.
      float sheet = d < 0 ? 0.45f : 0.45f * std::exp(-d / 40);
      float caustic = smoothstep(0.6f, 0.8f, fbm(x / 40.0f, y / 12.0f, 5, 3)) * 0.3f *
                      (d < 0 ? 1 : std::exp(-d / 60));
      // Full strength up to x = 300, easing to 0.3 by x = 1100, which keeps the right-hand side
      // dim.
      float left = 1.0f - smoothstep(300, 1100, float(x)) * 0.7f;
      img.set(x, y, add(img.color(x, y), scale(rgb(110, 160, 200), (sheet + caustic) * left)));
    }
}

void seabed(Image& img, uint32_t seed) {
  // The outline starts and ends at the bottom corners, so the filled ground closes under the
  // ridge.
  std::vector<Pt> ground = {{0, 1024}};
  for (float x = 0; x <= 1280; x += 16)
    ground.push_back({x, 900 - 50 * fbm(x / 260, 0.5f, seed, 4) + 20 * std::sin(x / 200)});
  ground.push_back({1280, 1024});
  Shape().polygon(ground).fill(img, [=](float x, float y) {
    float n = fbm(x / 40, y / 20, seed + 1, 5);
    return scale(rgb(26, 30, 34), 0.5f + 0.6f * n);
  });
  Rng rng(seed + 2);
  for (int i = 0; i < 26; ++i) {
    float x = float(rng.range(0, 1280)), base = 880 + float(rng.range(0, 120));
    // Weeds right of x = 600 are cut to 60% of their height.
    float h = float(rng.range(60, 200)) * (x < 600 ? 1.0f : 0.6f);
    std::vector<Pt> weed;
    for (float t = 0; t <= 1.0f; t += 0.1f)
      weed.push_back({x + 12 * std::sin(t * 5 + i), base - h * t});
    Shape().path(weed, 5 - 3 * float(rng.uniform()), false).fill(img, rgb(14, 40, 34), 0.9f);
  }
  Shape rocks;
  for (int i = 0; i < 18; ++i)
    rocks.ellipse(float(rng.range(0, 1280)), 960 + float(rng.range(0, 60)),
                  float(rng.range(20, 70)), float(rng.range(10, 28)));
  rocks.fill(img, [=](float x, float y) {
    return scale(rgb(34, 38, 44), 0.6f + 0.5f * fbm(x / 14, y / 10, seed + 3, 3));
  });
}

// The boat's searchlight: a soft cone from the bow down to the sea floor,
// below the labels.
void searchlight(Image& img, float x, float y) {
  // 0.62 and 0.78 give a vector of length almost 1, so the dot product over d is close to the
  // cosine of the angle to the beam.
  const float ax = 0.62f, ay = 0.78f;  // the beam's direction
  // The loops start at the bow point, so only the area below and to the right of it can be lit.
  for (int py = int(y); py < img.h(); ++py)
    for (int px = int(x); px < img.w(); ++px) {
      float dx = px - x, dy = py - y, d = std::hypot(dx, dy);
      // Skips the bow pixel itself, where dividing by d would be near zero.
      if (d < 1) continue;
      // Full strength when the cosine reaches 0.99 and none below 0.93. Strength also falls by e
      // every 520 pixels of distance.
      float cone = smoothstep(0.93f, 0.99f, (dx * ax + dy * ay) / d) * std::exp(-d / 520);
      if (cone > 0.002f)
        img.set(px, py, add(img.color(px, py), scale(rgb(150, 200, 215), 0.3f * cone)));
    }
}

void bubbles(Image& img, float x, float y, uint32_t seed) {
  Rng rng(seed);
  for (int i = 0; i < 40; ++i) {
    float by = y - float(rng.range(0, 600)),
          bx = x + float(rng.range(-30, 30)) + 10 * std::sin(by / 40);
    float r = float(rng.range(1.5, 6));
    Shape().ring(bx, by, r, r * 0.6f).fill(img, rgb(150, 200, 230), 0.5f);
  }
}

// The boats, seen through the water: the player's near and lit, an enemy
// lurking far off below the labels.
void boats(Image& img) {
  Image far(img.w(), img.h(), false);
  drawEnemySubmarine(far, 1010, 650, 3.2f);
  overlay(img, far, rgb(8, 20, 38), 0.7f);
  // The glow is placed at an offset of (12, 11.9) sprite units times the 3.2 scale, which puts it
  // on the enemy hull.
  glow(img, 1010 + 12 * 3.2f, 650 + 11.9f * 3.2f, 26, rgb(255, 40, 20), 0.6f);
  Image near(img.w(), img.h(), false);
  drawPlayerSubmarine(near, 20, 540, 5.6f);
  overlay(img, near, rgb(10, 30, 54), 0.3f);
  // Six warm glows, at sprite x = 30 to 80 on hull row 18.8, scaled by 5.6 like the boat.
  for (float px = 30; px <= 80; px += 10)
    glow(img, 20 + px * 5.6f, 540 + 18.8f * 5.6f, 30, rgb(255, 200, 110), 0.35f);
}

Image menuBackground() {
  Image img(1280, 1024, true);
  underwater(img, 61);
  surface(img);
  seabed(img, 62);
  searchlight(img, 560, 650);
  boats(img);
  bubbles(img, 40, 620, 63);
  Lettering title = letter("copperlate", 64, "DRAVUNEL", 12);
  // The glow is centred on the title's box, which is drawn with its top-left near (632, 148).
  glow(img, 632 + title.w / 2.0f, 150 + title.h / 2.0f, 300, rgb(40, 70, 110), 0.35f);
  // A heavily thickened dark copy goes first as a shadow and contour, then a slightly thickened
  // metal copy on top.
  stamp(img, thicken(title, 4), 632, 148, flat(rgb(6, 10, 20)), 0.9f);
  stamp(img, thicken(title, 1.2f), 632, 148,
        [](float, float y) { return metal(rgb(206, 168, 90), y, 160, 230); });
  vignette(img, 0.5f);
  grain(img, 0.02f, 64);
  return img;
}

}  // namespace

bool paintMenuBackground() {
  return savePicture(menuBackground(), "gfx/menu/background.tga", false);
}
