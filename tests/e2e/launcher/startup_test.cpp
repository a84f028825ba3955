// Start-up: the first run from an empty cfg/ with the resolution and
// language windows and the files they write, a settings file lost after a
// first run, and a graphics mode that cannot be set.
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>
#include <utility>

#include "harness.h"
#include "launcher_support.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Both choosers clear their window to a light grey (a palette colour at
// depth 8) on the black screen.
bool sedaOkna(std::uint16_t bod) {
  return bod != 0;
}

void vyprazdniCfg(harness::Program &program) {
  for (const char *subor : {"cfg/run.cfg", "cfg/menu.cfg", "cfg/language.cfg", "cfg/level.cfg"})
    fs::remove(program.dir() / subor);
}

testing::AssertionResult oknoRozlisenia(harness::Program &program) {
  return program.waitForPixel(190, 290, sedaOkna, "the resolution window", 10s);
}
testing::AssertionResult oknoJazyka(harness::Program &program) {
  return program.waitForPixel(290, 140, sedaOkna, "the language window", 10s);
}

// Clicks a row and OK in the 200x300 window at the screen's corner.
void vyberRozlisenie(harness::Display &display, harness::Program &program, int riadokY) {
  ASSERT_TRUE(oknoRozlisenia(program));
  MysOkna mys(display, 200, 300);
  mys.klikni(100, riadokY);
  mys.klikni(100, 260);
}

// Clicks a point of the 300x150 window. The hit areas' edge pixels are checked
// in the unit tests: a click through the chooser's pointer can land a pixel off.
void vyberJazyk(harness::Display &display, harness::Program &program, int x, int y) {
  ASSERT_TRUE(oknoJazyka(program));
  MysOkna(display, 300, 150).klikni(x, y);
}

TEST(FirstRun, ChoosersWriteTheSettingsAndTheMenuFollows) {
  harness::Display display;
  harness::Program program(display);
  vyprazdniCfg(program);
  program.start("./Dravunel");
  vyberRozlisenie(display, program, 120);  // 1024x768
  vyberJazyk(display, program, 150, 100);  // German
  ASSERT_TRUE(program.waitForLine("Text loaded!", 10s));
  EXPECT_EQ(harness::readFile(program.dir() / "cfg/run.cfg"), " $0xff#h *& @");
  EXPECT_EQ(harness::readFile(program.dir() / "cfg/menu.cfg"), "1024\n768\n1\n");
  EXPECT_EQ(harness::readFile(program.dir() / "cfg/language.cfg"), "4\n");
  EXPECT_NE(program.output().find("Choosing language...\nLanguage sucesfully chosen!\n"
                                  "Opening language file...\nLanguage file sucesfully opened!\n"
                                  "Loading text...\nText loaded!"),
            std::string::npos)
      << program.output();
  ASSERT_TRUE(preskocIntro(display, program));
  ASSERT_TRUE(cakajNaMenu(program, 10s));
  // The first click in the menu counts: the flag's click ended in its own window.
  display.click(520, 432);  // Quit Game
  EXPECT_EQ(program.waitForExit(10s), 0);
}

TEST(FirstRun, OnlyARowThenOkEndsTheResolutionChooser) {
  harness::Display display;
  harness::Program program(display);
  vyprazdniCfg(program);
  program.start("./Dravunel");
  ASSERT_TRUE(oknoRozlisenia(program));
  {
    MysOkna mys(display, 200, 300);
    for (auto [x, y] : {std::pair{100, 260}, {100, 75}, {100, 260}, {19, 46}, {100, 260}})
      mys.klikni(x, y);  // OK alone, between rows 1 and 2, left of row 1
    std::this_thread::sleep_for(500ms);
    EXPECT_FALSE(fs::exists(program.dir() / "cfg/menu.cfg"));
    mys.klikni(20, 46);  // row 1's corner, then row 6
    mys.klikni(100, 211);
    mys.klikni(100, 260);
  }
  vyberJazyk(display, program, 240, 115);  // Hungarian
  ASSERT_TRUE(program.waitForLine("Text loaded!", 10s));
  EXPECT_EQ(harness::readFile(program.dir() / "cfg/menu.cfg"), "1280\n1024\n1\n");
  EXPECT_EQ(harness::readFile(program.dir() / "cfg/language.cfg"), "6\n");
}

// A settings file missing after the first run brings its chooser back.
TEST(FirstRun, LostMenuCfgRunsTheResolutionChooserAgain) {
  harness::Display display;
  harness::Program program(display);
  nastavSpustenie(program, "", 3);
  fs::remove(program.dir() / "cfg/menu.cfg");
  program.start("./Dravunel");
  vyberRozlisenie(display, program, 90);  // 800x600
  ASSERT_TRUE(program.waitForLine("Text loaded!", 10s));
  EXPECT_EQ(harness::readFile(program.dir() / "cfg/menu.cfg"), "800\n600\n1\n");
}

TEST(FirstRun, UnreadableLanguageCfgRunsTheLanguageChooserAgain) {
  harness::Display display;
  harness::Program program(display);
  nastavSpustenie(program, "1024\n768\n1\n", 3);
  harness::writeFile(program.dir() / "cfg/language.cfg", "english\n");
  program.start("./Dravunel");
  vyberJazyk(display, program, 60, 35);  // Slovak
  ASSERT_TRUE(program.waitForLine("Text loaded!", 10s));
  EXPECT_EQ(harness::readFile(program.dir() / "cfg/language.cfg"), "1\n");
}

// Without a display neither a full screen nor a window can be had.
TEST(StartUp, NoGraphicsModeEndsWithStatusOne) {
  harness::Display display;
  harness::Options moznosti;
  moznosti.env = {{"DISPLAY", ":12345"}};
  harness::Program program(display, moznosti);
  nastavSpustenie(program, "1024\n768\n1\n", 3);
  program.start("./Dravunel");
  EXPECT_TRUE(program.waitForLine("Nemozem nastartovat grafiku", 10s));
  EXPECT_EQ(program.waitForExit(10s), 1);
}

// Every picture, sound, font and the music gone: each is named once on the
// console and the launcher still runs to Quit Game (its box a column at x 512).
TEST(StartUp, MissingFilesAreNamedAndSkipped) {
  // In the order the launcher loads them.
  const char *subory[] = {"sfx/intro/water.wav", "media/tembra.tga",    "media/logo.tga",
                          "sfx/music/menu.mp3",  "gfx/menu/cursor.bmp", "gfx/menu/background.tga",
                          "sfx/menu/b1.wav",     "sfx/menu/b1_c.wav",   "data/fonts/copperlate.ttf",
                          "gfx/thanks.tga"};  // the last one only on Quit Game
  harness::Display display;
  harness::Program program(display);
  nastavSpustenie(program, "1024\n768\n1\n", 3);
  for (const char *subor : subory) fs::remove(program.dir() / subor);
  program.start("./Dravunel");
  for (int k = 0; k < 9; k++) EXPECT_TRUE(program.waitForLine(subory[k], 15s));
  display.click(512, 432);  // Quit Game: its label is empty without the font
  EXPECT_TRUE(program.waitForLine(subory[9], 5s));
  EXPECT_EQ(program.waitForExit(10s), 0);
}

}  // namespace
