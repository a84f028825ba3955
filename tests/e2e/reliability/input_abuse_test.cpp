// Input no player would give: every key held at once in the game's briefings,
// its mission and its shop, clicks all over the shop and the menu. The
// programs must go on unharmed, and the shop sells nothing without money.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "harness.h"
#include "game_route.h"
#include "reliability_support.h"

namespace {

using namespace std::chrono_literals;

// CONTINUE and a margin round it, where a click would leave the shop.
bool vPokracuj(int x, int y) {
  return x >= POKRACUJ_X1 - 8 && x <= POKRACUJ_X2 + 8 && y >= POKRACUJ_Y1 - 8 &&
         y <= POKRACUJ_Y2 + 8;
}

constexpr int CENA_TORPEDA = 50, CENA_NAVNADY = 10, ODMENA = 100;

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
  drzVsetky(display, vsetkyKlavesyOkremEnteru());
  ASSERT_TRUE(hra.running()) << hra.output();
  EXPECT_NE(display.pixel(5, 150), MORE) << "the briefing ended without Enter";
  ASSERT_TRUE(preskocBriefing(display, hra, jeMore, "the sea"));
  ASSERT_TRUE(dobiMisiu(display, hra));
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
  EXPECT_TRUE(harness::holdButtonUntil(display, 512, 540, [&hra](harness::Millis cas) {
    return hra.waitForScreen([](const harness::Image &o) { return !jeObchod(o); },
                             "the briefing after the shop", cas);
  }));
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
