// The object manager: lists, console lines, removal and area damage.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "nepriatelia.h"
#include "spravca.h"
#include "strela.h"
#include "world_support.h"

namespace {
// Adds an object with the fields the tests look at; the rest as the mission loop sets them.
void pridaj(Spravca &s, int typ, double px, double py, int health = 1000, int vybuch = 50) {
  // Speed, maximum speed, angle and turning are zero, and health fills both health slots; the
  // argument order matches the full call in EachCodeToItsOwnListWithTheGivenFields.
  s.Pridaj(typ, px, py, 0, 0, 0, health, health, 0, vybuch);
}

// Follows GetDalsia from the head until a null link, so a null head gives an empty vector.
std::vector<Objekt *> zoznam(Objekt *zac) {
  std::vector<Objekt *> v;
  for (Objekt *o = zac; o != nullptr; o = o->GetDalsia()) v.push_back(o);
  return v;
}

// Head to tail along Dalsia and tail to head along Predosla give the same list.
void expectLinked(Objekt *zac, Objekt *kon) {
  std::vector<Objekt *> dopredu = zoznam(zac), dozadu;
  // Walks back from the tail and inserts at the front, so a correctly doubly linked list gives the
  // same vector as the forward walk.
  for (Objekt *o = kon; o != nullptr; o = o->GetPredosla()) dozadu.insert(dozadu.begin(), o);
  EXPECT_EQ(dopredu, dozadu);
  EXPECT_EQ(zac == nullptr, kon == nullptr);
  if (!dopredu.empty()) {
    EXPECT_EQ(dopredu.back(), kon);
  }
}

// The sprite files are not in the tests' folder; each is named once per run,
// so every kind is made once before any test reads the manager's console.
class SpritySuNahlasene : public testing::Environment {
  // Building one object of each kind under capture swallows the once-per-run lines about missing
  // sprite files, so later vystup comparisons see only the manager's own lines.
  void SetUp() override {
    testing::internal::CaptureStdout();
    Nepr1 nepriatel;
    Strela1 torpedo;
    Strela4 gulka;
    Ponorka hrac;
    testing::internal::GetCapturedStdout();
  }
};
testing::Environment *const sprity = testing::AddGlobalTestEnvironment(new SpritySuNahlasene);

// Runs f with standard output captured and returns everything it printed.
std::string vystup(const std::function<void()> &f) {
  testing::internal::CaptureStdout();
  f();
  return testing::internal::GetCapturedStdout();
}
}  // namespace

TEST(Pridaj, AppendsInOrderWithItsConsoleLines) {
  Spravca s;
  // The first object in an empty list prints PRVY, and appending prints INY; the number is the
  // type code, here TypStrela1's 50.
  EXPECT_EQ(vystup([&] { pridaj(s, TypStrela1, 10, 100); }),
            "Objekt 50  PRVY\n uspesne pridany \n");
  Objekt *prva = s.GetZacStrela1();
  ASSERT_NE(prva, nullptr);
  EXPECT_EQ(prva, s.GetKonStrela1());
  EXPECT_EQ(prva->GetDalsia(), nullptr);
  EXPECT_EQ(prva->GetPredosla(), nullptr);
  EXPECT_EQ(vystup([&] { pridaj(s, TypStrela1, 20, 100); }), "Objekt 50  INY\n uspesne pridany \n");
  pridaj(s, TypStrela1, 30, 100);
  std::vector<double> xs;
  for (Objekt *o : zoznam(s.GetZacStrela1())) xs.push_back(o->GetPx());
  EXPECT_EQ(xs, (std::vector<double>{10, 20, 30}));
  expectLinked(s.GetZacStrela1(), s.GetKonStrela1());
}

TEST(Pridaj, EachCodeToItsOwnListWithTheGivenFields) {
  Spravca s;
  struct {
    int typ;
    // Getter of the list head for that code, called as (s.*c.zac)().
    Objekt *(Spravca::*zac)();
  } cases[] = {
      {TypNepr1, &Spravca::GetZacNepr1},     {TypStrela1, &Spravca::GetZacStrela1},
      {TypStrela2, &Spravca::GetZacStrela2}, {TypStrela3, &Spravca::GetZacStrela3},
      {TypStrela4, &Spravca::GetZacStrela4}, {TypVybuch1, &Spravca::GetZacVybuch1},
  };
  for (const auto &c : cases) {
    // far from everything, so a new explosion hurts nobody
    EXPECT_EQ(vystup([&] { s.Pridaj(c.typ, 5000, 6000, 0.3, 0.6, 45, 7, 8, 0.4, 9); }),
              "Objekt " + std::to_string(c.typ) + "  PRVY\n uspesne pridany \n");
    Objekt *o = (s.*c.zac)();
    ASSERT_NE(o, nullptr) << c.typ;
    EXPECT_EQ(o->GetPx(), 5000);
    EXPECT_EQ(o->GetPy(), 6000);
    EXPECT_EQ(o->GetSpeed(), 0.3);
    EXPECT_EQ(o->GetMax_speed(), 0.6);
    EXPECT_EQ(o->GetUhol(), 45);
    EXPECT_EQ(o->GetHealth(), 7);
    EXPECT_EQ(o->GetMax_health(), 8);
    EXPECT_EQ(o->GetOtacanie(), 0.4);
    EXPECT_EQ(o->GetVybuch(), 9);
  }
  // Each list still holds exactly one object, so the explosion added for TypVybuch1 went only into
  // its own list.
  for (const auto &c : cases) EXPECT_EQ(zoznam((s.*c.zac)()).size(), 1u) << c.typ;
}

TEST(Pridaj, UnknownCodeOnlyReported) {
  Spravca s;
  // None of these codes maps to a list; each prints the same line and every head stays null.
  for (int typ : {0, 2, 54, 199, -1})
    EXPECT_EQ(vystup([&] { pridaj(s, typ, 10, 10); }),
              "Zadal si objekt, ktory neexistuje vo funkcii pridaj\n");
  EXPECT_EQ(s.GetZacNepr1(), nullptr);
  EXPECT_EQ(s.GetZacVybuch1(), nullptr);
  EXPECT_EQ(s.GetZacStrela1(), nullptr);
  EXPECT_EQ(s.GetZacStrela2(), nullptr);
  EXPECT_EQ(s.GetZacStrela3(), nullptr);
  EXPECT_EQ(s.GetZacStrela4(), nullptr);
}

TEST(Uber, UnlinksByPositionWithItsConsoleLine) {
  // Each case fills a list with pocet torpedoes and removes the one at index; riadok is the trace
  // Uber prints for a lone object, the head, the tail and a middle one.
  struct {
    int pocet, index;
    std::string riadok;
    std::vector<double> zostatok;
  } cases[] = {
      {1, 0, "00 Uber 52\n", {}},
      {3, 0, "po201 Uber 52\n", {20, 30}},
      {3, 2, "po110 Uber 52\n", {10, 20}},
      {3, 1, "po1po211 Uber 52\n", {10, 30}},
  };
  // Removing a torpedo first adds an explosion, whose add line comes before Uber's line; since
  // there is no earlier explosion, it is always PRVY.
  const std::string vybuch = "Objekt 200  PRVY\n uspesne pridany \n";
  for (const auto &c : cases) {
    Spravca s;
    for (int i = 0; i < c.pocet; i++) pridaj(s, TypStrela3, 10.0 * (i + 1), 100, 1000, 40);
    Objekt *o = zoznam(s.GetZacStrela3())[c.index];
    EXPECT_EQ(vystup([&] { s.Uber(TypStrela3, o); }), vybuch + c.riadok);
    std::vector<double> xs;
    for (Objekt *z : zoznam(s.GetZacStrela3())) xs.push_back(z->GetPx());
    EXPECT_EQ(xs, c.zostatok) << c.riadok;
    expectLinked(s.GetZacStrela3(), s.GetKonStrela3());
    // the torpedo's explosion: at its place, radius and countdown its Vybuch
    Objekt *e = s.GetZacVybuch1();
    ASSERT_NE(e, nullptr);
    // The explosion sits where the removed torpedo was, e.g. index 1 at Px 20, and takes its
    // Vybuch 40 as both health values.
    EXPECT_EQ(e->GetPx(), 10.0 * (c.index + 1));
    EXPECT_EQ(e->GetHealth(), 40);
    EXPECT_EQ(e->GetMax_health(), 40);
    EXPECT_EQ(e->GetVybuch(), 0);
  }
}

TEST(Uber, EnemyPaysAfterItsExplosionHurtTheOthers) {
  Spravca s;
  // Two enemies 20 apart with Vybuch 100, so removing one puts the other inside the blast.
  pridaj(s, TypNepr1, 500, 300, 1500, 100);
  pridaj(s, TypNepr1, 520, 300, 1500, 100);
  s.Uber(TypNepr1, s.GetZacNepr1());
  EXPECT_EQ(s.Hrac.GetMoney(), 100);
  // Loss is (radius minus distance) squared, applied as the explosion is added, so it is already
  // visible right after Uber.
  EXPECT_EQ(s.GetZacNepr1()->GetHealth(), 0);  // 1500 - 80^2, floored
  s.Uber(TypNepr1, s.GetZacNepr1());
  EXPECT_EQ(s.Hrac.GetMoney(), 200);
  EXPECT_EQ(zoznam(s.GetZacVybuch1()).size(), 2u);
}

TEST(Uber, ExplosionMakesNoExplosion) {
  Spravca s;
  pridaj(s, TypVybuch1, 5000, 5000, 75);
  // Only the unlink line is printed, because removing an explosion adds no new one.
  EXPECT_EQ(vystup([&] { s.Uber(TypVybuch1, s.GetZacVybuch1()); }), "00 Uber 200\n");
  EXPECT_EQ(s.GetZacVybuch1(), nullptr);
  EXPECT_EQ(s.GetKonVybuch1(), nullptr);
}

TEST(Uber, MissingOrForeignObjectOnlyReported) {
  Spravca s;
  pridaj(s, TypStrela1, 5000, 100);
  pridaj(s, TypStrela2, 6000, 100);
  EXPECT_EQ(vystup([&] { s.Uber(TypNepr1, nullptr); }),
            "Nepokusaj sa vymazat Objekt typu 1 ktory nie je\n");
  // An object from the code-50 list passed with code 51 is not found and is left alone; the
  // unknown code 7 gets the same message, and no explosion follows.
  EXPECT_EQ(vystup([&] { s.Uber(TypStrela2, s.GetZacStrela1()); }),
            "Objekt nie je v zozname typu 51\n");
  EXPECT_EQ(vystup([&] { s.Uber(7, s.GetZacStrela1()); }), "Objekt nie je v zozname typu 7\n");
  EXPECT_EQ(zoznam(s.GetZacStrela1()).size(), 1u);
  EXPECT_EQ(zoznam(s.GetZacStrela2()).size(), 1u);
  EXPECT_EQ(s.GetZacVybuch1(), nullptr);
}

TEST(Uber, ZeroBlastStillMakesAnExplosionThatHurtsNothing) {
  Spravca s;
  pridaj(s, TypStrela4, 400, 300, 300, 0);
  // The enemy sits at the very centre, yet distance 0 is not strictly inside radius 0, so its
  // health stays 1000.
  pridaj(s, TypNepr1, 400, 300, 1000, 50);
  s.Uber(TypStrela4, s.GetZacStrela4());
  ASSERT_NE(s.GetZacVybuch1(), nullptr);
  EXPECT_EQ(s.GetZacVybuch1()->GetMax_health(), 0);
  EXPECT_EQ(s.GetZacNepr1()->GetHealth(), 1000);
  clear_to_color(s.Buffer, 0);
  s.GetZacVybuch1()->Nakresli();  // no ring, and no division by its radius
  EXPECT_TRUE(paintedBox(s.Buffer).empty());
}

// Loss is (50 minus distance) squared, truncated to an integer and floored at 0, and the radius
// itself is outside; dx 18 gives 1500 - 32^2 = 476.
TEST(AreaDamage, StrictRadiusSquaredLossFloorZero) {
  struct {
    double dx;
    int health, po;
  } cases[] = {
      {50, 1500, 1500},                                  // exactly on the radius: untouched
      {49.5, 1500, 1499},                                // 1500 - 0.25, truncated
      {18, 1500, 476},    {0, 3000, 500}, {0, 2000, 0},  // would go below 0
      {10, 0, 0},
  };
  for (const auto &c : cases) {
    Spravca s;
    pridaj(s, TypNepr1, 500 + c.dx, 300, c.health);
    // The enemy is added first, so the explosion's creation is what damages it.
    pridaj(s, TypVybuch1, 500, 300, 50);
    EXPECT_EQ(s.GetZacNepr1()->GetHealth(), c.po) << c.dx;
  }
}

TEST(AreaDamage, EveryListButExplosionsAndNothingRemoved) {
  Spravca s;
  for (int typ : {TypNepr1, TypStrela1, TypStrela2, TypStrela3, TypStrela4})
    pridaj(s, typ, 500, 300, 100);
  // The first explosion, 5 away, already takes (75-5)^2 = 4900 from each object, flooring every
  // one at 0.
  pridaj(s, TypVybuch1, 505, 300, 75);
  pridaj(s, TypVybuch1, 500, 300, 75);
  for (Objekt *zac : {s.GetZacNepr1(), s.GetZacStrela1(), s.GetZacStrela2(), s.GetZacStrela3(),
                      s.GetZacStrela4()}) {
    ASSERT_NE(zac, nullptr);
    // Objects at zero health stay in their lists, and the explosions leave each other at 75.
    EXPECT_EQ(zac->GetHealth(), 0);
  }
  EXPECT_EQ(s.GetZacVybuch1()->GetHealth(), 75);
  EXPECT_EQ(s.GetKonVybuch1()->GetHealth(), 75);
}

TEST(AreaDamage, PlayerHurtByItsNearestHullPoint) {
  // Player level facing right at Px 300, Py 400: bow (250, 400), so the hull
  // centre is (250, 400), front midpoint (275, 400), rear midpoint (225, 400).
  struct {
    double ex, ey;
    int radius, po;
  } cases[] = {
      {185, 400, 50, 10000 - 10 * 10},  // reaches only the rear midpoint
      {315, 400, 50, 10000 - 10 * 10},  // only the front midpoint
      {250, 430, 50, 10000 - 20 * 20},  // centre nearer than the midpoints
      {250, 500, 50, 10000},            // out of reach of all three
      {300, 400, 25, 10000},            // the Px end itself is not measured
  };
  for (const auto &c : cases) {
    Spravca s;
    s.Hrac.SetHealth(10000);
    s.Hrac.SetPx(300);
    s.Hrac.SetPy(400);
    s.Hrac.SetVx(300);
    s.Hrac.SetVy(400);
    // The loss is taken once, from the nearest of centre, front midpoint and rear midpoint: (185,
    // 400) is 40 from the rear, giving (50-40)^2 = 100; (250, 430) is 30 from the centre but about
    // 39 from the midpoints, giving 400.
    pridaj(s, TypVybuch1, c.ex, c.ey, c.radius);
    EXPECT_EQ(s.Hrac.GetHealth(), c.po) << c.ex << "," << c.ey;
  }
}

TEST(Spravca, DestructorDeletesEverythingSilently) {
  testing::internal::CaptureStdout();
  {
    Spravca s;
    for (int typ : {TypNepr1, TypStrela1, TypStrela2, TypStrela3, TypStrela4, TypVybuch1})
      for (int i = 0; i < 3; i++) pridaj(s, typ, 5000 + 100 * i, 5000, 10);
    // The adding lines are discarded, and a fresh capture spans only the end of the scope, where
    // the destructor runs.
    testing::internal::GetCapturedStdout();
    testing::internal::CaptureStdout();
  }
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST(Spravca, PlayerDrawsIntoTheBuffer) {
  Spravca s;
  ASSERT_NE(s.Buffer, nullptr);
  EXPECT_EQ(s.Buffer->w, 1024);
  EXPECT_EQ(s.Buffer->h, 768);
  EXPECT_EQ(bitmap_color_depth(s.Buffer), 16);
  // A 100x25 white sprite replaces whatever the player loaded, so drawing it paints non-zero
  // pixels.
  giveSprite(s.Hrac, 100, 25);
  clear_to_color(s.Buffer, 0);
  s.Hrac.Nakresli();
  EXPECT_NE(getpixel(s.Buffer, 100, 384), 0);
}

TEST(Vzdialenost, Euclidean) {
  EXPECT_DOUBLE_EQ(vzdialSpravca(0, 0, 3, 4), 5);
  EXPECT_DOUBLE_EQ(vzdialSpravca(3, 4, 0, 0), 5);
  EXPECT_DOUBLE_EQ(vzdialSpravca(-1, -1, -1, -1), 0);
}
