#include "strela.h"

#include "subory.h"

namespace {
// Torpedoes and bullets gain speed once per draw, up to Max_speed.
void zrychli(double &speed, double max_speed, double zrychlenie) {
  if (max_speed - zrychlenie >= speed) speed = speed + zrychlenie;
}
}  // namespace

Torpedo::Torpedo(int reload, double otacanie, double zrychlenie) {
  Reload = reload;
  Prebijanie = 0;
  Otacanie = otacanie;
  Zrychlenie = zrychlenie;
  Obrazok = nacitajBitmapu("gfx/torpedo.tga");
}

void Torpedo::Nakresli() {
  kresliOtoceny(320, static_cast<int>(Px) - 10, static_cast<int>(Py) - 5);
  zrychli(Speed, Max_speed, Zrychlenie);
}

Strela1::Strela1() : Torpedo(2000, 0.5, 0.01) {}

Strela2::Strela2() {
  Reload = 3000;
  Prebijanie = 0;
}

// The decoy fades from yellow through grey to blue and slows to a stop;
// Max_health is the divisor of both, so without one it is left as it is.
void Strela2::Nakresli() {
  if (Max_health < 1) return;
  int d = Reload - Prebijanie;
  if (Bitmap != nullptr) {
    int farba =
        makecol((128 * d) / Max_health, (128 * d) / Max_health, 255 - (127 * d) / Max_health);
    circlefill(Bitmap, static_cast<int>(Px), static_cast<int>(Py), 5, farba);
  }
  Speed = d * Max_speed / Max_health / 4;
}

Strela3::Strela3() : Torpedo(2500, 0.1, 0) {}

Strela4::Strela4() {
  Reload = 500;
  Prebijanie = 0;
  Otacanie = 0;
  Zrychlenie = 0.01;
  Obrazok = nacitajBitmapu("gfx/gulomet.tga");
}

void Strela4::Nakresli() {
  kresliOtoceny(320, static_cast<int>(Px) - 6, static_cast<int>(Py) - 3);
  zrychli(Speed, Max_speed, Zrychlenie);
}
