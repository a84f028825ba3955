#include "layout.h"

#include <gtest/gtest.h>

TEST(Layout, QuotientsTruncateAtExtendedPrecision) {
  struct Case {
    int n;
    double c;
    int expected;
  };
  const Case cases[] = {
      {1024, 51.2, 19},  // 20 in decimal arithmetic, 51.2 is a little above as a double
      {1024, 6.4, 159}, {768, 2.048, 374},  {768, 36.923076, 20},
      {1024, 2.0, 512}, {-1024, 6.4, -159},  // toward zero for negative values too
  };
  for (const Case &c : cases) EXPECT_EQ(diel(c.n, c.c), c.expected) << c.n << " / " << c.c;
}

TEST(Layout, WholeExpressionsTruncateOnce) {
  EXPECT_EQ(orez(512 + podiel(1024, 6.4)), 671);
  EXPECT_EQ(512 + diel(1024, 6.4), 671);
  EXPECT_EQ(orez(2 * podiel(1024, 51.2)), 39);  // per-term would give 38
}
