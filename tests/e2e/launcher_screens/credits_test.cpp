// The Credits screen opened from the menu: its colours from cfg/credits.cfg,
// lines scrolling up to the credits music, the end on a key or by itself,
// and the menu music afterwards.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "harness.h"
#include "launcher_support.h"
#include "screens_support.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr std::uint16_t POZADIE = harness::rgb565(6, 12, 28);
constexpr std::uint16_t TEXT = harness::rgb565(226, 206, 156);

// The highest row that shows the text colour, or -1.
int hornyRiadok(const harness::Image &obraz) {
  for (int y = 0; y < obraz.height; y++)
    if (rozsahFarby(obraz, y, y, TEXT).najdeny()) return y;
  return -1;
}

// Rows that hold the text colour, top to bottom.
std::vector<bool> riadkyTextu(const harness::Image &obraz) {
  std::vector<bool> text(obraz.height);
  for (int y = 0; y < obraz.height; y++) text[y] = rozsahFarby(obraz, y, y, TEXT).najdeny();
  return text;
}

// The empty rows above the lowest line on the screen, once that line stands
// so high (200 rows above the bottom) that no other follows it in view: then
// it is the dedication. -1 before.
int prazdnoNadPoslednym(const harness::Image &obraz) {
  const std::vector<bool> text = riadkyTextu(obraz);
  int y = obraz.height - 1;
  while (y >= 0 && !text[y]) y--;
  if (y < 0 || y >= obraz.height - 200) return -1;
  // Up through the lowest line: its glyphs leave no run of 8 empty rows.
  int prazdne = 0;
  for (; y >= 0 && prazdne < 8; y--) prazdne = text[y] ? 0 : prazdne + 1;
  for (; y >= 0 && !text[y]; y--) prazdne++;
  return y < 0 ? -1 : prazdne;
}

void otvorTitulky(harness::Display &display, harness::Program &program) {
  ASSERT_TRUE(klikni(display, POPIS_X, CREDITS_Y, [&program](harness::Millis cas) {
    return program.waitForPixel(5, 5, POZADIE, cas);
  }));
}

TEST(Credits, LinesScrollToTheirMusicAndAKeyEndsThem) {
  harness::Display display;
  harness::Program program(display);
  nahradHudbu(program);
  spustiMenu(display, program);

  otvorTitulky(display, program);
  ASSERT_TRUE(program.waitForScreen([](const harness::Image &o) { return hornyRiadok(o) >= 0; },
                                    "the first line in view", 5s));
  const int prvy = hornyRiadok(display.captureScreen());
  std::this_thread::sleep_for(2s);
  const int druhy = hornyRiadok(display.captureScreen());
  // 40 steps of one pixel a second at 768 rows, at most: a loaded machine
  // slows the steps, never hastens them.
  EXPECT_GT(prvy - druhy, 0) << prvy << " then " << druhy;
  EXPECT_LT(prvy - druhy, 100) << prvy << " then " << druhy;
  EXPECT_TRUE(znie(program, RUTO_HZ, 0ms)) << "the credits music";

  for (unsigned long kluc : {XK_Escape, XK_space, XK_Return}) {
    SCOPED_TRACE(kluc);
    if (kluc != XK_Escape) otvorTitulky(display, program);
    ASSERT_TRUE(vratSa(display, program, kluc));
  }
  EXPECT_TRUE(znie(program, MENU_HZ, 2s)) << "the menu music again";
  EXPECT_TRUE(program.running());
}

TEST(Credits, EndByThemselvesOnceTheLastLineHasLeftTheTop) {
  harness::Display display;
  harness::Program program(display);
  nahradHudbu(program);
  spustiMenu(display, program);
  otvorTitulky(display, program);
  const Clock::time_point od = Clock::now();
  // Lines 20 to 23 are empty: more than four pitches of 35 rows stand
  // between the last thanks and the dedication.
  int prazdno = -1;
  EXPECT_TRUE(program.waitForScreen(
      [&](const harness::Image &o) { return (prazdno = prazdnoNadPoslednym(o)) >= 0; },
      "the dedication alone at the bottom", 40s));
  EXPECT_GT(prazdno, 4 * 35) << "empty rows above the dedication";
  // 1628 ticks of 25 ms at 768 rows and a text size of 20.
  ASSERT_TRUE(cakajNaMenu(program, 60s));
  const double trvalo = std::chrono::duration<double>(Clock::now() - od).count();
  EXPECT_GT(trvalo, 39.0);  // a loaded machine may take longer, up to the wait
  EXPECT_TRUE(znie(program, MENU_HZ, 2s)) << "the menu music again";
}

}  // namespace
