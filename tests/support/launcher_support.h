// What the launcher's end-to-end tests share: a run with its settings in
// place, expected pixels of the pictures as the launcher draws them, label
// widths in the menu font.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "harness.h"

// Writes cfg/run.cfg, cfg/menu.cfg and cfg/language.cfg so that the launcher
// skips the first run.
void nastavSpustenie(harness::Program &program, const std::string &menu, int jazyk);

// The pixel at (x, y) of a 1280x1024 picture scaled to the whole W x H screen
// at depth 16, as the launcher draws it.
std::uint16_t bodObrazka(const std::filesystem::path &obrazok, int x, int y, int W, int H);

// Writes the picture anew with Allegro's save_bitmap, scaled to `pomer` times
// its width and height: a valid picture of another size.
void zmenVelkostObrazka(const std::filesystem::path &obrazok, double pomer);

// The width of a label in the menu font at `velkost` pixels.
int dlzkaPopisu(const std::filesystem::path &pismo, int velkost, const char *text);

// The pointer in a first-run chooser's window, which draws Allegro's arrow
// at the point Allegro has. What Allegro counts of a move depends on its
// timing (the motion that comes as a window appears, moves that come while
// it re-centres the pointer), so no belief is kept: every click first finds
// the arrow on the screen, moves by the difference until the arrow shows at
// the point, and presses only then. A move that never arrives leaves the
// button unpressed, not pressed on another row.
class MysOkna {
 public:
  MysOkna(harness::Display &display, int sirka, int vyska);
  ~MysOkna();
  MysOkna(const MysOkna &) = delete;
  MysOkna &operator=(const MysOkna &) = delete;

  // Goes to (x, y) and holds the button until `ucinok` shows, all of it
  // again when the effect does not come: the choosers poll the button, and a
  // loaded machine can keep them from polling through a short press. Both
  // choosers wait for the release before they close.
  testing::AssertionResult klikni(int x, int y, const harness::Effect &ucinok);
  // A click that must change nothing; the test looks afterwards.
  testing::AssertionResult klikniNaprazdno(int x, int y);

 private:
  struct Bod {
    int x, y;
    bool operator==(const Bod &b) const { return x == b.x && y == b.y; }
    bool operator!=(const Bod &b) const { return !(*this == b); }
  };
  std::optional<Bod> sipka();
  std::optional<Bod> sipkaInde(const std::optional<Bod> &bola, harness::Millis cas);
  void posun(int dx, int dy);
  testing::AssertionResult dostanSa(int x, int y);

  harness::Display &display;
  struct _XDisplay *x11;
  int sirka, vyska;
};

// The resolution chooser's row (1 to 6, 3 is 1024x768), each click seen in
// its effect: the row's circle filled, then cfg/menu.cfg written. Fatal
// failures when the window or an effect does not come.
void vyberRozlisenie(harness::Display &display, harness::Program &program, int riadok = 3);
// The click at (x, y) in the language chooser, seen when cfg/language.cfg
// holds `jazyk`. The hit areas' edge pixels are checked in the unit tests: a
// click through the chooser's pointer can land a pixel off.
void vyberJazyk(harness::Display &display, harness::Program &program, int x, int y, int jazyk);

// A row's white circle (radius 4) gets a dot (radius 2) when it is chosen.
harness::Effect vybranyRiadok(harness::Program &program, int riadok);
// The file of the program's folder holds `text`.
harness::Effect zapisany(harness::Program &program, const char *subor, std::string text);

// The resolution chooser's window, told from the black screen by its grey.
testing::AssertionResult oknoRozlisenia(harness::Program &program);

// Waits for the second logo's blue and holds Space until the intro has ended.
testing::AssertionResult preskocIntro(harness::Display &display, harness::Program &program);

// Waits for the menu's background at 1024x768.
testing::AssertionResult cakajNaMenu(harness::Program &program, harness::Millis timeout);
// The menu's background at 1024x768 has given way to another screen.
harness::Effect menuZmizlo(harness::Program &program);

constexpr std::uint16_t MODRA_INTRA = harness::rgb565(102, 125, 255);
constexpr std::uint16_t POPIS_NORMAL = harness::rgb565(182, 182, 182);
constexpr std::uint16_t POPIS_NAD = harness::rgb565(128, 128, 128);

// A point of the picture scaled to W x H whose pixel is neither black nor
// the intro's blue, and that pixel: something only that picture shows there.
struct BodObrazka {
  int x, y;
  std::uint16_t farba;
};
BodObrazka vyraznyBod(const std::filesystem::path &obrazok, int W, int H);
