#include "briefing.h"

#include <gtest/gtest.h>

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
    const int got[] = {r.pismo, r.textX, r.textY, r.riadok, r.okraj, r.vyzva,
                       r.portretX, r.portretY, r.portretW, r.portretH, r.vyzvaX, r.vyzvaY};
    const int want[] = {e.pismo, e.textX, e.textY, e.riadok, e.okraj, e.vyzva,
                        e.portretX, e.portretY, e.portretW, e.portretH, e.vyzvaX, e.vyzvaY};
    for (size_t i = 0; i < sizeof got / sizeof got[0]; i++)
      EXPECT_EQ(got[i], want[i]) << c.W << "x" << c.H << " quantity " << i;
  }
}

}  // namespace
