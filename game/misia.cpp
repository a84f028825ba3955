#include "misia.h"

#include <cmath>

#include "hodiny.h"
#include "layout.h"
#include "status_bar.h"
#include "uhol.h"

int kedy_vykresli = 1;

namespace {

bool pripraveny(Ponorka &hrac, int slot) {
  return hrac.GetNabijanie(slot) >= hrac.GetPrebi(slot);
}

bool mrtvyAleboStary(Objekt *o) {
  return o->GetHealth() <= 0 || o->GetPrebijanie() >= o->GetReload();
}

// F: one torpedo from the first charged tube, at least Reload steps after the last.
void torpedo(Spravca &s) {
  Ponorka &h = s.Hrac;
  if (!key[KEY_F] || h.GetTorpedo() <= 0 || h.GetPrebijanie() < h.GetReload()) return;
  for (int trubica = 0; trubica < 4; trubica++) {
    if (!pripraveny(h, trubica)) continue;
    h.SetNabijanie(trubica, 0);
    h.SetTorpedo(h.GetTorpedo() - 1);
    s.Pridaj(TypStrela1, h.GetVx(), h.GetVy(), h.GetSpeed(), h.GetMax_speed() * 1.2, h.GetUhol(),
             1000, 1000, 0.4, 50);
    h.SetPrebijanie(0);
    return;
  }
}

void gulomet(Spravca &s) {
  Ponorka &h = s.Hrac;
  if (!key[KEY_C] || !pripraveny(h, SlotGulomet)) return;
  s.Pridaj(TypStrela4, h.GetVx(), h.GetVy(), h.GetSpeed(), h.GetMax_speed(), h.GetUhol(), 300, 300,
           0, 20);
  h.SetNabijanie(SlotGulomet, 0);
}

// X: a decoy from the stern point, the bow point mirrored through the hull centre.
void navnada(Spravca &s) {
  Ponorka &h = s.Hrac;
  if (!key[KEY_X] || !pripraveny(h, SlotNavnada) || h.GetNavnada() <= 0) return;
  h.SetNabijanie(SlotNavnada, 0);
  h.SetNavnada(h.GetNavnada() - 1);
  s.Pridaj(TypStrela2, 2 * h.GetPx() - h.GetVx() - 100, 2 * h.GetPy() - h.GetVy(), h.GetSpeed(),
           h.GetSpeed(), h.GetUhol(), 1500, 1500, 0, 1);
}

// R: eighteen explosions 50 pixels apart, 100 to 950 ahead of the bow.
void vybuchy(Spravca &s) {
  Ponorka &h = s.Hrac;
  if (!key[KEY_R] || !pripraveny(h, SlotVybuchy)) return;
  h.SetNabijanie(SlotVybuchy, 0);
  const double u = radiany(h.GetUhol());
  for (int k = 2; k <= 19; k++)
    s.Pridaj(TypVybuch1, h.GetVx() + sin(u) * (50 * k), h.GetVy() + cos(u) * (50 * k), 0, 0, 0, 75,
             75, 0, 0);
}

// E: one large blast at the centre of the playfield.
void stred(Spravca &s) {
  Ponorka &h = s.Hrac;
  if (!key[KEY_E] || !pripraveny(h, SlotStred)) return;
  h.SetNabijanie(SlotStred, 0);
  s.Pridaj(TypVybuch1, 512, 384, 0, 0, 0, 400, 400, 0, 0);
}

void zbrane(Spravca &s) {
  if (!keypressed()) return;
  torpedo(s);
  gulomet(s);
  navnada(s);
  vybuchy(s);
  stred(s);
}

double vzdialenost(Objekt *a, Objekt *b) {
  return vzdialPokus(a->GetPx(), a->GetPy(), b->GetPx(), b->GetPy());
}

void pasNavnad(Spravca &s) {
  for (Objekt *d = s.GetZacStrela2(); d; d = d->GetDalsia())
    if (mrtvyAleboStary(d)) return s.Uber(TypStrela2, d);
}

// Whether t lies within 15 of the hull centre or of the front or rear midpoint.
bool zasahujeTrup(Ponorka &h, Objekt *t) {
  const double px = h.GetPx(), py = h.GetPy(), vx = h.GetVx(), vy = h.GetVy();
  const double cx = px - 50, cy = py;
  if (vzdialPokus(t->GetPx(), t->GetPy(), cx, cy) >= 50) return false;
  const double body[3][2] = {
      {cx, cy}, {(px - 50 + vx) / 2, (py + vy) / 2}, {(3 * px - vx - 150) / 2, (3 * py - vy) / 2}};
  for (const auto &b : body)
    if (vzdialPokus(t->GetPx(), t->GetPy(), b[0], b[1]) < 15) return true;
  return false;
}

// Enemy torpedoes: expired ones, one that reaches a decoy (with the decoy),
// and one that hits the player's hull; its explosion does the damage.
void pasTorpedNepriatela(Spravca &s) {
  for (Objekt *t = s.GetZacStrela3(); t; t = t->GetDalsia()) {
    if (mrtvyAleboStary(t)) return s.Uber(TypStrela3, t);
    for (Objekt *d = s.GetZacStrela2(); d; d = d->GetDalsia()) {
      if (vzdialenost(d, t) < 8) {
        s.Uber(TypStrela3, t);
        return s.Uber(TypStrela2, d);
      }
    }
    if (zasahujeTrup(s.Hrac, t)) return s.Uber(TypStrela3, t);
  }
}

void pasVybuchov(Spravca &s) {
  for (Objekt *v = s.GetZacVybuch1(); v; v = v->GetDalsia())
    if (v->GetHealth() <= 0) return s.Uber(TypVybuch1, v);
}

// Enemies: the first dead one goes; those before it fire when their time has come.
void pasNepriatelov(Spravca &s) {
  for (Objekt *e = s.GetZacNepr1(); e; e = e->GetDalsia()) {
    if (e->GetHealth() <= 0) return s.Uber(TypNepr1, e);
    if (e->GetPrebijanie() < e->GetReload()) continue;
    e->SetPrebijanie(0);
    const double u = radiany(e->GetUhol());
    s.Pridaj(TypStrela3, e->GetPx() + sin(u) * 25, e->GetPy() + cos(u) * 25, 0.3, 0.3, e->GetUhol(),
             1000, 1000, 0.5, 40);
  }
}

// Player torpedoes: expired ones, and one within 18 of an enemy, whose
// explosion then damages the enemy.
void pasTorped(Spravca &s) {
  for (Objekt *t = s.GetZacStrela1(); t; t = t->GetDalsia()) {
    if (mrtvyAleboStary(t)) return s.Uber(TypStrela1, t);
    for (Objekt *e = s.GetZacNepr1(); e; e = e->GetDalsia())
      if (vzdialenost(t, e) < 18) return s.Uber(TypStrela1, t);
  }
}

// Shows the bar drawn last time, then draws this iteration's into status_bar.
void statusBar(Spravca &s, BITMAP *status_bar, ALFONT_FONT *hud, int pocet_vypoctov) {
  blit(status_bar, screen, 0, 0, 0, SCREEN_H * 9 / 10, SCREEN_W, diel(SCREEN_H, 10.0));
  Ponorka &h = s.Hrac;
  auto slot = [&h](int i) { return percento(h.GetNabijanie(i), h.GetPrebi(i)); };
  drawStatusBar(status_bar, hud, percento(h.GetHealth(), h.GetMax_health()), slot(SlotNavnada),
                slot(0), slot(1), slot(2), slot(3), h.GetTorpedo(), h.GetNavnada(),
                pocet_vypoctov / 100, h.GetMoney(), true, makecol(255, 255, 0),
                makecol(128, 128, 128));
}

// The frame wait for the mode's width: none at widths the game has no pace for.
int cakanie(int sirka) {
  switch (sirka) {
    case 1024:
      return 15;
    case 1280:
      return 12;
    case 640:
      return 20;
    default:
      return 0;
  }
}

void iteracia(Spravca &s, BITMAP *more, BITMAP *status_bar, ALFONT_FONT *hud, int &pocet_vypoctov) {
  zbrane(s);
  pasNavnad(s);
  pasTorpedNepriatela(s);
  pasVybuchov(s);
  pasNepriatelov(s);
  pasTorped(s);
  const bool kresli = kedy_vykresli == 3;
  if (kresli) blit(more, s.Buffer, 0, 0, 0, 0, 1024, 768);
  s.Krok();
  if (kresli) {
    statusBar(s, status_bar, hud, pocet_vypoctov);
    kedy_vykresli = 0;
    pockaj(cakanie(SCREEN_W));
  }
  kedy_vykresli++;
  pocet_vypoctov++;
}

}  // namespace

double vzdialPokus(double x1, double y1, double x2, double y2) {
  return vzdialSpravca(x1, y1, x2, y2);
}

int percento(int a, int b) {
  return 100 * a / b;
}

void misia(Spravca &spravca, BITMAP *more, BITMAP *status_bar, ALFONT_FONT *hud,
           int &pocet_vypoctov) {
  while (spravca.GetZacNepr1()) iteracia(spravca, more, status_bar, hud, pocet_vypoctov);
}
