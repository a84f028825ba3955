/*
 * Tests the high-score screen's reading of the best time, a file holding whole seconds that come
 * back as minutes and seconds, and its layout for each screen size. File cases write into the
 * fresh folder that ScreenFiles gives each test.
 */
#include "high_score.h"

#include <vector>

#include <gtest/gtest.h>

#include "screen_test_support.h"

class HighScoreFile : public ScreenFiles {};

TEST_F(HighScoreFile, SecondsReadAsMinutesAndSeconds) {
  struct Case {
    const char *content;
    int minuty, sekundy;
  };
  // Every file that exists gives a time: blanks and a line end around the number are skipped, and
  // text without a number or an empty file reads as 0:00.
  const Case cases[] = {
      {"125", 2, 5},    {"59", 0, 59},       {"3600", 60, 0}, {"125\n", 2, 5},
      {"  61  ", 1, 1}, {"no number", 0, 0}, {"", 0, 0},
  };
  for (const Case &c : cases) {
    const NajlepsiCas cas = citajNajlepsiCas(write("score.cfg", c.content).c_str());
    EXPECT_TRUE(cas.je) << '"' << c.content << '"';
    EXPECT_EQ(cas.minuty, c.minuty) << '"' << c.content << '"';
    EXPECT_EQ(cas.sekundy, c.sekundy) << '"' << c.content << '"';
  }
}

TEST_F(HighScoreFile, NoFileMeansNoTime) {
  EXPECT_FALSE(citajNajlepsiCas(path("score.cfg").c_str()).je);
}

TEST(HighScoreLayout, EveryScreenSizeOptionsOffers) {
  struct Case {
    int W, H;
    int nadpis, popis, cas, x, nadpisY, casY, popisY;
  };
  // In each row x is W/2 truncated, so 1154 gives 577, and casY is H/2.
  const Case cases[] = {
      {640, 480, 48, 13, 24, 320, 48, 240, 336},     {800, 600, 60, 16, 30, 400, 60, 300, 420},
      {1024, 768, 76, 20, 38, 512, 76, 384, 537},    {1152, 864, 86, 23, 43, 576, 86, 432, 604},
      {1154, 864, 86, 23, 43, 577, 86, 432, 604},    {1280, 960, 96, 26, 48, 640, 96, 480, 672},
      {1280, 1024, 102, 27, 51, 640, 102, 512, 716},
  };
  for (const Case &c : cases) {
    const RozlozenieSkore r = rozlozenieSkore(c.W, c.H);
    const std::vector<int> got = {r.nadpis, r.popis, r.cas, r.x, r.nadpisY, r.casY, r.popisY};
    const std::vector<int> expected = {c.nadpis, c.popis, c.cas, c.x, c.nadpisY, c.casY, c.popisY};
    EXPECT_EQ(got, expected) << c.W << "x" << c.H;
  }
}
