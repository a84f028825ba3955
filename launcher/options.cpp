/*
 * Lets the player choose one of twelve screen modes with F1 to F12. vyberRezim redraws the list
 * and polls the menu music until vybranaVolba reports a key. A mode goes to restartuj, which
 * writes it to the menu settings file, closes the music and exits with resize as exit handler,
 * which starts a fresh launcher. Esc returns with nothing written.
 */
#include "options.h"

#include <allegro.h>

#include <cstdio>
#include <cstdlib>

#include "alfont.h"
#include "config.h"
#include "drzaky.h"
#include "menu_music.h"
#include "screen_resources.h"
#include "spustenie.h"
#include "texts.h"

// clang-format off
const RezimObrazovky rezimy[12] = {
    {640, 480, 1, "[F1] 640x480"},
    {800, 600, 1, "[F2] 800x600"},
    {1024, 768, 1, "[F3] 1024x768"},
    {1152, 864, 1, "[F4] 1152x864"},
    {1280, 960, 1, "[F5] 1280x960"},
    {1280, 1024, 1, "[F6] 1280x1024"},
    {640, 480, 0, "[F7] 640x480 v okne"},
    {800, 600, 0, "[F8] 800x600 v okne"},
    {1024, 768, 0, "[F9] 1024x768 v okne"},
    {1152, 864, 0, "[F10] 1152x864 v okne"},
    {1280, 960, 0, "[F11] 1280x960 v okne"},
    {1280, 1024, 0, "[F12] 1280x1024 v okne"},
};
// clang-format on

namespace {

struct PismaMoznosti {
  Pismo nadpis, hlavicka, polozka;
};

void drawOptions(BITMAP *snimok, const PismaMoznosti &p, const RozlozenieMoznosti &r) {
  clear_to_color(snimok, makecol(0, 0, 0));
  alfont_textout_centre_aa(snimok, p.nadpis.get(), s5, r.nadpisX, r.nadpisY, makecol(76, 76, 255));
  alfont_textout_aa(snimok, p.hlavicka.get(), "Zmen rozlisenie:", r.stlpec, r.hlavickaY,
                    makecol(76, 255, 128));
  const int seda = makecol(128, 128, 128);
  for (int k = 0; k < 12; k++)
    alfont_textout_aa(snimok, p.polozka.get(), rezimy[k].riadok, r.stlpec, r.rezimY[k], seda);
  alfont_textout_aa(snimok, p.polozka.get(), "[ESC] Spat", r.stlpec, r.spatY, seda);
}

// Shows the screen until a key is held; the choice, 0 for Esc. Everything the
// screen loaded is released before it returns.
int vyberRezim() {
  const RozlozenieMoznosti r = rozlozenieMoznosti(width, height);
  Bitmapa snimok = ciernySnimok();
  const PismaMoznosti pisma{nacitajPismo("data/fonts/formal.ttf", r.nadpis),
                            nacitajPismo("data/fonts/credits.ttf", r.hlavicka),
                            nacitajPismo("data/fonts/credits.ttf", r.polozka)};
  // -1 means no key yet; the loop ends on 0 for Esc or 1 to 12 for a mode.
  int volba = -1;
  while (volba < 0) {
    poll_mp3_file(baywatch);
    // Read before drawing, so the pass that sees the key still draws and shows its frame.
    volba = vybranaVolba();
    drawOptions(snimok.get(), pisma, r);
    ukazSnimok(snimok.get());
  }
  return volba;
}

// Ends this launcher so that `resize` starts the next one in the new mode.
[[noreturn]] void restartuj(const RezimObrazovky &rezim) {
  printf("%d %d %d\n", rezim.sirka, rezim.vyska, rezim.naCelu);
  // The new mode is in the file before the next launcher runs.
  zapisRezim(MENU_CFG, rezim);
  close_menu_music();
  atexit(resize);
  exit(0);
}

}  // namespace

RozlozenieMoznosti rozlozenieMoznosti(int W, int H) {
  RozlozenieMoznosti r{};
  r.nadpis = H / 10;
  r.hlavicka = H / 20;
  r.polozka = standardnePismo(H);
  r.nadpisX = W / 2;
  r.nadpisY = (H / 10) / 2 + H / 20;
  r.stlpec = W / 5;
  const int zaklad = H / 20 + H / 10 + H / 20;
  r.hlavickaY = zaklad + 10;
  // At H = 600, zaklad is 30 + 60 + 30 = 120 and the header top 130; with pitch p = polozka + 10,
  // F1 sits at 120 + 2p, F12 at 120 + 13p and Esc at 120 + 15p, one empty row below F12.
  for (int k = 1; k <= 12; k++) r.rezimY[k - 1] = zaklad + (k + 1) * (r.polozka + 10);
  r.spatY = zaklad + 15 * (r.polozka + 10);
  return r;
}

int vybranaVolba() {
  int volba = key[KEY_ESC] ? 0 : -1;
  for (int k = 1; k <= 12; k++)
    if (key[KEY_F1 + k - 1]) volba = k;
  return volba;
}

void zapisRezim(const char *subor, const RezimObrazovky &rezim) {
  if (FILE *f = otvorNaZapis(subor)) {
    fprintf(f, "%d\n%d\n%d\n", rezim.sirka, rezim.vyska, rezim.naCelu);
    fclose(f);
  }
}

void Options() {
  const int volba = vyberRezim();
  if (volba > 0) restartuj(rezimy[volba - 1]);
}

void resize() {
  allegro_exit();
  spustiACakaj(DRAVUNEL_PROGRAM);
}
