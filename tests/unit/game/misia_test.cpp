#include "misia.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Percentages, AreTheWholePartOfTheExactQuotient) {
  struct Case {
    int a, b, expected;
  };
  // a / b * 100 in doubles would give 28 and 57 for the second and third.
  const Case cases[] = {{10000, 10000, 100}, {290, 1000, 29}, {87, 150, 58},  {1, 1000, 0},
                        {999, 1000, 99},     {0, 150, 0},     {149, 150, 99}, {7, 40, 17}};
  for (const Case &c : cases) EXPECT_EQ(percento(c.a, c.b), c.expected) << c.a << " / " << c.b;
}

// The loop on a manager with no screen: its first two iterations draw nothing,
// so these cases stay within them.
class MissionLoop : public testing::Test {
 protected:
  void SetUp() override {
    kedy_vykresli = 1;
    ked_vykresli = 1;
    more_ = create_bitmap(1024, 768);
    bar_ = create_bitmap(1024, 76);
  }
  void TearDown() override {
    destroy_bitmap(more_);
    destroy_bitmap(bar_);
  }
  // Runs the mission and returns what it printed.
  std::string play() {
    testing::internal::CaptureStdout();
    misia(spravca_, more_, bar_, nullptr, iterations_);
    return testing::internal::GetCapturedStdout();
  }
  void enemy(double x, double y, int health) {
    spravca_.Pridaj(TypNepr1, x, y, 0, 0, 270, health, health, 0, 1);
  }

  Spravca spravca_;
  BITMAP *more_ = nullptr, *bar_ = nullptr;
  int iterations_ = 0;
};

TEST_F(MissionLoop, RemovesOneDeadEnemyPerIterationAndEndsWhenNoneIsLeft) {
  enemy(600, 300, 0);
  enemy(700, 300, 0);
  const std::string out = play();
  EXPECT_EQ(iterations_, 2);
  EXPECT_EQ(kedy_vykresli, 3);
  EXPECT_EQ(spravca_.GetZacNepr1(), nullptr);
  EXPECT_EQ(spravca_.Hrac.GetMoney(), 200);
  EXPECT_NE(out.find(" Uber 1"), std::string::npos) << out;
}

// An enemy torpedo 3 pixels from a decoy takes the decoy with it; the
// torpedo's explosion (radius 40) kills the enemy beside them, which the enemy
// pass of the same iteration removes.
TEST_F(MissionLoop, AnEnemyTorpedoAtADecoyGoesFirstAndTakesTheDecoy) {
  enemy(500, 300, 1);
  spravca_.Pridaj(TypStrela2, 500, 300, 0, 0, 90, 1500, 1500, 0, 1);
  spravca_.Pridaj(TypStrela3, 503, 300, 0, 0, 90, 1000, 1000, 0, 40);
  const std::string out = play();
  EXPECT_EQ(iterations_, 1);
  EXPECT_EQ(spravca_.GetZacStrela3(), nullptr);
  EXPECT_EQ(spravca_.GetZacStrela2(), nullptr);
  const std::size_t torpedo = out.find(" Uber 52"), decoy = out.find(" Uber 51"),
                    nepriatel = out.find(" Uber 1\n");
  ASSERT_NE(torpedo, std::string::npos) << out;
  ASSERT_NE(decoy, std::string::npos) << out;
  ASSERT_NE(nepriatel, std::string::npos) << out;
  EXPECT_LT(torpedo, decoy);
  EXPECT_LT(decoy, nepriatel);
}

}  // namespace
