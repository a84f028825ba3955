// The shop between missions: money turned into torpedoes and decoys with the
// mouse, left through CONTINUE.
#pragma once

#include <atomic>

#include "obrazovka.h"

// The purchase latch: set while the left button is up and once a second by
// shop_timer; each purchase clears it.
extern std::atomic<bool> mozme_kupit;

// An inclusive box on the screen.
struct Box {
  int x1, y1, x2, y2;
  bool obsahuje(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

// Where the shop puts things at W x H; text positions are centre x and top y.
struct RozlozenieObchodu {
  Box panel;
  Box torpedo, navnada, pokracuj;  // the icons' boxes and the CONTINUE box
  int pokracujX, pokracujY;
  int torpedoX, navnadaX, peniazeX;
  int cenaY, stavY;  // the price row and the stock (and money) row
};
RozlozenieObchodu rozlozenieObchodu(int W, int H);

// Runs the shop until CONTINUE is clicked. Each purchase lowers *peniaze by
// the price and raises the stock by one. The two ints after the prices are
// not read.
void shop(int *peniaze, int cena_torpeda, int cena_navnady, int, int, int *torpeda, int *navnady);

// The 1000 ms timer callback: re-arms the latch.
void shop_timer();
