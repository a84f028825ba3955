/*
 * Draws the mission status bar with Allegro primitives and AllegroFont. drawStatusBar takes its
 * measures from the screen size through miery and fills the strip. drawBars then draws the health
 * bar and five charge bars through drawProgressBar. drawStatusBar frames the stock and money
 * boxes, flood-fills their insides black and prints the counts, money and clock into them.
 */
#include "status_bar.h"

#include <algorithm>

#include "layout.h"

namespace {

// The bar's measures, from the mode's width W and a tenth of its height Hb.
struct Miery {
  // Margins mx and my; health bar hw by hh; charge bars tw by bh; decoy bar dw wide and dg from
  // the right; stock boxes cw by ch after gap cg. cx and ax are the centre x of the stock boxes
  // and of the health column.
  int W, Hb;
  int mx, my, hw, hh, tw, bh, dw, dg, cg, cw, ch;
  int cx, ax;
};

Miery miery(int W, int Hb) {
  Miery m{};
  m.W = W;
  m.Hb = Hb;
  // At 1024x768 (Hb 76) this gives roughly mx 20, my 10, hw 300, hh 23, tw 150, bh 12, dw 200, dg
  // 80, cg 100, cw 124 and ch 24.
  m.mx = diel(W, 51.2);
  m.my = diel(Hb, 7.6);
  m.hw = diel(W, 3.41);
  m.hh = diel(Hb, 3.3);
  m.tw = diel(W, 6.83);
  m.bh = diel(Hb, 6.33);
  m.dw = diel(W, 5.12);
  m.dg = diel(W, 12.8);
  m.cg = diel(W, 10.24);
  m.cw = diel(W, 8.26);
  m.ch = diel(Hb, 3.16);
  m.cx = 2 * m.mx + m.hw + m.cg + m.cw / 2;
  m.ax = m.mx + m.hw / 2;
  return m;
}

void chargeBar(BITMAP *bmp, int x, int y, int w, int h, int percento) {
  drawProgressBar(bmp, x, y, w, h, 255, 0, 0, 0, 255, 0, percento, false, 0, makecol(0, 0, 0));
}

void drawBars(BITMAP *bmp, const Miery &m, int zdravie, int navnada, const int trubice[4]) {
  drawProgressBar(bmp, m.mx, m.my, m.hw, m.hh, 255, 0, 0, 0, 255, 0, zdravie, true,
                  makecol(255, 255, 255), makecol(0, 0, 255));
  // pravy ends one margin from the right edge; lavy sits one bar width and one margin to its left.
  const int lavy = m.W - 2 * m.tw - 2 * m.mx, pravy = m.W - m.tw - m.mx;
  chargeBar(bmp, lavy, m.my, m.tw, m.bh, trubice[0]);
  chargeBar(bmp, pravy, m.my, m.tw, m.bh, trubice[1]);
  chargeBar(bmp, lavy, 2 * m.my + m.bh, m.tw, m.bh, trubice[2]);
  chargeBar(bmp, pravy, 2 * m.my + m.bh, m.tw, m.bh, trubice[3]);
  chargeBar(bmp, m.W - m.dw - m.dg, 3 * m.my + 2 * m.bh, m.dw, m.bh, navnada);
}

}  // namespace

void drawBorder(BITMAP *bmp, int x1, int y1, int x2, int y2, int farba) {
  line(bmp, x1, y1, x2, y1, farba);
  line(bmp, x1, y2, x2, y2, farba);
  line(bmp, x1, y1, x1, y2, farba);
  line(bmp, x2, y1, x2, y2, farba);
}

// Each channel moves by the larger of its two ends over the step count per
// column, so a short bar stops short of its end colour.
void drawProgressBar(BITMAP *bmp, int x, int y, int w, int h, int r1, int g1, int b1, int r2,
                     int g2, int b2, int percento, bool ramik, int farba_ramika, int pozadie) {
  int n = std::min(w, 255);
  if (n <= 0) n = 1;
  // With w 149 and red going from 255 to 0, the step is 1, so red reaches 107 at the last column.
  const int kr = std::max(r1, r2) / n, kg = std::max(g1, g2) / n, kb = std::max(b1, b2) / n;
  auto kanal = [](int od, int po, int krok, int i) {
    return po >= od ? od + krok * i : od - krok * i;
  };
  rectfill(bmp, x, y, x + w, y + h, pozadie);
  const int stlpce = percento * w / 100;
  for (int i = 0; i < stlpce; i++) {
    int farba = makecol(kanal(r1, r2, kr, i), kanal(g1, g2, kg, i), kanal(b1, b2, kb, i));
    // Only bars wider than 255 reach this: columns from index 256 on take the end colour.
    if (i > n) farba = makecol(r2, g2, b2);
    line(bmp, x + i, y, x + i, y + h, farba);
  }
  if (ramik) drawBorder(bmp, x, y, x + w, y + h, farba_ramika);
}

void drawStatusBar(BITMAP *bmp, ALFONT_FONT *pismo, int zdravie, int navnada_nabita, int trubica0,
                   int trubica1, int trubica2, int trubica3, int torpeda, int navnady, int sekundy,
                   int peniaze, bool, int farba_hore, int pozadie) {
  const Miery m = miery(SCREEN_W, SCREEN_H / 10);
  const int biela = makecol(255, 255, 255), cierna = makecol(0, 0, 0);
  rectfill(bmp, 0, 0, m.W, m.Hb, pozadie);
  line(bmp, 0, 0, m.W, 0, farba_hore);
  const int trubice[4] = {trubica0, trubica1, trubica2, trubica3};
  drawBars(bmp, m, zdravie, navnada_nabita, trubice);
  drawBorder(bmp, m.mx, m.Hb - m.my - m.hh, m.mx + m.hw, m.Hb - m.my, biela);
  // 125 seconds show as 2:5; the seconds are not padded.
  const int minuty = (sekundy - sekundy % 60) / 60, zvysok = sekundy % 60;
  const int boxX = 2 * m.mx + m.hw + m.cg;
  drawBorder(bmp, boxX, m.my, boxX + m.cw, m.my + m.ch, biela);
  drawBorder(bmp, boxX, m.Hb - m.my - m.ch, boxX + m.cw, m.Hb - m.my, biela);
  alfont_text_mode(-1);
  floodfill(bmp, m.cx, m.my + 1, cierna);
  floodfill(bmp, m.ax, m.Hb - m.my - m.hh + 1, cierna);
  floodfill(bmp, m.cx, m.Hb - m.my - m.ch + 1, cierna);
  const int zelena = makecol(76, 176, 76);
  alfont_textprintf_centre_aa(bmp, pismo, m.cx, m.my, zelena, "%d", torpeda);
  alfont_textprintf_centre_aa(bmp, pismo, m.cx, m.Hb - m.my - m.ch, zelena, "%d", navnady);
  alfont_textprintf_centre_aa(bmp, pismo, m.ax, m.Hb - m.my - m.hh, makecol(176, 76, 76),
                              "$ %d \t\t %d:%d", peniaze, minuty, zvysok);
}
