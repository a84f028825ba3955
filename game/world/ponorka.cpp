#include "ponorka.h"

#include <cmath>

#include "subory.h"
#include "uhol.h"

namespace {
const char *const ObrazokVpravo = "gfx/submarine/sub_player_right.tga";
const char *const ObrazokVlavo = "gfx/submarine/sub_player_left.tga";
const int PrebiSlotov[PocetSlotov] = {1000, 1000, 1000, 1000, 150, 10000, 40000, 40};

// The band of depths in which the helm and the drift keys act.
bool vPasmeOvladania(double py) {
  return 86 < py && py < 604;
}
}  // namespace

Ponorka::Ponorka()
    : Torpedo(50), Navnada(100), Money(0), Max_obrat(0), Obrat(0), Horedole(0), Vx(0), Vy(0) {
  for (int i = 0; i < PocetSlotov; i++) {
    Prebi[i] = PrebiSlotov[i];
    Nabijanie[i] = Prebi[i];
  }
  Max_speed = 0.5;
  Zrychlenie = 0.005;
  Otacanie = 0.25;
  Sx = 0;
  Sy = 0;
  Px = 150;
  Py = 384;
  Uhol = 90;
  Speed = Zrychlenie;
  Bitmap = screen;
  Prebijanie = 0;
  Reload = 100;
  Obrazok = nacitajBitmapu(ObrazokVpravo);
}

void Ponorka::Maxspeed() {
  if (Speed > Max_speed) Speed = Max_speed;
  if (Speed < -Max_speed / 2) Speed = -Max_speed / 2;
}

void Ponorka::Ovladanie() {
  nabi();
  if (keypressed() && vPasmeOvladania(Py)) tahAPriklon();
  obmedzUhol();
  dno();
  drift();
  obrat();
  predok();
}

void Ponorka::nabi() {
  for (int i = 0; i < PocetSlotov; i++) {
    Nabijanie[i] = Nabijanie[i] + 1;
    if (Nabijanie[i] > Prebi[i]) Nabijanie[i] = Prebi[i];
  }
}

// Arrows push toward their own side of the screen; W raises the nose, S lowers it.
void Ponorka::tahAPriklon() {
  bool vpravo = 0 <= Obrat && Obrat <= 90;
  if (key[KEY_RIGHT]) Speed = vpravo ? Speed + Zrychlenie : Speed - Zrychlenie;
  if (key[KEY_LEFT]) Speed = vpravo ? Speed - Zrychlenie : Speed + Zrychlenie;
  if (key[KEY_S]) Uhol = vpravo ? Uhol - Otacanie : Uhol + Otacanie;
  if (key[KEY_W]) Uhol = vpravo ? Uhol + Otacanie : Uhol - Otacanie;
}

// Wraps the heading once, then holds it inside the two pitch ranges.
void Ponorka::obmedzUhol() {
  if (Uhol > 360) Uhol -= 360;
  if (Uhol < 0) Uhol += 360;
  if (0 < Uhol && Uhol < 40) Uhol = 40;
  if (140 < Uhol && Uhol < 180) Uhol = 140;
  if (180 < Uhol && Uhol < 230) Uhol = 230;
  if (320 < Uhol && Uhol < 360) Uhol = 320;
}

// At the sea floor the nose turns up and the boat keeps moving forward.
void Ponorka::dno() {
  if (!(Py > 614)) return;
  if (0 <= Uhol && Uhol < 105) Uhol += 5 * Otacanie;
  if (255 < Uhol && Uhol < 360) Uhol -= 5 * Otacanie;
  Speed -= 0.02;
  if (Speed <= 0.3) Speed = 0.3;
}

void Ponorka::drift() {
  if (vPasmeOvladania(Py)) {
    if (key[KEY_UP]) Horedole = -0.1;
    if (key[KEY_DOWN]) Horedole = 0.1;
  }
  if (Py < 101) Py = 101;
  if (!key[KEY_UP] && !key[KEY_DOWN]) Horedole = 0;
}

// The turn-about: 180 steps, the image and the mirrored heading at the middle.
void Ponorka::obrat() {
  if (key[KEY_SPACE] && Max_obrat == 0) {
    if (Obrat == 0) Max_obrat = 1;
    if (Obrat == 180) Max_obrat = 2;
  }
  if (Max_obrat == 1 || Max_obrat == 3) {
    Obrat += 1;
    if (Obrat == 90) otocObrazok(ObrazokVlavo, 3);
  }
  if (Max_obrat == 2 || Max_obrat == 4) {
    Obrat -= 1;
    if (Obrat == 90) otocObrazok(ObrazokVpravo, 4);
  }
  if (Obrat >= 180) {
    Obrat = 180;
    Max_obrat = 0;
  }
  if (Obrat <= 0) {
    Obrat = 0;
    Max_obrat = 0;
  }
}

void Ponorka::otocObrazok(const char *subor, double novyStav) {
  destroy_bitmap(Obrazok);
  Obrazok = nacitajBitmapu(subor);
  Max_obrat = novyStav;
  Uhol = 360 - Uhol;
}

// The bow point, 50 pixels ahead of the hull centre, before this step's move.
void Ponorka::predok() {
  double u = radiany(Uhol);
  Vx = Px + 50 * sin(u);
  Vx = (Vx - 50) - Otacanie / 90;
  Vy = Py + 50 * cos(u);
}

void Ponorka::Nakresli() {
  Py += Horedole;
  if (Bitmap == nullptr || Obrazok == nullptr) return;
  int y = static_cast<int>(Py - 12.5);
  if (0 < Obrat && Obrat < 90) {
    int x = static_cast<int>((Px - 50) + ((Obrat - 90) / 90) * 50);
    stretch_sprite(Bitmap, Obrazok, x, y, static_cast<int>(100 * (90 - Obrat) / 90), 25);
  }
  if (90 < Obrat && Obrat < 180) {
    int x = static_cast<int>((Px - 50) - ((Obrat - 90) / 90) * 50);
    stretch_sprite(Bitmap, Obrazok, x, y, static_cast<int>(100 * (Obrat - 90) / 90), 25);
  }
  // Level, the unrotated 100x25 box turns about the hull centre.
  int x = static_cast<int>((Px - 50) - 50);
  if (Obrat == 0) kresliOtoceny(320, x, y);
  if (Obrat == 180) kresliOtoceny(448, x, y);
}
