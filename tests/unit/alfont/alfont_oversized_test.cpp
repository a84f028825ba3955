// Fonts that claim more than they hold: a glyph scaled far past its cell
// draws as a blank at every size, costing no more memory than its text
// would; a swash within a few cells still draws.
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

#include "font_patch.h"
#include "memory.h"
#include "text_fixture.h"

namespace {

std::string testFontBytes() {
  std::ifstream in(DRAVUNEL_TEST_FONT, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The test font with its W scaled by `factor`, loaded.
Font fontWithW(int factor) {
  const std::string bytes = fontWithGlyphScaled(testFontBytes(), 'W', factor);
  const std::string path = testing::TempDir() + "alfont_w" + std::to_string(factor) + ".ttf";
  std::ofstream(path, std::ios::binary) << bytes;
  return Font(bytes.empty() ? nullptr : alfont_load_font(path.c_str()), alfont_destroy_font);
}

// The text drawn at `size` into a bitmap that holds its cell.
Bitmap drawn(ALFONT_FONT *f, int size, const char *text) {
  Bitmap bmp = makeBitmap(alfont_text_length(f, text) + 20, 2 * size + 20, 16, 0, 0, 255);
  alfont_textout_aa(bmp.get(), f, text, 10, 10, makecol_depth(16, 255, 255, 255));
  return bmp;
}

// The standard text size at 768 rows and the largest the layer takes.
constexpr int kSizes[] = {20, 1024};
constexpr long kLineMemoryKb = 64 * 1024;

}  // namespace

TEST_F(TextTest, AGlyphTwelveCellsWideDrawsAsABlankWithoutItsMemory) {
  Font twelve = fontWithW(12);
  ASSERT_NE(twelve, nullptr);
  for (int size : kSizes) {
    SCOPED_TRACE("size " + std::to_string(size));
    ASSERT_EQ(alfont_set_font_size(twelve.get(), size), 0);
    resetPeakResident();
    const long before = peakResidentKb(getpid());
    Bitmap line = drawn(twelve.get(), size, "Welcome, W");
    EXPECT_LT(peakResidentKb(getpid()) - before, kLineMemoryKb);
    EXPECT_EQ(alfont_text_length(twelve.get(), "W"), alfont_text_length(twelve.get(), " "));
    EXPECT_TRUE(samePixels(line.get(), drawn(twelve.get(), size, "Welcome,  ").get()));
  }
}

TEST_F(TextTest, ASwashThreeCellsWideStillDraws) {
  Font three = fontWithW(3), plain = fontWithW(1);
  ASSERT_NE(three, nullptr);
  ASSERT_NE(plain, nullptr);
  for (Font *f : {&three, &plain}) ASSERT_EQ(alfont_set_font_size(f->get(), 20), 0);
  // Its advance stays the font's; its ink spreads three times as far.
  EXPECT_EQ(alfont_text_length(three.get(), "W"), alfont_text_length(plain.get(), "W"));
  Bitmap swash = drawn(three.get(), 20, "W"), normal = drawn(plain.get(), 20, "W");
  EXPECT_FALSE(samePixels(swash.get(), normal.get()));
  EXPECT_FALSE(samePixels(swash.get(), drawn(three.get(), 20, " ").get()));
}
