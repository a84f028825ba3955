// The Soundtrack screen opened from the menu: silence on entry, a track on
// its number key, and the menu music again after Esc.
#include <gtest/gtest.h>

#include <chrono>

#include "harness.h"
#include "launcher_support.h"
#include "screens_support.h"

namespace {

using namespace std::chrono_literals;

constexpr std::uint16_t NADPIS = harness::rgb565(176, 128, 76);
constexpr std::uint16_t VYZVA = harness::rgb565(76, 128, 255);

TEST(Soundtrack, NumberKeyPlaysItsTrackAndEscBringsTheMenuMusicBack) {
  harness::Display display;
  harness::Program program(display);
  nahradHudbu(program);
  spustiMenu(display, program);
  ASSERT_TRUE(znie(program, MENU_HZ, 1500ms)) << "the menu music";

  ASSERT_TRUE(klikni(display, POPIS_X, SOUNDTRACK_Y,
                     ukazeFarbu(program, 57, 57 + 38, NADPIS, "the Soundtrack title")));
  EXPECT_TRUE(rozsahFarby(display.captureScreen(), 153, 153 + 25, VYZVA).najdeny()) << "prompt";
  EXPECT_TRUE(znie(program, 0, 1500ms)) << "the menu music stops on entry";
  EXPECT_TRUE(harness::holdKeyUntil(display, XK_3, [&program](harness::Millis cas) {
    return zaznie(program, MIX1_HZ, cas);
  })) << "track 3";
  ASSERT_TRUE(vratSa(display, program));
  EXPECT_TRUE(znie(program, MENU_HZ, 2s)) << "the menu music again";
}

}  // namespace
