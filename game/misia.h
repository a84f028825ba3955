// The mission loop: weapons, the removal and firing passes, the world step,
// and on every third iteration the sea, the status bar and the frame wait.
#pragma once

#include <allegro.h>

#include "alfont.h"
#include "spravca.h"

// Draw phase of the loop: an iteration that starts at 3 is drawn. Starts at 1
// and runs in step with the world step's own phase.
extern int kedy_vykresli;

// Euclidean distance of (x1, y1) and (x2, y2).
double vzdialPokus(double x1, double y1, double x2, double y2);

// The whole part of the exact 100 * a / b, as the status bar shows it.
int percento(int a, int b);

// Plays one mission on the run state until no enemy is left. pocet_vypoctov,
// the run's iteration counter, goes up by one per iteration.
void misia(Spravca &spravca, BITMAP *more, BITMAP *status_bar, ALFONT_FONT *hud,
           int &pocet_vypoctov);
