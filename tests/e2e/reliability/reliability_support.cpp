#include "reliability_support.h"

#include <utility>
#include <thread>

#include "launcher_support.h"

using namespace std::chrono_literals;

namespace {

// Anywhere in the New Game label's band, in its normal colour.
bool popisNovejHry(const harness::Image &obraz) {
  const int y0 = RIADKY_MENU[NOVA_HRA];
  for (int y = y0; y < y0 + 24; y++)
    for (int x = POPISY_X; x < POPISY_X + 200; x++)
      if (obraz.at(x, y) == POPIS_NORMAL) return true;
  return false;
}

// A click that the menu's loop may miss while the machine is loaded: clicked
// again until the menu gives way.
testing::AssertionResult otvor(harness::Display &display, harness::Program &launcher,
                               const Obrazovka &obrazovka) {
  testing::AssertionResult otvorena = testing::AssertionFailure();
  for (int pokus = 0; pokus < 4 && !otvorena; pokus++) {
    display.click(obrazovka.x, obrazovka.y, 1, 200ms);
    otvorena = launcher.waitForScreen([](const harness::Image &obraz) { return !popisNovejHry(obraz); },
                                      std::string(obrazovka.meno) + " in place of the menu", DLHO / 4);
  }
  return otvorena;
}

}  // namespace

int pocet(const std::string &text, const std::string &co) {
  int n = 0;
  for (std::size_t at = text.find(co); at != std::string::npos; at = text.find(co, at + 1)) n++;
  return n;
}

void nastavMenu(harness::Program &launcher) { nastavSpustenie(launcher, "1024\n768\n1\n", 3); }

namespace {

// Both choosers clear their small window to a grey palette colour.
bool sedaOkna(std::uint16_t bod) { return bod != 0; }

}  // namespace

void vyberRozlisenie(harness::Display &display, harness::Program &launcher) {
  ASSERT_TRUE(launcher.waitForPixel(190, 290, sedaOkna, "the resolution window", DLHO));
  MysOkna mys(display, 200, 300);
  mys.klikni(100, 120);
  mys.klikni(100, 260);
}

void vyberAnglictinu(harness::Display &display, harness::Program &launcher) {
  ASSERT_TRUE(launcher.waitForPixel(290, 140, sedaOkna, "the language window", DLHO));
  MysOkna(display, 300, 150).klikni(150, 20);
}

testing::AssertionResult cakajNaPopisy(harness::Program &launcher, harness::Millis timeout) {
  return launcher.waitForScreen(popisNovejHry, "the menu's New Game label", timeout);
}

testing::AssertionResult spustiMenu(harness::Display &display, harness::Program &launcher) {
  nastavMenu(launcher);
  launcher.start("./Dravunel");
  const auto koniec = std::chrono::steady_clock::now() + DLHO;
  while (!cakajNaPopisy(launcher, 1s)) {
    if (std::chrono::steady_clock::now() > koniec || !launcher.running())
      return cakajNaPopisy(launcher, 1s) << " past the intro";
    display.holdKey(XK_space, 300ms);
  }
  display.moveMouse(100, 100);
  std::this_thread::sleep_for(300ms);
  return testing::AssertionSuccess();
}

testing::AssertionResult navstiv(harness::Display &display, harness::Program &launcher,
                                 const Obrazovka &obrazovka) {
  if (testing::AssertionResult otvorena = otvor(display, launcher, obrazovka); !otvorena)
    return otvorena;
  if (obrazovka.vnutri) obrazovka.vnutri(display);
  display.keyDown(obrazovka.von);
  testing::AssertionResult spat = cakajNaPopisy(launcher, DLHO);
  display.keyUp(obrazovka.von);
  if (!spat) return spat << " (leaving " << obrazovka.meno << ")";
  return testing::AssertionSuccess();
}

std::vector<Obrazovka> obrazovkyMenu(std::function<void(harness::Display &)> vSoundtracku) {
  auto chvilu = [](harness::Display &) { std::this_thread::sleep_for(500ms); };
  const int x = POPISY_X + 5;
  return {{"High Score", x, RIADKY_MENU[SKORE] + 10, chvilu, XK_Escape},
          {"Soundtrack", x, RIADKY_MENU[SOUNDTRACK] + 10, std::move(vSoundtracku), XK_Escape},
          {"Options", x, RIADKY_MENU[NASTAVENIA] + 10, chvilu, XK_Escape},
          {"Credits", x, RIADKY_MENU[AUTORI] + 10, chvilu, XK_Escape},
          {"facts", FAKTY_X, FAKTY_Y, chvilu, XK_Return}};
}

testing::AssertionResult reaguje(harness::Display &display, harness::Program &program,
                                 unsigned long kluc, const std::string &riadok) {
  const int predtym = pocet(program.output(), riadok);
  const auto koniec = std::chrono::steady_clock::now() + DLHO;
  while (std::chrono::steady_clock::now() < koniec && program.running()) {
    display.holdKey(kluc, 300ms);
    if (pocet(program.output(), riadok) > predtym) return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "no new \"" << riadok << "\" line:\n" << program.output();
}

int ukonci(harness::Display &display, harness::Program &launcher) {
  display.click(POPISY_X + 5, RIADKY_MENU[KONIEC] + 10);
  return launcher.waitForExit(DLHO);
}

std::string hlasenieSanitizera(const std::string &vystup) {
  std::size_t zaciatok = vystup.find("Sanitizer");
  const std::size_t ub = vystup.find("runtime error:");
  if (ub < zaciatok) zaciatok = ub;
  if (zaciatok == std::string::npos) return "";
  zaciatok = vystup.rfind('\n', zaciatok);
  zaciatok = zaciatok == std::string::npos ? 0 : zaciatok + 1;
  const std::size_t koniec = vystup.find("SUMMARY:", zaciatok);
  return vystup.substr(zaciatok, koniec == std::string::npos ? std::string::npos
                                                             : vystup.find('\n', koniec) - zaciatok);
}
