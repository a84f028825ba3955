/*
 * Checks the credits screen. It reads eight values from credits.cfg, falling back to built-in
 * values and printing one console line whenever the file falls short. It also checks the line
 * pitch and scroll step for each screen height, and the tick at which the last line has scrolled
 * off. Finally it checks which of the 25 lines hold headings.
 */
#include "credits.h"

#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "screen_test_support.h"

namespace {

// Flattens the settings, so a single comparison shows every value on failure.
std::vector<int> values(const NastavenieTitulkov &n) {
  return {n.pozadie[0], n.pozadie[1], n.pozadie[2], n.text[0],
          n.text[1],    n.text[2],    n.posledny,   n.pismo};
}

}  // namespace

class CreditsFile : public ScreenFiles {};

TEST_F(CreditsFile, EightValuesOrBuiltInOnesWithOneConsoleLine) {
  const std::vector<int> builtIn = {6, 12, 28, 226, 206, 156, 24, 20};
  struct Case {
    const char *what;
    std::optional<std::string> content;  // none: no file
    std::vector<int> expected;
    bool reported;
  };
  // Values are kept up to the first one that cannot be used, and that value and all after it take
  // the built-in values. A text size of 0 or one beyond any font counts as unusable.
  const Case cases[] = {
      {"one per line",
       "10\n20\n30\n200\n210\n220\n24\n18\n",
       {10, 20, 30, 200, 210, 220, 24, 18},
       false},
      {"spaces and no final line end", "1 2 3 4 5 6 24 30", {1, 2, 3, 4, 5, 6, 24, 30}, false},
      {"no file", std::nullopt, builtIn, true},
      {"empty file", "", builtIn, true},
      {"three values", "10\n20\n30\n", {10, 20, 30, 226, 206, 156, 24, 20}, true},
      {"text after seven values", "1 2 3 4 5 6 24 big", {1, 2, 3, 4, 5, 6, 24, 20}, true},
      {"a text size of 0", "1 2 3 4 5 6 24 0", {1, 2, 3, 4, 5, 6, 24, 20}, true},
      {"a text size beyond any font",
       "1 2 3 4 5 6 24 2000000000",
       {1, 2, 3, 4, 5, 6, 24, 20},
       true},
  };
  for (const Case &c : cases) {
    std::remove(path("credits.cfg").c_str());
    if (c.content) write("credits.cfg", *c.content);
    testing::internal::CaptureStdout();
    const NastavenieTitulkov n = citajNastavenieTitulkov(path("credits.cfg").c_str());
    // Flushes stdout so everything printed reaches the capture before it is read.
    fflush(stdout);
    const std::string console = testing::internal::GetCapturedStdout();
    EXPECT_EQ(values(n), c.expected) << c.what;
    if (c.reported) {
      EXPECT_NE(console.find(path("credits.cfg")), std::string::npos) << c.what << ": " << console;
      // The only line end is the last character, so the report is exactly one line.
      EXPECT_EQ(console.find('\n'), console.size() - 1) << c.what << ": " << console;
    } else {
      EXPECT_EQ(console, "") << c.what;
    }
  }
}

TEST(CreditsLayout, PitchStepAndTheTickOfTheEnd) {
  struct Case {
    int H, pismo;
    int riadok, krok;
    int poslednyStart;  // start row of line 24
    int ticks;          // the tick at which the credits end by themselves
  };
  const Case cases[] = {
      {480, 20, 29, 1, 1176, 1196},  {600, 20, 32, 1, 1368, 1388}, {768, 20, 35, 1, 1608, 1628},
      {864, 20, 37, 1, 1752, 1772},  {960, 20, 39, 2, 1896, 958},  {1024, 20, 40, 2, 1984, 1002},
      {1024, 27, 47, 2, 2152, 1090}, {480, 13, 22, 1, 1008, 1021},
  };
  for (const Case &c : cases) {
    const RozlozenieTitulkov r = rozlozenieTitulkov(c.H, c.pismo);
    EXPECT_EQ(r.riadok, c.riadok) << c.H;
    EXPECT_EQ(r.krok, c.krok) << c.H;
    Titulky titulky = postavTitulky(c.H, r.riadok);
    EXPECT_EQ(titulky[0].y, c.H) << "line 0 starts just below the bottom edge";
    EXPECT_EQ(titulky[24].y, c.poslednyStart) << c.H;
    int ticks = 0;
    while (!dobehli(titulky, c.pismo)) {
      posunTitulky(titulky, r.krok);
      ticks++;
    }
    EXPECT_EQ(ticks, c.ticks) << c.H << " rows, text size " << c.pismo;
    EXPECT_EQ(titulky[0].y - titulky[1].y, -r.riadok) << "lines keep their pitch";
  }
}

TEST(CreditsLines, HeadingsStandAtTheirIndicesAndOnlyTheCreditLinesHoldMore) {
  const Titulky titulky = postavTitulky(768, 35);
  const std::map<int, std::string> nadpisy = {
      {0, "Dravunel"},          {3, "Programmers"},        {9, "Graphics designer"},
      {14, "Music & Audio by"}, {18, "Special Thanks to"}, {24, "Dedicated to Velmor"},
  };
  const std::set<int> kredity = {4, 5, 6, 10, 11, 15, 19};
  // Lines that are neither headings nor credit lines must be empty. The credit lines themselves
  // are not checked here.
  for (int i = 0; i < 25; i++) {
    if (nadpisy.count(i)) {
      EXPECT_EQ(titulky[i].text, nadpisy.at(i)) << "line " << i;
    } else if (!kredity.count(i)) {
      EXPECT_STREQ(titulky[i].text, "") << "line " << i;
    }
  }
}
