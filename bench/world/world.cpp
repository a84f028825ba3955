#include "world.h"

#include <initializer_list>
#include <random>

namespace {

// One cycle of the mix, kinds interleaved so that small worlds hold every kind.
const TypObjektu kMix[20] = {TypNepr1, TypStrela1, TypStrela3, TypStrela2, TypStrela4,
                             TypNepr1, TypStrela1, TypStrela3, TypVybuch1, TypStrela2,
                             TypNepr1, TypStrela1, TypStrela3, TypStrela4, TypStrela2,
                             TypNepr1, TypStrela1, TypStrela3, TypStrela4, TypVybuch1};

struct Miesto {
  double x, y;
};

class Rozsev {
 public:
  Miesto dalsie() { return {x_(gen_), y_(gen_)}; }

 private:
  std::mt19937 gen_{20261215};
  std::uniform_real_distribution<double> x_{0, 1000}, y_{110, 600};
};

// The mission loop's heading, health, turn rate and blast radius for each
// kind; speed and top speed are 0 for all. In the order of creation: enemies
// first, so that bullets can keep clear of them; explosions next, so that
// their area damage cannot bring a bullet to 0.
struct Druh {
  TypObjektu typ;
  double uhol;
  int zdravie;
  double otacanie;
  int vybuch;
};
const Druh kDruhy[] = {
    {TypNepr1, 270, 1500, 0.2, 100},  {TypVybuch1, 0, 75, 0, 0},
    {TypStrela1, 90, 1000, 0.4, 50},  {TypStrela2, 90, 1500, 0, 1},
    {TypStrela3, 270, 1000, 0.5, 40}, {TypStrela4, 90, 300, 0, 20},
};

void pridaj(Spravca &s, const Druh &d, Miesto m) {
  s.Pridaj(d.typ, m.x, m.y, 0, 0, d.uhol, d.zdravie, d.zdravie, d.otacanie, d.vybuch);
}

bool blizkoNepriatela(Spravca &s, Miesto m) {
  for (Objekt *e = s.GetZacNepr1(); e; e = e->GetDalsia())
    if (vzdialSpravca(e->GetPx(), e->GetPy(), m.x, m.y) < 7) return true;
  return false;
}

void pridajDruh(Spravca &s, Rozsev &rozsev, const Druh &d, int n) {
  for (int i = 0; i < n; i++) {
    if (kMix[i % 20] != d.typ) continue;
    Miesto m = rozsev.dalsie();
    while (d.typ == TypStrela4 && blizkoNepriatela(s, m)) m = rozsev.dalsie();
    pridaj(s, d, m);
  }
}

}  // namespace

void naplnSvet(Spravca &s, int n) {
  s.Hrac.SetSpeed(0);
  s.Hrac.SetMax_speed(0);
  Rozsev rozsev;
  for (const Druh &d : kDruhy) pridajDruh(s, rozsev, d, n);
}

void omladSvet(Spravca &s) {
  for (Objekt *v = s.GetZacVybuch1(); v; v = v->GetDalsia()) v->SetHealth(v->GetMax_health());
  for (Objekt *zac : {s.GetZacNepr1(), s.GetZacStrela1(), s.GetZacStrela2(), s.GetZacStrela3(),
                      s.GetZacStrela4()})
    for (Objekt *o = zac; o; o = o->GetDalsia()) o->SetPrebijanie(0);
}
