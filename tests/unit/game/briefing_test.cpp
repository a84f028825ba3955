#include "briefing.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

namespace {

TEST(BriefingLayout, ScalesWithTheScreenAtExtendedPrecision) {
  struct Case {
    int W, H;
    RozlozenieBriefingu expected;
  };
  // size, origin, pitch, wrap bound, prompt size, portrait, prompt centre and top
  const Case cases[] = {
      {1024, 768, {20, 562, 149, 22, 984, 36, 79, 119, 443, 522, 512, 692}},
      {640, 480, {13, 351, 93, 15, 614, 22, 49, 74, 277, 326, 320, 432}},
      {800, 600, {16, 439, 117, 18, 768, 28, 62, 93, 346, 408, 400, 540}},
      {1152, 864, {23, 632, 168, 25, 1106, 40, 89, 134, 498, 587, 576, 778}},
      {1154, 864, {23, 634, 168, 25, 1108, 40, 90, 134, 499, 587, 577, 778}},
      {1280, 960, {26, 703, 187, 28, 1228, 45, 99, 149, 554, 653, 640, 864}},
      {1280, 1024, {27, 703, 199, 29, 1226, 48, 99, 159, 554, 696, 640, 922}},
  };
  for (const Case &c : cases) {
    const RozlozenieBriefingu r = rozlozenieBriefingu(c.W, c.H), &e = c.expected;
    const int got[] = {r.pismo,    r.textX,    r.textY,    r.riadok,   r.okraj,  r.vyzva,
                       r.portretX, r.portretY, r.portretW, r.portretH, r.vyzvaX, r.vyzvaY};
    const int want[] = {e.pismo,    e.textX,    e.textY,    e.riadok,   e.okraj,  e.vyzva,
                        e.portretX, e.portretY, e.portretW, e.portretH, e.vyzvaX, e.vyzvaY};
    for (size_t i = 0; i < sizeof got / sizeof got[0]; i++)
      EXPECT_EQ(got[i], want[i]) << c.W << "x" << c.H << " quantity " << i;
  }
}

// The text as typed at 1024x768, in the game's briefing font from the run folder.
class BriefingText : public testing::Test {
 protected:
  void SetUp() override {
    alfont_init();
    font_ = alfont_load_font(DRAVUNEL_RUN_DIR "/data/fonts/trebuchet.ttf");
    ASSERT_NE(font_, nullptr);
    alfont_set_font_size(font_, r_.pismo);
    bmp_ = create_bitmap(1024, 768);
    clear_bitmap(bmp_);
  }
  void TearDown() override {
    destroy_bitmap(bmp_);
    alfont_destroy_font(font_);
    alfont_exit();
  }
  void type(const std::string &text) {
    napisText(bmp_, font_, makecol(255, 255, 255), text.c_str(), static_cast<int>(text.size()), r_);
  }
  // The leftmost and rightmost inked columns of one line of text, or -1.
  std::pair<int, int> ink(int line) {
    int left = -1, right = -1;
    for (int y = r_.textY + line * r_.riadok; y < r_.textY + (line + 1) * r_.riadok; y++)
      for (int x = 0; x < 1024; x++)
        if (getpixel(bmp_, x, y) != 0) {
          if (left < 0 || x < left) left = x;
          right = std::max(right, x);
        }
    return {left, right};
  }

  const RozlozenieBriefingu r_ = rozlozenieBriefingu(1024, 768);
  ALFONT_FONT *font_ = nullptr;
  BITMAP *bmp_ = nullptr;
};

TEST_F(BriefingText, TwoLineBreaksLeaveOneEmptyLine) {
  type("Vitaj\n\nna palube");
  EXPECT_GE(ink(0).first, r_.textX);
  EXPECT_EQ(ink(1).first, -1);
  EXPECT_GE(ink(2).first, r_.textX);
  EXPECT_LT(ink(2).first, r_.textX + 10);
}

// A character whose pen x is below 984 is drawn whole on its line, even past
// the bound; the next one starts a new line at the left margin.
TEST_F(BriefingText, WrapsByCharacterOnceThePenReachesTheBound) {
  const int w = alfont_text_length(font_, "m");
  ASSERT_GT(w, 0);
  const int onFirstLine = (r_.okraj - r_.textX + w - 1) / w;  // pen x 562, 562 + w, ... < 984
  type(std::string(onFirstLine + 3, 'm'));
  const int lastPen = r_.textX + (onFirstLine - 1) * w;
  EXPECT_GT(ink(0).second, lastPen) << "the last character of the line is drawn";
  EXPECT_LE(ink(0).second, lastPen + w);
  EXPECT_GE(ink(1).first, r_.textX);
  EXPECT_LT(ink(1).first, r_.textX + w);
  EXPECT_LT(ink(1).second, r_.textX + 3 * w + 2);
}

}  // namespace
