/*
 * Tests the soundtrack screen: its layout for each screen size, and novaSkladba, which turns the
 * number keys 1 to 6 into a track to start. The caller owns the lock flag zamok and passes the
 * same one to every call, so a key starts its track only on the first pass after all number keys
 * were up.
 */
#include "soundtrack.h"

#include <allegro.h>

#include <vector>

#include <gtest/gtest.h>

#include "screen_test_support.h"

TEST(SoundtrackLayout, EveryScreenSizeOptionsOffers) {
  struct Case {
    int W, H;
    int nadpis, vyzva, polozka, nadpisX, nadpisY, stlpec, vyzvaY;
    int skladbaY[6];
  };
  // Track lines step by 23 at 640x480, 30 at 1024x768 and 37 at 1280x1024, and they start below
  // the prompt line vyzvaY.
  const Case cases[] = {
      {640, 480, 24, 16, 13, 320, 36, 64, 96, {122, 145, 168, 191, 214, 237}},
      {800, 600, 30, 20, 16, 400, 45, 80, 120, {150, 176, 202, 228, 254, 280}},
      {1024, 768, 38, 25, 20, 512, 57, 102, 153, {188, 218, 248, 278, 308, 338}},
      {1152, 864, 43, 28, 23, 576, 64, 115, 172, {210, 243, 276, 309, 342, 375}},
      {1154, 864, 43, 28, 23, 577, 64, 115, 172, {210, 243, 276, 309, 342, 375}},
      {1280, 960, 48, 32, 26, 640, 72, 128, 192, {234, 270, 306, 342, 378, 414}},
      {1280, 1024, 51, 34, 27, 640, 76, 128, 204, {248, 285, 322, 359, 396, 433}},
  };
  for (const Case &c : cases) {
    const RozlozenieSoundtracku r = rozlozenieSoundtracku(c.W, c.H);
    std::vector<int> got = {r.nadpis, r.vyzva, r.polozka, r.nadpisX, r.nadpisY, r.stlpec, r.vyzvaY};
    std::vector<int> expected = {c.nadpis,  c.vyzva,  c.polozka, c.nadpisX,
                                 c.nadpisY, c.stlpec, c.vyzvaY};
    got.insert(got.end(), r.skladbaY, r.skladbaY + 6);
    expected.insert(expected.end(), c.skladbaY, c.skladbaY + 6);
    EXPECT_EQ(got, expected) << c.W << "x" << c.H;
  }
}

// Number keys held in successive passes, and the track each pass starts (0 none).
TEST(SoundtrackKeys, ATrackStartsOnTheKeyDownAfterAllNumberKeysWereUp) {
  struct Case {
    const char *what;
    std::vector<std::vector<int>> passes;
    std::vector<int> starts;
  };
  const Case cases[] = {
      {"press 3, release, press 3 again", {{3}, {}, {3}}, {3, 0, 3}},
      {"holding a key starts its track once", {{6}, {6}, {6}}, {6, 0, 0}},
      {"4 while 2 is held, then 4 alone", {{2}, {2, 4}, {4}, {}, {4}}, {2, 0, 0, 0, 4}},
      {"1 and 5 in the same pass", {{1, 5}}, {1}},
      {"no key", {{}, {}}, {0, 0}},
  };
  for (const Case &c : cases) {
    bool zamok = false;
    std::vector<int> starts;
    for (const std::vector<int> &numbers : c.passes) {
      std::vector<int> scancodes;
      // Number k maps to the scancode KEY_1 + k - 1, so 1 to 6 are the main row's digit keys.
      for (int k : numbers) scancodes.push_back(KEY_1 + k - 1);
      const HeldKeys held(scancodes);
      // zamok carries over between passes, and when 1 and 5 are held together the lower number
      // wins.
      starts.push_back(novaSkladba(zamok));
    }
    EXPECT_EQ(starts, c.starts) << c.what;
  }
}

TEST(SoundtrackKeys, KeysOutsideTheMainRowStartNothing) {
  // KEY_0 and KEY_7 lie outside 1 to 6, and the keypad digits are other scancodes.
  const int others[] = {KEY_0, KEY_7, KEY_1_PAD, KEY_2_PAD, KEY_ESC};
  for (int k : others) {
    bool zamok = false;
    const HeldKeys held({k});
    EXPECT_EQ(novaSkladba(zamok), 0) << "scancode " << k;
  }
}
