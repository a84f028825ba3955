// The player's submarine: stocks, money, the turn-about, depth drift, the bow
// point weapons are launched from, and eight weapon slots. Its Px, Py is the
// right end of the level hull; the hull centre is (Px - 50, Py).
#pragma once

#include "objekt.h"

// Weapon slots: tubes 0 to 3, then these.
constexpr int SlotNavnada = 4;  // decoy launcher (X)
constexpr int SlotVybuchy = 5;  // explosion line (R)
constexpr int SlotStred = 6;    // centre blast (E)
constexpr int SlotGulomet = 7;  // machine gun (C)
constexpr int PocetSlotov = 8;

class Ponorka : public Objekt {
 public:
  Ponorka();

  // Holds Speed between -Max_speed / 2 and Max_speed.
  void Maxspeed();
  // One step of keyboard control, recharge, limits, turn-about and bow point.
  void Ovladanie();
  // Applies the drift and draws the hull; called on every step.
  void Nakresli() override;

  int GetTorpedo() { return Torpedo; }
  void SetTorpedo(int v) { Torpedo = v; }
  int GetNavnada() { return Navnada; }
  void SetNavnada(int v) { Navnada = v; }
  int GetMoney() { return Money; }
  void SetMoney(int v) { Money = v; }
  double GetMax_obrat() { return Max_obrat; }
  void SetMax_obrat(double v) { Max_obrat = v; }
  double GetObrat() { return Obrat; }
  void SetObrat(double v) { Obrat = v; }
  double GetHoredole() { return Horedole; }
  void SetHoredole(double v) { Horedole = v; }
  double GetVx() { return Vx; }
  void SetVx(double v) { Vx = v; }
  double GetVy() { return Vy; }
  void SetVy(double v) { Vy = v; }
  // The slot index is not checked: callers pass 0 to 7.
  int GetNabijanie(int slot) { return Nabijanie[slot]; }
  void SetNabijanie(int slot, int v) { Nabijanie[slot] = v; }
  int GetPrebi(int slot) { return Prebi[slot]; }

 private:
  int Torpedo;
  int Navnada;
  int Money;
  double Max_obrat;  // 0 idle, 1 and 3 turning left, 2 and 4 turning right
  double Obrat;      // 0 facing right ... 180 facing left
  double Horedole;
  double Vx;
  double Vy;
  int Nabijanie[PocetSlotov];
  int Prebi[PocetSlotov];

  void nabi();
  void tahAPriklon();
  void obmedzUhol();
  void dno();
  void drift();
  void obrat();
  void otocObrazok(const char *subor, double novyStav);
  void predok();
};
