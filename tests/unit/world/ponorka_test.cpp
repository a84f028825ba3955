// The player's submarine: controls, limits, floor, drift, turn-about, drawing.
#include <gtest/gtest.h>

#include <memory>

#include "ponorka.h"
#include "world_support.h"

namespace {
// Allegro's key array is global, so each test starts and ends with every key up.
class PonorkaTest : public testing::Test {
 protected:
  void SetUp() override { releaseAllKeys(); }
  void TearDown() override { releaseAllKeys(); }
};

// Keeps one Ovladanie from moving anything but what a case looks at.
void level(Ponorka &p, double py, double uhol) {
  p.SetPy(py);
  p.SetUhol(uhol);
  // The expected speeds in the cases are this 0.2 plus whatever step a key adds.
  p.SetSpeed(0.2);
}
}  // namespace

// Before pressKey, the first call leaves the heading at 90 even though W is held; after pressKey,
// the next call turns it to 90.25.
TEST_F(PonorkaTest, HelmWaitsForTheFirstKeyPress) {
  Ponorka p;
  key[KEY_RIGHT] = key[KEY_W] = key[KEY_DOWN] = 1;
  p.Ovladanie();
  EXPECT_DOUBLE_EQ(p.GetSpeed(), 0.005);
  EXPECT_DOUBLE_EQ(p.GetUhol(), 90);
  EXPECT_DOUBLE_EQ(p.GetHoredole(), 0.1) << "drift keys work from the start";
  key[KEY_SPACE] = 1;
  p.Ovladanie();
  EXPECT_EQ(p.GetObrat(), 1) << "so does Space";
  key[KEY_SPACE] = 0;
  pressKey();
  p.Ovladanie();
  EXPECT_DOUBLE_EQ(p.GetSpeed(), 0.01);
  EXPECT_DOUBLE_EQ(p.GetUhol(), 90.25);
}

// Facing right (obrat 0 or 90), Right adds 0.005 to the speed and W adds 0.25 to the heading;
// facing left (obrat 180) both signs flip. The helm acts only for py strictly between 86 and 604.
TEST_F(PonorkaTest, HelmActsByFacingAndOnlyInsideTheDepthBand) {
  struct {
    double py, obrat, uhol;
    int klaves;
    double dspeed, duhol;
  } cases[] = {
      {384, 0, 90, KEY_RIGHT, 0.005, 0},     {384, 0, 90, KEY_LEFT, -0.005, 0},
      {384, 0, 90, KEY_S, 0, -0.25},         {384, 0, 90, KEY_W, 0, 0.25},
      {384, 90, 90, KEY_RIGHT, 0.005, 0},  // 90 still counts as facing right
      {384, 180, 270, KEY_RIGHT, -0.005, 0}, {384, 180, 270, KEY_LEFT, 0.005, 0},
      {384, 180, 270, KEY_S, 0, 0.25},       {384, 180, 270, KEY_W, 0, -0.25},
      {86, 0, 90, KEY_RIGHT, 0, 0},          {86.01, 0, 90, KEY_RIGHT, 0.005, 0},
      {603.99, 0, 90, KEY_W, 0, 0.25},       {604, 0, 90, KEY_W, 0, 0},
  };
  // A single pressKey before the loop lets the helm act in every case.
  pressKey();
  for (const auto &c : cases) {
    Ponorka p;
    level(p, c.py, c.uhol);
    p.SetObrat(c.obrat);
    key[c.klaves] = 1;
    p.Ovladanie();
    key[c.klaves] = 0;
    EXPECT_NEAR(p.GetSpeed(), 0.2 + c.dspeed, 1e-12) << c.py << " " << c.obrat << " " << c.klaves;
    EXPECT_DOUBLE_EQ(p.GetUhol(), c.uhol + c.duhol) << c.py << " " << c.obrat << " " << c.klaves;
  }
}

TEST_F(PonorkaTest, OppositeKeysCancel) {
  pressKey();
  Ponorka p;
  level(p, 384, 90);
  key[KEY_RIGHT] = key[KEY_LEFT] = key[KEY_W] = key[KEY_S] = 1;
  p.Ovladanie();
  EXPECT_NEAR(p.GetSpeed(), 0.2, 1e-12);
  EXPECT_DOUBLE_EQ(p.GetUhol(), 90);
}

// Headings in (0, 40) rise to 40, those in (140, 180) fall to 140, those in (180, 230) rise to
// 230, and those in (320, 360) fall to 320; exactly 0, 180 and 360 stay. 361 first loses 360 to
// become 1 and then rises to 40. -1 gains 360 and falls to 320. 720.5 loses 360 only once and
// keeps 360.5.
TEST_F(PonorkaTest, HeadingWrappedOnceAndHeldInsidePitchLimits) {
  struct {
    double uhol;
    int klaves;
    double po;
  } cases[] = {
      {40, KEY_S, 40}, {140, KEY_W, 140}, {20, 0, 40},   {170, 0, 140},     {200, 0, 230},
      {330, 0, 320},   {0, 0, 0},         {180, 0, 180}, {360, 0, 360},     {361, 0, 40},
      {-1, 0, 320},    {230, 0, 230},     {320, 0, 320}, {720.5, 0, 360.5},
  };
  pressKey();
  for (const auto &c : cases) {
    Ponorka p;
    level(p, 384, c.uhol);
    if (c.klaves) key[c.klaves] = 1;
    p.Ovladanie();
    if (c.klaves) key[c.klaves] = 0;
    EXPECT_DOUBLE_EQ(p.GetUhol(), c.po) << c.uhol;
  }
}

TEST_F(PonorkaTest, MaxspeedHoldsSpeedBetweenMinusQuarterAndHalf) {
  struct {
    double in, out;
  } cases[] = {{0.6, 0.5}, {0.5, 0.5}, {-0.3, -0.25}, {-0.25, -0.25}, {0.1, 0.1}};
  for (const auto &c : cases) {
    Ponorka p;
    p.SetSpeed(c.in);
    p.Maxspeed();
    EXPECT_DOUBLE_EQ(p.GetSpeed(), c.out) << c.in;
  }
}

// At py 615 the nose turns by 1.25 per call, toward larger headings facing right and smaller ones
// facing left, but only until 105 or 255 is reached. Speed loses 0.02 but ends no lower than 0.3,
// so 0.31 and -0.25 both give 0.3. At py 614 nothing changes.
TEST_F(PonorkaTest, SeaFloorTurnsTheNoseUpAndKeepsItMoving) {
  struct {
    double py, uhol, speed;
    double uhol_po, speed_po;
  } cases[] = {
      {615, 90, 0.5, 91.25, 0.48},   {615, 90, 0.31, 91.25, 0.3}, {615, 90, -0.25, 91.25, 0.3},
      {615, 104, 0.5, 105.25, 0.48}, {615, 105, 0.5, 105, 0.48},  {615, 270, 0.5, 268.75, 0.48},
      {615, 255, 0.5, 255, 0.48},    {614, 90, 0.2, 90, 0.2},
  };
  for (const auto &c : cases) {
    Ponorka p;
    p.SetPy(c.py);
    p.SetUhol(c.uhol);
    p.SetSpeed(c.speed);
    // Obrat 180 marks the submarine as facing left for the headings past 180.
    if (c.uhol > 180) p.SetObrat(180);
    p.Ovladanie();
    EXPECT_DOUBLE_EQ(p.GetUhol(), c.uhol_po) << c.py << " " << c.uhol;
    EXPECT_DOUBLE_EQ(p.GetSpeed(), c.speed_po) << c.py << " " << c.speed;
  }
}

// Inside the band, Down gives a drift of 0.1 and Up gives -0.1, and Down wins when both are held.
// Outside the band, held keys keep the drift, and with neither key held the drift returns to 0 at
// any depth.
TEST_F(PonorkaTest, DriftKeysInsideTheBandAndReleaseAnywhere) {
  struct {
    double py;
    bool up, down;
    double pred, po;
  } cases[] = {
      {500, false, true, 0, 0.1},   {500, true, false, 0, -0.1},    {500, true, true, 0, 0.1},
      {604, false, true, 0.1, 0.1}, {604, false, true, -0.1, -0.1}, {604, false, false, 0.1, 0},
      {86, true, false, 0, 0},      {700, false, false, -0.1, 0},
  };
  for (const auto &c : cases) {
    Ponorka p;
    p.SetPy(c.py);
    p.SetHoredole(c.pred);
    key[KEY_UP] = c.up;
    key[KEY_DOWN] = c.down;
    p.Ovladanie();
    EXPECT_DOUBLE_EQ(p.GetHoredole(), c.po) << c.py << " " << c.up << c.down;
  }
}

TEST_F(PonorkaTest, DriftMovesOnlyInTheDrawAndSurfaceStopsAt101) {
  Ponorka p;
  p.SetHoredole(0.1);
  // Nakresli adds the drift to py, so 384 becomes 384.1.
  p.Nakresli();  // no image and no target: still drifts
  EXPECT_DOUBLE_EQ(p.GetPy(), 384.1);
  // Above row 101, Ovladanie sets py to 101.
  p.SetPy(100.5);
  p.Ovladanie();
  EXPECT_DOUBLE_EQ(p.GetPy(), 101);
}

TEST_F(PonorkaTest, TurnAboutTakes180StepsAndMirrorsHeadingAtTheMiddle) {
  SpriteFolder sprites;
  Ponorka p;
  BITMAP *prva = p.GetObrazok();
  ASSERT_NE(prva, nullptr);
  key[KEY_SPACE] = 1;  // held throughout: read only while idle
  for (int krok = 1; krok <= 180; krok++) {
    p.Ovladanie();
    EXPECT_EQ(p.GetObrat(), krok);
    EXPECT_DOUBLE_EQ(p.GetUhol(), krok < 90 ? 90 : 270) << krok;
    if (krok == 90) {
      EXPECT_DOUBLE_EQ(p.GetUhol(), 270);
      EXPECT_EQ(p.GetMax_obrat(), 3);
    }
  }
  EXPECT_EQ(p.GetObrat(), 180);
  EXPECT_EQ(p.GetMax_obrat(), 0);
  BitmapHolder b = blankCanvas(300, 300);
  p.SetBitmap(b.get());
  p.SetPx(200);
  p.SetPy(200);
  p.Nakresli();
  EXPECT_EQ(getpixel(b.get(), 150, 200), SpriteFolder::leftColour());

  p.Ovladanie();  // Space still held: the way back starts at once
  EXPECT_EQ(p.GetObrat(), 179);
  EXPECT_EQ(p.GetMax_obrat(), 2);
  key[KEY_SPACE] = 0;
  // These 179 more calls count obrat down from 179 to 0.
  for (int krok = 2; krok <= 180; krok++) p.Ovladanie();
  EXPECT_EQ(p.GetObrat(), 0);
  EXPECT_DOUBLE_EQ(p.GetUhol(), 90);
  clear_to_color(b.get(), 0);
  p.Nakresli();
  EXPECT_EQ(getpixel(b.get(), 150, 200), SpriteFolder::rightColour());
}

// From obrat 89 the next call mirrors the heading to 360 minus it, so 140 becomes 220, and the
// call after that applies the pitch limits, so 220 becomes 230. 40 mirrors to 320, which is
// already at its limit.
TEST_F(PonorkaTest, MirroredHeadingIsLimitedOnTheNextStep) {
  struct {
    double uhol, stred, potom;
  } cases[] = {{140, 220, 230}, {40, 320, 320}};
  for (const auto &c : cases) {
    Ponorka p;
    p.SetUhol(c.uhol);
    p.SetMax_obrat(1);
    p.SetObrat(89);
    p.Ovladanie();
    EXPECT_DOUBLE_EQ(p.GetUhol(), c.stred);
    p.Ovladanie();
    EXPECT_DOUBLE_EQ(p.GetUhol(), c.potom);
  }
}

TEST_F(PonorkaTest, DrawnSquashedDuringTurnAboutAndNotAtItsMiddle) {
  struct {
    double obrat;
    int x1, x2;  // -1: nothing drawn
  } cases[] = {
      {1, 400, 497}, {89, 449, 449}, {90, -1, -1}, {91, 449, 449}, {179, 400, 497},
  };
  for (const auto &c : cases) {
    Ponorka p;
    giveSprite(p, 100, 25);
    BitmapHolder b = blankCanvas(600, 500);
    p.SetBitmap(b.get());
    p.SetPx(500);
    p.SetObrat(c.obrat);
    p.Nakresli();
    Box box = paintedBox(b.get());
    // paintedBox reports an empty box with x1 of 9999, so that is what is expected when nothing is
    // drawn.
    EXPECT_EQ(box.x1, c.x1 < 0 ? 9999 : c.x1) << c.obrat;
    EXPECT_EQ(box.x2, c.x2) << c.obrat;
    if (c.x1 >= 0) {
      EXPECT_EQ(box.y1, 371);  // trunc(384 - 12.5), 25 rows
      EXPECT_EQ(box.y2, 395);
    }
  }
}

TEST_F(PonorkaTest, LevelHullTurnsAboutItsCentre) {
  Ponorka p;
  giveSprite(p, 100, 25);
  BitmapHolder b = blankCanvas(600, 500);
  p.SetBitmap(b.get());
  p.SetPx(500.7);
  p.SetPy(200.2);
  p.Nakresli();  // heading 90: angle 257, a 256th of a turn
  Box box = paintedBox(b.get());
  // Because of that 1/256 turn, the box edges are checked only to within 1.
  EXPECT_NEAR(box.x1, 400, 1);
  EXPECT_NEAR(box.x2, 499, 1);
  EXPECT_NEAR(box.y1, 187, 1);
  EXPECT_NEAR(box.y2, 211, 1);
  EXPECT_NE(getpixel(b.get(), 450, 199), 0);
}

// A new submarine sits at (150, 384) with heading 90, and its bow point lies a hair off that
// position in both x and y.
TEST_F(PonorkaTest, BowPointOfTheNewSubmarine) {
  Ponorka p;
  p.Ovladanie();
  EXPECT_DOUBLE_EQ(p.GetVx(), 150 - 1.0 / 360);
  EXPECT_GT(p.GetVy(), 384);
  EXPECT_LT(p.GetVy() - 384, 1e-6);
}

TEST_F(PonorkaTest, SlotsRechargeToTheirReloadTime) {
  Ponorka p;
  // The reload time of each slot, in index order.
  const int prebi[] = {1000, 1000, 1000, 1000, 150, 10000, 40000, 40};
  for (int i = 0; i < PocetSlotov; i++) {
    EXPECT_EQ(p.GetPrebi(i), prebi[i]);
    EXPECT_EQ(p.GetNabijanie(i), prebi[i]) << "starts charged";
  }
  p.SetNabijanie(SlotGulomet, 0);
  // Once emptied to 0, the SlotGulomet slot gains 1 per call, reaches 40 on the 40th call and
  // stays there.
  for (int i = 0; i < 39; i++) p.Ovladanie();
  EXPECT_EQ(p.GetNabijanie(SlotGulomet), 39);
  p.Ovladanie();
  EXPECT_EQ(p.GetNabijanie(SlotGulomet), 40);
  p.Ovladanie();
  EXPECT_EQ(p.GetNabijanie(SlotGulomet), 40);
}
