// The objects' movement step and their draw operations.
#include <gtest/gtest.h>

#include <memory>

#include "nepriatelia.h"
#include "objekt.h"
#include "strela.h"
#include "subory.h"
#include "vybuch.h"
#include "world_support.h"

struct BandCase {
  double py, uhol, speed, otacanie;
  double uhol_po, speed_po;
};

TEST(Pohni, SurfaceBandTurnsDownAndSlows) {
  const BandCase cases[] = {
      // heading 0 moves straight down, so these end exactly on or below row 101
      {100, 0, 1.0, 1, 0, 0.98},
      {101, 0, 1.0, 1, 0, 1.0},  // ends at 102: outside the band
      // speed floor, speed 0 or moving up inside the band
      {50, 0, 0.16, 1, 0, 0.15},
      {50, 0, 0, 1, 0, 0.15},
      {50, 0, -0.25, 1, 0, 0.15},
      // headings: strictly above 75 and up to 180 turn to smaller headings,
      // strictly between 180 and 285 to larger ones; none is wrapped
      {50, 75, 0, 1, 75, 0.15},
      {50, 76, 0, 1, 71, 0.15},
      {50, 180, 0, 1, 175, 0.15},
      {50, 181, 0, 1, 186, 0.15},
      {50, 284, 0, 1, 289, 0.15},
      {50, 285, 0, 1, 285, 0.15},
      {50, 450, 0, 1, 450, 0.15},
      {50, -10, 0, 1, -10, 0.15},
      // the second test sees the heading the first one left
      {50, 180, 0, -1, 180, 0.15},
  };
  for (const BandCase &c : cases) {
    Objekt o;
    o.SetPy(c.py);
    o.SetUhol(c.uhol);
    o.SetSpeed(c.speed);
    o.SetOtacanie(c.otacanie);
    o.Pohni();
    EXPECT_DOUBLE_EQ(o.GetUhol(), c.uhol_po) << "py " << c.py << " uhol " << c.uhol;
    EXPECT_DOUBLE_EQ(o.GetSpeed(), c.speed_po) << "py " << c.py << " speed " << c.speed;
    EXPECT_EQ(o.GetPrebijanie(), 1);
  }
}

TEST(Pohni, MovesAlongHeadingAndRemembersDisplacement) {
  Objekt o;
  o.SetPx(500);
  o.SetPy(400);
  o.SetSpeed(2);
  o.SetUhol(90);
  o.Pohni();
  EXPECT_NEAR(o.GetPx(), 502, 1e-12);
  EXPECT_NEAR(o.GetSx(), 2, 1e-12);
  EXPECT_GT(o.GetSy(), 0);  // 3.14159265 is a hair below pi
  EXPECT_LT(o.GetSy(), 1e-8);
  o.SetUhol(270);
  o.Pohni();
  EXPECT_NEAR(o.GetPx(), 500, 1e-12);
  EXPECT_EQ(o.GetPrebijanie(), 2);
}

// Allegro draws an angle and the same angle a whole turn (256) on alike, so
// angles are compared within one turn.
int naOtocke(long long uhol) {
  return static_cast<int>((uhol % 256 + 256) % 256);
}

TEST(SpriteAngle, AWholeTurnOnDrawsTheSamePicture) {
  BitmapHolder sprite(solidSprite(20, 10, makecol(255, 255, 255)), destroy_bitmap);
  rectfill(sprite.get(), 0, 0, 4, 4, makecol(255, 0, 0));  // tells the turn
  for (int uhol : {1, 65, 129, 249}) {
    BitmapHolder raz = blankCanvas(40, 40), dalsi = blankCanvas(40, 40);
    rotate_sprite(raz.get(), sprite.get(), 10, 15, itofix(uhol));
    rotate_sprite(dalsi.get(), sprite.get(), 10, 15, itofix(uhol + 256));
    int rozdielne = 0;
    for (int y = 0; y < 40; y++)
      for (int x = 0; x < 40; x++)
        rozdielne += getpixel(raz.get(), x, y) != getpixel(dalsi.get(), x, y);
    EXPECT_EQ(rozdielne, 0) << uhol;
  }
}

TEST(SpriteAngle, HeadingsInAllegroUnits) {
  struct {
    int base;
    double uhol;
    int angle;  // base - trunc(uhol * 0.71111111), not yet taken within a turn
  } cases[] = {
      {320, 90, 257},   {448, 90, 385},   {448, 270, 257},      {320, 270, 129},
      {320, 0, 320},    {448, 0, 448},    {320, 180, 193},      {320, 360, 65},
      {448, 450, 129},  {320, -0.5, 320}, {320, 40, 292},       {448, 320, 221},
      {320, 720, -191}, {320, -360, 575}, {448, 45000, -31551}, {320, -45000.5, 32320},
  };
  for (const auto &c : cases)
    EXPECT_EQ(naOtocke(fixtoi(uholSpritu(c.base, c.uhol))), naOtocke(c.angle))
        << c.base << " " << c.uhol;
}

// Every heading below the old overflow, whole turns and the truncation
// included, gets the angle that base - trunc(uhol * 0.71111111) gave.
TEST(SpriteAngle, EveryHeadingKeepsItsPicture) {
  for (int base : {320, 448})
    for (double uhol = -46000; uhol < 46000; uhol += 0.37) {
      const long long predtym = base - static_cast<long long>(uhol * 0.71111111);
      ASSERT_EQ(naOtocke(fixtoi(uholSpritu(base, uhol))), naOtocke(predtym)) << base << " " << uhol;
    }
}

// Ten million degrees is 27777 turns and 280 degrees: the picture of 280,
// within a turn of the base angle.
TEST(SpriteAngle, HeadingsOfManyTurnsStayWithinATurn) {
  struct {
    int base;
    double uhol;
    int angle;
  } cases[] = {
      {448, 1e7, 249},
      {320, 1e7, 121},
      {448, -1e7, 647},
      {320, -1e7, 519},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(uholSpritu(c.base, c.uhol), itofix(c.angle)) << c.base << " " << c.uhol;
    EXPECT_EQ(naOtocke(c.angle), naOtocke(fixtoi(uholSpritu(c.base, c.uhol > 0 ? 280 : -280))));
  }
}

TEST(SpriteDraw, ImageCentredOnPosition) {
  struct {
    Objekt *o;
    double uhol;
    int x1, y1, x2, y2;
  } cases[] = {
      // headings just past level that give a whole turn, so the box is unrotated
      {new Nepr1(), 270.01, 75, 188, 124, 212},  // y = trunc(200.7 - 12.5)
      {new Strela1(), 90.01, 90, 195, 109, 204},
      {new Strela3(), 90.01, 90, 195, 109, 204},
      {new Strela4(), 90.01, 94, 197, 105, 202},
  };
  int w[] = {50, 20, 20, 12}, h[] = {25, 10, 10, 6};
  for (int i = 0; i < 4; i++) {
    std::unique_ptr<Objekt> o(cases[i].o);
    BitmapHolder b = blankCanvas(300, 300);
    giveSprite(*o, w[i], h[i]);
    o->SetBitmap(b.get());
    o->SetPx(100.9);
    o->SetPy(200.7);
    o->SetUhol(cases[i].uhol);
    o->Nakresli();
    Box box = paintedBox(b.get());
    EXPECT_EQ(box.x1, cases[i].x1) << i;
    EXPECT_EQ(box.y1, cases[i].y1) << i;
    EXPECT_EQ(box.x2, cases[i].x2) << i;
    EXPECT_EQ(box.y2, cases[i].y2) << i;
  }
}

TEST(SpriteDraw, MissingImageDrawsNothing) {
  BitmapHolder b = blankCanvas(100, 100);
  Nepr1 n;  // no gfx folder here
  ASSERT_EQ(n.GetObrazok(), nullptr);
  n.SetBitmap(b.get());
  n.SetPx(50);
  n.SetPy(50);
  n.Nakresli();
  EXPECT_TRUE(paintedBox(b.get()).empty());
}

// Every bullet loads its own sprite: a missing file is named once per run,
// whichever loader is asked, on the console.
TEST(SpriteDraw, MissingFileReportedOnce) {
  testing::internal::CaptureStdout();
  for (int i = 0; i < 2; i++) {
    EXPECT_EQ(nacitajBitmapu("gfx/nonexistent-once.tga"), nullptr);
    EXPECT_EQ(nacitajZvuk("sfx/nonexistent-once.wav"), nullptr);
    EXPECT_EQ(nacitajPismo("data/fonts/nonexistent-once.ttf"), nullptr);
  }
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Obrazok gfx/nonexistent-once.tga sa neda nacitat\n"
            "Zvuk sfx/nonexistent-once.wav sa neda nacitat\n"
            "Pismo data/fonts/nonexistent-once.ttf sa neda nacitat\n");
}

TEST(SpriteDraw, TorpedoAndBulletAccelerateUpToCap) {
  const double max = 0.6, z = 0.01;
  struct {
    double speed, after;
  } cases[] = {
      {0.3, 0.3 + z},
      {max - z, max - z + z},  // equal to the cap less one step: still gains
      {max - z + 1e-9, max - z + 1e-9},
      {0.7, 0.7},  // never lowered
  };
  for (const auto &c : cases) {
    Strela1 s1;
    Strela4 s4;
    Strela3 s3;
    for (Objekt *o :
         {static_cast<Objekt *>(&s1), static_cast<Objekt *>(&s4), static_cast<Objekt *>(&s3)}) {
      o->SetMax_speed(max);
      o->SetSpeed(c.speed);
      o->Nakresli();
    }
    EXPECT_DOUBLE_EQ(s1.GetSpeed(), c.after) << c.speed;
    EXPECT_DOUBLE_EQ(s4.GetSpeed(), c.after) << c.speed;
    EXPECT_DOUBLE_EQ(s3.GetSpeed(), c.speed) << "enemy torpedo has no acceleration";
  }
}

TEST(DecoyDraw, FadesAndSlowsOverItsLife) {
  const double launch = 0.4;
  struct {
    int age;
    int r, g, b;
    double speed;
  } cases[] = {
      {1, 255, 255, 2, 2999 * launch / 1500 / 4},
      {1500, 128, 128, 128, launch / 4},
      {3000, 0, 0, 255, 0},
      {3001, 0, 0, 255, -launch / 1500 / 4},  // past its life: slightly backwards
  };
  for (const auto &c : cases) {
    BitmapHolder b = blankCanvas(40, 40);
    Strela2 d;
    d.SetBitmap(b.get());
    d.SetPx(20.9);
    d.SetPy(20.9);
    d.SetMax_health(1500);
    d.SetMax_speed(launch);
    d.SetPrebijanie(c.age);
    d.Nakresli();
    EXPECT_EQ(getpixel(b.get(), 20, 20), makecol(c.r, c.g, c.b)) << c.age;
    Box box = paintedBox(b.get());
    EXPECT_EQ(box.x1, 15);
    EXPECT_EQ(box.x2, 25);
    EXPECT_DOUBLE_EQ(d.GetSpeed(), c.speed) << c.age;
  }
}

TEST(DecoyDraw, WithoutADivisorLeftAsItIs) {
  BitmapHolder b = blankCanvas(40, 40);
  Strela2 d;
  d.SetBitmap(b.get());
  d.SetPx(20);
  d.SetPy(20);
  d.SetMax_health(0);
  d.SetSpeed(0.3);
  d.Nakresli();
  EXPECT_TRUE(paintedBox(b.get()).empty());
  EXPECT_EQ(d.GetSpeed(), 0.3);
}

TEST(ExplosionDraw, RingGrowsFromRedToYellow) {
  struct {
    int radius, countdown;
    int inner;
    int g;
  } cases[] = {
      {75, 74, 1, 4},
      {75, 0, 75, 255},
      {1, 0, 1, 255},
      {75, -17, 92, -1},  // still listed after its countdown: keeps growing
  };
  for (const auto &c : cases) {
    BitmapHolder b = blankCanvas(300, 300);
    Vybuch1 v;
    v.SetBitmap(b.get());
    v.SetPx(150.5);
    v.SetPy(150.5);
    v.SetMax_health(c.radius);
    v.SetHealth(c.countdown);
    v.Nakresli();
    EXPECT_EQ(getpixel(b.get(), 150, 150), 0) << "the ring has no centre";
    EXPECT_EQ(getpixel(b.get(), 150 + c.inner - 1, 150), 0) << c.countdown;
    for (int r : {c.inner, c.inner + 1}) {
      int p = getpixel(b.get(), 150 + r, 150);
      EXPECT_NE(p, 0) << "radius " << r;
      if (c.g >= 0) {
        EXPECT_EQ(p, makecol(255, c.g, 0)) << "radius " << r;
      }
    }
    EXPECT_EQ(getpixel(b.get(), 150 + c.inner + 2, 150), 0) << c.countdown;
  }
}

TEST(Construction, KindsStartWithTheirCounters) {
  struct {
    Objekt *o;
    int reload;
    double otacanie, zrychlenie;
  } cases[] = {
      {new Nepr1(), 500, 0.1, 0},    {new Strela1(), 2000, 0.5, 0.01}, {new Strela2(), 3000, 0, 0},
      {new Strela3(), 2500, 0.1, 0}, {new Strela4(), 500, 0, 0.01},    {new Vybuch1(), 0, 0, 0},
  };
  for (const auto &c : cases) {
    std::unique_ptr<Objekt> o(c.o);
    EXPECT_EQ(o->GetReload(), c.reload);
    EXPECT_EQ(o->GetPrebijanie(), 0);
    EXPECT_DOUBLE_EQ(o->GetOtacanie(), c.otacanie);
    EXPECT_DOUBLE_EQ(o->GetZrychlenie(), c.zrychlenie);
    EXPECT_EQ(o->GetHealth(), 1);
    EXPECT_EQ(o->GetMax_health(), 1);
    EXPECT_EQ(o->GetDalsia(), nullptr);
    EXPECT_EQ(o->GetPredosla(), nullptr);
  }
}
