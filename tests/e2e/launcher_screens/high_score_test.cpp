// The High Score screen opened from the menu: the time of cfg/score.cfg, read
// anew on every visit, or the not-completed text, over the menu music.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "harness.h"
#include "launcher_support.h"
#include "screens_support.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr std::uint16_t NADPIS = harness::rgb565(227, 152, 230);
constexpr std::uint16_t CAS = harness::rgb565(137, 219, 179);
constexpr std::uint16_t POPIS = harness::rgb565(128, 128, 128);

// The launcher starts once for all three visits. cfg/score.cfg is removed first, so the first
// visit sees no file, and each later visit writes the file just before clicking. That shows it is
// read again on each visit: 125 seconds reads "2 : 5" and 3600 reads "60 : 0".
TEST(HighScore, ShowsTheTimeOfEachVisitOrTheNotCompletedText) {
  const struct {
    std::optional<std::string> skore;  // none: no cfg/score.cfg
    const char *text;                  // what stands at H / 2
  } visits[] = {
      {std::nullopt, "The game is not completed yet"},
      {"125\n", "2 : 5"},
      {"3600", "60 : 0"},
  };
  harness::Display display;
  harness::Program program(display);
  nahradHudbu(program);
  fs::remove(program.dir() / "cfg/score.cfg");
  spustiMenu(display, program);
  for (const auto &v : visits) {
    SCOPED_TRACE(v.text);
    if (v.skore) harness::writeFile(program.dir() / "cfg/score.cfg", *v.skore);
    ASSERT_TRUE(klikni(display, POPIS_X, HIGH_SCORE_Y,
                       ukazeFarbu(program, 384, 384 + 38, CAS, "the time's colour at H / 2")));
    std::this_thread::sleep_for(500ms);
    const harness::Image obraz = display.captureScreen();
    // The expected text is centred on column 512, half of 1024. Its edges may fall up to 8 or 10
    // columns inside the measured width, where the glyphs leave blank edge columns, with one
    // column of slack outside for rounding.
    const int sirka = dlzkaPopisu(program.dir() / "data/fonts/copperlate.ttf", 38, v.text);
    const Rozsah cas = rozsahFarby(obraz, 384, 384 + 38, CAS);
    EXPECT_GE(cas.od, 512 - sirka / 2 - 1);
    EXPECT_LE(cas.od, 512 - sirka / 2 + 8);
    EXPECT_GE(cas.po, 512 + sirka / 2 - 10);
    EXPECT_LE(cas.po, 512 + sirka / 2 + 1);
    EXPECT_TRUE(rozsahFarby(obraz, 76, 76 + 76, NADPIS).najdeny()) << "title";
    EXPECT_TRUE(rozsahFarby(obraz, 537, 537 + 20, POPIS).najdeny()) << "caption";
    // The title's colour must start no higher than row 76.
    EXPECT_FALSE(rozsahFarby(obraz, 0, 75, NADPIS).najdeny()) << "nothing above the title";
    EXPECT_TRUE(znie(program, MENU_HZ, 1500ms)) << "the menu music plays on";
    ASSERT_TRUE(vratSa(display, program));
  }
  EXPECT_TRUE(program.running());
}

}  // namespace
