// The base of every moving thing in a mission: position, motion, counters,
// its own sprite image and the bitmap it draws into.
#pragma once

#include <allegro.h>

class Objekt {
 public:
  Objekt();
  // Virtual because the manager deletes every kind through an Objekt pointer.
  virtual ~Objekt();
  Objekt(const Objekt &) = delete;
  Objekt &operator=(const Objekt &) = delete;

  // Draws the object into its Bitmap; the base draws nothing.
  virtual void Nakresli();
  // One movement step along the heading, with the surface band and ageing.
  void Pohni();

  double GetPx() { return Px; }
  void SetPx(double v) { Px = v; }
  double GetPy() { return Py; }
  void SetPy(double v) { Py = v; }
  double GetSx() { return Sx; }
  void SetSx(double v) { Sx = v; }
  double GetSy() { return Sy; }
  void SetSy(double v) { Sy = v; }
  int GetHealth() { return Health; }
  void SetHealth(int v) { Health = v; }
  int GetMax_health() { return Max_health; }
  void SetMax_health(int v) { Max_health = v; }
  Objekt *GetDalsia() { return Dalsia; }
  void SetDalsia(Objekt *v) { Dalsia = v; }
  Objekt *GetPredosla() { return Predosla; }
  void SetPredosla(Objekt *v) { Predosla = v; }
  double GetMax_speed() { return Max_speed; }
  void SetMax_speed(double v) { Max_speed = v; }
  double GetSpeed() { return Speed; }
  void SetSpeed(double v) { Speed = v; }
  double GetZrychlenie() { return Zrychlenie; }
  void SetZrychlenie(double v) { Zrychlenie = v; }
  double GetOtacanie() { return Otacanie; }
  void SetOtacanie(double v) { Otacanie = v; }
  double GetUhol() { return Uhol; }
  void SetUhol(double v) { Uhol = v; }
  BITMAP *GetObrazok() { return Obrazok; }
  // Only stores the pointer: an image it replaces is not released.
  void SetObrazok(BITMAP *v) { Obrazok = v; }
  int GetPrebijanie() { return Prebijanie; }
  void SetPrebijanie(int v) { Prebijanie = v; }
  int GetReload() { return Reload; }
  void SetReload(int v) { Reload = v; }
  int GetVybuch() { return Vybuch; }
  void SetVybuch(int v) { Vybuch = v; }
  void SetBitmap(BITMAP *v) { Bitmap = v; }

 protected:
  double Px;
  double Py;
  double Sx;
  double Sy;
  int Health;
  int Max_health;
  Objekt *Dalsia;
  Objekt *Predosla;
  double Max_speed;
  double Speed;
  double Zrychlenie;
  double Otacanie;
  double Uhol;
  BITMAP *Obrazok;  // owned
  int Prebijanie;
  int Reload;
  int Vybuch;
  BITMAP *Bitmap;  // borrowed: the manager's Buffer

  // Draws Obrazok turned to the heading, for an image drawn pointing right
  // (base angle 320) or left (448), unrotated box at (x, y).
  void kresliOtoceny(int zakladnyUhol, int x, int y);
};

// Allegro's rotation angle for a heading: base angle minus the heading in
// 256ths of a turn, the product rounded to a double, less its whole turns,
// and truncated; always within a turn of the base angle.
fixed uholSpritu(int zakladnyUhol, double uhol);
