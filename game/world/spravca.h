// The object manager: one doubly linked list per kind of object, the player's
// submarine and the playfield bitmap every object draws into. It alone
// creates (Pridaj) and deletes (Uber, or its destructor) listed objects.
#pragma once

#include <allegro.h>

#include "objekt.h"
#include "ponorka.h"

// Type codes (TypObjektu) by which objects are created and removed.
using TypObjektu = int;
constexpr TypObjektu TypNepr1 = 1;      // enemy submarine
constexpr TypObjektu TypStrela1 = 50;   // player's homing torpedo
constexpr TypObjektu TypStrela2 = 51;   // decoy
constexpr TypObjektu TypStrela3 = 52;   // enemy homing torpedo
constexpr TypObjektu TypStrela4 = 53;   // machine-gun bullet
constexpr TypObjektu TypVybuch1 = 200;  // explosion

// Drawing phase of Spravca::Krok: a step that starts at 3 draws. Starts at 1.
extern int ked_vykresli;

// Euclidean distance of (x1, y1) and (x2, y2).
double vzdialSpravca(double x1, double y1, double x2, double y2);

class Spravca {
 public:
  // Needs the 16-bit colour depth set: Buffer takes the current depth.
  Spravca();
  ~Spravca();
  Spravca(const Spravca &) = delete;
  Spravca &operator=(const Spravca &) = delete;

  // Creates an object of the type code, appends it to its list and sets its
  // fields; a new explosion deals its area damage at once.
  void Pridaj(int typ, double px, double py, double speed, double max_speed, double uhol,
              int health, int max_health, double otacanie, int vybuch);
  // Sets off the object's explosion, unlinks and deletes it; an enemy pays 100.
  void Uber(int typ, Objekt *objekt);
  // One simulation step of the whole world.
  void Krok();
  // The nearest object of the list from `zac` strictly nearer than `naj`.
  void Najblizsi(Objekt *od, Objekt *zac, double &x, double &y, double &naj);
  // Which way (+1, 0, -1 times the turn rate) brings (x, y) closer to (cx, cy).
  int Vyber_smer(double x, double y, double cx, double cy, double uhol, double otacanie);

  Objekt *GetZacNepr1() { return ZacNepr1; }
  void SetZacNepr1(Objekt *v) { ZacNepr1 = v; }
  Objekt *GetKonNepr1() { return KonNepr1; }
  void SetKonNepr1(Objekt *v) { KonNepr1 = v; }
  Objekt *GetZacVybuch1() { return ZacVybuch1; }
  void SetZacVybuch1(Objekt *v) { ZacVybuch1 = v; }
  Objekt *GetKonVybuch1() { return KonVybuch1; }
  void SetKonVybuch1(Objekt *v) { KonVybuch1 = v; }
  Objekt *GetZacStrela1() { return ZacStrela1; }
  void SetZacStrela1(Objekt *v) { ZacStrela1 = v; }
  Objekt *GetKonStrela1() { return KonStrela1; }
  void SetKonStrela1(Objekt *v) { KonStrela1 = v; }
  Objekt *GetZacStrela2() { return ZacStrela2; }
  void SetZacStrela2(Objekt *v) { ZacStrela2 = v; }
  Objekt *GetKonStrela2() { return KonStrela2; }
  void SetKonStrela2(Objekt *v) { KonStrela2 = v; }
  Objekt *GetZacStrela3() { return ZacStrela3; }
  void SetZacStrela3(Objekt *v) { ZacStrela3 = v; }
  Objekt *GetKonStrela3() { return KonStrela3; }
  void SetKonStrela3(Objekt *v) { KonStrela3 = v; }
  Objekt *GetZacStrela4() { return ZacStrela4; }
  void SetZacStrela4(Objekt *v) { ZacStrela4 = v; }
  Objekt *GetKonStrela4() { return KonStrela4; }
  void SetKonStrela4(Objekt *v) { KonStrela4 = v; }

 private:
  Objekt *ZacNepr1 = nullptr, *KonNepr1 = nullptr;
  Objekt *ZacVybuch1 = nullptr, *KonVybuch1 = nullptr;
  Objekt *ZacStrela1 = nullptr, *KonStrela1 = nullptr;
  Objekt *ZacStrela2 = nullptr, *KonStrela2 = nullptr;
  Objekt *ZacStrela3 = nullptr, *KonStrela3 = nullptr;
  Objekt *ZacStrela4 = nullptr, *KonStrela4 = nullptr;

 public:
  Ponorka Hrac;    // the player, used directly by the game program
  BITMAP *Buffer;  // the 1024x768 playfield, used directly by the game program

 private:
  // What a type code stands for: its list and how an object of it is made.
  struct Druh {
    TypObjektu typ;
    Objekt *Spravca::*zac;
    Objekt *Spravca::*kon;
    Objekt *(*vytvor)();
  };
  // Every code, in the order the destructor empties their lists.
  static const Druh druhy[6];
  // The code's entry; null for an unknown code.
  static const Druh *druh(int typ);
  void plosneZasahy(Objekt *vybuch);
  void zasiahni(Objekt *ciel, double vzdialenost, int polomer);
  void zasiahniHraca(double ex, double ey, int polomer);
  bool jeVZozname(Objekt *zac, Objekt *objekt);

  // Parts of Krok.
  bool mimoPasma();
  void posun(Objekt *o);
  void natoc(Objekt *o, double tx, double ty);
  void krokHraca();
  void krokNepriatelov(bool kresli);
  void krokVybuchov(bool kresli);
  void krokTorped(bool kresli);
  void krokNavnad(bool kresli);
  void krokGulok(bool kresli);
  void krokTorpedNepriatela(bool kresli);
  void ukazPlochu();
};
