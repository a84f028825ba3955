/*
 * Formats the end-of-run statistics from the iteration count, elapsed milliseconds and health into
 * one string.
 */
#include "statistika.h"

#include <cstdio>

std::string statistika(int pocet_vypoctov, int ido, int zdravie) {
  const double naVypocet = static_cast<double>(ido) / pocet_vypoctov;
  const double zaSekundu = static_cast<double>(pocet_vypoctov) / ido * 1000;
  // Whole frames over whole seconds: both truncate before the division.
  const double fps = static_cast<double>(pocet_vypoctov / 3) / (ido / 1000);
  char text[512];
  snprintf(
      text, sizeof text,
      "P_VYPOCET = %d \nCAS = %d \nCAS_NA_VYPOCET %f \n VYPOCET/SEK = %f\nFPS = %f \nHealth = %d",
      pocet_vypoctov, ido, naVypocet, zaSekundu, fps, zdravie);
  return text;
}
