#include "statistika.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

TEST(Statistics, PrintsTheBlockWithNoLineBreakAfterTheHealth) {
  struct Case {
    int iterations, ms, health;
    const char *expected;
  };
  const Case cases[] = {
      {90000, 300000, 7412,
       "P_VYPOCET = 90000 \nCAS = 300000 \nCAS_NA_VYPOCET 3.333333 \n VYPOCET/SEK = 300.000000\n"
       "FPS = 100.000000 \nHealth = 7412"},
      // Frames and seconds both truncate first: 1000 / 3 frames over 2 whole seconds.
      {1000, 2999, 0,
       "P_VYPOCET = 1000 \nCAS = 2999 \nCAS_NA_VYPOCET 2.999000 \n VYPOCET/SEK = 333.444481\n"
       "FPS = 166.500000 \nHealth = 0"},
      // Shorter than a second: the frame rate divides by zero seconds without trapping.
      {300, 999, 10000,
       "P_VYPOCET = 300 \nCAS = 999 \nCAS_NA_VYPOCET 3.330000 \n VYPOCET/SEK = 300.300300\n"
       "FPS = inf \nHealth = 10000"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(statistika(c.iterations, c.ms, c.health), c.expected)
        << c.iterations << " in " << c.ms;
}

// The number that follows `label` in the block.
double hodnotaPo(const std::string &blok, const std::string &label) {
  const std::size_t at = blok.find(label);
  if (at == std::string::npos) return -12345;
  return std::strtod(blok.c_str() + at + label.size(), nullptr);
}

// No frame in no time: the rates are 0 / 0, not a number, printed as the C
// library spells one; the block keeps its labels and the counts.
TEST(Statistics, NoFramesInNoTimeGiveNotANumberRates) {
  const std::string blok = statistika(0, 0, 10000);
  EXPECT_EQ(blok.rfind("P_VYPOCET = 0 \nCAS = 0 \nCAS_NA_VYPOCET ", 0), 0u) << blok;
  EXPECT_TRUE(std::isnan(hodnotaPo(blok, "CAS_NA_VYPOCET "))) << blok;
  EXPECT_TRUE(std::isnan(hodnotaPo(blok, "\n VYPOCET/SEK = "))) << blok;
  EXPECT_TRUE(std::isnan(hodnotaPo(blok, "\nFPS = "))) << blok;
  const std::size_t zdravie = blok.find(" \nHealth = 10000");
  EXPECT_EQ(zdravie + std::string(" \nHealth = 10000").size(), blok.size()) << blok;
}

}  // namespace
