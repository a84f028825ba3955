// The Credits screen opened from the menu: its colours from cfg/credits.cfg,
// lines scrolling up to the credits music, the end on a key or by itself,
// and the menu music afterwards.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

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
  // 1628 ticks of 25 ms at 768 rows and a text size of 20.
  ASSERT_TRUE(cakajNaMenu(program, 60s));
  const double trvalo = std::chrono::duration<double>(Clock::now() - od).count();
  EXPECT_GT(trvalo, 39.0);  // a loaded machine may take longer, up to the wait
  EXPECT_TRUE(znie(program, MENU_HZ, 2s)) << "the menu music again";
}

}  // namespace
