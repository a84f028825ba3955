// Fonts that cannot be loaded, null fonts and texts, sizes, stopping.
#include <climits>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>

#include "font_patch.h"
#include "text_fixture.h"

namespace {

// Writes the bytes to a file in the test temp folder and returns the full path. The temporary
// ofstream is destroyed at the end of the statement, which flushes and closes the file before the
// caller opens it.
std::string writeFile(const std::string &name, const std::string &bytes) {
  const std::string path = testing::TempDir() + name;
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

// Reads the whole test font into a string. An unreadable file gives an empty string, and the first
// test's size check catches that.
std::string fontBytes() {
  std::ifstream in(DRAVUNEL_TEST_FONT, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

// For each path, alfont_load_font must return null and print exactly one line to stderr that
// contains the path. The inputs are: a missing file, an empty file, three truncations of a real
// font, text, zeros, a font with a tiny cell, and a directory.
TEST_F(TextTest, FilesWithoutAUsableFontGiveNullAndOneLineNamingThem) {
  const std::string whole = fontBytes();
  // The truncations (first 40 bytes, half, all but the last byte) are only distinct cases if the
  // font has a real size.
  ASSERT_GT(whole.size(), 1000u);
  const std::string directory = testing::TempDir() + "alfont_folder.ttf";
  // A directory given a .ttf name must be refused like any other unusable file.
  mkdir(directory.c_str(), 0755);
  const std::string paths[] = {
      testing::TempDir() + "alfont_missing.ttf",
      writeFile("alfont_empty.ttf", ""),
      writeFile("alfont_header_only.ttf", whole.substr(0, 40)),
      writeFile("alfont_cut_in_half.ttf", whole.substr(0, whole.size() / 2)),
      writeFile("alfont_last_byte_lost.ttf", whole.substr(0, whole.size() - 1)),
      writeFile("alfont_words.ttf", "This is a letter, not a font.\n"),
      writeFile("alfont_zeros.ttf", std::string(4096, '\0')),
      // Sized by such a cell, every glyph would be hundreds of cells tall.
      writeFile("alfont_tiny_cell.ttf", fontWithTinyCell(whole)),
      directory,
  };
  for (const std::string &path : paths) {
    testing::internal::CaptureStderr();
    ALFONT_FONT *f = alfont_load_font(path.c_str());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(f, nullptr) << path;
    // The null result is passed to destroy to show that destroy accepts null.
    alfont_destroy_font(f);
    EXPECT_NE(said.find(path), std::string::npos) << said;
    // The first newline must be the last character. An empty capture would also pass here, because
    // size()-1 wraps to npos, but the path check above would then fail.
    EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
  }
}

TEST_F(TextTest, ANullFontMeasuresZeroAndDrawsNothing) {
  Bitmap bmp = makeBitmap(100, 40, 16, 0, 0, 255);
  Bitmap before = copyOf(bmp.get());
  // Mode 0 replaces the fixture's -1, and the bitmap is filled blue. Any output from these calls,
  // including a background, would then show in the pixel comparison.
  alfont_text_mode(0);
  alfont_textout_aa(bmp.get(), nullptr, "text", 10, 10, 0xFFFF);
  alfont_textout_centre_aa(bmp.get(), nullptr, "text", 50, 10, 0xFFFF);
  alfont_textprintf_aa(bmp.get(), nullptr, 10, 10, 0xFFFF, "%d", 12);
  alfont_textprintf_centre_aa(bmp.get(), nullptr, 50, 10, 0xFFFF, "%s", "text");
  EXPECT_TRUE(samePixels(bmp.get(), before.get()));
  EXPECT_EQ(alfont_text_length(nullptr, "text"), 0);
  EXPECT_EQ(alfont_text_height(nullptr), 0);
  EXPECT_EQ(alfont_set_font_size(nullptr, 20), -1);
  alfont_destroy_font(nullptr);
}

// With the fixture's loaded font, both a null and an empty text must draw nothing and measure 0.
// The printf forms whose formatted result is empty must also draw nothing.
TEST_F(TextTest, ANullOrEmptyTextDrawsNothing) {
  Bitmap bmp = makeBitmap(100, 40, 16, 0, 0, 255);
  Bitmap before = copyOf(bmp.get());
  alfont_text_mode(0);
  for (const char *text : {static_cast<const char *>(nullptr), ""}) {
    alfont_textout_aa(bmp.get(), font.get(), text, 10, 10, 0xFFFF);
    alfont_textout_centre_aa(bmp.get(), font.get(), text, 50, 10, 0xFFFF);
    EXPECT_EQ(alfont_text_length(font.get(), text), 0);
  }
  alfont_textprintf_aa(bmp.get(), font.get(), 10, 10, 0xFFFF, "%s", "");
  alfont_textprintf_centre_aa(bmp.get(), font.get(), 50, 10, 0xFFFF, "%s", "");
  EXPECT_TRUE(samePixels(bmp.get(), before.get()));
}

// Each size is refused with -1: zero, negatives down to INT_MIN, and anything above 1024. After
// each refusal, the height stays at the fixture's 20 and the width of "Size" is unchanged.
TEST_F(TextTest, SizesOutOfRangeAreRefusedAndTheSizeStays) {
  const int length = alfont_text_length(font.get(), "Size");
  for (int size : {0, -1, -20, INT_MIN, 1025, INT_MAX}) {
    EXPECT_EQ(alfont_set_font_size(font.get(), size), -1) << size;
    EXPECT_EQ(alfont_text_height(font.get()), 20) << size;
    EXPECT_EQ(alfont_text_length(font.get(), "Size"), length) << size;
  }
}

// Changing the size must not reuse glyphs rendered at another size. At 40 the text is wider and
// draws differently, and returning to 20 reproduces the first drawing pixel for pixel.
TEST_F(TextTest, EachSizeKeepsItsOwnGlyphs) {
  Bitmap small = makeBitmap(200, 60, 16, 0, 0, 0);
  alfont_textout_aa(small.get(), font.get(), "Size", 5, 5, 0xFFFF);
  const int length = alfont_text_length(font.get(), "Size");

  ASSERT_EQ(alfont_set_font_size(font.get(), 40), 0);
  EXPECT_EQ(alfont_text_height(font.get()), 40);
  // Integer arithmetic: if "Size" measures 41 at size 20, it must exceed 41*3/2 = 61 at size 40.
  EXPECT_GT(alfont_text_length(font.get(), "Size"), length * 3 / 2);
  Bitmap large = makeBitmap(200, 60, 16, 0, 0, 0);
  alfont_textout_aa(large.get(), font.get(), "Size", 5, 5, 0xFFFF);
  EXPECT_FALSE(samePixels(large.get(), small.get()));

  ASSERT_EQ(alfont_set_font_size(font.get(), 20), 0);
  Bitmap again = makeBitmap(200, 60, 16, 0, 0, 0);
  alfont_textout_aa(again.get(), font.get(), "Size", 5, 5, 0xFFFF);
  EXPECT_TRUE(samePixels(again.get(), small.get()));
}

TEST_F(TextTest, TextModeReturnsThePreviousSetting) {
  alfont_text_mode(0);
  // Setting -1 returns the 0 just set. Setting 0 then returns that -1.
  EXPECT_EQ(alfont_text_mode(-1), 0);
  EXPECT_EQ(alfont_text_mode(0), -1);
}

// This is a plain TEST because it calls alfont_init and alfont_exit itself. A font loaded before
// exit must draw nothing and measure 0 afterwards. Init must then succeed again and load fonts.
TEST(TextLayerLifecycle, FontsOutlivingTheLayerAreHarmlessAndItRestarts) {
  ASSERT_EQ(alfont_init(), 0);
  Font early(alfont_load_font(DRAVUNEL_TEST_FONT), alfont_destroy_font);
  ASSERT_NE(early, nullptr);
  alfont_exit();
  Bitmap bmp = makeBitmap(100, 40, 16, 0, 0, 0);
  Bitmap before = copyOf(bmp.get());
  alfont_textout_aa(bmp.get(), early.get(), "late", 5, 5, 0xFFFF);
  EXPECT_TRUE(samePixels(bmp.get(), before.get()));
  EXPECT_EQ(alfont_text_length(early.get(), "late"), 0);
  // The stale font is destroyed after exit and before re-init, the order the test shows to be
  // harmless.
  early.reset();

  ASSERT_EQ(alfont_init(), 0);
  Font again(alfont_load_font(DRAVUNEL_TEST_FONT), alfont_destroy_font);
  EXPECT_NE(again, nullptr);
}
