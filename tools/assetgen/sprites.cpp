#include "sprites.h"

#include <algorithm>
#include <cmath>

#include "image.h"
#include "ink.h"
#include "paint.h"
#include "shape.h"

namespace {

const Rgb kSteel = rgb(112, 126, 140);
const Rgb kBrass = rgb(196, 156, 72);
const Rgb kLamp = rgb(255, 214, 120);
const Rgb kEnemyHull = rgb(58, 44, 48);
const Rgb kEnemyRed = rgb(196, 34, 28);

Paint brass(float y0, float y1) {
  return [=](float, float y) { return metal(kBrass, y, y0, y1); };
}

// A lit porthole: brass ring, warm glass, a glint.
void porthole(Image& img, float x, float y, float r, Rgb glass) {
  Shape().circle(x, y, r + 0.7f).fill(img, kInk);
  Shape().circle(x, y, r).fill(img, brass(y - r, y + r));
  Shape().circle(x, y, r * 0.62f).fill(img, glass);
  Shape().circle(x - r * 0.25f, y - r * 0.25f, r * 0.22f).fill(img, rgb(255, 250, 235), 0.8f);
}

// Places the 100x25 sprite's drawing anywhere at any size: the same boat
// appears on the dock, in the menu and on the closing picture.
struct Place {
  float ox, oy, k;
  Pt operator()(float x, float y) const { return {ox + x * k, oy + y * k}; }
  std::vector<Pt> all(const std::vector<Pt>& pts) const {
    std::vector<Pt> out;
    for (const Pt& p : pts) out.push_back((*this)(p.x, p.y));
    return out;
  }
  float w(float width) const { return width * k; }
  // Contours stay thin on large drawings.
  float ink(float width) const { return std::min(width * k, 1.2f + width * k * 0.12f); }
  float y(float v) const { return oy + v * k; }
};

// Hull of the player's submarine, bow at the right, centred on row cy.
std::vector<Pt> playerHull(float cy, float half) {
  std::vector<Pt> hull = {{7, cy - 2.2f}, {18, cy - half}};
  append(hull, arc(86, cy, 12, half, -1.5708f, 1.5708f, 24));
  append(hull, {{18, cy + half}, {7, cy + 2.2f}});
  return hull;
}

Paint steel(const Place& at, float y0, float y1) {
  return [=](float, float y) { return metal(kSteel, y, at.y(y0), at.y(y1)); };
}

void playerStern(Image& img, const Place& at, float cy) {
  inkedPolygon(img, at.all({{6, cy - 9}, {12, cy - 8}, {16, cy}, {12, cy + 8}, {6, cy + 9}}),
               at.ink(0.8f), steel(at, cy - 9, cy + 9));
  Pt prop = at(4.0f, cy);
  inkedEllipse(img, prop.x, prop.y, at.w(1.6f), at.w(5.2f), at.ink(0.7f),
               [=](float, float y) { return metal(kBrass, y, at.y(cy - 5), at.y(cy + 5)); });
}

void porthole(Image& img, const Place& at, float x, float y, float r, Rgb glass) {
  Pt c = at(x, y);
  porthole(img, c.x, c.y, at.w(r), glass);
}

void playerSail(Image& img, const Place& at, float top, float deck) {
  Shape mast;
  mast.line(at(63, top + 0.6f), at(63, top - 4.2f), at.w(1.4f))
      .line(at(63, top - 3.8f), at(67, top - 3.8f), at.w(1.4f));
  mast.fill(img, kInk);
  Shape().line(at(63, top + 0.4f), at(63, top - 3.8f), at.w(0.6f)).fill(img, rgb(170, 176, 184));
  std::vector<Pt> sail = {{50, deck + 0.5f}, {54, top + 1}, {56, top},
                          {72, top},         {74, top + 1}, {78, deck + 0.5f}};
  inkedPolygon(img, at.all(sail), at.ink(0.9f), steel(at, top, deck + 2));
  Pt a = at(55, top + 1.2f), b = at(73, top + 2.0f);
  Shape().rect(a.x, a.y, b.x, b.y).fill(img, kBrass, 0.9f);
  porthole(img, at, 68, top + 3.8f, 1.1f, kLamp);
}

}  // namespace

void drawPlayerSubmarine(Image& img, float x, float y, float k) {
  const Place at{x, y, k};
  const float cy = 16, half = 6.2f;
  playerStern(img, at, cy);
  playerSail(img, at, 4.2f, cy - half);
  inkedPolygon(img, at.all(playerHull(cy, half)), at.ink(0.9f), steel(at, cy - half, cy + half));
  Shape seams;
  for (float sx = 26; sx < 90; sx += 13) {
    Pt a = at(sx, cy - half + 1), b = at(sx + 0.45f, cy + half - 1);
    seams.rect(a.x, a.y, b.x, b.y);
  }
  seams.fill(img, kInk, 0.3f);
  Pt a = at(16, cy - 0.6f), b = at(93, cy + 0.5f);
  Shape().rect(a.x, a.y, b.x, b.y).fill(img, kBrass, 0.85f);
  for (float px = 30; px <= 80; px += 10) porthole(img, at, px, cy + 2.8f, 1.35f, kLamp);
  Pt tube = at(94.5f, cy + 1.5f);
  Shape().circle(tube.x, tube.y, at.w(1.3f)).fill(img, kInk);
}

namespace {

Image playerSubmarine() {
  Image img(100, 25, false);
  drawPlayerSubmarine(img, 0, 0, 1);
  return img;
}

// Enemy hull, bow at the left, with a ram at the nose.
std::vector<Pt> enemyHull(float cy, float half) {
  std::vector<Pt> hull = {{1, cy}, {6, cy - 2.5f}};
  append(hull, arc(10, cy, 6, half, 3.6f, 4.712f, 6));
  append(hull, {{40, cy - half}, {47.5f, cy - 1.8f}, {47.5f, cy + 1.8f}, {40, cy + half}});
  append(hull, arc(10, cy, 6, half, 1.5708f, 2.68f, 6));
  append(hull, {{6, cy + 2.5f}});
  return hull;
}

void enemyTower(Image& img, float cy, float half) {
  float deck = cy - half + 0.5f;
  Shape().line({30, 3}, {30, -1}, 1.3f).line({33, 3.5f}, {35, -0.5f}, 1.3f).fill(img, kInk);
  std::vector<Pt> tower = {{18, deck}, {23, 3}, {35, 3}, {38, deck}};
  inkedPolygon(img, tower, 0.9f, [=](float, float y) { return metal(kEnemyHull, y, 2, deck + 2); });
  Shape().rect(22, 4.6f, 36, 5.6f).fill(img, kEnemyRed);
}

void enemyFins(Image& img, float cy) {
  inkedPolygon(img, {{40, cy - 3}, {47, cy - 10}, {49, cy - 9}, {46, cy}}, 0.8f, flat(kEnemyRed));
  inkedPolygon(img, {{40, cy + 3}, {47, cy + 10}, {49, cy + 9}, {46, cy}}, 0.8f, flat(kEnemyRed));
}

// A painted shark mouth and a glowing eye make the enemy read as hostile.
void enemyFace(Image& img, float cy) {
  std::vector<Pt> mouth = {
      {3, cy + 0.5f}, {13, cy - 0.5f}, {15, cy + 1.5f}, {12, cy + 4}, {5, cy + 3}};
  Shape().polygon(mouth).fill(img, rgb(120, 10, 12));
  Shape teeth;
  for (float x = 4.5f; x < 13; x += 2.2f) {
    teeth.polygon({{x, cy + 0.2f}, {x + 1.1f, cy + 2.0f}, {x + 2.2f, cy - 0.1f}});
    teeth.polygon({{x + 0.4f, cy + 3.5f}, {x + 1.3f, cy + 1.9f}, {x + 2.1f, cy + 3.3f}});
  }
  teeth.fill(img, rgb(240, 236, 226));
  Shape().circle(12, cy - 2.6f, 1.8f).fill(img, kInk);
  Shape().circle(12, cy - 2.6f, 1.2f).fill(img, rgb(255, 60, 30));
  Shape().circle(11.6f, cy - 3.0f, 0.45f).fill(img, rgb(255, 220, 180));
}

Image enemySubmarine() {
  Image img(50, 25, false);
  const float cy = 14.5f, half = 6.0f;
  enemyFins(img, cy);
  enemyTower(img, cy, half);
  inkedPolygon(img, enemyHull(cy, half), 0.9f,
               [=](float, float y) { return metal(kEnemyHull, y, cy - half, cy + half); });
  Shape().rect(16, cy + 0.2f, 46, cy + 1.4f).fill(img, kEnemyRed);
  Shape spikes;
  for (float x = 20; x <= 38; x += 6)
    spikes.polygon(
        {{x - 1.2f, cy - half + 0.4f}, {x, cy - half - 2.2f}, {x + 1.2f, cy - half + 0.4f}});
  spikes.fill(img, rgb(150, 140, 140));
  enemyFace(img, cy);
  for (float x = 24; x <= 36; x += 6) porthole(img, x, cy + 3.4f, 1.0f, rgb(255, 70, 40));
  return img;
}

}  // namespace

void drawTorpedo(Image& img, float x, float y, float k) {
  const Place at{x, y, k};
  const Rgb body = rgb(176, 182, 190);
  inkedPolygon(img, at.all({{1, 1}, {4, 1.2f}, {6.5f, 4}, {6.5f, 6}, {4, 8.8f}, {1, 9}}),
               at.ink(0.6f), flat(rgb(90, 98, 108)));
  Pt prop = at(1.2f, 5);
  inkedEllipse(img, prop.x, prop.y, at.w(0.9f), at.w(2.6f), at.ink(0.5f),
               [=](float, float yy) { return metal(kBrass, yy, at.y(2.4f), at.y(7.6f)); });
  std::vector<Pt> shell = {{3, 3}, {14, 3}};
  append(shell, arc(14.5f, 5, 4.3f, 2.1f, -1.5708f, 1.5708f, 16));
  append(shell, {{3, 7}});
  float nose = at(14, 0).x;
  inkedPolygon(img, at.all(shell), at.ink(0.6f), [=](float xx, float yy) {
    Rgb c = metal(body, yy, at.y(2.9f), at.y(7.1f));
    return xx > nose ? mix(c, metal(rgb(150, 40, 36), yy, at.y(2.9f), at.y(7.1f)), 0.85f) : c;
  });
  Pt a = at(11.5f, 3), b = at(12.6f, 7);
  Shape().rect(a.x, a.y, b.x, b.y).fill(img, kBrass);
}

namespace {

Image torpedo() {
  Image img(20, 10, false);
  drawTorpedo(img, 0, 0, 1);
  return img;
}

Image bullet() {
  Image img(12, 6, false);
  Shape().polygon({{0, 2.4f}, {6, 1.8f}, {6, 4.2f}, {0, 3.6f}}).fill(img, rgb(255, 150, 40));
  Shape().polygon({{2, 2.6f}, {6, 2.3f}, {6, 3.7f}, {2, 3.4f}}).fill(img, rgb(255, 236, 150));
  std::vector<Pt> slug = {{5, 1.5f}, {8, 1.5f}};
  append(slug, arc(8, 3, 3.5f, 1.5f, -1.5708f, 1.5708f, 8));
  append(slug, {{5, 4.5f}});
  inkedPolygon(img, slug, 0.5f, brass(1.5f, 4.5f));
  return img;
}

}  // namespace

bool paintSprites() {
  Image sub = playerSubmarine();
  return savePicture(sub, "gfx/submarine/sub_player_right.tga", true) &&
         savePicture(sub.mirrored(), "gfx/submarine/sub_player_left.tga", true) &&
         savePicture(enemySubmarine(), "gfx/submarine/nepriatel.tga", true) &&
         savePicture(torpedo(), "gfx/torpedo.tga", true) &&
         savePicture(bullet(), "gfx/gulomet.tga", true);
}
