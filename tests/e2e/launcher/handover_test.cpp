// New Game and Load Game hand the run folder over to the game program.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "harness.h"
#include "launcher_support.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr int NEW_GAME_Y = 194 + 10;
constexpr int LOAD_GAME_Y = 232 + 10;

// A game that says where it runs and takes a moment.
constexpr const char *HRA_NA_CHVILU = "echo \"game in $(pwd)\"\nsleep 1\necho \"game over\"\n";

// Replaces the game with a shell script.
void nahradHru(harness::Program &program, const std::string &skript) {
  fs::path hra = program.dir() / "levels";
  fs::remove(hra);
  harness::writeFile(hra, "#!/bin/sh\n" + skript);
  chmod(hra.c_str(), 0755);
}

void doMenu(harness::Display &display, harness::Program &program) {
  nastavSpustenie(program, "1024\n768\n1\n", 3);
  program.start("./Dravunel");
  ASSERT_TRUE(preskocIntro(display, program));
  ASSERT_TRUE(cakajNaMenu(program, 10s));
}

struct TlacidloCase {
  const char *nazov;
  int y;
  bool zapiseLevel;
};

TEST(HandOver, GameRunsFromTheRunFolderAndTheLauncherWaitsForIt) {
  const TlacidloCase cases[] = {{"New Game", NEW_GAME_Y, true}, {"Load Game", LOAD_GAME_Y, false}};
  for (const TlacidloCase &c : cases) {
    SCOPED_TRACE(c.nazov);
    harness::Display display;
    harness::Program program(display);
    nahradHru(program, HRA_NA_CHVILU);
    doMenu(display, program);
    const std::string hra = "game in " + fs::canonical(program.dir()).string();
    ASSERT_TRUE(harness::clickUntil(
        display, 520, c.y, [&](harness::Millis cas) { return program.waitForLine(hra, cas); }));
    EXPECT_TRUE(program.running());
    ASSERT_TRUE(program.waitForLine("game over", 5s));
    EXPECT_EQ(program.waitForExit(5s), 0);
    if (c.zapiseLevel)
      EXPECT_EQ(harness::readFile(program.dir() / "cfg/level.cfg"), "1");
    else
      EXPECT_FALSE(fs::exists(program.dir() / "cfg/level.cfg"));
  }
}

// Ctrl-C in the terminal reaches the whole process group: it ends the game,
// and the launcher, waiting for it, still ends with status 0.
TEST(HandOver, CtrlCDuringTheGameEndsOnlyTheGame) {
  harness::Display display;
  harness::Program program(display);
  nahradHru(program, "echo \"game in\"\nkill -INT 0\necho \"game over\"\n");
  doMenu(display, program);
  display.click(520, NEW_GAME_Y);
  ASSERT_TRUE(program.waitForLine("game in", 10s));
  EXPECT_EQ(program.waitForExit(10s), 0);
  EXPECT_EQ(program.output().find("game over"), std::string::npos) << program.output();
}

TEST(HandOver, NewGameStartsTheRealGame) {
  harness::Display display;
  harness::Program program(display);
  doMenu(display, program);
  EXPECT_TRUE(harness::clickUntil(
      display, 520, NEW_GAME_Y,
      [&](harness::Millis cas) { return program.waitForLine("More sucessfully created!", cas); },
      30s));
  EXPECT_EQ(harness::readFile(program.dir() / "cfg/level.cfg"), "1");
}

}  // namespace
