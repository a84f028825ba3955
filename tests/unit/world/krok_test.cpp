// The simulation step: drawing phase, scrolling, homing, bullets, steering.
#include <gtest/gtest.h>

#include <memory>

#include "spravca.h"
#include "world_support.h"

namespace {
class KrokTest : public testing::Test {
 protected:
  void SetUp() override {
    releaseAllKeys();
    novy();
  }
  void TearDown() override { ked_vykresli = 1; }
  // A fresh world at the first step of a run, with the player standing still
  // at (150, 384), level, facing right.
  void novy() {
    ked_vykresli = 1;
    s.reset();
    s = std::make_unique<Spravca>();
    s->Hrac.SetSpeed(0);
  }
  // Adds an object at rest and returns it (the tail of its list).
  Objekt *pridaj(int typ, double px, double py, double uhol = 0, double otacanie = 0.5) {
    s->Pridaj(typ, px, py, 0, 0, uhol, 300, 300, otacanie, 20);
    switch (typ) {
      case TypNepr1:
        return s->GetKonNepr1();
      case TypStrela1:
        return s->GetKonStrela1();
      case TypStrela2:
        return s->GetKonStrela2();
      case TypStrela3:
        return s->GetKonStrela3();
      case TypStrela4:
        return s->GetKonStrela4();
    }
    return s->GetKonVybuch1();
  }
  std::unique_ptr<Spravca> s;
};

int pocet(Objekt *zac) {
  int n = 0;
  for (Objekt *o = zac; o != nullptr; o = o->GetDalsia()) n++;
  return n;
}
}  // namespace

TEST_F(KrokTest, DrawsAndShowsOnEveryThirdStep) {
  // A stand-in driver of the game's mode, so the copy has a real size.
  GFX_DRIVER fake = {};
  fake.w = 1024;
  fake.h = 768;
  GFX_DRIVER *old_driver = gfx_driver;
  BITMAP *old_screen = screen;
  BitmapHolder obrazovka = blankCanvas(1024, 768);
  gfx_driver = &fake;
  screen = obrazovka.get();

  Objekt *v = pridaj(TypVybuch1, 500, 300);
  v->SetHealth(1000);  // keeps drawing a ring of radius 300 - health
  v->SetMax_health(1010);
  const int more = makecol(0, 0, 128);
  for (int krok = 1; krok <= 6; krok++) {
    clear_to_color(s->Buffer, more);
    clear_to_color(screen, 0);
    s->Krok();
    bool kresli = krok % 3 == 0;
    int r = 1010 - 1000 + krok;
    EXPECT_EQ(getpixel(s->Buffer, 500 + r, 300) != more, kresli) << krok;
    EXPECT_EQ(getpixel(screen, 0, 0), kresli ? more : 0) << krok;
    EXPECT_EQ(getpixel(screen, 1023, 690), kresli ? more : 0) << krok;
    EXPECT_EQ(getpixel(screen, 0, 691), 0) << "the status bar's rows";
    EXPECT_EQ(ked_vykresli, krok % 3 + 1);
  }
  screen = old_screen;
  gfx_driver = old_driver;
}

TEST_F(KrokTest, ExplosionCountsDownOnEveryStep) {
  Objekt *v = pridaj(TypVybuch1, 500, 300);
  for (int krok = 1; krok <= 4; krok++) {
    s->Krok();
    EXPECT_EQ(v->GetHealth(), 300 - krok);
  }
}

TEST_F(KrokTest, WorldScrollsUnderThePlayerOutsideTheBand) {
  struct {
    double px, uhol, speed;
    double px_po, posun;
  } cases[] = {
      {751.5, 90, 0.5, 751.5, -0.5},  // held back, world moves
      {750.5, 90, 0.3, 750.8, -0.3},  // not held (margin of 1), world still moves
      {400, 90, 0.5, 400.5, 0},      {98.5, 270, 0.5, 98.5, 0.5}, {99.5, 270, 0.5, 99.0, 0.5},
  };
  for (const auto &c : cases) {
    novy();
    s->Hrac.SetPx(c.px);
    s->Hrac.SetUhol(c.uhol);
    s->Hrac.SetSpeed(c.speed);
    Objekt *navnada = pridaj(TypStrela2, 400, 300);
    Objekt *vybuch = pridaj(TypVybuch1, 600, 300);
    s->Krok();
    EXPECT_NEAR(s->Hrac.GetPx(), c.px_po, 1e-9) << c.px;
    EXPECT_NEAR(navnada->GetPx(), 400 + c.posun, 1e-9) << c.px;
    EXPECT_NEAR(vybuch->GetPx(), 600 + c.posun, 1e-9) << c.px;
  }
}

TEST_F(KrokTest, PlayerTorpedoHomesOnTheNearestEnemyInRange) {
  struct {
    double tx, ty, torpedo_uhol;
    double e1x, e1y, e2x, e2y;  // second enemy absent when e2x is 0
    double uhol_po;
  } cases[] = {
      {200, 300, 0, 500, 300, 0, 0, 0},        // exactly 300 away: out of range
      {200, 300, 0, 499.9, 300, 0, 0, 0.5},    // just inside: turns toward it
      {900, 300, 0, 1000, 300, 0, 0, 0},       // x of 1000 means none
      {200, 950, 90, 200, 1000, 0, 0, 90},     // so does y of 1000
      {950, 300, 0, 1000, 300, 750, 300, 0},   // the nearest decides, even out of bounds
      {500, 300, 0, 600, 300, 400, 300, 0.5},  // a tie goes to the head of the list
      {500, 300, 0, 400, 300, 600, 300, -0.5},
  };
  for (const auto &c : cases) {
    novy();
    pridaj(TypNepr1, c.e1x, c.e1y);
    if (c.e2x != 0) pridaj(TypNepr1, c.e2x, c.e2y);
    Objekt *t = pridaj(TypStrela1, c.tx, c.ty, c.torpedo_uhol);
    s->Krok();
    EXPECT_DOUBLE_EQ(t->GetUhol(), c.uhol_po) << c.tx << "," << c.ty << " -> " << c.e1x;
  }
}

TEST_F(KrokTest, EnemyTorpedoPrefersADecoyToThePlayer) {
  // The torpedo points right; the player lies straight above it (a turn to
  // +0.5), a decoy straight ahead (no turn).
  struct {
    double ty;
    bool navnada;
    double uhol_po;
  } cases[] = {
      {584, true, 90},    // both 200 away: the decoy
      {583, true, 90.5},  // player 199 away, decoy 200
      {684, false, 90},   // player exactly 300 away: not steered
      {683.9, false, 90.5},
  };
  for (const auto &c : cases) {
    novy();
    if (c.navnada) pridaj(TypStrela2, 350, c.ty);
    Objekt *t = pridaj(TypStrela3, 150, c.ty, 90);
    s->Krok();
    EXPECT_DOUBLE_EQ(t->GetUhol(), c.uhol_po) << c.ty;
  }
}

TEST_F(KrokTest, BulletRemovedWhenExpiredOrWithinSixOfAnEnemy) {
  struct {
    double bx;
    int health, vek;
    bool odstranena;
  } cases[] = {
      {506, 300, 0, false},   {505.99, 300, 0, true}, {800, 0, 0, true},
      {800, 300, 498, false}, {800, 300, 499, true},  // its move makes it 500, its lifetime
  };
  for (const auto &c : cases) {
    novy();
    pridaj(TypNepr1, 500, 300);
    Objekt *g = pridaj(TypStrela4, c.bx, 300);
    g->SetHealth(c.health);
    g->SetPrebijanie(c.vek);
    s->Krok();
    EXPECT_EQ(pocet(s->GetZacStrela4()), c.odstranena ? 0 : 1) << c.bx;
    EXPECT_EQ(pocet(s->GetZacVybuch1()), c.odstranena ? 1 : 0) << c.bx;
  }
}

TEST_F(KrokTest, FirstRemovalEndsTheBulletPassOnly) {
  Objekt *prva = pridaj(TypStrela4, 800, 300);
  prva->SetHealth(0);
  Objekt *druha = pridaj(TypStrela4, 300, 200, 90);
  druha->SetSpeed(1);
  Objekt *torpedo = pridaj(TypStrela3, 900, 600);
  s->Krok();
  EXPECT_EQ(s->GetZacStrela4(), druha);
  EXPECT_EQ(druha->GetPx(), 300);
  EXPECT_EQ(druha->GetPrebijanie(), 0);
  EXPECT_EQ(torpedo->GetPrebijanie(), 1) << "the enemy torpedoes still move";
  EXPECT_EQ(s->GetZacVybuch1()->GetHealth(), 20) << "a new explosion waits for the next step";
}

TEST_F(KrokTest, EnemiesTurnTowardThePlayer) {
  Objekt *e = pridaj(TypNepr1, 400, 384, 180, 0.1);  // pointing up, player to its left
  s->Krok();
  EXPECT_DOUBLE_EQ(e->GetUhol(), 180.1);
}

TEST_F(KrokTest, SteeringBeforeOrAfterTheMoveByKind) {
  // Each object moves at speed 1 with its target to one side: one that is
  // steered first leaves its straight line in the same step.
  struct {
    int typ;
    double px, py, uhol;
    bool x_os;     // the coordinate that shows the turn
    double rovno;  // its value after a straight move
    bool skor;     // steered before its move
  } cases[] = {
      {TypNepr1, 400, 384, 180, true, 400, true},    // player to its left
      {TypStrela3, 150, 484, 90, false, 484, true},  // player above it
      {TypStrela1, 200, 300, 0, true, 200, false},   // enemy to its right
  };
  for (const auto &c : cases) {
    novy();
    if (c.typ == TypStrela1) pridaj(TypNepr1, 300, 300);
    Objekt *o = pridaj(c.typ, c.px, c.py, c.uhol, 0.5);
    o->SetSpeed(1);
    s->Krok();
    double v = c.x_os ? o->GetPx() : o->GetPy();
    EXPECT_NE(o->GetUhol(), c.uhol) << c.typ;
    if (c.skor) {
      EXPECT_LT(v, c.rovno - 1e-4) << c.typ;
    } else {
      EXPECT_NEAR(v, c.rovno, 1e-6) << c.typ;
    }
  }
}

TEST(VyberSmer, TiesFavourPlusThenStraight) {
  Spravca s;
  struct {
    double cx, cy, uhol, otacanie;
    int smer;
  } cases[] = {
      {0, 10, 0, 0, 1},     // no turn rate: all three probes coincide
      {0, 10, 0, 1, 0},     // straight ahead
      {10, 10, 0, 1, 1},    // toward larger headings
      {-10, 10, 0, 1, -1},  // toward smaller headings
      {0, -10, 0, 1, 1},    // straight behind: both turns equal, nearer than straight
  };
  for (const auto &c : cases)
    EXPECT_EQ(s.Vyber_smer(0, 0, c.cx, c.cy, c.uhol, c.otacanie), c.smer) << c.cx << "," << c.cy;
}
