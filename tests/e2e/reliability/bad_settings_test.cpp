// The launcher's settings files damaged by hand, each tried on the real
// launcher: a rejected screen size or language brings its chooser back, the
// credits and the best time fall back to built-in values; the launcher comes
// up every time and one console line names the file it rejected.
#include <gtest/gtest.h>

#include <filesystem>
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

// A file's content, or nothing for a missing file.
struct Pripad {
  const char *popis;
  std::optional<std::string> text;
};

void doMenu(harness::Display &display, harness::Program &launcher) {
  ASSERT_TRUE(preskocIntro(display, launcher));
  ASSERT_TRUE(cakajNaPopisy(launcher, DLHO));
}

// The resolution window's 1024x768 row and OK, then the menu.
void cezVolbuRozlisenia(harness::Display &display, harness::Program &launcher) {
  vyberRozlisenie(display, launcher);
  doMenu(display, launcher);
  EXPECT_EQ(harness::readFile(launcher.dir() / "cfg/menu.cfg"), "1024\n768\n1\n");
}

// The language window's English flag, then the menu.
void cezVolbuJazyka(harness::Display &display, harness::Program &launcher) {
  vyberAnglictinu(display, launcher);
  doMenu(display, launcher);
  EXPECT_EQ(harness::readFile(launcher.dir() / "cfg/language.cfg"), "3\n");
}

void doTitulkov(harness::Display &display, harness::Program &launcher) {
  doMenu(display, launcher);
  ASSERT_TRUE(navstiv(display, launcher,
                      {"Credits", POPISY_X + 5, RIADKY_MENU[AUTORI] + 10,
                       [](harness::Display &) { std::this_thread::sleep_for(1s); }, XK_Escape}));
}

void doSkore(harness::Display &display, harness::Program &launcher) {
  doMenu(display, launcher);
  ASSERT_TRUE(navstiv(display, launcher,
                      {"High Score", POPISY_X + 5, RIADKY_MENU[SKORE] + 10, nullptr, XK_Escape}));
}

using Cesta = void (*)(harness::Display &, harness::Program &);

// Runs the launcher, its other settings sound, with `subor` as the case has
// it, along `cesta`; it must still run, clean. What it printed.
std::string skus(const char *subor, const Pripad &pripad, Cesta cesta) {
  harness::Display display;
  harness::Program launcher(display);
  nastavMenu(launcher);
  if (pripad.text)
    harness::writeFile(launcher.dir() / subor, *pripad.text);
  else
    fs::remove(launcher.dir() / subor);
  launcher.start("./Dravunel");
  cesta(display, launcher);
  EXPECT_TRUE(launcher.running()) << launcher.output();
  EXPECT_EQ(hlasenieSanitizera(launcher.output()), "");
  return launcher.output();
}

// Each case run along `cesta`; with `menuje`, its output must name the file.
void skusVsetky(const char *subor, const std::vector<Pripad> &pripady, Cesta cesta, bool menuje) {
  for (const Pripad &pripad : pripady) {
    SCOPED_TRACE(std::string(subor) + " " + pripad.popis);
    const std::string vystup = skus(subor, pripad, cesta);
    if (menuje) {
      EXPECT_NE(vystup.find(subor), std::string::npos) << vystup;
    }
  }
}

const std::vector<Pripad> zleRozlisenia = {{"missing", std::nullopt},
                                           {"empty", ""},
                                           {"letters", "abc\n"},
                                           {"zero size", "0 0 1\n"},
                                           {"negative and huge", "-5\n99999\n1\n"}};

TEST(BadSettings, RejectedMenuCfgAsksForTheResolutionAgain) {
  skusVsetky("cfg/menu.cfg", zleRozlisenia, cezVolbuRozlisenia, false);
}

// The launcher names the file it rejected before asking again.
TEST(BadSettings, RejectedMenuCfgIsNamedOnTheConsole) {
  skusVsetky("cfg/menu.cfg", zleRozlisenia, cezVolbuRozlisenia, true);
}

TEST(BadSettings, MenuCfgWithoutAFullScreenFlagOpensAWindow) {
  skusVsetky("cfg/menu.cfg", {{"two values", "1024\n768\n"}, {"flag 2", "1024\n768\n2\n"}},
             doMenu, false);
}

const std::vector<Pripad> zleJazyky = {{"missing", std::nullopt}, {"letter", "x\n"}};

TEST(BadSettings, RejectedLanguageCfgAsksForTheLanguageAgain) {
  skusVsetky("cfg/language.cfg", zleJazyky, cezVolbuJazyka, false);
}

// As for cfg/menu.cfg: the chooser comes back with a word of why.
TEST(BadSettings, RejectedLanguageCfgIsNamedOnTheConsole) {
  skusVsetky("cfg/language.cfg", zleJazyky, cezVolbuJazyka, true);
}

// A code outside the six leaves the labels empty, as the settings promise:
// the menu shows its picture alone.
void doMenuBezPopisov(harness::Display &display, harness::Program &launcher) {
  ASSERT_TRUE(preskocIntro(display, launcher));
  ASSERT_TRUE(cakajNaMenu(launcher, DLHO));
}

TEST(BadSettings, LanguageOutsideTheSixStillBringsTheMenu) {
  skusVsetky("cfg/language.cfg", {{"zero", "0\n"}, {"seven", "7\n"}}, doMenuBezPopisov, false);
}

TEST(BadSettings, BadCreditsCfgFallsBackToBuiltInValues) {
  skusVsetky("cfg/credits.cfg",
             {{"missing", std::nullopt},
              {"three values", "10\n20\n30\n"},
              {"text size 0", "0\n0\n0\n182\n182\n182\n24\n0\n"},
              {"text size 100000", "0\n0\n0\n182\n182\n182\n24\n100000\n"}},
             doTitulkov, true);
}

TEST(BadSettings, CreditsColoursOutOfRangeAreSurvived) {
  skusVsetky("cfg/credits.cfg",
             {{"colours out of range", "-1\n256\n-100000\n999\n300\n-7\n24\n20\n"}}, doTitulkov,
             false);
}

// A colour outside 0-255 takes the built-in one, with a line naming the file.
TEST(BadSettings, CreditsColoursOutOfRangeAreNamedOnTheConsole) {
  skusVsetky("cfg/credits.cfg",
             {{"colours out of range", "-1\n256\n-100000\n999\n300\n-7\n24\n20\n"}}, doTitulkov,
             true);
}

const std::vector<Pripad> zleSkore = {{"empty", ""}, {"letter", "x\n"}, {"negative", "-75\n"}};

TEST(BadSettings, BadScoreCfgStillShowsTheHighScore) {
  skusVsetky("cfg/score.cfg", zleSkore, doSkore, false);
  skusVsetky("cfg/score.cfg", {{"largest int", "2147483647\n"}}, doSkore, false);
}

// An unreadable or negative time is shown as the arithmetic gives it (0 : 0
// for no number), with one line naming the file.
TEST(BadSettings, BadScoreCfgIsNamedOnTheConsole) {
  skusVsetky("cfg/score.cfg", zleSkore, doSkore, true);
}

}  // namespace
