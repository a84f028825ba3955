/*
 * Checks the status-bar drawing at pixel level. drawProgressBar is tested for the colour of each
 * column, for how many columns it fills, and for its frame. drawStatusBar is then tested at
 * 1024x768 by probing the edges of every box and bar. Each test draws into its own small bitmap
 * that is cleared to a known colour, so any pixel left untouched can be told from one that was
 * drawn.
 */
#include "status_bar.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

using Bitmapa = std::unique_ptr<BITMAP, void (*)(BITMAP *)>;

// The deleter frees the bitmap when the test ends. Clearing it to `farba` marks every pixel that
// no drawing call reaches.
Bitmapa bitmapa(int w, int h, int farba) {
  Bitmapa b(create_bitmap(w, h), destroy_bitmap);
  clear_to_color(b.get(), farba);
  return b;
}

struct Rgb {
  int r, g, b;
  // Packs through makecol, so the value has the same colour depth as the values getpixel returns.
  int packed() const { return makecol(r, g, b); }
};

TEST(ProgressBar, ColumnsRunFromStartColourByTheLargerEndOverTheSteps) {
  struct Case {
    int w, percent, column;
    Rgb expected;
  };
  // A column's colour depends only on its offset from the bar's start: red is 255 minus the offset
  // and green is the offset, and it stops at the end colour. At w 149, column 148 gives
  // (107,148,0), and from column 255 on every column is (0,255,0). Neither width nor percent
  // changes the colour.
  const Case cases[] = {
      {300, 100, 0, {255, 0, 0}},    {300, 100, 128, {127, 128, 0}}, {300, 100, 255, {0, 255, 0}},
      {300, 100, 256, {0, 255, 0}},  {300, 100, 299, {0, 255, 0}},   {149, 100, 148, {107, 148, 0}},
      {199, 100, 198, {57, 198, 0}}, {300, 50, 149, {106, 149, 0}},  {149, 50, 73, {182, 73, 0}},
      {300, 1, 2, {253, 2, 0}},      {149, 1, 0, {255, 0, 0}},
  };
  for (const Case &c : cases) {
    Bitmapa b = bitmapa(400, 20, makecol(9, 9, 9));
    drawProgressBar(b.get(), 0, 0, c.w, 10, 255, 0, 0, 0, 255, 0, c.percent, false, 0,
                    makecol(0, 0, 0));
    // Rows y and y+h are both filled, so with h of 10 the bar covers 11 rows.
    for (int y : {0, 10})
      EXPECT_EQ(getpixel(b.get(), c.column, y), c.expected.packed())
          << "w " << c.w << " at " << c.percent << "% column " << c.column;
  }
}

TEST(ProgressBar, FillsPercentTimesWidthColumnsOverTheBackground) {
  struct Case {
    int w, percent, filled;
  };
  // Filled columns are percent times w over 100, truncated. For example, 149 at 50% gives 74 and
  // 149 at 1% gives 1. Negative percents fill nothing, and 150% of 100 fills 150 columns because
  // nothing clamps the value above 100.
  const Case cases[] = {{300, 100, 300}, {300, 50, 150}, {300, 1, 3}, {149, 100, 149},
                        {149, 50, 74},   {149, 1, 1},    {300, 0, 0}, {300, -5, 0},
                        {0, 100, 0},     {100, 150, 150}};
  const int black = makecol(0, 0, 0), outside = makecol(9, 9, 9);
  for (const Case &c : cases) {
    Bitmapa b = bitmapa(400, 20, outside);
    drawProgressBar(b.get(), 10, 5, c.w, 10, 255, 0, 0, 0, 255, 0, c.percent, false, 0, black);
    int filled = 0;
    for (int x = 10; x < 400; x++) {
      const int p = getpixel(b.get(), x, 8);
      // Counts only pixels that are neither the bar background nor the bitmap's clear colour,
      // which are the gradient pixels.
      if (p != black && p != outside) filled++;
    }
    EXPECT_EQ(filled, c.filled) << "w " << c.w << " at " << c.percent << "%";
    if (c.percent <= 100) {
      // The background reaches column x+w, but the fill stops at x+w-1.
      EXPECT_EQ(getpixel(b.get(), 10 + c.w, 8), black) << "the column at x+w is never filled";
    }
  }
}

TEST(ProgressBar, FrameGoesRoundTheBoxLast) {
  Bitmapa b = bitmapa(400, 40, 0);
  const int white = makecol(255, 255, 255), blue = makecol(0, 0, 255);
  // The frame spans x 19 to 319 and y 10 to 33, which are the inclusive edges x+w and y+h.
  drawProgressBar(b.get(), 19, 10, 300, 23, 255, 0, 0, 0, 255, 0, 100, true, white, blue);
  for (int x : {19, 100, 319}) {
    EXPECT_EQ(getpixel(b.get(), x, 10), white) << x;
    EXPECT_EQ(getpixel(b.get(), x, 33), white) << x;
  }
  // The frame covers column 19, where the gradient starts, so the first interior column shows the
  // gradient's second step, (254,1,0).
  EXPECT_EQ(getpixel(b.get(), 20, 20), makecol(254, 1, 0));
  EXPECT_EQ(getpixel(b.get(), 318, 20), makecol(0, 255, 0));
  EXPECT_EQ(getpixel(b.get(), 319, 20), white);
  drawProgressBar(b.get(), 19, 10, 300, 23, 255, 0, 0, 0, 255, 0, 0, true, white, blue);
  // At 0% the interior shows the background colour passed as the last argument.
  EXPECT_EQ(getpixel(b.get(), 20, 20), blue);
}

// drawStatusBar lays out on the mode in force; a stand-in driver gives it 1024x768.
class StatusBarTest : public testing::Test {
 protected:
  // drawStatusBar takes its layout from gfx_driver's width and height, so mode_ supplies 1024x768.
  void SetUp() override {
    mode_.w = 1024;
    mode_.h = 768;
    gfx_driver = &mode_;
  }
  // Clears gfx_driver because mode_ is destroyed together with the fixture.
  void TearDown() override { gfx_driver = nullptr; }
  GFX_DRIVER mode_{};
};

TEST_F(StatusBarTest, BoxesAndBarsSitWhereTheLayoutPutsThemAt1024x768) {
  Bitmapa b = bitmapa(1024, 76, makecol(1, 2, 3));
  const int grey = makecol(128, 128, 128), white = makecol(255, 255, 255), black = makecol(0, 0, 0),
            yellow = makecol(255, 255, 0), red = makecol(255, 0, 0);
  drawStatusBar(b.get(), nullptr, 0, 100, 100, 0, 100, 0, 50, 100, 65, 300, true, yellow, grey);
  struct Probe {
    int x, y, expected;
    const char *what;
  };
  // The bars match drawProgressBar's rules. Tube 0 starts at 688 with width 149, so column 837
  // stays black. Tube 2's last column, 836, is offset 148 and gives (107,148,0). The decoy
  // launcher starts at 746 with width 199, so its last column, 944, gives (57,198,0).
  const Probe probes[] = {
      {0, 0, yellow, "top line"},
      {1023, 0, yellow, "top line"},
      {0, 1, grey, "background"},
      {1023, 75, grey, "background"},
      {19, 10, white, "health frame"},
      {319, 33, white, "health frame"},
      {20, 11, makecol(0, 0, 255), "empty health bar"},
      {688, 10, red, "tube 0 full"},
      {837, 10, black, "tube 0 end column"},
      {856, 10, black, "tube 1 empty"},
      {1005, 22, black, "tube 1 corner"},
      {1006, 22, grey, "right of tube 1"},
      {688, 32, red, "tube 2 full"},
      {836, 44, makecol(107, 148, 0), "tube 2 last column"},
      {856, 32, black, "tube 3 empty"},
      {746, 54, red, "decoy launcher full"},
      {944, 66, makecol(57, 198, 0), "decoy launcher last column"},
      {745, 54, grey, "left of decoy launcher"},
      {19, 43, white, "money frame"},
      {319, 66, white, "money frame"},
      {169, 55, black, "money box inside"},
      {437, 10, white, "torpedo frame"},
      {560, 34, white, "torpedo frame"},
      {498, 20, black, "torpedo box inside"},
      {437, 42, white, "decoy frame"},
      {560, 66, white, "decoy frame"},
      {498, 55, black, "decoy box inside"},
      {436, 20, grey, "left of the count boxes"},
      {498, 38, grey, "between the count boxes"},
  };
  for (const Probe &p : probes)
    EXPECT_EQ(getpixel(b.get(), p.x, p.y), p.expected) << p.what << " at " << p.x << "," << p.y;
}

TEST_F(StatusBarTest, LeavesTextTransparentForTheRestOfTheRun) {
  Bitmapa b = bitmapa(1024, 76, 0);
  // Sets the text mode to 0 first, so the later check shows that drawStatusBar changed it.
  alfont_text_mode(0);
  drawStatusBar(b.get(), nullptr, 100, 100, 100, 100, 100, 100, 50, 100, 0, 0, true, 0, 0);
  // The value returned is the mode that was in force before this call, so -1 shows that
  // drawStatusBar left the text transparent.
  EXPECT_EQ(alfont_text_mode(0), -1);
}

}  // namespace
