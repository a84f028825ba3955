// Where the main menu and the intro's second logo put things, at every
// screen size the choosers and Options write.
#include <gtest/gtest.h>

#include "intro.h"
#include "main_menu.h"

namespace {

struct MenuCase {
  int W, H;
  int x;
  int riadky[7];
  int pismo;
  int faktyX, faktyY, faktyW, faktyH;
};

TEST(MenuLayout, LabelsAndFactsZone) {
  // For example, at 640x480 the labels are centred on x 320, with rows from 120 in steps of 24 and
  // a text size of 16.
  const MenuCase cases[] = {
      {640, 480, 320, {120, 144, 168, 192, 216, 240, 264}, 16, 550, 234, 90, 117},
      {800, 600, 400, {150, 180, 210, 240, 270, 300, 330}, 18, 687, 292, 112, 146},
      {1024, 768, 512, {194, 232, 270, 308, 346, 384, 422}, 24, 880, 374, 144, 187},
      {1152, 864, 576, {217, 260, 303, 346, 389, 432, 475}, 27, 990, 421, 162, 210},
      {1154, 864, 577, {217, 260, 303, 346, 389, 432, 475}, 27, 991, 421, 162, 210},
      {1280, 960, 640, {240, 288, 336, 384, 432, 480, 528}, 30, 1100, 468, 180, 234},
      {1280, 1024, 640, {257, 308, 359, 410, 461, 512, 563}, 32, 1100, 499, 180, 249},
  };
  for (const MenuCase &c : cases) {
    SCOPED_TRACE(testing::Message() << c.W << "x" << c.H);
    RozlozenieMenu r = rozlozenieMenu(c.W, c.H);
    EXPECT_EQ(r.x, c.x);
    for (int k = 0; k < 7; k++) EXPECT_EQ(r.riadky[k], c.riadky[k]) << "row " << k;
    EXPECT_EQ(r.pismo, c.pismo);
    EXPECT_EQ(r.faktyX, c.faktyX);
    EXPECT_EQ(r.faktyY, c.faktyY);
    EXPECT_EQ(r.faktyW, c.faktyW);
    EXPECT_EQ(r.faktyH, c.faktyH);
  }
}

TEST(MenuLayout, TextSizeNeverBelowSixteen) {
  // The size is H / 32 but never below 16, so 511 gives 16 while 544 gives 17.
  EXPECT_EQ(rozlozenieMenu(320, 200).pismo, 16);
  EXPECT_EQ(rozlozenieMenu(640, 511).pismo, 16);
  EXPECT_EQ(rozlozenieMenu(640, 512).pismo, 16);
  EXPECT_EQ(rozlozenieMenu(640, 544).pismo, 17);
}

struct LogoCase {
  int W, H;
  BoxLoga box;
};

TEST(IntroLayout, SecondLogoBox) {
  // w is W minus 2x minus 1. At 1154 wide, x is 216 and w is 1154 - 432 - 1 = 721, while 1152
  // gives 719.
  const LogoCase cases[] = {
      {640, 480, {120, 193, 399, 93}},    {800, 600, {150, 241, 499, 117}},
      {1024, 768, {192, 309, 639, 149}},  {1152, 864, {216, 347, 719, 168}},
      {1154, 864, {216, 347, 721, 168}},  {1280, 960, {240, 386, 799, 187}},
      {1280, 1024, {240, 412, 799, 199}},
  };
  for (const LogoCase &c : cases) {
    SCOPED_TRACE(testing::Message() << c.W << "x" << c.H);
    BoxLoga b = boxDruhehoLoga(c.W, c.H);
    EXPECT_EQ(b.x, c.box.x);
    EXPECT_EQ(b.y, c.box.y);
    EXPECT_EQ(b.w, c.box.w);
    EXPECT_EQ(b.h, c.box.h);
  }
}

}  // namespace
