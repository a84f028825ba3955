// The first-run language chooser: six flags in a 300x150 window, a click on
// one chooses its language at once.
#include <allegro.h>

#include <cstdio>

#include "chooser.h"
#include "config.h"
#include "drzaky.h"
#include "graphics.h"
#include "subory.h"

namespace {

struct Vlajka {
  const char *subor;
  int x, y;  // top-left corner on the screen
};

// In language-code order; each flag is the top-left 75x50 of its picture.
const Vlajka vlajky[6] = {
    {"gfx/language/sk.tga", 22, 10},  {"gfx/language/cz.tga", 22, 90},
    {"gfx/language/en.tga", 112, 10}, {"gfx/language/ge.tga", 112, 90},
    {"gfx/language/es.tga", 202, 10}, {"gfx/language/hu.tga", 202, 90},
};

// The column (0 to 2) hit at x, or -1: the areas differ from the pictures.
int stlpecNaMieste(int x) {
  if (x >= 22 && x <= 97) return 0;
  if (x >= 113 && x <= 188) return 1;
  if (x >= 203 && x <= 277) return 2;
  return -1;
}

void nakresliVlajky() {
  Bitmapa obrazky[6];
  for (int v = 0; v < 6; v++) obrazky[v].reset(nacitajBitmapu(vlajky[v].subor));
  clear_to_color(screen, makecol(180, 180, 180));
  for (int v = 0; v < 6; v++)
    if (obrazky[v]) blit(obrazky[v].get(), screen, 0, 0, vlajky[v].x, vlajky[v].y, 75, 50);
  show_mouse(screen);
}

}  // namespace

int jazykNaMieste(int x, int y) {
  if (y < 10 || y > 140 || (y > 60 && y < 90)) return 0;
  int stlpec = stlpecNaMieste(x);
  if (stlpec < 0) return 0;
  return 2 * stlpec + (y <= 60 ? 1 : 2);
}

void zapisJazyk(const char *subor, int jazyk) {
  FILE *f = otvorNaZapis(subor);
  if (!f) return;
  fprintf(f, "%d\n", jazyk);
  fclose(f);
}

void language_launcher() {
  otvorOknoVolby(300, 150);
  nakresliVlajky();
  int jazyk = 0;
  while (jazyk == 0)
    if (mouse_b & 1) jazyk = jazykNaMieste(mouse_x, mouse_y);
  show_mouse(nullptr);
  zapisJazyk(LANGUAGE_CFG, jazyk);
  zatvorOknoVolby();
}
