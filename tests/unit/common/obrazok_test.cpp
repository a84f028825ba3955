// Pictures stretched from a fixed area, whatever size they were loaded at.
#include <allegro.h>
#include <gtest/gtest.h>

#include <memory>

#include "obrazok.h"

namespace {

using Bitmapa = std::unique_ptr<BITMAP, decltype(&destroy_bitmap)>;

// The fixed area, as 1280x1024 or 400x400 scaled down, and where it goes.
constexpr int SIRKA = 40, VYSKA = 32;
constexpr int CIEL_X = 6, CIEL_Y = 4, CIEL_W = 50, CIEL_H = 30;

int pozadie() {
  return makecol(0, 0, 255);
}
int mimoPlochy() {
  return makecol(255, 255, 255);
}

Bitmapa platno() {
  Bitmapa b(create_bitmap(64, 40), destroy_bitmap);
  clear_to_color(b.get(), pozadie());
  return b;
}

// Every pixel of the area its own shade; what lies beyond the area is white.
Bitmapa obrazok(int w, int h) {
  Bitmapa b(create_bitmap(w, h), destroy_bitmap);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++)
      putpixel(b.get(), x, y, x < SIRKA && y < VYSKA ? makecol(x * 6, y * 7, 100) : mimoPlochy());
  return b;
}

bool rovnake(BITMAP *a, BITMAP *b) {
  for (int y = 0; y < a->h; y++)
    for (int x = 0; x < a->w; x++)
      if (getpixel(a, x, y) != getpixel(b, x, y)) return false;
  return true;
}

bool obsahuje(BITMAP *b, int farba) {
  for (int y = 0; y < b->h; y++)
    for (int x = 0; x < b->w; x++)
      if (getpixel(b, x, y) == farba) return true;
  return false;
}

}  // namespace

// Drawn as stretch_blit draws the part of the area the picture holds: the
// whole of a smaller picture, the area of a larger one, and an equal one as
// stretch_blit of the area itself.
TEST(RoztiahniObrazok, StretchesTheAreaClampedToThePicture) {
  struct {
    const char *meno;
    int w, h;            // the picture
    int zdrojW, zdrojH;  // what of it must fill the target
  } pripady[] = {
      {"equal", SIRKA, VYSKA, SIRKA, VYSKA}, {"smaller", 20, 16, 20, 16},
      {"larger", 50, 45, SIRKA, VYSKA},      {"wider, lower", 50, 16, SIRKA, 16},
      {"narrower, higher", 7, 45, 7, VYSKA},
  };
  for (const auto &p : pripady) {
    SCOPED_TRACE(p.meno);
    Bitmapa zdroj = obrazok(p.w, p.h);
    Bitmapa nakreslene = platno(), ocakavane = platno();
    roztiahniObrazok(zdroj.get(), nakreslene.get(), SIRKA, VYSKA, CIEL_X, CIEL_Y, CIEL_W, CIEL_H);
    stretch_blit(zdroj.get(), ocakavane.get(), 0, 0, p.zdrojW, p.zdrojH, CIEL_X, CIEL_Y, CIEL_W,
                 CIEL_H);
    EXPECT_TRUE(rovnake(nakreslene.get(), ocakavane.get()));
    EXPECT_FALSE(obsahuje(nakreslene.get(), mimoPlochy()));
  }
}

TEST(RoztiahniObrazok, MissingPictureDrawsNothing) {
  Bitmapa nakreslene = platno(), prazdne = platno();
  roztiahniObrazok(nullptr, nakreslene.get(), SIRKA, VYSKA, CIEL_X, CIEL_Y, CIEL_W, CIEL_H);
  EXPECT_TRUE(rovnake(nakreslene.get(), prazdne.get()));
}
