// The main menu on the real screen: its labels in two languages, the hover
// look, the button sounds and the menu music in the captured audio, and
// Quit Game with the thanks picture.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "harness.h"
#include "launcher_support.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// At 1024x768: labels from x 512, rows of New Game .. Quit Game, 24 high.
constexpr int POPISY_X = 512;
// The top row of each label, 38 rows apart, in the order the popisy of JazykCase list them.
constexpr int RIADKY[7] = {194, 232, 270, 308, 346, 384, 422};
constexpr int VELKOST = 24;

// The leftmost and rightmost column of a row band holding the colour, or -1.
std::pair<int, int> rozsahFarby(const harness::Image &obraz, int riadok, std::uint16_t farba) {
  // Both edges stay -1 when the colour is absent; the band covers the 25 rows from riadok to
  // riadok + VELKOST, from x 472 to the right edge.
  int od = -1, po = -1;
  for (int y = riadok; y <= riadok + VELKOST; y++)
    for (int x = POPISY_X - 40; x < 1024; x++)
      if (obraz.at(x, y) == farba) {
        if (od < 0 || x < od) od = x;
        po = std::max(po, x);
      }
  return {od, po};
}

// A menu at 1024x768 in `jazyk`, reached past the intro, pointer away from the labels.
void spustiMenu(harness::Display &display, harness::Program &program, int jazyk) {
  nastavSpustenie(program, "1024\n768\n1\n", jazyk);
  program.start("./Dravunel");
  ASSERT_TRUE(preskocIntro(display, program));
  ASSERT_TRUE(cakajNaMenu(program, 10s));
  // Puts the pointer away from every label and waits, so no label is in its hover look when a test
  // begins.
  display.moveMouse(100, 100);
  std::this_thread::sleep_for(300ms);
}

// A language code for cfg/language.cfg and its seven labels, matched by index to RIADKY.
struct JazykCase {
  int kod;
  const char *popisy[7];
};

TEST(Menu, LabelsStartAtTheCentreAndAreAsWideAsTheirText) {
  const JazykCase cases[] = {
      {3, {"New Game", "Load Game", "High Score", "Soundtrack", "Options", "Credits", "Quit Game"}},
      {4,
       {"Neues Spiel", "Einspielen das Spie", "Hochstes Torverhalt", "Soundtrack",
        "Die Anstellungen", "Spielautoren", "Ende"}},
  };
  for (const JazykCase &c : cases) {
    SCOPED_TRACE(c.kod);
    harness::Display display;
    harness::Program program(display);
    spustiMenu(display, program, c.kod);
    harness::Image obraz = display.captureScreen();
    for (int k = 0; k < 7; k++) {
      SCOPED_TRACE(c.popisy[k]);
      // The expected width comes from the launcher's own font file at the label size.
      int dlzka = dlzkaPopisu(program.dir() / "data/fonts/copperlate.ttf", VELKOST, c.popisy[k]);
      auto [od, po] = rozsahFarby(obraz, RIADKY[k], POPIS_NORMAL);
      // The left edge must lie within 4 pixels of 512, and the right edge between 6 pixels short
      // of the measured width and 1 pixel past it; a width of 120 allows po from 626 to 633.
      EXPECT_GE(od, POPISY_X);
      EXPECT_LE(od, POPISY_X + 4);
      EXPECT_GE(po, POPISY_X + dlzka - 6);
      EXPECT_LE(po, POPISY_X + dlzka + 1);
    }
  }
}

TEST(Menu, LabelDarkensUnderThePointer) {
  harness::Display display;
  harness::Program program(display);
  spustiMenu(display, program, 3);
  const int quit = RIADKY[6];
  // Before the pointer moves, no pixel in the Quit Game band has the hover colour.
  EXPECT_EQ(rozsahFarby(display.captureScreen(), quit, POPIS_NAD).first, -1);
  display.moveMouse(POPISY_X + 10, quit + 12);
  EXPECT_TRUE(program.waitForScreen(
      [&](const harness::Image &obraz) {
        return rozsahFarby(obraz, quit, POPIS_NAD).first >= POPISY_X;
      },
      "Quit Game in the hover grey", 3s));
}

// Loudness of the captured audio over the second that follows `od` seconds.
double hlasitostPo(harness::Program &program, double od) {
  // Waits long enough that the whole second after od has been captured, then takes the RMS of that
  // second.
  std::this_thread::sleep_for(1200ms);
  return harness::rms(program.audio(), od, od + 1.0);
}

TEST(Menu, HoverSoundOncePerEntryClickSoundAndThanksOnQuit) {
  harness::Display display;
  harness::Options moznosti;
  moznosti.realTimeAudio = true;
  harness::Program program(display, moznosti);
  // Without the music file only the button sounds can make noise, so the checks below see silence,
  // and the console names the missing file.
  fs::remove(program.dir() / "sfx/music/menu.mp3");  // a silent menu
  spustiMenu(display, program, 3);
  std::this_thread::sleep_for(1s);
  double ticho =
      harness::rms(program.audio(), program.audio().seconds() - 1.0, program.audio().seconds());
  EXPECT_LT(ticho, 0.002);
  EXPECT_TRUE(program.waitForLine("sfx/music/menu.mp3", 1s));

  // The captured length in seconds marks the moment just before the pointer moves.
  double vstup = program.audio().seconds();
  display.moveMouse(POPISY_X + 5, RIADKY[1] + 10);
  EXPECT_GT(hlasitostPo(program, vstup), 0.005) << "entering Load Game";
  double vnutri = program.audio().seconds();
  // A second move within the same label should play nothing, and leaving and coming back should
  // play the hover sound again.
  display.moveMouse(POPISY_X + 15, RIADKY[1] + 12);
  EXPECT_LT(hlasitostPo(program, vnutri), 0.002) << "moving inside";
  display.moveMouse(100, 100);
  std::this_thread::sleep_for(300ms);
  double znova = program.audio().seconds();
  display.moveMouse(POPISY_X + 5, RIADKY[1] + 10);
  EXPECT_GT(hlasitostPo(program, znova), 0.005) << "entering again";

  // Picked before the click, so the wait below can tell when the thanks picture is on screen.
  BodObrazka dakujem = vyraznyBod(program.dir() / "gfx/thanks.tga", 1024, 768);
  double klik = program.audio().seconds();
  // Clicks Quit Game again until the thanks pixel appears, in case a click is missed.
  ASSERT_TRUE(harness::clickUntil(display, POPISY_X + 5, RIADKY[6] + 10, [&](harness::Millis cas) {
    return program.waitForPixel(dakujem.x, dakujem.y, dakujem.farba, cas);
  }));
  auto odDakujem = std::chrono::steady_clock::now();
  EXPECT_EQ(program.waitForExit(10s), 0);
  double trvalo =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - odDakujem).count();
  // The thanks picture stays between 2 and 4.5 seconds before the launcher exits with status 0.
  EXPECT_GT(trvalo, 2.0);
  EXPECT_LT(trvalo, 4.5);
  // klik was taken before the clicks, so this second covers both the hover sound and the click
  // sound.
  EXPECT_GT(harness::rms(program.audio(), klik, klik + 1.0), 0.005)
      << "hover and click of Quit Game";
}

TEST(Menu, MusicPlaysUnderTheMenu) {
  harness::Display display;
  harness::Options moznosti;
  moznosti.realTimeAudio = true;
  harness::Program program(display, moznosti);
  spustiMenu(display, program, 3);
  std::this_thread::sleep_for(2500ms);
  double teraz = program.audio().seconds();
  // With the music file in place, the last 2 seconds must be louder than the 0.01 RMS threshold.
  EXPECT_GT(harness::rms(program.audio(), teraz - 2.0, teraz), 0.01);
}

TEST(Menu, ClickBetweenRowsFiresNothing) {
  harness::Display display;
  harness::Program program(display);
  spustiMenu(display, program, 3);
  // 422 + 24 + 3 = 449 lies just below the Quit Game band, and 194 + 24 + 5 = 223 lies between the
  // New Game band, which ends at 218, and Load Game at 232.
  display.click(POPISY_X + 5, RIADKY[6] + VELKOST + 3);  // just below Quit Game
  display.click(POPISY_X + 5, RIADKY[0] + VELKOST + 5);  // between New Game and Load Game
  std::this_thread::sleep_for(1s);
  // A launcher that is still running shows that Quit Game did not fire, and the missing level.cfg
  // shows that New Game did not.
  EXPECT_TRUE(program.running());
  EXPECT_FALSE(fs::exists(program.dir() / "cfg/level.cfg"));
}

}  // namespace
