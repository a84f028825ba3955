// A scripted player plays the game's whole sequence: four briefings, two
// missions with every weapon, two shop visits, the statistics at the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "harness.h"

namespace {

// Under ThreadSanitizer the game's mixer fills its buffer seconds ahead of
// the capture, so the capture of a mission of a few seconds still holds the
// briefing's beat; the other builds judge the mission's silence.
//
// The watcher, built with ThreadSanitizer too and sharing two cores with the
// launcher's tour, can take longer to see a briefing's first line than a
// short briefing takes to type (seen: the ten-line one whole in that first
// picture); the other builds judge that the text is typed.
#ifdef DRAVUNEL_THREAD_SANITIZED
constexpr bool kCaptureKeepsPace = false;
constexpr bool kWatcherKeepsPace = false;
#else
constexpr bool kCaptureKeepsPace = true;
constexpr bool kWatcherKeepsPace = true;
#endif

using namespace harness;
using Clock = std::chrono::steady_clock;

constexpr int kPlayfieldRows = 691;  // the status bar starts here at 768 rows

int count(const std::string &text, const std::string &what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) n++;
  return n;
}

bool anyPixel(const Image &screen, int x1, int y1, int x2, int y2, std::uint16_t colour) {
  for (int y = y1; y <= y2; y++)
    for (int x = x1; x <= x2; x++)
      if (screen.at(x, y) == colour) return true;
  return false;
}

// The briefing's text area at 1024x768: lines from y 149, 22 apart, from x 562.
constexpr int kTextLeft = 562, kTextTop = 149, kPitch = 22;

// Whether any of the lines from `first` to `last` shows text in the colour.
bool textOnLines(const Image &screen, int first, int last, std::uint16_t colour) {
  const int top = kTextTop + first * kPitch, bottom = kTextTop + (last + 1) * kPitch - 1;
  return anyPixel(screen, kTextLeft, top, 1023, std::min(bottom, 690), colour);
}

// What the player holds, worked out from the console: every torpedo and decoy
// created, every enemy removed and every purchase leaves its line there.
struct Stocks {
  int torpedoes, decoys, money;
};

Stocks stocksFromConsole(const std::string &out) {
  return {50 - count(out, "Objekt 50") + count(out, "Torpedo kupene"),
          100 - count(out, "Objekt 51") + count(out, "Navnada kupena"),
          100 * count(out, " Uber 1") - 50 * count(out, "Torpedo kupene") -
              10 * count(out, "Navnada kupena")};
}

class LevelsPlay : public testing::Test {
 protected:
  LevelsPlay() : game_(display_, Options{{}, true, {}}) {}

  // Waits until the briefing in `colour` has typed its first line, checks in
  // that same picture that the typing is still under way (a three-line text is
  // typed faster than the screen can be watched; a later capture would come
  // too late on a loaded machine), then that its last line arrives (one more
  // if a long line wrapped).
  void readBriefing(std::uint16_t colour, int lines) {
    bool celyNaraz = false;
    ASSERT_TRUE(game_.waitForScreen(
        [&](const Image &s) {
          if (!textOnLines(s, 0, 0, colour)) return false;
          celyNaraz = lines > 3 && textOnLines(s, lines - 1, lines, colour);
          return true;
        },
        "the briefing's first line", 30s));
    EXPECT_FALSE(celyNaraz && kWatcherKeepsPace)
        << "the whole text was there at once, not typed: " << game_.screenshot("typed").string();
    ASSERT_TRUE(game_.waitForScreen(
        [&](const Image &s) { return textOnLines(s, lines - 1, lines, colour); },
        "the briefing's last line", 30s));
  }

  // Holds Enter until the next screen shows: a briefing that draws without
  // pause can hold off Allegro's event thread long enough to miss a short press.
  void leaveBriefing(std::function<bool(const Image &)> next, const std::string &what) {
    EXPECT_TRUE(harness::holdKeyUntil(display_, XK_Return, [&](Millis timeout) {
      return game_.waitForScreen(next, what, timeout);
    }));
  }
  void leaveBriefingToSea() {
    leaveBriefing([](const Image &s) { return s.at(5, 150) == rgb565(62, 17, 255); }, "the sea");
  }
  void leaveBriefingToShop() {
    const std::uint16_t grey = rgb565(128, 128, 128), black = rgb565(0, 0, 0);
    leaveBriefing(
        [=](const Image &s) {
          return s.at(352, 517) == grey && s.at(671, 562) == grey && s.at(165, 60) == black;
        },
        "the shop's CONTINUE box and panel");
  }

  // The sea and the status bar, as the first frames of the run show them.
  void checkFirstFrames() {
    struct Probe {
      int x, y;
      std::uint16_t colour;
    };
    const Probe probes[] = {
        {5, 150, rgb565(62, 17, 255)},      {5, 204, rgb565(61, 16, 254)},
        {5, 356, rgb565(31, 8, 208)},       {5, 509, rgb565(0, 0, 162)},
        {5, 650, rgb565(0, 0, 162)},        {0, kPlayfieldRows, rgb565(255, 255, 0)},
        {1023, 700, rgb565(128, 128, 128)}, {19, 701, rgb565(255, 255, 255)},  // health frame
        {20, 710, rgb565(254, 1, 0)},                                          // health bar, full
        {318, 710, rgb565(0, 255, 0)},      {688, 701, rgb565(255, 0, 0)},     // tube 0, charged
        {746, 745, rgb565(255, 0, 0)},     // decoy launcher, charged
        {19, 734, rgb565(255, 255, 255)},  // money box
        {440, 711, rgb565(0, 0, 0)},       // torpedo count box
    };
    for (const Probe &p : probes) EXPECT_TRUE(game_.waitForPixel(p.x, p.y, p.colour, 10s));
  }

  // Fights until `gone` enemies of the run have been removed: F held all the
  // time, the other weapons and the helm in turn; with `turn`, first a
  // turn-about (Space) and back, which take 180 steps each.
  void fight(int gone, bool turn, Millis limit) {
    const auto deadline = Clock::now() + limit;
    const std::vector<unsigned long> moves = {XK_c,    XK_x, XK_Right, XK_Up,   XK_c,
                                              XK_Down, XK_x, XK_r,     XK_Right};
    display_.keyDown(XK_f);
    for (std::size_t i = 0; count(game_.output(), " Uber 1") < gone; i++) {
      if (Clock::now() > deadline || !game_.running()) break;
      const bool turnAbout = turn && (i == 0 || i == 4);
      display_.holdKey(turnAbout ? XK_space : moves[i % moves.size()], 400ms);
    }
    display_.keyUp(XK_f);
    const std::string out = game_.output();
    ASSERT_EQ(count(out, " Uber 1"), gone)
        << game_.screenshot("fight").string() << "\n"
        << out.substr(out.size() - std::min<std::size_t>(out.size(), 4000));
  }

  // The captured sound once it is `seconds` long (the capture runs behind).
  Audio audioOfAtLeast(double seconds) {
    const auto deadline = Clock::now() + 10s;
    Audio audio = game_.audio();
    while (audio.seconds() < seconds && Clock::now() < deadline) {
      std::this_thread::sleep_for(50ms);
      audio = game_.audio();
    }
    return audio;
  }

  // In the shop: buys a decoy and a torpedo, checks each console report
  // against the stocks the console has told so far, and leaves through CONTINUE.
  void shop() {
    const Stocks before = stocksFromConsole(game_.output());
    ASSERT_TRUE(holdButtonUntil(display_, 650, 200,
                                [&](Millis t) { return game_.waitForLine("Navnada kupena", t); }));
    ASSERT_TRUE(game_.waitForLine("Pocet navnad " + std::to_string(before.decoys + 1), 2s));
    ASSERT_TRUE(game_.waitForLine("Peniaze " + std::to_string(before.money - 10), 2s));
    ASSERT_TRUE(holdButtonUntil(display_, 300, 200,
                                [&](Millis t) { return game_.waitForLine("Torpedo kupene", t); }));
    const Stocks after = stocksFromConsole(game_.output());
    ASSERT_TRUE(game_.waitForLine("Pocet torped " + std::to_string(after.torpedoes), 2s));
    ASSERT_TRUE(game_.waitForLine("Peniaze " + std::to_string(after.money), 2s));
    ASSERT_TRUE(holdButtonUntil(display_, 512, 540, [&](Millis t) {
      return game_.waitForScreen(
          [](const Image &s) { return s.at(352, 517) != rgb565(128, 128, 128); },
          "the shop to close", t);
    }));
  }

  Display display_;
  Program game_;
};

TEST_F(LevelsPlay, ThePlayerPlaysTheWholeSequence) {
  game_.start("./levels");
  ASSERT_TRUE(game_.waitForLine("More sucessfully created!", 20s));

  // The welcome briefing, typed over the beat, which loops (about 2.5 s a
  // pass) until the briefing ends.
  readBriefing(rgb565(176, 128, 128), 15);
  const Audio beat = audioOfAtLeast(4.0);
  ASSERT_GE(beat.seconds(), 4.0);
  EXPECT_GT(rms(beat, 0, 2.5), 0.003) << "the beat is not heard";
  EXPECT_GT(rms(beat, 2.5, beat.seconds()), 0.003) << "the beat does not loop";
  leaveBriefingToSea();

  // Mission 1: one enemy, in silence (the capture runs a little behind).
  ASSERT_TRUE(game_.waitForLine("Objekt 1  PRVY", 5s));
  ASSERT_TRUE(game_.waitForLine(" uspesne pridany ", 5s));
  const double missionStart = game_.audio().seconds();
  checkFirstFrames();
  ASSERT_TRUE(harness::tapKeyUntil(display_, XK_e, [&](Millis t) {
    return game_.waitForLine("Objekt 200", t);
  })) << "the centre blast";
  fight(1, true, 150s);
  ASSERT_FALSE(HasFatalFailure());
  const Audio mission = game_.audio();
  // Only the mission's second half: on a loaded machine the capture can lag
  // the game by more than a second, and the briefing's beat ends in the first.
  const double missionMiddle = (missionStart + mission.seconds()) / 2;
  if (kCaptureKeepsPace && mission.seconds() > missionMiddle + 1) {
    EXPECT_LT(rms(mission, missionMiddle, mission.seconds() - 0.5), 0.001) << "the beat goes on";
  }

  readBriefing(rgb565(76, 176, 76), 10);
  leaveBriefingToShop();
  shop();
  ASSERT_FALSE(HasFatalFailure());
  readBriefing(rgb565(76, 176, 76), 14);
  leaveBriefingToSea();

  // Mission 2: five enemies, 1024 pixels beyond the right edge.
  fight(6, false, 300s);
  ASSERT_FALSE(HasFatalFailure());
  readBriefing(rgb565(76, 128, 176), 3);
  leaveBriefingToShop();
  shop();

  EXPECT_EQ(game_.waitForExit(20s), 0);
  const std::string out = game_.output();
  EXPECT_EQ(count(out, "Objekt 1  "), 6) << "one enemy in mission 1, five in mission 2";
  EXPECT_EQ(count(out, " Uber 1\n"), 6);
  const std::size_t at = out.rfind("P_VYPOCET = ");
  ASSERT_NE(at, std::string::npos) << out.substr(out.size() - 300);
  const std::string block = out.substr(at);
  int iterations = 0, elapsed = 0, health = -1;
  double perIteration = 0, perSecond = 0, fps = 0;
  const char *format =
      "P_VYPOCET = %d \nCAS = %d \nCAS_NA_VYPOCET %lf \n VYPOCET/SEK = %lf\nFPS = %lf \nHealth = "
      "%d";
  ASSERT_EQ(sscanf(block.c_str(), format, &iterations, &elapsed, &perIteration, &perSecond, &fps,
                   &health),
            6)
      << block;
  // Printed back in the same form, the block is the last thing on the console
  // (a sanitizer build may add its report of suppressed leaks after it).
  char printed[512];
  snprintf(
      printed, sizeof printed,
      "P_VYPOCET = %d \nCAS = %d \nCAS_NA_VYPOCET %f \n VYPOCET/SEK = %f\nFPS = %f \nHealth = %d",
      iterations, elapsed, perIteration, perSecond, fps, health);
  const std::string rest = block.substr(std::min(block.size(), std::strlen(printed)));
  EXPECT_EQ(block.substr(0, std::strlen(printed)), printed);
  EXPECT_TRUE(rest.empty() || rest.rfind("-----", 0) == 0) << "after the statistics: " << rest;
  EXPECT_GT(iterations, 1000);
  EXPECT_GT(elapsed, 10000);
  EXPECT_NEAR(perIteration, static_cast<double>(elapsed) / iterations, 1e-5);
  EXPECT_GE(health, 0);
  EXPECT_LE(health, 10000);
}

}  // namespace
