// The Options screen opened from the menu: Esc changes nothing; an F key
// writes cfg/menu.cfg and the launcher comes up again in the chosen mode.
#include <gtest/gtest.h>

#include <chrono>

#include "harness.h"
#include "launcher_support.h"
#include "screens_support.h"

namespace {

using namespace std::chrono_literals;

constexpr std::uint16_t NADPIS = harness::rgb565(76, 76, 255);
constexpr std::uint16_t HLAVICKA = harness::rgb565(76, 255, 128);
constexpr std::uint16_t POLOZKA = harness::rgb565(128, 128, 128);

// Clicks the Options label until the heading's colour fills rows 162 to 200; both tests open the
// screen this way.
void otvorMoznosti(harness::Display &display, harness::Program &program) {
  ASSERT_TRUE(klikni(display, POPIS_X, OPTIONS_Y,
                     ukazeFarbu(program, 162, 162 + 38, HLAVICKA, "the heading")));
}

TEST(Options, EscGoesBackWithTheMusicPlayingAndTheSettingsUnchanged) {
  harness::Display display;
  harness::Program program(display);
  nahradHudbu(program);
  spustiMenu(display, program);
  otvorMoznosti(display, program);
  const harness::Image obraz = display.captureScreen();
  EXPECT_TRUE(rozsahFarby(obraz, 76, 76 + 76, NADPIS).najdeny()) << "title";
  // F1's line must begin between columns 204 and 210. The band at row 572 must hold no item
  // colour, which keeps the Esc line at 602 apart.
  const Rozsah f1 = rozsahFarby(obraz, 212, 212 + 20, POLOZKA);
  const Rozsah spat = rozsahFarby(obraz, 602, 602 + 20, POLOZKA);
  EXPECT_GE(f1.od, 204) << "F1 line";
  EXPECT_LE(f1.od, 210) << "F1 line";
  EXPECT_TRUE(spat.najdeny()) << "[ESC] Spat";
  EXPECT_FALSE(rozsahFarby(obraz, 572, 572 + 20, POLOZKA).najdeny()) << "the gap before Esc";
  EXPECT_TRUE(znie(program, MENU_HZ, 1500ms)) << "the menu music plays on";

  ASSERT_TRUE(vratSa(display, program));
  // spustiMenu wrote exactly these bytes, so Esc must leave the file unchanged.
  EXPECT_EQ(harness::readFile(program.dir() / "cfg/menu.cfg"), "1024\n768\n1\n");
  EXPECT_TRUE(program.running());
}

// No tone tracks are needed here, since no sound is checked.
TEST(Options, FKeyWritesTheModeAndTheLauncherRestartsInIt) {
  harness::Display display;
  harness::Program program(display);
  spustiMenu(display, program);
  otvorMoznosti(display, program);
  // F7 is tapped until the launcher prints the mode it restarts in, 640 by 480 windowed.
  ASSERT_TRUE(harness::tapKeyUntil(display, XK_F7, [&program](harness::Millis cas) {
    return program.waitForLine("640 480 0", cas);
  }));
  // The new launcher's intro fills a 640x480 window and nothing beyond it.
  ASSERT_TRUE(program.waitForPixel(5, 5, MODRA_INTRA, 20s));
  EXPECT_EQ(harness::readFile(program.dir() / "cfg/menu.cfg"), "640\n480\n0\n");
  // The intro's colour reaches the window's far corner (639, 479) but not the point (700, 520),
  // which lies outside a 640x480 window.
  EXPECT_TRUE(program.waitForPixel(639, 479, MODRA_INTRA, 1s));
  EXPECT_NE(display.pixel(700, 520), MODRA_INTRA);

  ASSERT_TRUE(preskocIntro(display, program));
  // The colour the menu background shows at (60, 440) in the 640x480 mode, taken from the picture
  // itself.
  const std::uint16_t pozadie =
      bodObrazka(program.dir() / "gfx/menu/background.tga", 60, 440, 640, 480);
  ASSERT_TRUE(program.waitForPixel(60, 440, pozadie, 10s));
  display.moveMouse(100, 100);
  // Clicks Quit Game at (330, 272) until that point leaves the background colour; the launcher
  // must then exit with status 0.
  EXPECT_TRUE(harness::clickUntil(display, 330, 264 + 8, [&](harness::Millis cas) {  // Quit Game
    return program.waitForPixel(
        60, 440, [pozadie](std::uint16_t bod) { return bod != pozadie; }, "to leave the menu", cas);
  }));
  EXPECT_EQ(program.waitForExit(20s), 0);
}

}  // namespace
