// Tours of the real programs for the sanitizer builds: the launcher opens
// every screen behind its menu ten times and quits. Under AddressSanitizer
// its leak check at exit proves each screen freed what it made; under
// ThreadSanitizer the screens' timers tick beside their loops. A clean build
// runs the same tour for crashes and hangs.
#include <gtest/gtest.h>

#include <thread>

#include "harness.h"
#include "reliability_support.h"

namespace {

using namespace std::chrono_literals;

// Plays the first track for a moment, so the tour streams music too.
void prvaSkladba(harness::Display &display) {
  display.holdKey(XK_1, 200ms);
  std::this_thread::sleep_for(700ms);
}

TEST(SanitizerTour, LauncherOpensEveryScreenTenTimesThenQuits) {
  harness::Display display;
  harness::Program launcher(display);
  ASSERT_TRUE(spustiMenu(display, launcher));
  for (int kolo = 1; kolo <= 10; ++kolo) {
    SCOPED_TRACE("round " + std::to_string(kolo));
    for (const Obrazovka &o : obrazovkyMenu(prvaSkladba))
      ASSERT_TRUE(navstiv(display, launcher, o));
  }
  EXPECT_EQ(ukonci(display, launcher), 0);
  EXPECT_EQ(hlasenieSanitizera(launcher.output()), "");
}

}  // namespace
