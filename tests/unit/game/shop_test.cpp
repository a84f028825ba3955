/*
 * Checks the shop screen's layout at 1024x768, pixel by pixel: the panel, both icons and the
 * continue button, the points the texts are placed at, and that a box's containment test counts
 * all four of its edges.
 */
#include "shop.h"

#include <gtest/gtest.h>

namespace {

// Compares each corner on its own line, so a failure names both the corner and the box it belongs
// to.
void expectBox(const Box &got, const Box &want, const char *what) {
  EXPECT_EQ(got.x1, want.x1) << what;
  EXPECT_EQ(got.y1, want.y1) << what;
  EXPECT_EQ(got.x2, want.x2) << what;
  EXPECT_EQ(got.y2, want.y2) << what;
}

TEST(ShopLayout, BoxesAndTextsAt1024x768) {
  const RozlozenieObchodu r = rozlozenieObchodu(1024, 768);
  expectBox(r.panel, {159, 54, 864, 576}, "panel");
  expectBox(r.torpedo, {192, 84, 511, 383}, "torpedo icon");
  expectBox(r.navnada, {512, 84, 831, 383}, "decoy icon");
  expectBox(r.pokracuj, {352, 517, 671, 562}, "CONTINUE");
  EXPECT_EQ(r.pokracujX, 512);
  EXPECT_EQ(r.pokracujY, 529);
  EXPECT_EQ(r.torpedoX, 352);
  EXPECT_EQ(r.navnadaX, 671);
  EXPECT_EQ(r.peniazeX, 512);
  EXPECT_EQ(r.cenaY, 384);
  EXPECT_EQ(r.stavY, 413);
}

TEST(ShopLayout, BoxesIncludeTheirEdgesAndTheIconsOnlyTouch) {
  const RozlozenieObchodu r = rozlozenieObchodu(1024, 768);
  struct Case {
    const Box &box;
    int x, y;
    bool inside;
  };
  // The torpedo icon ends at x 511 and the decoy icon starts at 512, so the icons touch without
  // sharing a column. Row 383 is inside the torpedo box and 384 is not, and the continue button
  // holds both its corners (352,517) and (671,562).
  const Case cases[] = {
      {r.torpedo, 511, 200, true},   {r.navnada, 511, 200, false},  {r.navnada, 512, 200, true},
      {r.torpedo, 512, 200, false},  {r.torpedo, 192, 84, true},    {r.torpedo, 191, 84, false},
      {r.torpedo, 300, 383, true},   {r.torpedo, 300, 384, false},  {r.pokracuj, 352, 517, true},
      {r.pokracuj, 671, 562, true},  {r.pokracuj, 672, 540, false}, {r.pokracuj, 500, 563, false},
      {r.pokracuj, 351, 540, false}, {r.pokracuj, 500, 516, false},
  };
  for (const Case &c : cases) EXPECT_EQ(c.box.obsahuje(c.x, c.y), c.inside) << c.x << "," << c.y;
}

}  // namespace
