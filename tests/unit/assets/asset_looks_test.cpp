// What a player must be able to see and hear in the generated art: states
// told apart, labels readable, friend and foe distinct, a beat without a seam.
#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "run_folder.h"

namespace {

struct Tone {
  double light = 0, red = 0, blue = 0, spread = 0;  // means over the drawn pixels
};

// Mean lightness, red and blue, and how far the channels lie apart (0 grey).
Tone toneOf(BITMAP* b, int x0, int y0, int x1, int y1) {
  Tone t;
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      int c = getpixel(b, x, y);
      if (c == bitmap_mask_color(b)) continue;
      int r = getr(c), g = getg(c), bl = getb(c);
      t.light += 0.299 * r + 0.587 * g + 0.114 * bl;
      t.red += r;
      t.blue += bl;
      t.spread += std::max({r, g, bl}) - std::min({r, g, bl});
      ++n;
    }
  if (n) t = {t.light / n, t.red / n, t.blue / n, t.spread / n};
  return t;
}

// A picture that fails to load records a failure and gives an all-zero Tone.
Tone toneOf(const std::string& path) {
  Picture p = loadPicture(path);
  EXPECT_TRUE(p) << path;
  return p ? toneOf(p.get(), 0, 0, p->w, p->h) : Tone{};
}

// For each item, the highlighted icon must be more than 8 lighter than the plain one. The disabled
// icon must be more than 8 darker and nearly colourless.
TEST(ShopIcons, ThreeStatesToldApartAtAGlance) {
  for (std::string item : {"torpedo", "navnada"}) {
    Tone plain = toneOf("gfx/shop/" + item + "_unselected.tga");
    Tone hover = toneOf("gfx/shop/" + item + "_selected.tga");
    Tone off = toneOf("gfx/shop/" + item + "_unactive.tga");
    EXPECT_GT(hover.light, plain.light + 8) << item << ": the highlight is brighter";
    EXPECT_LT(off.light, plain.light - 8) << item << ": the greyed icon is dimmer";
    EXPECT_LT(off.spread, 8) << item << ": the greyed icon has no colour";
  }
}

// The labels start at the centre column (x 640 of 1280) on rows 257 to 595.
TEST(MenuBackground, DarkWhereTheLabelsStand) {
  Picture p = loadPicture("gfx/menu/background.tga");
  ASSERT_TRUE(p);
  std::vector<int> light;
  // The scan covers columns 640 to 1239 on rows 250 to 599.
  for (int y = 250; y < 600; ++y)
    for (int x = 640; x < 1240; ++x) {
      int c = getpixel(p.get(), x, y);
      light.push_back(int(0.299 * getr(c) + 0.587 * getg(c) + 0.114 * getb(c)));
    }
  std::sort(light.begin(), light.end());
  // The sorted value at 99% must be below 80, so up to 1% of the pixels may be brighter.
  EXPECT_LT(light[light.size() * 99 / 100], 80) << "hovered labels are grey 128";
}

TEST(Submarines, EnemyIsRedderThanThePlayer) {
  Tone player = toneOf("gfx/submarine/sub_player_right.tga");
  Tone enemy = toneOf("gfx/submarine/nepriatel.tga");
  EXPECT_GT(player.blue, player.red);
  EXPECT_GT(enemy.red, enemy.blue + 10);
}

TEST(Submarines, LeftFacingIsTheMirrorImage) {
  Picture right = loadPicture("gfx/submarine/sub_player_right.tga");
  Picture left = loadPicture("gfx/submarine/sub_player_left.tga");
  ASSERT_TRUE(right && left);
  int differ = 0;
  for (int y = 0; y < 25; ++y)
    for (int x = 0; x < 100; ++x)
      differ += getpixel(left.get(), x, y) != getpixel(right.get(), 99 - x, y);
  EXPECT_EQ(differ, 0);
}

TEST(BriefingBeat, LoopsWithoutASeam) {
  std::unique_ptr<SAMPLE, decltype(&destroy_sample)> s(
      load_sample(inRunFolder("sfx/briefing/beat.wav").c_str()), destroy_sample);
  ASSERT_TRUE(s);
  ASSERT_EQ(s->bits, 16);
  const unsigned short* d = static_cast<const unsigned short*>(s->data);
  int biggest = 0;
  // The samples are read as unsigned 16-bit values. biggest is the largest step between
  // neighbouring samples.
  for (unsigned long i = 1; i < s->len; ++i) biggest = std::max(biggest, std::abs(d[i] - d[i - 1]));
  // The jump from the last sample back to the first must be no bigger than any step inside the
  // sample.
  EXPECT_LE(std::abs(d[0] - d[s->len - 1]), biggest);
  // A step above 1000 shows the sample is not near-silent.
  EXPECT_GT(biggest, 1000) << "the beat is audible";
}

}  // namespace
