/*
 * Tests the options screen: its layout per screen size, which held key picks a video mode, and
 * zapisRezim, which writes the chosen mode to a config file. Key cases set Allegro's key array
 * through HeldKeys for one loop pass, and file cases use the per-test folder from ScreenFiles.
 */
#include "options.h"

#include <allegro.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "screen_test_support.h"

TEST(OptionsLayout, EveryScreenSizeTheScreenOffers) {
  struct Case {
    int W, H;
    int nadpis, hlavicka, polozka, nadpisX, nadpisY, stlpec, hlavickaY, f1Y, f12Y, spatY;
  };
  // rezimY[0] and rezimY[11] are the F1 and F12 lines; at 640x480 they lie 253 apart, eleven
  // pitches of 23, and Esc lies two pitches, 46, below F12.
  const Case cases[] = {
      {640, 480, 48, 24, 13, 320, 48, 128, 106, 142, 395, 441},
      {800, 600, 60, 30, 16, 400, 60, 160, 130, 172, 458, 510},
      {1024, 768, 76, 38, 20, 512, 76, 204, 162, 212, 542, 602},
      {1152, 864, 86, 43, 23, 576, 86, 230, 182, 238, 601, 667},
      {1154, 864, 86, 43, 23, 577, 86, 230, 182, 238, 601, 667},
      {1280, 960, 96, 48, 26, 640, 96, 256, 202, 264, 660, 732},
      {1280, 1024, 102, 51, 27, 640, 102, 256, 214, 278, 685, 759},
  };
  for (const Case &c : cases) {
    const RozlozenieMoznosti r = rozlozenieMoznosti(c.W, c.H);
    const std::vector<int> got = {r.nadpis, r.hlavicka,  r.polozka,   r.nadpisX,    r.nadpisY,
                                  r.stlpec, r.hlavickaY, r.rezimY[0], r.rezimY[11], r.spatY};
    const std::vector<int> expected = {c.nadpis, c.hlavicka,  c.polozka, c.nadpisX, c.nadpisY,
                                       c.stlpec, c.hlavickaY, c.f1Y,     c.f12Y,    c.spatY};
    EXPECT_EQ(got, expected) << c.W << "x" << c.H;
  }
}

TEST(OptionsLayout, ModeLinesAreOnePitchApartWithAGapBeforeEsc) {
  const RozlozenieMoznosti r = rozlozenieMoznosti(1024, 768);
  for (int k = 1; k < 12; k++) EXPECT_EQ(r.rezimY[k] - r.rezimY[k - 1], 30) << "F" << k + 1;
  EXPECT_EQ(r.spatY - r.rezimY[11], 60);
}

TEST(OptionsKeys, LastHeldKeyInTheOrderEscF1ToF12Wins) {
  struct Case {
    std::vector<int> held;
    int choice;
  };
  // A result of -1 means no choice, 0 means Esc and k means the key Fk. Among several held keys,
  // the one latest in the order Esc, F1 to F12 wins, so F12 beats an Esc held after it, and Enter
  // or 1 pick nothing.
  const Case cases[] = {
      {{}, -1},
      {{KEY_ESC}, 0},
      {{KEY_F1}, 1},
      {{KEY_F12}, 12},
      {{KEY_F3, KEY_F9}, 9},
      {{KEY_ESC, KEY_F1}, 1},
      {{KEY_F12, KEY_F11, KEY_ESC}, 12},
      {{KEY_ENTER, KEY_1}, -1},
  };
  for (const Case &c : cases) {
    const HeldKeys held(c.held);
    EXPECT_EQ(vybranaVolba(), c.choice) << "case with " << c.held.size() << " keys held";
  }
}

class OptionsFile : public ScreenFiles {};

TEST_F(OptionsFile, WritesWidthHeightAndFlagOnePerLine) {
  struct Case {
    int key;
    const char *expected;
  };
  const Case cases[] = {
      {2, "800\n600\n1\n"},
      {8, "800\n600\n0\n"},
      {4, "1152\n864\n1\n"},
      {12, "1280\n1024\n0\n"},
  };
  for (const Case &c : cases) {
    write("menu.cfg", "1024\n768\n1\n9999\n");
    // rezimy is indexed from 0, so F2 is rezimy[1].
    zapisRezim(path("menu.cfg").c_str(), rezimy[c.key - 1]);
    EXPECT_EQ(read("menu.cfg"), c.expected) << "F" << c.key;
  }
}

TEST_F(OptionsFile, AFileThatCannotBeWrittenIsNamedOnTheConsole) {
  const std::string missing = path("no-such-folder/menu.cfg");
  testing::internal::CaptureStdout();
  zapisRezim(missing.c_str(), rezimy[0]);
  // Flushed so that stdio output still buffered from the call reaches the captured stream before
  // it is read.
  fflush(stdout);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Subor " + missing + " sa neda zapisat\n");
}
