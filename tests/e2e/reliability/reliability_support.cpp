/*
 * Helpers that reach and leave the launcher's menu using only the screen and the console. The menu
 * counts as present while any pixel of New Game's 200x24 band has the normal label colour.
 * menuUstupilo turns the absence of that colour into an Effect for clickUntil, so navstiv and
 * ukonci click until the menu gives way, and navstiv then waits for the label to return. Console
 * checks count substrings: pocet backs reaguje, and hlasenieSanitizera cuts the first sanitizer
 * report out of the output. spustiMenu writes the settings itself, so it needs a launcher not yet
 * started.
 */
#include "reliability_support.h"

#include <utility>
#include <thread>

#include "launcher_support.h"

using namespace std::chrono_literals;

namespace {

// Anywhere in the New Game label's band, in its normal colour.
bool popisNovejHry(const harness::Image &obraz) {
  // One matching pixel is enough, so a partly drawn label still counts as the menu.
  const int y0 = RIADKY_MENU[NOVA_HRA];
  for (int y = y0; y < y0 + 24; y++)
    for (int x = POPISY_X; x < POPISY_X + 200; x++)
      if (obraz.at(x, y) == POPIS_NORMAL) return true;
  return false;
}

// The menu has given way to another screen or to the end.
harness::Effect menuUstupilo(harness::Program &launcher, const std::string &coNamiesto) {
  // The launcher is captured by reference, so the Effect must not outlive it; the name is copied.
  return [&launcher, coNamiesto](harness::Millis cas) {
    return launcher.waitForScreen([](const harness::Image &obraz) { return !popisNovejHry(obraz); },
                                  coNamiesto + " in place of the menu", cas);
  };
}

}  // namespace

int pocet(const std::string &text, const std::string &co) {
  int n = 0;
  // Searching again from at + 1 counts overlapping matches: "aa" in "aaa" gives 2.
  for (std::size_t at = text.find(co); at != std::string::npos; at = text.find(co, at + 1)) n++;
  return n;
}

void nastavMenu(harness::Program &launcher) {
  nastavSpustenie(launcher, "1024\n768\n1\n", 3);
}

void vyberAnglictinu(harness::Display &display, harness::Program &launcher) {
  vyberJazyk(display, launcher, 150, 20, 3);
}

testing::AssertionResult cakajNaPopisy(harness::Program &launcher, harness::Millis timeout) {
  return launcher.waitForScreen(popisNovejHry, "the menu's New Game label", timeout);
}

testing::AssertionResult spustiMenu(harness::Display &display, harness::Program &launcher) {
  nastavMenu(launcher);
  // The settings are written before start so the launcher reads them at launch. The wait below
  // tries DLHO / 1300ms = 60000 / 1300 = 46 times.
  launcher.start("./Dravunel");
  // Pressed again and again: Space counts only once the intro reads the keys,
  // and the menu ignores it.
  testing::AssertionResult menu = harness::giveUntilSeen(
      [&display] { display.holdKey(XK_space, 300ms); },
      [&launcher](harness::Millis cas) { return cakajNaPopisy(launcher, cas); }, {}, 1s,
      static_cast<int>(DLHO / 1300ms));
  if (!menu) return menu << " past the intro";
  // The pointer goes to (100, 100), left of the labels' x 512, before the menu is reported ready.
  display.moveMouse(100, 100);
  std::this_thread::sleep_for(300ms);
  return testing::AssertionSuccess();
}

testing::AssertionResult navstiv(harness::Display &display, harness::Program &launcher,
                                 const Obrazovka &obrazovka) {
  // A failure returns at once, before vnutri runs or any key is held.
  testing::AssertionResult otvorena = harness::clickUntil(display, obrazovka.x, obrazovka.y,
                                                          menuUstupilo(launcher, obrazovka.meno));
  if (!otvorena) return otvorena;
  // An empty vnutri is skipped, so a screen may be opened and left with nothing done inside.
  if (obrazovka.vnutri) obrazovka.vnutri(display);
  testing::AssertionResult spat = harness::holdKeyUntil(
      display, obrazovka.von,
      [&launcher](harness::Millis cas) { return cakajNaPopisy(launcher, cas); }, DLHO);
  // The screen's name is appended so that a failure says which screen would not close.
  if (!spat) return spat << " (leaving " << obrazovka.meno << ")";
  return testing::AssertionSuccess();
}

std::vector<Obrazovka> obrazovkyMenu(std::function<void(harness::Display &)> vSoundtracku) {
  // The four screens and the facts each stay open 500 ms; only the Soundtrack gets the caller's
  // function, moved in.
  auto chvilu = [](harness::Display &) { std::this_thread::sleep_for(500ms); };
  const int x = POPISY_X + 5;
  // Each label is clicked 5 px right of its left edge and 10 px below its row's top. The facts use
  // their own hot zone and are left with Return instead of Escape.
  return {{"High Score", x, RIADKY_MENU[SKORE] + 10, chvilu, XK_Escape},
          {"Soundtrack", x, RIADKY_MENU[SOUNDTRACK] + 10, std::move(vSoundtracku), XK_Escape},
          {"Options", x, RIADKY_MENU[NASTAVENIA] + 10, chvilu, XK_Escape},
          {"Credits", x, RIADKY_MENU[AUTORI] + 10, chvilu, XK_Escape},
          {"facts", FAKTY_X, FAKTY_Y, chvilu, XK_Return}};
}

testing::AssertionResult reaguje(harness::Display &display, harness::Program &program,
                                 unsigned long kluc, const std::string &riadok) {
  // The baseline is taken before any key is pressed, so a line printed earlier does not count.
  const int predtym = pocet(program.output(), riadok);
  const auto koniec = std::chrono::steady_clock::now() + DLHO;
  while (std::chrono::steady_clock::now() < koniec && program.running()) {
    // Each pass holds the key 300 ms and then counts again; the loop also ends if the program
    // exits.
    display.holdKey(kluc, 300ms);
    if (pocet(program.output(), riadok) > predtym) return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "no new \"" << riadok << "\" line:\n" << program.output();
}

int ukonci(harness::Display &display, harness::Program &launcher) {
  // A failed click is recorded but not fatal. waitForExit still runs, and its result goes back for
  // the caller to compare with 0.
  EXPECT_TRUE(harness::clickUntil(display, POPISY_X + 5, RIADKY_MENU[KONIEC] + 10,
                                  menuUstupilo(launcher, "the thanks picture")));
  return launcher.waitForExit(DLHO);
}

std::string hlasenieSanitizera(const std::string &vystup) {
  // The earlier of "Sanitizer" and "runtime error:" marks the report. npos is the largest size_t,
  // so a missing marker never wins the comparison.
  std::size_t zaciatok = vystup.find("Sanitizer");
  const std::size_t ub = vystup.find("runtime error:");
  if (ub < zaciatok) zaciatok = ub;
  if (zaciatok == std::string::npos) return "";
  // Backs up to the start of that line; with no newline before it, the report starts at 0.
  zaciatok = vystup.rfind('\n', zaciatok);
  zaciatok = zaciatok == std::string::npos ? 0 : zaciatok + 1;
  const std::size_t koniec = vystup.find("SUMMARY:", zaciatok);
  // The report ends at the newline after "SUMMARY:". With no summary, or no newline after it, the
  // length is huge and substr keeps the rest of the output.
  return vystup.substr(zaciatok, koniec == std::string::npos
                                     ? std::string::npos
                                     : vystup.find('\n', koniec) - zaciatok);
}
