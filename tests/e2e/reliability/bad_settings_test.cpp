// The launcher's settings files damaged by hand, each tried on the real
// launcher: a rejected screen size or language brings its chooser back, the
// credits and the best time fall back to built-in values; the launcher comes
// up every time and one console line names the file it rejected.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "harness.h"
#include "launcher_support.h"
#include "reliability_support.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// A settings file as a case has it (nothing: the file is missing), and
// whether the console names the file.
struct Pripad {
  const char *popis;
  std::optional<std::string> text;
  bool menuje;
};

using Cesta = std::function<void(harness::Display &, harness::Program &)>;

void doMenu(harness::Display &display, harness::Program &launcher) {
  ASSERT_TRUE(preskocIntro(display, launcher));
  ASSERT_TRUE(cakajNaPopisy(launcher, DLHO));
}

// The resolution window's 1024x768 row and OK (each seen in cfg/menu.cfg),
// then the menu.
void cezVolbuRozlisenia(harness::Display &display, harness::Program &launcher) {
  vyberRozlisenie(display, launcher);
  doMenu(display, launcher);
}

// The language window's English flag (seen in cfg/language.cfg), then the menu.
void cezVolbuJazyka(harness::Display &display, harness::Program &launcher) {
  vyberAnglictinu(display, launcher);
  doMenu(display, launcher);
}

void doSkore(harness::Display &display, harness::Program &launcher) {
  doMenu(display, launcher);
  ASSERT_TRUE(navstiv(display, launcher,
                      {"High Score", POPISY_X + 5, RIADKY_MENU[SKORE] + 10, nullptr, XK_Escape}));
}

// Runs the launcher, its other settings sound, with `subor` as the case has
// it, along `cesta`; it must still run, clean, and name the file on the
// console exactly when the case says so.
void skus(const char *subor, const Pripad &pripad, const Cesta &cesta) {
  SCOPED_TRACE(std::string(subor) + " " + pripad.popis);
  harness::Display display;
  harness::Program launcher(display);
  nastavMenu(launcher);
  if (pripad.text)
    harness::writeFile(launcher.dir() / subor, *pripad.text);
  else
    fs::remove(launcher.dir() / subor);
  launcher.start("./Dravunel");
  cesta(display, launcher);
  const std::string vystup = launcher.output();
  EXPECT_TRUE(launcher.running()) << vystup;
  EXPECT_EQ(hlasenieSanitizera(vystup), "");
  EXPECT_EQ(vystup.find(subor) != std::string::npos, pripad.menuje) << vystup;
}

void skusVsetky(const char *subor, const std::vector<Pripad> &pripady, const Cesta &cesta) {
  for (const Pripad &pripad : pripady) skus(subor, pripad, cesta);
}

// The launcher names the file it rejected before asking again.
TEST(BadSettings, RejectedMenuCfgAsksForTheResolutionAgain) {
  skusVsetky("cfg/menu.cfg",
             {{"missing", std::nullopt, true},
              {"empty", "", true},
              {"letters", "abc\n", true},
              {"zero size", "0 0 1\n", true},
              {"negative and huge", "-5\n99999\n1\n", true}},
             cezVolbuRozlisenia);
}

// Waits for a top-level window of `sirka` x `vyska` on the screen.
testing::AssertionResult oknoVelkosti(harness::Display &display, harness::Program &launcher,
                                      int sirka, int vyska) {
  const auto koniec = std::chrono::steady_clock::now() + DLHO;
  std::ostringstream videne;
  while (std::chrono::steady_clock::now() < koniec && launcher.running()) {
    videne.str("");
    for (const harness::Display::Window &o : display.windows()) {
      if (o.width == sirka && o.height == vyska) return testing::AssertionSuccess();
      videne << " " << o.width << "x" << o.height << "+" << o.x << "+" << o.y;
    }
    std::this_thread::sleep_for(100ms);
  }
  return testing::AssertionFailure()
         << "no " << sirka << "x" << vyska << " window; shown:" << videne.str();
}

// A mode smaller than the X screen tells a window from a full screen, which
// covers all of the screen.
TEST(BadSettings, MenuCfgWithoutAFullScreenFlagOpensAWindow) {
  const struct {
    Pripad pripad;
    int sirka, vyska;  // the launcher's window
  } pripady[] = {{{"two values", "800\n600\n", false}, 800, 600},
                 {{"flag 2", "800\n600\n2\n", false}, 800, 600},
                 {{"flag 1, full screen", "800\n600\n1\n", false}, 1024, 768}};
  for (const auto &p : pripady)
    skus("cfg/menu.cfg", p.pripad, [&p](harness::Display &display, harness::Program &launcher) {
      EXPECT_TRUE(oknoVelkosti(display, launcher, p.sirka, p.vyska));
    });
}

TEST(BadSettings, RejectedLanguageCfgAsksForTheLanguageAgain) {
  skusVsetky("cfg/language.cfg", {{"missing", std::nullopt, true}, {"letter", "x\n", true}},
             cezVolbuJazyka);
}

// A code outside the six leaves the labels empty, as the settings promise:
// the menu shows its picture alone.
void doMenuBezPopisov(harness::Display &display, harness::Program &launcher) {
  ASSERT_TRUE(preskocIntro(display, launcher));
  ASSERT_TRUE(cakajNaMenu(launcher, DLHO));
}

TEST(BadSettings, LanguageOutsideTheSixStillBringsTheMenu) {
  skusVsetky("cfg/language.cfg", {{"zero", "0\n", false}, {"seven", "7\n", false}},
             doMenuBezPopisov);
}

// The Credits screen in its background and text colours.
Cesta titulkyVoFarbach(std::uint16_t pozadie, std::uint16_t text) {
  return [pozadie, text](harness::Display &display, harness::Program &launcher) {
    doMenu(display, launcher);
    auto farby = [&launcher, pozadie, text](harness::Display &) {
      EXPECT_TRUE(launcher.waitForPixel(5, 5, pozadie, DLHO / 4)) << "the background";
      EXPECT_TRUE(launcher.waitForScreen(
          [text](const harness::Image &obraz) {
            for (std::uint16_t bod : obraz.pixels)
              if (bod == text) return true;
            return false;
          },
          "the text colour " + harness::describeColour(text), DLHO / 4));
    };
    ASSERT_TRUE(navstiv(display, launcher,
                        {"Credits", POPISY_X + 5, RIADKY_MENU[AUTORI] + 10, farby, XK_Escape}));
  };
}

// Values the file lacks or that cannot be used take the built-in ones: a
// background of (6, 12, 28), text of (226, 206, 156) at size 20.
TEST(BadSettings, BadCreditsCfgFallsBackToBuiltInValues) {
  const std::uint16_t POZADIE = harness::rgb565(6, 12, 28), TEXT = harness::rgb565(226, 206, 156);
  const std::uint16_t CIERNA = harness::rgb565(0, 0, 0), SEDA = harness::rgb565(182, 182, 182);
  const struct {
    Pripad pripad;
    std::uint16_t pozadie, text;
  } pripady[] = {
      {{"missing", std::nullopt, true}, POZADIE, TEXT},
      {{"three values", "10\n20\n30\n", true}, harness::rgb565(10, 20, 30), TEXT},
      {{"text size 0", "0\n0\n0\n182\n182\n182\n24\n0\n", true}, CIERNA, SEDA},
      {{"text size 100000", "0\n0\n0\n182\n182\n182\n24\n100000\n", true}, CIERNA, SEDA},
      {{"colours out of range", "-1\n256\n-100000\n999\n300\n-7\n24\n20\n", true}, POZADIE, TEXT},
  };
  for (const auto &p : pripady)
    skus("cfg/credits.cfg", p.pripad, titulkyVoFarbach(p.pozadie, p.text));
}

// An unreadable or negative time is shown as the arithmetic gives it (0 : 0
// for no number), with one line naming the file.
TEST(BadSettings, BadScoreCfgStillShowsTheHighScore) {
  skusVsetky("cfg/score.cfg",
             {{"empty", "", true},
              {"letter", "x\n", true},
              {"negative", "-75\n", true},
              {"largest int", "2147483647\n", false}},
             doSkore);
}

}  // namespace
