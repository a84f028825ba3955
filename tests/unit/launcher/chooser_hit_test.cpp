// The first-run choosers' hit areas, pixel by pixel at their edges.
#include <gtest/gtest.h>

#include "chooser.h"

namespace {

// `vysledok` is the number of the row or flag that was hit, with 0 for a miss.
struct BodCase {
  int x, y;
  int vysledok;
};

TEST(ResolutionChooser, RowsAreHitWithinTheirBands) {
  // Row 1 is hit at x 20 to 180 and y 46 to 74. Row 75 is a gap between rows, and row 2 starts at
  // 76. Row 6 covers y 196 to 224.
  const BodCase cases[] = {
      {20, 46, 1},   {19, 46, 0},   {180, 74, 1},  {181, 74, 0},  {100, 75, 0},
      {100, 76, 2},  {100, 105, 0}, {100, 134, 3}, {100, 136, 4}, {100, 165, 0},
      {100, 195, 0}, {100, 196, 6}, {100, 224, 6}, {100, 225, 0}, {100, 45, 0},
  };
  for (const BodCase &c : cases)
    EXPECT_EQ(riadokNaMieste(c.x, c.y), c.vysledok) << c.x << "," << c.y;
}

TEST(ResolutionChooser, OkButton) {
  // The OK button is hit at x 40 to 160 and y 240 to 280, edges included.
  const BodCase cases[] = {{40, 240, 1},  {160, 280, 1}, {39, 260, 0},
                           {161, 260, 0}, {100, 239, 0}, {100, 281, 0}};
  for (const BodCase &c : cases)
    EXPECT_EQ(naTlacidleOK(c.x, c.y), c.vysledok == 1) << c.x << "," << c.y;
}

TEST(LanguageChooser, FlagsAreHitInTheirAreas) {
  // The top row holds flags 1, 3 and 5 at x 22 to 97, 113 to 188 and 203 to 277. Flags 2, 4 and 6
  // sit below them, reaching down to y 140.
  const BodCase cases[] = {
      {97, 60, 1},   {22, 10, 1},   {98, 30, 0},  {112, 30, 0}, {113, 30, 3},
      {188, 60, 3},  {189, 30, 0},  {200, 30, 0}, {203, 10, 5}, {277, 60, 5},
      {150, 75, 0},  {150, 89, 0},  {22, 90, 2},  {150, 90, 4}, {278, 100, 0},
      {277, 140, 6}, {277, 141, 0}, {50, 9, 0},   {21, 100, 0},
  };
  for (const BodCase &c : cases)
    EXPECT_EQ(jazykNaMieste(c.x, c.y), c.vysledok) << c.x << "," << c.y;
}

}  // namespace
