// What the reliability tests share: the launcher's menu at 1024x768 reached
// past its intro, its screens opened and left again, and the reports of a
// sanitizer that a clean run never prints.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "harness.h"
#include "launcher_support.h"

// The menu's labels at 1024x768: their left edge and their rows, New Game
// to Quit Game; the facts hot zone lies right of them.
constexpr int POPISY_X = 512;
enum Polozka { NOVA_HRA, NAHRAT_HRU, SKORE, SOUNDTRACK, NASTAVENIA, AUTORI, KONIEC };
constexpr int RIADKY_MENU[7] = {194, 232, 270, 308, 346, 384, 422};
constexpr int FAKTY_X = 950, FAKTY_Y = 450;

// Sanitizer builds and a loaded machine run slowly: waits allow for both.
constexpr harness::Millis DLHO = std::chrono::seconds(60);

// Writes the settings of a 1024x768 full screen in English, past the first run.
void nastavMenu(harness::Program &launcher);

// The language chooser's English flag (the resolution chooser's 1024x768 row
// is launcher_support's vyberRozlisenie). Fatal failures when the window or
// the file does not come.
void vyberAnglictinu(harness::Display &display, harness::Program &launcher);

// Waits for the menu, told by the New Game label in its normal grey: the
// pictures may be missing, the labels are there while the menu font is.
testing::AssertionResult cakajNaPopisy(harness::Program &launcher, harness::Millis timeout);

// Starts the launcher with nastavMenu's settings and waits past the intro,
// which Space skips, for the menu.
testing::AssertionResult spustiMenu(harness::Display &display, harness::Program &launcher);

// A screen of the menu: where to click to open it, what to do inside, and
// the key held to leave it.
struct Obrazovka {
  const char *meno;
  int x, y;
  std::function<void(harness::Display &)> vnutri;
  unsigned long von;
};

// Opens the screen from the menu, waits until the menu has given way to it,
// does what it does inside and holds its key until the menu is back.
testing::AssertionResult navstiv(harness::Display &display, harness::Program &launcher,
                                 const Obrazovka &obrazovka);

// How many times `co` occurs in `text`.
int pocet(const std::string &text, const std::string &co);

// Holds `kluc` again and again until the program prints `riadok` once more
// than it had: its loop still reads the keys and acts on them.
testing::AssertionResult reaguje(harness::Display &display, harness::Program &program,
                                 unsigned long kluc, const std::string &riadok);

// Clicks Quit Game and waits for the launcher to end after its thanks picture.
int ukonci(harness::Display &display, harness::Program &launcher);

// The first report of a sanitizer in the output, up to its summary line, or
// "" when none spoke.
std::string hlasenieSanitizera(const std::string &vystup);

// The five screens behind the menu, top to bottom, the facts last: each
// stays open half a second, the Soundtrack as long as `vSoundtracku` takes.
std::vector<Obrazovka> obrazovkyMenu(std::function<void(harness::Display &)> vSoundtracku);
