/*
 * Helpers for the launcher's end-to-end tests, which write its cfg files before a start, predict
 * what the screen should show and move the pointer. Pictures and fonts are read from the run
 * folder with an Allegro that has no display, so bodObrazka can scale a picture to the launcher's
 * size and turn one pixel into the rgb565 value that waitForPixel compares against. cakajNaMenu
 * and vyraznyBod build on bodObrazka, and spustiAllegro runs first on every path that touches
 * Allegro. MysOkna opens its own X connection and moves the pointer only by relative steps, so it
 * keeps its own record of where the pointer is.
 */
#include "launcher_support.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <allegro.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <thread>

#include "alfont.h"
#include "obrazok.h"

using namespace std::chrono_literals;

namespace {

// Allegro without a display, at the launcher's depth, for reading pictures.
void spustiAllegro() {
  // The flag is set only after every step succeeds, so later calls return at once, while a throw
  // leaves it false and a later call tries again.
  static bool spustene = false;
  if (spustene) return;
  // SYSTEM_NONE brings Allegro up without a display, and atexit lets it register its own shutdown.
  if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0)
    throw harness::Error("Allegro did not start");
  set_color_depth(16);
  alfont_init();
  spustene = true;
}

}  // namespace

void nastavSpustenie(harness::Program &program, const std::string &menu, int jazyk) {
  // The same text that FirstRun expects the choosers to write, so the launcher takes the first run
  // as done.
  harness::writeFile(program.dir() / "cfg/run.cfg", " $0xff#h *& @");
  harness::writeFile(program.dir() / "cfg/menu.cfg", menu);
  // Writes the language code on one line, so 3 becomes "3\n".
  harness::writeFile(program.dir() / "cfg/language.cfg", std::to_string(jazyk) + "\n");
}

namespace {

using Obrazok = std::unique_ptr<BITMAP, decltype(&destroy_bitmap)>;

// Each picture is owned by a unique_ptr with destroy_bitmap, so it is freed even when a later step
// throws.
Obrazok nacitaj(const std::filesystem::path &obrazok) {
  spustiAllegro();
  Obrazok zdroj(load_bitmap(obrazok.c_str(), nullptr), destroy_bitmap);
  if (!zdroj) throw harness::Error("cannot load " + obrazok.string());
  return zdroj;
}

}  // namespace

// Loads the picture again on each call, passes it through roztiahniObrazok with 1280x1024 and the
// target size W x H, and reads (x, y) from the result.
std::uint16_t bodObrazka(const std::filesystem::path &obrazok, int x, int y, int W, int H) {
  Obrazok zdroj = nacitaj(obrazok);
  Obrazok ciel(create_bitmap(W, H), destroy_bitmap);
  roztiahniObrazok(zdroj.get(), ciel.get(), 1280, 1024, 0, 0, W, H);
  // Repacked: without a screen, Allegro's 16-bit order need not be the display's.
  int bod = getpixel(ciel.get(), x, y);
  // Splits the pixel into its channels and packs them again as rgb565, the format the harness uses
  // for screen pixels.
  return harness::rgb565(getr16(bod), getg16(bod), getb16(bod));
}

// Scales the picture in place by pomer, keeping at least one pixel on each side: 0.001 on a width
// of 640 gives 0, which becomes 1.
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
  // Reloads the file written above and throws unless it comes back at exactly w x h.
  Obrazok zapisany = nacitaj(obrazok);
  if (zapisany->w != w || zapisany->h != h)
    throw harness::Error(obrazok.string() + " did not load back at " + std::to_string(w) + "x" +
                         std::to_string(h));
}

// Returns the pixel width of text in the font at the given size, and frees the font before
// returning.
int dlzkaPopisu(const std::filesystem::path &pismo, int velkost, const char *text) {
  spustiAllegro();
  ALFONT_FONT *f = alfont_load_font(pismo.c_str());
  if (!f) throw harness::Error("cannot load " + pismo.string());
  alfont_set_font_size(f, velkost);
  int dlzka = alfont_text_length(f, text);
  alfont_destroy_font(f);
  return dlzka;
}

MysOkna::MysOkna(harness::Display &display, int sirka, int vyska)
    : display(display), x11(XOpenDisplay(display.name().c_str())), x(sirka / 2 + 1), y(vyska / 2) {
  // XTest needs its own connection to the harness display, so the constructor throws if that
  // display cannot be opened.
  if (!x11) throw harness::Error("cannot open display " + display.name());
  // The first move is taken as the start; the second, one pixel right, counts.
  display.moveMouse(x, y);
}

MysOkna::~MysOkna() {
  XCloseDisplay(x11);
}

void MysOkna::klikni(int kamX, int kamY) {
  // The motion is the difference from the tracked position: going from (101, 150) to (100, 260)
  // sends (-1, 110).
  XTestFakeRelativeMotionEvent(x11, kamX - x, kamY - y, CurrentTime);
  // XSync sends the motion to the server before the button events that the harness sends next.
  XSync(x11, False);
  x = kamX;
  y = kamY;
  std::this_thread::sleep_for(50ms);
  display.buttonDown();
  std::this_thread::sleep_for(100ms);
  display.buttonUp();
  std::this_thread::sleep_for(50ms);
}

// Waits for the intro's blue at (0, 0), which marks the second logo, then holds Space for 300 ms
// to skip it; if the blue never comes, it returns that wait's failure.
testing::AssertionResult preskocIntro(harness::Display &display, harness::Program &program) {
  testing::AssertionResult modra = program.waitForPixel(0, 0, MODRA_INTRA, 20s);
  if (!modra) return modra;
  display.holdKey(XK_space, 300ms);
  return testing::AssertionSuccess();
}

testing::AssertionResult cakajNaMenu(harness::Program &program, harness::Millis timeout) {
  // Expects the menu at 1024x768 and reads the background pixel at (100, 700) at that scale.
  std::uint16_t pozadie =
      bodObrazka(program.dir() / "gfx/menu/background.tga", 100, 700, 1024, 768);
  return program.waitForPixel(100, 700, pozadie, timeout);
}

// Searches from the middle row and a third of the width, in steps of 37 rows and 41 columns, for a
// pixel that is neither black nor the intro blue, so a match shows when this picture is on screen;
// at 1024x768 the first candidate is (341, 384). Throws if no candidate qualifies.
BodObrazka vyraznyBod(const std::filesystem::path &obrazok, int W, int H) {
  for (int y = H / 2; y < H; y += 37)
    for (int x = W / 3; x < W; x += 41) {
      std::uint16_t farba = bodObrazka(obrazok, x, y, W, H);
      if (farba != 0 && farba != MODRA_INTRA) return {x, y, farba};
    }
  throw harness::Error(obrazok.string() + " is all black");
}
