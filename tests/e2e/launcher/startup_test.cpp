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

void vyprazdniCfg(harness::Program &program) {
  for (const char *subor : {"cfg/run.cfg", "cfg/menu.cfg", "cfg/language.cfg", "cfg/level.cfg"})
    fs::remove(program.dir() / subor);
}

TEST(FirstRun, ChoosersWriteTheSettingsAndTheMenuFollows) {
  harness::Display display;
  harness::Program program(display);
  vyprazdniCfg(program);
  program.start("./Dravunel");
  vyberRozlisenie(display, program, 3);       // 1024x768
  vyberJazyk(display, program, 150, 100, 4);  // German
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
  EXPECT_TRUE(harness::clickUntil(display, 520, 432, menuZmizlo(program)));  // Quit Game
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
      EXPECT_TRUE(mys.klikniNaprazdno(x, y));  // OK alone, between rows 1 and 2, left of row 1
    std::this_thread::sleep_for(500ms);
    EXPECT_FALSE(fs::exists(program.dir() / "cfg/menu.cfg"));
    ASSERT_TRUE(mys.klikni(20, 46, vybranyRiadok(program, 1)));  // row 1's corner, then row 6
    ASSERT_TRUE(mys.klikni(100, 211, vybranyRiadok(program, 6)));
    ASSERT_TRUE(mys.klikni(100, 260, zapisany(program, "cfg/menu.cfg", "1280\n1024\n1\n")));
  }
  vyberJazyk(display, program, 240, 115, 6);  // Hungarian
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
  vyberRozlisenie(display, program, 2);  // 800x600
  ASSERT_TRUE(program.waitForLine("Text loaded!", 10s));
  EXPECT_EQ(harness::readFile(program.dir() / "cfg/menu.cfg"), "800\n600\n1\n");
}

TEST(FirstRun, UnreadableLanguageCfgRunsTheLanguageChooserAgain) {
  harness::Display display;
  harness::Program program(display);
  nastavSpustenie(program, "1024\n768\n1\n", 3);
  harness::writeFile(program.dir() / "cfg/language.cfg", "english\n");
  program.start("./Dravunel");
  vyberJazyk(display, program, 60, 35, 1);  // Slovak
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
  // Quit Game: its label is empty without the font.
  EXPECT_TRUE(harness::clickUntil(
      display, 512, 432, [&](harness::Millis cas) { return program.waitForLine(subory[9], cas); }));
  EXPECT_EQ(program.waitForExit(10s), 0);
}

}  // namespace
