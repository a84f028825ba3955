// The facts screen behind the menu's hot zone: the menu music stops, the
// text is typed in its colour, Esc does not leave, Enter does and the menu
// music comes back.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "harness.h"
#include "launcher_support.h"
#include "screens_support.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr std::uint16_t TEXT = harness::rgb565(128, 182, 182);

TEST(Facts, HotZoneOpensTheTypedTextUntilEnter) {
  harness::Display display;
  harness::Program program(display);
  nahradHudbu(program);
  fs::remove(program.dir() / "sfx/briefing/beat.wav");  // so that silence is silence
  spustiMenu(display, program);

  // The heading on the first line (origin 562, 149 at 1024x768).
  ASSERT_TRUE(klikni(display, FAKTY_X, FAKTY_Y,
                     ukazeFarbu(program, 149, 149 + 20, TEXT, "the heading typed")));
  // The last joke, on the 19th line, after 434 ticks of 8 ms.
  ASSERT_TRUE(cakajNaFarbu(program, 149 + 18 * 22, 149 + 18 * 22 + 20, TEXT, "the last line", 10s));
  const Rozsah nadpis = rozsahFarby(display.captureScreen(), 149, 149 + 20, TEXT);
  EXPECT_GE(nadpis.od, 562);
  EXPECT_FALSE(rozsahFarby(display.captureScreen(), 149 + 22, 149 + 22 + 20, TEXT).najdeny())
      << "the second line is empty";
  EXPECT_TRUE(znie(program, 0, 0ms)) << "the menu music stops";

  display.holdKey(XK_Escape);
  std::this_thread::sleep_for(500ms);
  EXPECT_TRUE(rozsahFarby(display.captureScreen(), 149, 149 + 20, TEXT).najdeny()) << "Esc stays";

  ASSERT_TRUE(vratSa(display, program, XK_Return));
  EXPECT_TRUE(znie(program, MENU_HZ, 2s)) << "the menu music again";
}

}  // namespace
