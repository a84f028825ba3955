#include "objekt.h"

#include <cmath>

#include "uhol.h"

Objekt::Objekt()
    : Px(0),
      Py(0),
      Sx(0),
      Sy(0),
      Health(1),
      Max_health(1),
      Dalsia(nullptr),
      Predosla(nullptr),
      Max_speed(0),
      Speed(0),
      Zrychlenie(0),
      Otacanie(0),
      Uhol(0),
      Obrazok(nullptr),
      Prebijanie(0),
      Reload(0),
      Vybuch(0),
      Bitmap(nullptr) {}

Objekt::~Objekt() {
  destroy_bitmap(Obrazok);
}

void Objekt::Nakresli() {}

void Objekt::Pohni() {
  double r = radiany(Uhol);
  Sx = sin(r) * Speed;
  Sy = cos(r) * Speed;
  Px = Px + Sx;
  Py = Py + Sy;
  // Surface band: turned down and slowed, never stopped.
  if (Py <= 101) {
    if (75 < Uhol && Uhol <= 180) Uhol = Uhol - 5 * Otacanie;
    if (180 < Uhol && Uhol < 285) Uhol = Uhol + 5 * Otacanie;
    Speed = Speed - 0.02;
    if (Speed <= 0.15) Speed = 0.15;
  }
  Prebijanie = Prebijanie + 1;
}

void Objekt::kresliOtoceny(int zakladnyUhol, int x, int y) {
  if (Bitmap == nullptr || Obrazok == nullptr) return;
  rotate_sprite(Bitmap, Obrazok, x, y, uholSpritu(zakladnyUhol, Uhol));
}

fixed uholSpritu(int zakladnyUhol, double uhol) {
  // Headings grow without bound. Whole turns of Allegro's 256 are taken off
  // the product, which keeps its fraction and sign, so the truncation and the
  // picture stay as they were and itofix never sees more than a turn.
  double t = std::fmod(uhol * 0.71111111, 256);
  return itofix(zakladnyUhol - static_cast<int>(t));
}
