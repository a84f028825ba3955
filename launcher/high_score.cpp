/*
 * Shows the best time until Esc. The layout and the time are worked out once before the loop, and
 * the three fonts are loaded at their layout sizes. Each pass then polls the menu music, redraws
 * the whole frame on a black bitmap and shows it.
 */
#include "high_score.h"

#include <allegro.h>

#include <cstdio>

#include "alfont.h"
#include "config.h"
#include "drzaky.h"
#include "menu_music.h"
#include "screen_resources.h"
#include "texts.h"

namespace {

struct PismaSkore {
  Pismo nadpis, popis, cas;
};

void drawHighScore(BITMAP *snimok, const PismaSkore &p, const RozlozenieSkore &r,
                   const NajlepsiCas &najlepsi) {
  clear_to_color(snimok, makecol(0, 0, 0));
  alfont_textout_centre_aa(snimok, p.nadpis.get(), s4, r.x, r.nadpisY, makecol(227, 152, 230));
  alfont_textout_centre_aa(snimok, p.popis.get(), s8, r.x, r.popisY, makecol(128, 128, 128));
  const int farba = makecol(137, 219, 179);
  if (najlepsi.je)
    alfont_textprintf_centre_aa(snimok, p.cas.get(), r.x, r.casY, farba, "%d : %d", najlepsi.minuty,
                                najlepsi.sekundy);
  else
    alfont_textout_centre_aa(snimok, p.cas.get(), s9, r.x, r.casY, farba);
}

}  // namespace

NajlepsiCas citajNajlepsiCas(const char *subor) {
  FILE *f = fopen(subor, "r");
  // A missing file gives je false, so the screen shows the s9 text instead of a time.
  if (!f) return {false, 0, 0};
  int t = 0;
  if (fscanf(f, "%d", &t) != 1) {
    printf("Subor %s nema cislo, cas je 0\n", subor);
    t = 0;
  } else if (t < 0) {
    printf("Subor %s ma zaporny cas %d\n", subor, t);
  }
  fclose(f);
  // For t = 125 seconds this gives 2 and 5, shown as "2 : 5"; an unreadable number shows 0 : 0.
  return {true, t / 60, t % 60};
}

RozlozenieSkore rozlozenieSkore(int W, int H) {
  RozlozenieSkore r{};
  r.nadpis = H / 10;
  r.popis = standardnePismo(H);
  r.cas = H / 20;
  r.x = W / 2;
  // At H = 600: title size 60, time size 30, title top 30 + 30 = 60, time top 300, caption top
  // 420.
  r.nadpisY = (H / 10) / 2 + H / 20;
  r.casY = H / 2;
  r.popisY = (7 * H) / 10;
  return r;
}

void HighScore() {
  const RozlozenieSkore r = rozlozenieSkore(width, height);
  const NajlepsiCas najlepsi = citajNajlepsiCas(SCORE_CFG);
  Bitmapa snimok = ciernySnimok();
  const PismaSkore pisma{nacitajPismo("data/fonts/formal.ttf", r.nadpis),
                         nacitajPismo("data/fonts/credits.ttf", r.popis),
                         nacitajPismo("data/fonts/copperlate.ttf", r.cas)};
  bool koniec = false;
  while (!koniec) {
    poll_mp3_file(baywatch);
    koniec = key[KEY_ESC];
    drawHighScore(snimok.get(), pisma, r, najlepsi);
    ukazSnimok(snimok.get());
  }
}
