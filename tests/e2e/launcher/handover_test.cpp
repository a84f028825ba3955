// New Game and Load Game hand the run folder over to the game program.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "harness.h"
#include "launcher_support.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr int NEW_GAME_Y = 194 + 10;
constexpr int LOAD_GAME_Y = 232 + 10;

// Replaces the game with a script that says where it runs and takes a moment.
void nahradHru(harness::Program &program) {
  fs::path hra = program.dir() / "levels";
  fs::remove(hra);
  harness::writeFile(hra, "#!/bin/sh\necho \"game in $(pwd)\"\nsleep 1\necho \"game over\"\n");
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
    nahradHru(program);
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
