// Input no player would give: every key held at once in the game's briefings,
// its mission and its shop, clicks all over the shop and the menu. The
// programs must go on unharmed, and the shop sells nothing without money.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "harness.h"
#include "reliability_support.h"

namespace {

using namespace std::chrono_literals;

// Every key of a usual keyboard, modifiers and keypad included.
std::vector<unsigned long> vsetkyKlavesy() {
  std::vector<unsigned long> klavesy;
  for (unsigned long k = XK_a; k <= XK_z; k++) klavesy.push_back(k);
  for (unsigned long k = XK_0; k <= XK_9; k++) klavesy.push_back(k);
  for (unsigned long k = XK_F1; k <= XK_F12; k++) klavesy.push_back(k);
  for (unsigned long k = XK_KP_0; k <= XK_KP_9; k++) klavesy.push_back(k);
  for (unsigned long k :
       {XK_Left, XK_Right, XK_Up, XK_Down, XK_space, XK_Return, XK_KP_Enter, XK_Escape, XK_Tab,
        XK_BackSpace, XK_Insert, XK_Delete, XK_Home, XK_End, XK_Prior, XK_Next, XK_minus,
        XK_equal, XK_bracketleft, XK_bracketright, XK_semicolon, XK_apostrophe, XK_grave,
        XK_backslash, XK_comma, XK_period, XK_slash, XK_KP_Add, XK_KP_Subtract,
        XK_KP_Multiply, XK_KP_Divide, XK_Shift_L, XK_Shift_R, XK_Control_L, XK_Control_R,
        XK_Alt_L, XK_Caps_Lock})
    klavesy.push_back(k);
  return klavesy;
}

bool jeEnter(unsigned long k) { return k == XK_Return || k == XK_KP_Enter; }

// Holds the keys for ten seconds, all at once.
void drzVsetky(harness::Display &display, const std::vector<unsigned long> &klavesy) {
  for (unsigned long k : klavesy) display.keyDown(k);
  std::this_thread::sleep_for(10s);
  for (unsigned long k : klavesy) display.keyUp(k);
}

constexpr std::uint16_t MORE = harness::rgb565(62, 17, 255);
constexpr std::uint16_t SEDA = harness::rgb565(128, 128, 128);

// The shop at 1024x768: the corners of its CONTINUE box, grey until hovered.
constexpr int POKRACUJ_X1 = 352, POKRACUJ_Y1 = 517, POKRACUJ_X2 = 671, POKRACUJ_Y2 = 562;
constexpr int CENA_TORPEDA = 50, CENA_NAVNADY = 10, ODMENA = 100;

bool jeObchod(const harness::Image &obraz) {
  return obraz.at(POKRACUJ_X1, POKRACUJ_Y1) == SEDA && obraz.at(POKRACUJ_X2, POKRACUJ_Y2) == SEDA;
}

bool vPokracuj(int x, int y) {
  return x >= POKRACUJ_X1 - 8 && x <= POKRACUJ_X2 + 8 && y >= POKRACUJ_Y1 - 8 &&
         y <= POKRACUJ_Y2 + 8;
}

// Holds Enter until the screen that follows the briefing shows.
testing::AssertionResult preskocBriefing(harness::Display &display, harness::Program &hra,
                                         std::function<bool(const harness::Image &)> dalsia,
                                         const std::string &co) {
  display.keyDown(XK_Return);
  testing::AssertionResult je = hra.waitForScreen(std::move(dalsia), co, DLHO);
  display.keyUp(XK_Return);
  return je;
}

// Every "Peniaze N" line of the console: what the player held after each purchase.
std::vector<int> stavyPenazi(const std::string &vystup) {
  std::vector<int> stavy;
  const std::string znacka = "Peniaze ";
  for (std::size_t at = vystup.find(znacka); at != std::string::npos;
       at = vystup.find(znacka, at + 1))
    stavy.push_back(std::atoi(vystup.c_str() + at + znacka.size()));
  return stavy;
}

// The first mission, its briefings and the shop, each under every key held
// at once; in the shop clicks land everywhere but on CONTINUE. The player
// earns only what the mission paid, so that is all the shop may take.
TEST(InputAbuse, EveryKeyHeldInBriefingsAMissionAndTheShopAndClicksAllOverTheShop) {
  harness::Display display;
  harness::Program hra(display);
  hra.start("./levels");
  ASSERT_TRUE(hra.waitForLine("More sucessfully created!", DLHO));
  std::vector<unsigned long> okremEnteru;
  for (unsigned long k : vsetkyKlavesy())
    if (!jeEnter(k)) okremEnteru.push_back(k);
  drzVsetky(display, okremEnteru);
  ASSERT_TRUE(hra.running()) << hra.output();
  EXPECT_NE(display.pixel(5, 150), MORE) << "the briefing ended without Enter";

  ASSERT_TRUE(preskocBriefing(display, hra, [](const harness::Image &o) { return o.at(5, 150) == MORE; },
                              "the sea"));
  drzVsetky(display, vsetkyKlavesy());
  ASSERT_TRUE(hra.running()) << hra.output();
  // The blasts of the held keys may already have sunk the only enemy.
  if (pocet(hra.output(), " Uber 1") == 0) {
    ASSERT_TRUE(reaguje(display, hra, XK_e, " Uber 1"));
  }

  ASSERT_TRUE(hra.waitForScreen([](const harness::Image &o) { return o.at(5, 150) != MORE; },
                                "the briefing after the mission", DLHO));
  ASSERT_TRUE(preskocBriefing(display, hra, jeObchod, "the shop"));
  drzVsetky(display, vsetkyKlavesy());
  for (int y = 3; y < harness::kScreenHeight; y += 37)
    for (int x = 5; x < harness::kScreenWidth; x += 61)
      if (!vPokracuj(x, y)) display.click(x, y, 1, 50ms);
  ASSERT_TRUE(hra.running()) << hra.output();

  const std::string vystup = hra.output();
  const int minute = CENA_TORPEDA * pocet(vystup, "Torpedo kupene") +
                     CENA_NAVNADY * pocet(vystup, "Navnada kupena");
  EXPECT_GT(minute, 0) << "no click reached the shop's icons";
  EXPECT_LE(minute, ODMENA * pocet(vystup, " Uber 1"));
  for (int stav : stavyPenazi(vystup)) EXPECT_GE(stav, 0);
  display.click(512, 540);
  EXPECT_TRUE(hra.waitForScreen([](const harness::Image &o) { return !jeObchod(o); },
                                "the briefing after the shop", DLHO));
  EXPECT_EQ(hlasenieSanitizera(hra.output()), "");
}

// Leaves whatever screen a click opened: Esc for the screens, Enter for facts.
testing::AssertionResult spatDoMenu(harness::Display &display, harness::Program &launcher) {
  for (int pokus = 0; pokus < 20; pokus++) {
    if (cakajNaPopisy(launcher, 500ms)) return testing::AssertionSuccess();
    display.holdKey(pokus % 2 ? XK_Return : XK_Escape, 300ms);
  }
  return cakajNaPopisy(launcher, 1s);
}

// New Game, Load Game and Quit Game end the launcher: their rows are spared
// right of the labels' left edge, where their buttons may reach.
bool ukoncujuciRiadok(int x, int y) {
  if (x < POPISY_X) return false;
  for (Polozka p : {NOVA_HRA, NAHRAT_HRU, KONIEC})
    if (y >= RIADKY_MENU[p] - 2 && y <= RIADKY_MENU[p] + 26) return true;
  return false;
}

TEST(InputAbuse, ClicksAllOverTheMenu) {
  harness::Display display;
  harness::Program launcher(display);
  ASSERT_TRUE(spustiMenu(display, launcher));
  for (int y = 5; y < harness::kScreenHeight; y += 41) {
    for (int x = 7; x < harness::kScreenWidth; x += 67) {
      if (ukoncujuciRiadok(x, y)) continue;
      display.click(x, y, 1, 50ms);
      ASSERT_TRUE(spatDoMenu(display, launcher)) << "after a click at " << x << ", " << y;
    }
  }
  EXPECT_EQ(ukonci(display, launcher), 0);
  EXPECT_EQ(hlasenieSanitizera(launcher.output()), "");
}

}  // namespace
