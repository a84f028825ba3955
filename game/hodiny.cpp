/*
 * One 1 ms callback advances both counters; pockaj resets only timer, leaving ido running.
 */
#include "hodiny.h"

std::atomic<int> ido{0};
std::atomic<int> timer{0};

void dalsia() {
  ++ido;
  ++timer;
}

void pockaj(int n) {
  timer = 0;
  while (timer.load() < n) {
  }
}
