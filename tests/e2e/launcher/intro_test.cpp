// The intro's phases and its skip keys, on the real screen.
#include <gtest/gtest.h>

#include <chrono>

#include "harness.h"
#include "launcher_support.h"

namespace {

using namespace std::chrono_literals;
using Hodiny = std::chrono::steady_clock;

// Seconds since od, as a fraction, on the steady clock so that changes to the wall clock do not
// skew the phase timings.
double sekundOd(Hodiny::time_point od) {
  return std::chrono::duration<double>(Hodiny::now() - od).count();
}

TEST(Intro, BlackFirstLogoBlackSecondLogoThenMenu) {
  harness::Display display;
  harness::Program program(display);
  nastavSpustenie(program, "1024\n768\n1\n", 3);
  BodObrazka logo = vyraznyBod(program.dir() / "media/tembra.tga", 1024, 768);
  program.start("./Dravunel");
  // Waiting for black first means the timing of the logo starts when it appears, not partway
  // through.
  ASSERT_TRUE(program.waitForPixel(logo.x, logo.y, 0, 5s));
  ASSERT_TRUE(program.waitForPixel(logo.x, logo.y, logo.farba, 10s));
  auto prveLogo = Hodiny::now();
  ASSERT_TRUE(program.waitForPixel(logo.x, logo.y, 0, 10s));
  double prveLogoTrvalo = sekundOd(prveLogo);
  auto cierna = Hodiny::now();
  // Measures from the first logo turning black to the intro blue at (0, 0), which marks the second
  // logo.
  ASSERT_TRUE(program.waitForPixel(0, 0, MODRA_INTRA, 5s));
  double ciernaTrvala = sekundOd(cierna);
  auto modra = Hodiny::now();
  ASSERT_TRUE(cakajNaMenu(program, 10s));
  // The first logo shows for 3 s less its first 0.8 s; each black lasts a tick.
  EXPECT_GT(prveLogoTrvalo, 1.6);
  EXPECT_LT(prveLogoTrvalo, 3.5);
  EXPECT_GT(ciernaTrvala, 0.5);
  EXPECT_LT(ciernaTrvala, 2.0);
  // Without a key, the second logo lasts more than 2.3 s before the menu.
  EXPECT_GT(sekundOd(modra), 2.3);
}

TEST(Intro, EnterOrSpaceEndsTheSecondLogo) {
  for (unsigned long kluc : {XK_Return, XK_space}) {
    SCOPED_TRACE(kluc == XK_Return ? "Enter" : "Space");
    harness::Display display;
    harness::Program program(display);
    nastavSpustenie(program, "1024\n768\n1\n", 3);
    program.start("./Dravunel");
    ASSERT_TRUE(program.waitForPixel(0, 0, MODRA_INTRA, 20s));
    auto modra = Hodiny::now();
    // Holds the key while waiting for the menu; reaching it within 1.5 s of the blue, against more
    // than 2.3 s on its own, shows that the key ended the logo.
    ASSERT_TRUE(harness::holdKeyUntil(
        display, kluc, [&program](harness::Millis cas) { return cakajNaMenu(program, cas); }));
    EXPECT_LT(sekundOd(modra), 1.5);
  }
}

}  // namespace
