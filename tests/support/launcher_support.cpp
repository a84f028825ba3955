#include "launcher_support.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <allegro.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "alfont.h"
#include "obrazok.h"

using namespace std::chrono_literals;

namespace {

// Allegro without a display, at the launcher's depth, for reading pictures.
void spustiAllegro() {
  static bool spustene = false;
  if (spustene) return;
  if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0)
    throw harness::Error("Allegro did not start");
  set_color_depth(16);
  alfont_init();
  spustene = true;
}

}  // namespace

void nastavSpustenie(harness::Program &program, const std::string &menu, int jazyk) {
  harness::writeFile(program.dir() / "cfg/run.cfg", " $0xff#h *& @");
  harness::writeFile(program.dir() / "cfg/menu.cfg", menu);
  harness::writeFile(program.dir() / "cfg/language.cfg", std::to_string(jazyk) + "\n");
}

namespace {

using Obrazok = std::unique_ptr<BITMAP, decltype(&destroy_bitmap)>;

Obrazok nacitaj(const std::filesystem::path &obrazok) {
  spustiAllegro();
  Obrazok zdroj(load_bitmap(obrazok.c_str(), nullptr), destroy_bitmap);
  if (!zdroj) throw harness::Error("cannot load " + obrazok.string());
  return zdroj;
}

}  // namespace

std::uint16_t bodObrazka(const std::filesystem::path &obrazok, int x, int y, int W, int H) {
  Obrazok zdroj = nacitaj(obrazok);
  Obrazok ciel(create_bitmap(W, H), destroy_bitmap);
  roztiahniObrazok(zdroj.get(), ciel.get(), 1280, 1024, 0, 0, W, H);
  // Repacked: without a screen, Allegro's 16-bit order need not be the display's.
  int bod = getpixel(ciel.get(), x, y);
  return harness::rgb565(getr16(bod), getg16(bod), getb16(bod));
}

void zmenVelkostObrazka(const std::filesystem::path &obrazok, double pomer) {
  Obrazok zdroj = nacitaj(obrazok);
  const int w = std::max(1, static_cast<int>(zdroj->w * pomer));
  const int h = std::max(1, static_cast<int>(zdroj->h * pomer));
  Obrazok novy(create_bitmap(w, h), destroy_bitmap);
  stretch_blit(zdroj.get(), novy.get(), 0, 0, zdroj->w, zdroj->h, 0, 0, w, h);
  PALETTE paleta;
  get_palette(paleta);
  if (save_bitmap(obrazok.c_str(), novy.get(), paleta) != 0)
    throw harness::Error("cannot write " + obrazok.string());
  Obrazok zapisany = nacitaj(obrazok);
  if (zapisany->w != w || zapisany->h != h)
    throw harness::Error(obrazok.string() + " did not load back at " + std::to_string(w) + "x" +
                         std::to_string(h));
}

int dlzkaPopisu(const std::filesystem::path &pismo, int velkost, const char *text) {
  spustiAllegro();
  ALFONT_FONT *f = alfont_load_font(pismo.c_str());
  if (!f) throw harness::Error("cannot load " + pismo.string());
  alfont_set_font_size(f, velkost);
  int dlzka = alfont_text_length(f, text);
  alfont_destroy_font(f);
  return dlzka;
}

namespace {

// Allegro's arrow as the choosers draw it, from one pixel above and left of
// its point: '#' black, 'o' white, '.' the window behind.
constexpr int SIPKA_W = 10, SIPKA_H = 16;
constexpr const char *SIPKA[SIPKA_H] = {
    "##........", "#o#.......", "#oo#......", "#ooo#.....", "#oooo#....", "#ooooo#...",
    "#oooooo#..", "#ooooooo#.", "#oooooooo#", "#ooooo###.", "#oo#oo#...", "#o#.#oo#..",
    ".#..#oo#..", ".....#oo#.", ".....#oo#.", "......##..",
};
// Enough of the arrow to tell it where the window's edge cuts it.
constexpr int SIPKA_VIDNO = 12;

// The arrow with its point at (x, y), as far as the picture holds it.
bool sipkaNa(const harness::Image &obraz, int x, int y) {
  int videne = 0;
  for (int r = 0; r < SIPKA_H; ++r)
    for (int s = 0; s < SIPKA_W; ++s) {
      const char c = SIPKA[r][s];
      const int bx = x - 1 + s, by = y - 1 + r;
      if (c == '.' || !obraz.contains(bx, by)) continue;
      if (obraz.at(bx, by) != (c == '#' ? 0x0000 : 0xffff)) return false;
      ++videne;
    }
  return videne >= SIPKA_VIDNO;
}

constexpr harness::Millis POSUN = 5s;  // how long a move may take to show

}  // namespace

MysOkna::MysOkna(harness::Display &display, int sirka, int vyska)
    : display(display), x11(XOpenDisplay(display.name().c_str())), sirka(sirka), vyska(vyska) {
  if (!x11) throw harness::Error("cannot open display " + display.name());
}

MysOkna::~MysOkna() {
  XCloseDisplay(x11);
}

void MysOkna::posun(int dx, int dy) {
  XTestFakeRelativeMotionEvent(x11, dx, dy, CurrentTime);
  XSync(x11, False);
}

std::optional<MysOkna::Bod> MysOkna::sipka() {
  const harness::Image obraz = display.capture(0, 0, sirka, vyska);
  for (int y = 0; y < vyska; ++y)
    for (int x = 0; x < sirka; ++x)
      if (sipkaNa(obraz, x, y)) return Bod{x, y};
  return std::nullopt;
}

// Waits up to `cas` for the arrow to show somewhere other than `bola`; a
// capture without it (a frame being drawn) is passed over.
std::optional<MysOkna::Bod> MysOkna::sipkaInde(const std::optional<Bod> &bola,
                                               harness::Millis cas) {
  const auto koniec = std::chrono::steady_clock::now() + cas;
  for (;;) {
    const std::optional<Bod> je = sipka();
    if (je && je != bola) return je;
    if (std::chrono::steady_clock::now() >= koniec) return std::nullopt;
    std::this_thread::sleep_for(20ms);
  }
}

// Allegro follows the pointer's moves from where it has it, not from where
// the X server has it. The pointer comes in at the window's centre, where a
// new window starts it, so the two stay close and relative moves keep the
// X pointer inside the window. Each move is awaited on the screen, so that a
// late one is not given twice; one that never shows (swallowed, or out of
// the window) brings the pointer in at the centre again.
testing::AssertionResult MysOkna::dostanSa(int x, int y) {
  const Bod ciel{x, y};
  std::optional<Bod> je = sipka();
  for (int pokus = 0; pokus < 8 && je != ciel; ++pokus) {
    if (je)
      posun(x - je->x, y - je->y);
    else
      display.moveMouse(sirka / 2, vyska / 2);
    je = sipkaInde(je, POSUN);
  }
  if (je == ciel) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "the pointer did not come to (" << x << ", " << y
                                     << ") in the " << sirka << "x" << vyska << " window";
}

testing::AssertionResult MysOkna::klikni(int kamX, int kamY, const harness::Effect &ucinok) {
  bool stlacene = false;
  testing::AssertionResult dosla = testing::AssertionSuccess();
  return harness::giveUntilSeen(
      [&] {
        dosla = dostanSa(kamX, kamY);
        stlacene = static_cast<bool>(dosla);
        if (stlacene) display.buttonDown();
      },
      [&](harness::Millis cas) { return stlacene ? ucinok(cas) : dosla; },
      [&] {
        if (stlacene) display.buttonUp();
      });
}

testing::AssertionResult MysOkna::klikniNaprazdno(int kamX, int kamY) {
  testing::AssertionResult dosla = dostanSa(kamX, kamY);
  if (!dosla) return dosla;
  display.buttonDown();
  std::this_thread::sleep_for(100ms);
  display.buttonUp();
  std::this_thread::sleep_for(50ms);
  return dosla;
}

namespace {

constexpr harness::Millis OKNO_VOLBY = 60s;  // a loaded machine starts the windows slowly

// Both choosers clear their window to a light grey (a palette colour at
// depth 8) on the black screen.
bool sedaOkna(std::uint16_t bod) {
  return bod != 0;
}

struct Rozlisenie {
  int y;  // the row's label
  const char *subor;
};
constexpr Rozlisenie ROZLISENIA[6] = {{60, "640\n480\n1\n"},   {90, "800\n600\n1\n"},
                                      {120, "1024\n768\n1\n"}, {150, "1154\n864\n1\n"},
                                      {180, "1280\n960\n1\n"}, {210, "1280\n1024\n1\n"}};

}  // namespace

// The ring beside the dot, not a colour: the window reads wrong colours.
harness::Effect vybranyRiadok(harness::Program &program, int riadok) {
  const int stredY = ROZLISENIA[riadok - 1].y + 2;
  return [&program, stredY, riadok](harness::Millis cas) {
    return program.waitForScreen(
        [stredY](const harness::Image &obraz) {
          return obraz.at(35, stredY) != obraz.at(38, stredY);
        },
        "row " + std::to_string(riadok) + " chosen", cas);
  };
}

harness::Effect zapisany(harness::Program &program, const char *subor, std::string text) {
  return [&program, subor, text](harness::Millis cas) {
    return program.waitForFile(subor, text, cas);
  };
}

testing::AssertionResult oknoRozlisenia(harness::Program &program) {
  return program.waitForPixel(190, 290, sedaOkna, "the resolution window", OKNO_VOLBY);
}

void vyberRozlisenie(harness::Display &display, harness::Program &program, int riadok) {
  ASSERT_TRUE(oknoRozlisenia(program));
  MysOkna mys(display, 200, 300);
  ASSERT_TRUE(mys.klikni(100, ROZLISENIA[riadok - 1].y, vybranyRiadok(program, riadok)));
  ASSERT_TRUE(
      mys.klikni(100, 260, zapisany(program, "cfg/menu.cfg", ROZLISENIA[riadok - 1].subor)));
}

void vyberJazyk(harness::Display &display, harness::Program &program, int x, int y, int jazyk) {
  ASSERT_TRUE(program.waitForPixel(290, 140, sedaOkna, "the language window", OKNO_VOLBY));
  MysOkna mys(display, 300, 150);
  ASSERT_TRUE(
      mys.klikni(x, y, zapisany(program, "cfg/language.cfg", std::to_string(jazyk) + "\n")));
}

testing::AssertionResult preskocIntro(harness::Display &display, harness::Program &program) {
  testing::AssertionResult modra = program.waitForPixel(0, 0, MODRA_INTRA, 20s);
  if (!modra) return modra;
  return harness::holdKeyUntil(display, XK_space, [&program](harness::Millis cas) {
    return program.waitForPixel(
        0, 0, [](std::uint16_t bod) { return bod != MODRA_INTRA; }, "to leave the intro's blue",
        cas);
  });
}

testing::AssertionResult cakajNaMenu(harness::Program &program, harness::Millis timeout) {
  std::uint16_t pozadie =
      bodObrazka(program.dir() / "gfx/menu/background.tga", 100, 700, 1024, 768);
  return program.waitForPixel(100, 700, pozadie, timeout);
}

harness::Effect menuZmizlo(harness::Program &program) {
  return [&program](harness::Millis cas) {
    const std::uint16_t pozadie =
        bodObrazka(program.dir() / "gfx/menu/background.tga", 100, 700, 1024, 768);
    return program.waitForPixel(
        100, 700, [pozadie](std::uint16_t bod) { return bod != pozadie; }, "to leave the menu",
        cas);
  };
}

BodObrazka vyraznyBod(const std::filesystem::path &obrazok, int W, int H) {
  for (int y = H / 2; y < H; y += 37)
    for (int x = W / 3; x < W; x += 41) {
      std::uint16_t farba = bodObrazka(obrazok, x, y, W, H);
      if (farba != 0 && farba != MODRA_INTRA) return {x, y, farba};
    }
  throw harness::Error(obrazok.string() + " is all black");
}
