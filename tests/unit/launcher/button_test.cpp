// The menu button's box, press and drawing rules, with the mouse state set
// directly.
#include <allegro.h>
#include <gtest/gtest.h>

#include "alfont.h"
#include "button.h"
#include "drzaky.h"

namespace {

// Counts callback calls. SetUp resets it before each test.
int stlacene = 0;
void pocitaj() {
  stlacene++;
}

// Writes Allegro's mouse globals directly, so the button reads exactly this position and button
// state.
void mys(int x, int y, int tlacidla) {
  mouse_x = x;
  mouse_y = y;
  mouse_b = tlacidla;
}

class ButtonTest : public testing::Test {
 protected:
  // Loads the font for each test and clears the target to black, so the only coloured pixels are
  // the button's own text and picture.
  void SetUp() override {
    ASSERT_EQ(alfont_init(), 0);
    pismo.reset(alfont_load_font(DRAVUNEL_TEST_FONT));
    ASSERT_TRUE(pismo);
    alfont_set_font_size(pismo.get(), 24);
    clear_to_color(ciel.get(), makecol(0, 0, 0));
    stlacene = 0;
    mys(0, 0, 0);
  }
  void TearDown() override {
    pismo.reset();
    alfont_exit();
  }
  // Box x 10 to 40, y 20 to 25; text at (60, 30).
  Gombik gombik(void (*callback)() = pocitaj, BITMAP *nad = nullptr, BITMAP *normal = nullptr,
                int w = 30) {
    return Gombik("Hover", "Normal", callback, nad, normal, ciel.get(), nullptr, nullptr,
                  pismo.get(), pismo.get(), makecol(255, 0, 0), makecol(0, 255, 0), 10, 20, w, 5,
                  60, 30);
  }
  // Some pixel of the text area has exactly this colour.
  bool textVFarbe(int farba) const {
    // Scans from the text position at (60,30) up to the target's right edge and down to row 59.
    for (int y = 30; y < 60; y++)
      for (int x = 60; x < 200; x++)
        if (getpixel(ciel.get(), x, y) == farba) return true;
    return false;
  }
  Bitmapa ciel{create_bitmap(200, 100)};
  Pismo pismo;
};

struct BodCase {
  int x, y;
  bool dnu;
};

TEST_F(ButtonTest, BothEdgesOfTheBoxAreInside) {
  // Both far edges, x+w of 40 and y+h of 25, count as inside. A press needs the pointer inside and
  // the left button down.
  const BodCase cases[] = {
      {10, 20, true},  {40, 25, true},  {25, 22, true},  {9, 22, false},
      {41, 22, false}, {25, 19, false}, {25, 26, false}, {40, 26, false},
  };
  Gombik g = gombik();
  for (const BodCase &c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    mys(c.x, c.y, 0);
    EXPECT_EQ(g.JeNadoMnouMys(), c.dnu);
    EXPECT_FALSE(g.Zmacknute());
    mys(c.x, c.y, 1);
    EXPECT_EQ(g.Zmacknute(), c.dnu);
  }
}

TEST_F(ButtonTest, BoxOfWidthZeroIsOneColumn) {
  Gombik g = gombik(pocitaj, nullptr, nullptr, 0);
  // With w of 0, only column 10 is inside.
  const BodCase cases[] = {{10, 20, true}, {10, 25, true}, {11, 22, false}, {9, 22, false}};
  for (const BodCase &c : cases) {
    mys(c.x, c.y, 0);
    EXPECT_EQ(g.JeNadoMnouMys(), c.dnu) << c.x << "," << c.y;
  }
}

TEST_F(ButtonTest, OnlyTheLeftButtonPresses) {
  Gombik g = gombik();
  const int tlacidla[] = {2, 4, 6};
  for (int t : tlacidla) {
    mys(20, 22, t);
    EXPECT_FALSE(g.Zmacknute()) << t;
  }
  // mouse_b is a bit set, and only bit 1 presses. The value 3 includes bit 1, while 2, 4 and 6 do
  // not.
  mys(20, 22, 3);
  EXPECT_TRUE(g.Zmacknute());
}

TEST_F(ButtonTest, HeldButtonFiresOnEveryStep) {
  Gombik g = gombik();
  mys(100, 90, 1);  // held outside: nothing
  g.Krok();
  EXPECT_EQ(stlacene, 0);
  mys(20, 22, 1);  // dragged in
  // Krok fires the callback on every step while the button is held inside, so being dragged in
  // counts and holding down repeats.
  for (int k = 0; k < 3; k++) g.Krok();
  EXPECT_EQ(stlacene, 3);
  mys(20, 22, 0);
  g.Krok();
  EXPECT_EQ(stlacene, 3);
}

TEST_F(ButtonTest, NullCallbackOnlyDraws) {
  Gombik g = gombik(nullptr);
  mys(20, 22, 1);
  g.Krok();
  // With no callback, Krok still draws the hover look.
  EXPECT_TRUE(textVFarbe(makecol(255, 0, 0)));
}

TEST_F(ButtonTest, LookFollowsThePointer) {
  Gombik g = gombik();
  g.Nakresli();
  EXPECT_TRUE(textVFarbe(makecol(0, 255, 0)));
  EXPECT_FALSE(textVFarbe(makecol(255, 0, 0)));
  clear_to_color(ciel.get(), makecol(0, 0, 0));
  // (40,25) is the box's far corner, which is enough to switch to the hover colour.
  mys(40, 25, 0);
  g.Nakresli();
  EXPECT_TRUE(textVFarbe(makecol(255, 0, 0)));
  EXPECT_FALSE(textVFarbe(makecol(0, 255, 0)));
}

TEST_F(ButtonTest, PictureIsDrawnMaskedAtTheBoxCorner) {
  Bitmapa normal(create_bitmap(4, 4));
  Bitmapa nad(create_bitmap(4, 4));
  clear_to_color(normal.get(), makecol(0, 0, 255));
  clear_to_color(nad.get(), makecol(255, 255, 0));
  putpixel(normal.get(), 0, 0, bitmap_mask_color(normal.get()));
  Gombik g = gombik(pocitaj, nad.get(), normal.get());
  g.Nakresli();
  // The pixel at the box corner (10,20) carries the mask colour in the picture, so it stays black.
  EXPECT_EQ(getpixel(ciel.get(), 10, 20), makecol(0, 0, 0));
  EXPECT_EQ(getpixel(ciel.get(), 11, 20), makecol(0, 0, 255));
  EXPECT_EQ(getpixel(ciel.get(), 13, 23), makecol(0, 0, 255));
  // The 4x4 picture covers 10 to 13 and 20 to 23, so (14,24) stays untouched.
  EXPECT_EQ(getpixel(ciel.get(), 14, 24), makecol(0, 0, 0));
  mys(12, 21, 0);
  g.Nakresli();
  EXPECT_EQ(getpixel(ciel.get(), 10, 20), makecol(255, 255, 0));
}

}  // namespace
