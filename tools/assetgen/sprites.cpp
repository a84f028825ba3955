/*
 * Paints the mission's sprites as layered vector shapes and saves them as pictures. Each public
 * draw function opens an InView at (x, y) with scale k, then builds its object from helper parts
 * in fixed design coordinates. Shapes fill in call order, so later parts cover earlier ones; that
 * is how hulls hide the roots of sails, fins, towers and sterns. paintSprites draws each object at
 * scale 1 into an image of its design size and saves it, mirroring the player's image for the
 * left-facing file.
 */
#include "sprites.h"

#include <cmath>

#include "image.h"
#include "ink.h"
#include "paint.h"
#include "shape.h"

namespace {

constexpr float kQuarter = 1.5708f;
const Rgb kSteel = rgb(112, 126, 140);
const Rgb kBrass = rgb(196, 156, 72);
const Rgb kLamp = rgb(255, 214, 120);
const Rgb kEnemyHull = rgb(58, 44, 48);
const Rgb kEnemyRed = rgb(196, 34, 28);

// The Paint ignores x and captures base, y0 and y1 by value, shading by row with metal across the
// band y0..y1.
Paint shaded(Rgb base, float y0, float y1) {
  return [=](float, float y) { return metal(base, y, y0, y1); };
}

// A lit porthole: brass ring, glass, a glint.
void porthole(Image& img, float x, float y, float r, Rgb glass) {
  // Painted largest first: the ink disc 0.7 wider than r leaves an outline, the brass disc a ring
  // around the glass at 0.62 r, and the small pale disc up and left of centre is the glint.
  Shape().circle(x, y, r + 0.7f).fill(img, kInk);
  Shape().circle(x, y, r).fill(img, shaded(kBrass, y - r, y + r));
  Shape().circle(x, y, r * 0.62f).fill(img, glass);
  Shape().circle(x - r * 0.25f, y - r * 0.25f, r * 0.22f).fill(img, rgb(255, 250, 235), 0.8f);
}

// Hull of the player's submarine, bow at the right, centred on row cy.
std::vector<Pt> playerHull(float cy, float half) {
  // Outline order: stern top, deck at x=18, the arc around x=86 that rounds the bow, then back
  // along the keel to the stern bottom.
  std::vector<Pt> hull = {{7, cy - 2.2f}, {18, cy - half}};
  append(hull, arc(86, cy, 12, half, -kQuarter, kQuarter, 24));
  append(hull, {{18, cy + half}, {7, cy + 2.2f}});
  return hull;
}

void playerStern(Image& img, float cy) {
  inkedPolygon(img, {{6, cy - 9}, {12, cy - 8}, {16, cy}, {12, cy + 8}, {6, cy + 9}}, 0.8f,
               shaded(kSteel, cy - 9, cy + 9));
  inkedEllipse(img, 4.0f, cy, 1.6f, 5.2f, 0.7f, shaded(kBrass, cy - 5, cy + 5));
}

void playerSail(Image& img, float top, float deck) {
  Shape()
      .line({63, top + 0.6f}, {63, top - 4.2f}, 1.4f)
      .line({63, top - 3.8f}, {67, top - 3.8f}, 1.4f)
      .fill(img, kInk);
  Shape().line({63, top + 0.4f}, {63, top - 3.8f}, 0.6f).fill(img, rgb(170, 176, 184));
  // The sail's bottom corners sit half a unit below deck, so the hull, painted after, overlaps
  // them with no gap.
  std::vector<Pt> sail = {{50, deck + 0.5f}, {54, top + 1}, {56, top},
                          {72, top},         {74, top + 1}, {78, deck + 0.5f}};
  inkedPolygon(img, sail, 0.9f, shaded(kSteel, top, deck + 2));
  Shape().rect(55, top + 1.2f, 73, top + 2.0f).fill(img, kBrass, 0.9f);
  porthole(img, 68, top + 3.8f, 1.1f, kLamp);
}

// Enemy hull, bow at the left, with a ram at the nose.
std::vector<Pt> enemyHull(float cy, float half) {
  std::vector<Pt> hull = {{1, cy}, {6, cy - 2.5f}};
  append(hull, arc(10, cy, 6, half, 3.6f, 4.712f, 8));
  append(hull, {{40, cy - half}, {47.5f, cy - 1.8f}, {47.5f, cy + 1.8f}, {40, cy + half}});
  append(hull, arc(10, cy, 6, half, kQuarter, 2.68f, 8));
  append(hull, {{6, cy + 2.5f}});
  return hull;
}

void enemyTower(Image& img, float cy, float half) {
  // With cy 14.5 and half 6 this is row 9.0, just inside the hull top at 8.5, so the hull covers
  // the tower's base.
  float deck = cy - half + 0.5f;
  Shape().line({30, 3}, {30, -1}, 1.3f).line({33, 3.5f}, {35, -0.5f}, 1.3f).fill(img, kInk);
  inkedPolygon(img, {{18, deck}, {23, 3}, {35, 3}, {38, deck}}, 0.9f,
               shaded(kEnemyHull, 2, deck + 2));
  Shape().rect(22, 4.6f, 36, 5.6f).fill(img, kEnemyRed);
}

void enemyFins(Image& img, float cy) {
  inkedPolygon(img, {{40, cy - 3}, {47, cy - 10}, {49, cy - 9}, {46, cy}}, 0.8f, flat(kEnemyRed));
  inkedPolygon(img, {{40, cy + 3}, {47, cy + 10}, {49, cy + 9}, {46, cy}}, 0.8f, flat(kEnemyRed));
}

// A painted shark mouth and a glowing eye make the enemy read as hostile.
void enemyFace(Image& img, float cy) {
  Shape()
      .polygon({{3, cy + 0.5f}, {13, cy - 0.5f}, {15, cy + 1.5f}, {12, cy + 4}, {5, cy + 3}})
      .fill(img, rgb(120, 10, 12));
  Shape teeth;
  // x takes 4.5, 6.7, 8.9 and 11.1 and stops at 13.3, giving four upper and four lower teeth,
  // filled in one call.
  for (float x = 4.5f; x < 13; x += 2.2f) {
    teeth.polygon({{x, cy + 0.2f}, {x + 1.1f, cy + 2.0f}, {x + 2.2f, cy - 0.1f}});
    teeth.polygon({{x + 0.4f, cy + 3.5f}, {x + 1.3f, cy + 1.9f}, {x + 2.1f, cy + 3.3f}});
  }
  teeth.fill(img, rgb(240, 236, 226));
  Shape().circle(12, cy - 2.6f, 1.8f).fill(img, kInk);
  Shape().circle(12, cy - 2.6f, 1.2f).fill(img, rgb(255, 60, 30));
  Shape().circle(11.6f, cy - 3.0f, 0.45f).fill(img, rgb(255, 220, 180));
}

// Draws at the origin with scale 1, so w and h must be the object's design size, as paintSprites
// passes them.
Image drawn(int w, int h, void (*draw)(Image&, float, float, float)) {
  Image img(w, h, false);
  draw(img, 0, 0, 1);
  return img;
}

void drawBullet(Image& img, float x, float y, float k) {
  InView view(img, x, y, k);
  // Flames come first so the slug, which starts at x=5, covers their right ends.
  Shape().polygon({{0, 2.4f}, {6, 1.8f}, {6, 4.2f}, {0, 3.6f}}).fill(img, rgb(255, 150, 40));
  Shape().polygon({{2, 2.6f}, {6, 2.3f}, {6, 3.7f}, {2, 3.4f}}).fill(img, rgb(255, 236, 150));
  std::vector<Pt> slug = {{5, 1.5f}, {8, 1.5f}};
  append(slug, arc(8, 3, 3.5f, 1.5f, -kQuarter, kQuarter, 8));
  append(slug, {{5, 4.5f}});
  inkedPolygon(img, slug, 0.5f, shaded(kBrass, 1.5f, 4.5f));
}

}  // namespace

void drawPlayerSubmarine(Image& img, float x, float y, float k) {
  InView view(img, x, y, k);
  // The hull spans rows 9.8 to 22.2, and cy - half is also the deck row handed to the sail.
  const float cy = 16, half = 6.2f;
  playerStern(img, cy);
  playerSail(img, 4.2f, cy - half);
  inkedPolygon(img, playerHull(cy, half), 0.9f, shaded(kSteel, cy - half, cy + half));
  Shape seams;
  // Seams fall at x 26, 39, 52, 65 and 78, since 91 fails sx < 90; they are drawn after the hull
  // so they show on it.
  for (float sx = 26; sx < 90; sx += 13) seams.rect(sx, cy - half + 1, sx + 0.45f, cy + half - 1);
  seams.fill(img, kInk, 0.3f);
  Shape().rect(16, cy - 0.6f, 93, cy + 0.5f).fill(img, kBrass, 0.85f);
  for (float px = 30; px <= 80; px += 10) porthole(img, px, cy + 2.8f, 1.35f, kLamp);
  Shape().circle(94.5f, cy + 1.5f, 1.3f).fill(img, kInk);
}

void drawEnemySubmarine(Image& img, float x, float y, float k) {
  InView view(img, x, y, k);
  const float cy = 14.5f, half = 6.0f;
  // Fins and tower go before the hull so its outline covers their roots; face and portholes come
  // after and sit on top.
  enemyFins(img, cy);
  enemyTower(img, cy, half);
  inkedPolygon(img, enemyHull(cy, half), 0.9f, shaded(kEnemyHull, cy - half, cy + half));
  Shape().rect(16, cy + 0.2f, 46, cy + 1.4f).fill(img, kEnemyRed);
  Shape spikes;
  // Spikes at x 20, 26, 32 and 38, each a triangle rising 2.2 above the hull top.
  for (float sx = 20; sx <= 38; sx += 6)
    spikes.polygon(
        {{sx - 1.2f, cy - half + 0.4f}, {sx, cy - half - 2.2f}, {sx + 1.2f, cy - half + 0.4f}});
  spikes.fill(img, rgb(150, 140, 140));
  enemyFace(img, cy);
  for (float px = 24; px <= 36; px += 6) porthole(img, px, cy + 3.4f, 1.0f, rgb(255, 70, 40));
}

void drawTorpedo(Image& img, float x, float y, float k) {
  InView view(img, x, y, k);
  inkedPolygon(img, {{1, 1}, {4, 1.2f}, {6.5f, 4}, {6.5f, 6}, {4, 8.8f}, {1, 9}}, 0.6f,
               flat(rgb(90, 98, 108)));
  inkedEllipse(img, 1.2f, 5, 0.9f, 2.6f, 0.5f, shaded(kBrass, 2.4f, 7.6f));
  std::vector<Pt> shell = {{3, 3}, {14, 3}};
  append(shell, arc(14.5f, 5, 4.3f, 2.1f, -kQuarter, kQuarter, 16));
  append(shell, {{3, 7}});
  // Per pixel: left of x=14 plain grey metal, past it mixed with red metal at weight 0.85, giving
  // the coloured nose.
  inkedPolygon(img, shell, 0.6f, [](float xx, float yy) {
    Rgb c = metal(rgb(176, 182, 190), yy, 2.9f, 7.1f);
    return xx > 14 ? mix(c, metal(rgb(150, 40, 36), yy, 2.9f, 7.1f), 0.85f) : c;
  });
  Shape().rect(11.5f, 3, 12.6f, 7).fill(img, kBrass);
}

bool paintSprites() {
  Image sub = drawn(100, 25, drawPlayerSubmarine);
  // The && chain stops at the first failed save, leaving later files unwritten; the left-facing
  // file mirrors the same drawn image.
  return savePicture(sub, "gfx/submarine/sub_player_right.tga", true) &&
         savePicture(sub.mirrored(), "gfx/submarine/sub_player_left.tga", true) &&
         savePicture(drawn(50, 25, drawEnemySubmarine), "gfx/submarine/nepriatel.tga", true) &&
         savePicture(drawn(20, 10, drawTorpedo), "gfx/torpedo.tga", true) &&
         savePicture(drawn(12, 6, drawBullet), "gfx/gulomet.tga", true);
}
