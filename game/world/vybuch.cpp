#include "vybuch.h"

Vybuch1::Vybuch1() {
  SetPx(0);
  SetPy(0);
  SetSpeed(0);
  SetUhol(0);
  SetHealth(1);
  SetMax_health(1);
  SetDalsia(nullptr);
  SetPredosla(nullptr);
  SetBitmap(nullptr);
}

// A ring two pixels wide, growing from red to yellow as the countdown falls.
// An explosion of radius 0 (from an object whose Vybuch is 0) has no ring.
void Vybuch1::Nakresli() {
  if (Bitmap == nullptr || Max_health < 1) return;
  int farba = makecol(255, 255 - (255 * Health) / Max_health, 0);
  int x = static_cast<int>(Px);
  int y = static_cast<int>(Py);
  circle(Bitmap, x, y, Max_health - Health, farba);
  circle(Bitmap, x, y, Max_health - Health + 1, farba);
}
