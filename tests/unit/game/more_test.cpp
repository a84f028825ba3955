/*
 * Paints the sea with create_more into 1024x768 bitmaps and checks three things: every row's
 * colour against the gradient at depths 32 and 16, the stars in the top 102 rows, and the progress
 * lines printed to the console. A sky colour of (9,0,26) produces a starry night, while black
 * produces a day with no stars.
 */
#include "more.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

struct Farba {
  int r, g, b;
};

// Paints the sea at the given depth; 32 bits keep every 8-bit channel exact.
std::unique_ptr<BITMAP, void (*)(BITMAP *)> paint(int depth, int sky, std::string *console) {
  BITMAP *bmp = create_bitmap_ex(depth, 1024, 768);
  // Stdout is captured only around create_more, so the console text can be compared exactly.
  testing::internal::CaptureStdout();
  create_more(bmp, 1024, 768, sky);
  *console = testing::internal::GetCapturedStdout();
  return {bmp, destroy_bitmap};
}

class SeaTest : public testing::Test {
 protected:
  // set_color_depth is global state; restoring 16 leaves later tests at the depth they load
  // pictures at.
  void TearDown() override { set_color_depth(16); }
};

TEST_F(SeaTest, RowsFollowTheFloatGradient) {
  struct Case {
    bool night;
    int row;
    Farba expected;
  };
  // At night, rows 102–203 stay at (62,17,255) and then fade to (0,0,162) by row 509. By day, the
  // sky runs from (83,144,255) down to that same (62,17,255).
  const Case cases[] = {
      {true, 102, {62, 17, 255}},  {true, 203, {62, 17, 255}},   {true, 204, {61, 16, 254}},
      {true, 356, {31, 8, 208}},   {true, 509, {0, 0, 162}},     {true, 510, {0, 0, 162}},
      {true, 767, {0, 0, 162}},    {false, 102, {83, 144, 255}}, {false, 204, {82, 143, 255}},
      {false, 509, {62, 17, 255}}, {false, 767, {62, 17, 255}},
  };
  for (int depth : {32, 16}) {
    // makecol follows the current depth, so it is set before both the sky colours and the expected
    // colours are built.
    set_color_depth(depth);
    std::string console;
    auto night = paint(depth, makecol(9, 0, 26), &console);
    auto day = paint(depth, makecol(0, 0, 0), &console);
    for (const Case &c : cases) {
      BITMAP *bmp = c.night ? night.get() : day.get();
      const int expected = makecol(c.expected.r, c.expected.g, c.expected.b);
      // Three columns per row check that each row is one uniform colour.
      for (int x : {0, 511, 1023})
        EXPECT_EQ(getpixel(bmp, x, c.row), expected)
            << "depth " << depth << (c.night ? " night" : " day") << " row " << c.row << " x " << x;
    }
  }
}

TEST_F(SeaTest, NightSkyHasOneStarInEveryFourthColumnAtMost) {
  // A fixed seed keeps the star positions, and so the star count, the same on every run.
  srand(7);
  std::string console;
  auto sea = paint(16, makecol(9, 0, 26), &console);
  const int white = makecol(255, 255, 255), sky = makecol(9, 0, 26);
  int stars = 0;
  for (int x = 0; x < 1024; x++) {
    int inColumn = 0;
    for (int y = 0; y < 102; y++) {
      const int p = getpixel(sea.get(), x, y);
      if (p == white) {
        inColumn++;
        EXPECT_LE(y, 96) << "star too low in column " << x;
      } else {
        EXPECT_EQ(p, sky) << x << "," << y;
      }
    }
    // Only columns that are a multiple of 4 may hold a star, and at most one.
    EXPECT_LE(inColumn, x % 4 == 0 ? 1 : 0) << "column " << x;
    stars += inColumn;
  }
  // 256 stars, about 5 in 102 of them above the picture.
  EXPECT_GT(stars, 220);
  // 1024 / 4 = 256 columns that can hold a star.
  EXPECT_LE(stars, 256);
}

TEST_F(SeaTest, DaySkyHasNoStarsAndTellsItsSteps) {
  std::string console;
  auto sea = paint(16, makecol(0, 0, 0), &console);
  for (int x = 0; x < 1024; x++)
    for (int y = 0; y < 102; y++) ASSERT_EQ(getpixel(sea.get(), x, y), 0) << x << "," << y;
  EXPECT_EQ(
      console,
      "Creating more....\nFirst part created\nSecond part created\nMore sucessfully created!\n");
  paint(16, makecol(9, 0, 26), &console);
  EXPECT_EQ(console,
            "Creating more....\nFirst part created\nSecond part created\nCreating stars...\n"
            "More sucessfully created!\n");
}

}  // namespace
