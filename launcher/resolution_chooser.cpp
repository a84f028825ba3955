// The first-run resolution chooser: six rows and OK in a 200x300 window.
#include <allegro.h>

#include <cstdio>

#include "chooser.h"
#include "config.h"
#include "drzaky.h"
#include "graphics.h"

const RiadokRozlisenia riadkyRozlisenia[6] = {
    {"640x480", 60, 35, 62, 640, 480},     {"800x600", 90, 35, 92, 800, 600},
    {"1024x768", 120, 35, 122, 1024, 768}, {"1154x864", 150, 35, 152, 1154, 864},
    {"1280x960", 180, 35, 182, 1280, 960}, {"1280x1024", 210, 35, 212, 1280, 1024},
};

int riadokNaMieste(int x, int y) {
  int najdeny = 0;
  for (int r = 0; r < 6; r++) {
    // A row is hit from 14 pixels above its text to 14 below.
    int stred = riadkyRozlisenia[r].textY;
    if (x >= 20 && x <= 180 && y >= stred - 14 && y <= stred + 14) najdeny = r + 1;
  }
  return najdeny;
}

bool naTlacidleOK(int x, int y) {
  return x >= 40 && x <= 160 && y >= 240 && y <= 280;
}

void zapisRozlisenie(const char *subor, const RiadokRozlisenia &riadok) {
  FILE *f = otvorNaZapis(subor);
  if (!f) return;
  fprintf(f, "%d\n", riadok.sirka);
  fprintf(f, "%d\n", riadok.vyska);
  fprintf(f, "1\n");
  fclose(f);
}

namespace {

// The built-in font's texts go on a transparent background (-1).
void nakresliRiadky(BITMAP *snimok) {
  clear_to_color(snimok, makecol(180, 180, 180));
  int cierna = makecol(0, 0, 0);
  textout_centre_ex(snimok, font, "SELECT SCREEN RESOLUTION", 100, 20, cierna, -1);
  for (const RiadokRozlisenia &r : riadkyRozlisenia)
    textout_centre_ex(snimok, font, r.text, 100, r.textY, cierna, -1);
  for (const RiadokRozlisenia &r : riadkyRozlisenia)
    circlefill(snimok, r.kruhX, r.kruhY, 4, makecol(255, 255, 255));
}

void nakresliVyber(BITMAP *snimok, int vybrany) {
  if (vybrany == 0) return;
  const RiadokRozlisenia &r = riadkyRozlisenia[vybrany - 1];
  circlefill(snimok, r.kruhX, r.kruhY, 2, makecol(0, 0, 0));
}

void nakresliOK(BITMAP *snimok) {
  int cierna = makecol(0, 0, 0);
  rect(snimok, 40, 240, 160, 280, cierna);
  rect(snimok, 41, 241, 159, 279, cierna);
  textout_centre_ex(snimok, font, "OK", 100, 257, cierna, -1);
}

// Follows the pointer while the left button is held; true once OK is hit
// with a row chosen.
bool spracujMys(int &vybrany) {
  if (!(mouse_b & 1)) return false;
  int riadok = riadokNaMieste(mouse_x, mouse_y);
  if (riadok != 0) vybrany = riadok;
  return naTlacidleOK(mouse_x, mouse_y) && vybrany != 0;
}

}  // namespace

void launcher() {
  otvorOknoVolby(200, 300);
  {
    // Larger than the window: only its top-left 200x300 shows.
    Bitmapa snimok(create_bitmap(300, 400));
    int vybrany = 0;
    bool hotovo = false;
    while (!hotovo) {
      nakresliRiadky(snimok.get());
      hotovo = spracujMys(vybrany);
      nakresliVyber(snimok.get(), vybrany);
      nakresliOK(snimok.get());
      show_mouse(snimok.get());
      blit(snimok.get(), screen, 0, 0, 0, 0, 300, 400);
    }
    show_mouse(nullptr);
    zapisRozlisenie(MENU_CFG, riadkyRozlisenia[vybrany - 1]);
  }
  zatvorOknoVolby();
}
