/*
 * Keeps the world's objects in one doubly linked list per type code, reached through the druhy
 * table of member pointers, and creates, damages and removes them. Pridaj builds an object from
 * its code, appends it and, for an explosion, deals area damage at once. Uber checks that the
 * object is in its list, sets off its explosion through Pridaj while it is still linked, then
 * unlinks and deletes it. The destructor frees every list, then Buffer.
 */
#include "spravca.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "nepriatelia.h"
#include "strela.h"
#include "vybuch.h"

double vzdialSpravca(double x1, double y1, double x2, double y2) {
  return sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}

namespace {
template <class T>
Objekt *vytvor() {
  return new T();
}

// The next pointer is read before the delete because the node cannot be touched afterwards.
void zmazZoznam(Objekt *zac) {
  while (zac != nullptr) {
    Objekt *dalsia = zac->GetDalsia();
    delete zac;
    zac = dalsia;
  }
}
}  // namespace

// Each entry pairs a code with pointers to its head and tail members, so Pridaj, Uber and the
// destructor reach the right list without a switch on the code.
const Spravca::Druh Spravca::druhy[6] = {
    {TypNepr1, &Spravca::ZacNepr1, &Spravca::KonNepr1, vytvor<Nepr1>},
    {TypVybuch1, &Spravca::ZacVybuch1, &Spravca::KonVybuch1, vytvor<Vybuch1>},
    {TypStrela1, &Spravca::ZacStrela1, &Spravca::KonStrela1, vytvor<Strela1>},
    {TypStrela2, &Spravca::ZacStrela2, &Spravca::KonStrela2, vytvor<Strela2>},
    {TypStrela3, &Spravca::ZacStrela3, &Spravca::KonStrela3, vytvor<Strela3>},
    {TypStrela4, &Spravca::ZacStrela4, &Spravca::KonStrela4, vytvor<Strela4>},
};

const Spravca::Druh *Spravca::druh(int typ) {
  for (const Druh &d : druhy)
    if (d.typ == typ) return &d;
  return nullptr;
}

Spravca::Spravca() {
  // On failure Buffer stays null and every object gets a null Bitmap, which the drawing code
  // checks before it draws.
  Buffer = create_bitmap(1024, 768);
  if (Buffer == nullptr) fprintf(stderr, "Spravca: nemozem vytvorit Buffer 1024x768\n");
  // The player starts out drawing to screen; from here on it draws into the playfield like the
  // listed objects.
  Hrac.SetBitmap(Buffer);
}

Spravca::~Spravca() {
  for (const Druh &d : druhy) zmazZoznam(this->*d.zac);
  // Nothing draws after this: the player is destroyed next and only frees its image.
  destroy_bitmap(Buffer);
}

void Spravca::Pridaj(int typ, double px, double py, double speed, double max_speed, double uhol,
                     int health, int max_health, double otacanie, int vybuch) {
  const Druh *d = druh(typ);
  if (d == nullptr) {
    printf("Zadal si objekt, ktory neexistuje vo funkcii pridaj\n");
    return;
  }
  // References to the manager's own head and tail members, so assigning them relinks the list
  // itself.
  Objekt *&zac = this->*d->zac, *&kon = this->*d->kon;
  Objekt *o = d->vytvor();
  printf("Objekt %d", typ);
  o->SetBitmap(Buffer);
  // An empty list gets the new object as both its head and its tail.
  if (zac == nullptr) {
    o->SetDalsia(nullptr);
    o->SetPredosla(nullptr);
    zac = kon = o;
    printf("  PRVY\n");
  } else {
    kon->SetDalsia(o);
    o->SetPredosla(kon);
    kon = o;
    printf("  INY\n");
  }
  // The fields are set after linking but before plosneZasahy, which reads Px, Py and Max_health.
  o->SetPx(px);
  o->SetPy(py);
  o->SetSpeed(speed);
  o->SetMax_speed(max_speed);
  o->SetUhol(uhol);
  o->SetHealth(health);
  o->SetMax_health(max_health);
  o->SetOtacanie(otacanie);
  o->SetVybuch(vybuch);
  printf(" uspesne pridany \n");
  if (typ == TypVybuch1) plosneZasahy(o);
}

// A new explosion hurts everything strictly within its radius, once.
void Spravca::plosneZasahy(Objekt *vybuch) {
  double ex = vybuch->GetPx(), ey = vybuch->GetPy();
  int polomer = vybuch->GetMax_health();
  // The explosion list is not walked, so explosions never damage one another.
  for (Objekt *zac : {ZacNepr1, ZacStrela1, ZacStrela2, ZacStrela3, ZacStrela4})
    for (Objekt *o = zac; o != nullptr; o = o->GetDalsia())
      zasiahni(o, vzdialSpravca(ex, ey, o->GetPx(), o->GetPy()), polomer);
  zasiahniHraca(ex, ey, polomer);
}

void Spravca::zasiahni(Objekt *ciel, double vzdialenost, int polomer) {
  // Strictly inside: a target exactly at the radius is untouched.
  if (!(vzdialenost < polomer)) return;
  double r = polomer - vzdialenost;
  // Damage is the square of the depth inside the blast: radius 30 at distance 20 gives r = 10, so
  // health 150 drops to 50 and health 80 is held at 0, never negative.
  double zostatok = ciel->GetHealth() - r * r;
  ciel->SetHealth(zostatok <= 0 ? 0 : static_cast<int>(zostatok));
}

// The player is measured at its hull centre and the two hull midpoints.
void Spravca::zasiahniHraca(double ex, double ey, int polomer) {
  double px = Hrac.GetPx(), py = Hrac.GetPy(), vx = Hrac.GetVx(), vy = Hrac.GetVy();
  double stred = vzdialSpravca(ex, ey, px - 50, py);
  // Midpoint of the hull centre and the bow point.
  double predok = vzdialSpravca(ex, ey, (px - 50 + vx) / 2, (py + vy) / 2);
  // Midpoint of the hull centre and the bow point mirrored about the centre.
  double zad = vzdialSpravca(ex, ey, (3 * px - 150 - vx) / 2, (3 * py - vy) / 2);
  zasiahni(&Hrac, fmin(stred, fmin(predok, zad)), polomer);
}

bool Spravca::jeVZozname(Objekt *zac, Objekt *objekt) {
  for (Objekt *o = zac; o != nullptr; o = o->GetDalsia())
    if (o == objekt) return true;
  return false;
}

void Spravca::Uber(int typ, Objekt *objekt) {
  if (objekt == nullptr) {
    printf("Nepokusaj sa vymazat Objekt typu %d ktory nie je\n", typ);
    return;
  }
  const Druh *d = druh(typ);
  if (d == nullptr || !jeVZozname(this->*d->zac, objekt)) {
    // Unlinking it from the wrong list would break both lists.
    printf("Objekt nie je v zozname typu %d\n", typ);
    return;
  }
  // Explosions spawn none, so removals cannot chain. The blast takes Vybuch as both its countdown
  // and its radius, and since the object is still linked, the blast reaches it too.
  if (typ != TypVybuch1)
    Pridaj(TypVybuch1, objekt->GetPx(), objekt->GetPy(), 0, 0, 0, objekt->GetVybuch(),
           objekt->GetVybuch(), 0, 0);
  Objekt *predosla = objekt->GetPredosla(), *dalsia = objekt->GetDalsia();
  if (predosla != nullptr) printf("po1");
  if (dalsia != nullptr) printf("po2");
  // With no predecessor the object was the head, so the head moves on to its successor.
  if (predosla != nullptr)
    predosla->SetDalsia(dalsia);
  else
    this->*d->zac = dalsia;
  // With no successor it was the tail, so the tail moves back.
  if (dalsia != nullptr)
    dalsia->SetPredosla(predosla);
  else
    this->*d->kon = predosla;
  delete objekt;
  printf("%d%d", predosla != nullptr, dalsia != nullptr);
  if (typ == TypNepr1) Hrac.SetMoney(Hrac.GetMoney() + 100);
  printf(" Uber %d\n", typ);
}
