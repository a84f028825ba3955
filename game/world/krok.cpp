// The simulation step of the object manager and its target search and steering.
#include <cmath>

#include "layout.h"
#include "spravca.h"
#include "uhol.h"

int ked_vykresli = 1;

namespace {
const double DosahNavadzania = 300;  // homing range
const double ZiadnyCiel = 1000;      // target coordinates meaning "none found"
const double ZasahGulky = 6;         // bullet hit distance
}  // namespace

void Spravca::Najblizsi(Objekt *od, Objekt *zac, double &x, double &y, double &naj) {
  for (Objekt *o = zac; o != nullptr; o = o->GetDalsia()) {
    double d = vzdialSpravca(od->GetPx(), od->GetPy(), o->GetPx(), o->GetPy());
    if (d < naj) {
      naj = d;
      x = o->GetPx();
      y = o->GetPy();
    }
  }
}

// Probes a tenth of a pixel ahead along h + t, h and h - t; ties favour +t,
// then keeping the heading.
int Spravca::Vyber_smer(double x, double y, double cx, double cy, double uhol, double otacanie) {
  auto sonda = [&](double h) {
    double a = radiany(h);
    return vzdialSpravca(cx, cy, x + 0.1 * sin(a), y + 0.1 * cos(a));
  };
  double plus = sonda(uhol + otacanie), rovno = sonda(uhol), minus = sonda(uhol - otacanie);
  if (rovno >= plus && minus >= plus) return 1;
  if (plus > minus && rovno > minus) return -1;
  return 0;
}

bool Spravca::mimoPasma() {
  return Hrac.GetPx() > 750 || Hrac.GetPx() < 100;
}

// Outside the band the world moves under the player instead of the player.
void Spravca::posun(Objekt *o) {
  if (mimoPasma()) o->SetPx(o->GetPx() - Hrac.GetSx());
}

void Spravca::natoc(Objekt *o, double tx, double ty) {
  int r = Vyber_smer(o->GetPx(), o->GetPy(), tx, ty, o->GetUhol(), o->GetOtacanie());
  o->SetUhol(o->GetUhol() + o->GetOtacanie() * r);
}

void Spravca::krokHraca() {
  Hrac.Ovladanie();
  Hrac.Maxspeed();
  Hrac.Pohni();
  if (Hrac.GetPx() - 1 > 750 || Hrac.GetPx() + 1 < 100) Hrac.SetPx(Hrac.GetPx() - Hrac.GetSx());
}

void Spravca::krokNepriatelov(bool kresli) {
  for (Objekt *o = ZacNepr1; o != nullptr; o = o->GetDalsia()) {
    natoc(o, Hrac.GetPx(), Hrac.GetPy());
    posun(o);
    o->Pohni();
    if (kresli) o->Nakresli();
  }
}

void Spravca::krokVybuchov(bool kresli) {
  for (Objekt *o = ZacVybuch1; o != nullptr; o = o->GetDalsia()) {
    o->SetHealth(o->GetHealth() - 1);
    posun(o);
    o->Pohni();
    if (kresli) o->Nakresli();
  }
}

// The player's torpedoes home on the nearest enemy within range, unless that
// enemy lies at 1000 or beyond in either coordinate.
void Spravca::krokTorped(bool kresli) {
  for (Objekt *o = ZacStrela1; o != nullptr; o = o->GetDalsia()) {
    posun(o);
    o->Pohni();
    if (kresli) o->Nakresli();
    double x = ZiadnyCiel, y = ZiadnyCiel, naj = DosahNavadzania;
    Najblizsi(o, ZacNepr1, x, y, naj);
    if (x < ZiadnyCiel && y < ZiadnyCiel) natoc(o, x, y);
  }
}

void Spravca::krokNavnad(bool kresli) {
  for (Objekt *o = ZacStrela2; o != nullptr; o = o->GetDalsia()) {
    posun(o);
    o->Pohni();
    if (kresli) o->Nakresli();
  }
}

// Bullets expire or hit here; the first removal ends the pass.
void Spravca::krokGulok(bool kresli) {
  for (Objekt *o = ZacStrela4; o != nullptr; o = o->GetDalsia()) {
    posun(o);
    o->Pohni();
    bool koniec = o->GetHealth() < 1 || o->GetPrebijanie() >= o->GetReload();
    for (Objekt *e = ZacNepr1; e != nullptr && !koniec; e = e->GetDalsia())
      koniec = vzdialSpravca(e->GetPx(), e->GetPy(), o->GetPx(), o->GetPy()) < ZasahGulky;
    if (koniec) {
      Uber(TypStrela4, o);
      return;
    }
    if (kresli) o->Nakresli();
  }
}

// Enemy torpedoes prefer a decoy to the player at the same distance.
void Spravca::krokTorpedNepriatela(bool kresli) {
  for (Objekt *o = ZacStrela3; o != nullptr; o = o->GetDalsia()) {
    posun(o);
    double x = ZiadnyCiel, y = ZiadnyCiel, naj = DosahNavadzania;
    Najblizsi(o, ZacStrela2, x, y, naj);
    double d = vzdialSpravca(Hrac.GetPx(), Hrac.GetPy(), o->GetPx(), o->GetPy());
    if (d < naj) {
      x = Hrac.GetPx();
      y = Hrac.GetPy();
      naj = d;
    }
    if (naj < DosahNavadzania) natoc(o, x, y);
    o->Pohni();
    if (kresli) o->Nakresli();
  }
}

// The top 691 rows of the playfield fill the upper nine tenths of the screen.
void Spravca::ukazPlochu() {
  if (screen == nullptr || Buffer == nullptr) return;
  stretch_blit(Buffer, screen, 0, 0, 1024, 691, 0, 0, SCREEN_W, diel(SCREEN_H * 9, 10.0));
}

void Spravca::Krok() {
  bool kresli = ked_vykresli == 3;
  krokHraca();
  krokNepriatelov(kresli);
  krokVybuchov(kresli);
  krokTorped(kresli);
  krokNavnad(kresli);
  krokGulok(kresli);
  krokTorpedNepriatela(kresli);
  Hrac.Nakresli();
  if (kresli) {
    ukazPlochu();
    ked_vykresli = 0;
  }
  ked_vykresli += 1;
}
