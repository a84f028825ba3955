// Shared by the text layer's tests: a started layer, a font, bitmaps.
#ifndef DRAVUNEL_TESTS_ALFONT_TEXT_FIXTURE_H
#define DRAVUNEL_TESTS_ALFONT_TEXT_FIXTURE_H

#include <allegro.h>
#include <gtest/gtest.h>

#include <memory>

#include "alfont.h"

using Bitmap = std::unique_ptr<BITMAP, decltype(&destroy_bitmap)>;
using Font = std::unique_ptr<ALFONT_FONT, decltype(&alfont_destroy_font)>;

// Converts r, g, b for the given depth and fills a new bitmap of that depth with the colour.
inline Bitmap makeBitmap(int w, int h, int depth, int r, int g, int b) {
  Bitmap bmp(create_bitmap_ex(depth, w, h), destroy_bitmap);
  clear_to_color(bmp.get(), makecol_depth(depth, r, g, b));
  return bmp;
}

// Gives a bitmap of the same depth and size holding the same pixels, used as the image before
// drawing.
inline Bitmap copyOf(BITMAP *src) {
  Bitmap bmp(create_bitmap_ex(bitmap_color_depth(src), src->w, src->h), destroy_bitmap);
  blit(src, bmp.get(), 0, 0, 0, 0, src->w, src->h);
  return bmp;
}

// Every pixel the same.
inline bool samePixels(BITMAP *a, BITMAP *b) {
  // Bitmaps of different sizes count as different. Otherwise the raw getpixel values are compared,
  // so bitmaps are equal only if the same depth's encodings match.
  if (a->w != b->w || a->h != b->h) return false;
  for (int y = 0; y < a->h; ++y)
    for (int x = 0; x < a->w; ++x)
      if (getpixel(a, x, y) != getpixel(b, x, y)) return false;
  return true;
}

// Each test starts the layer, loads the test font at size 20 and sets transparent mode (-1).
// TearDown restores the mode saved here.
class TextTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(alfont_init(), 0);
    font.reset(alfont_load_font(DRAVUNEL_TEST_FONT));
    ASSERT_NE(font, nullptr);
    ASSERT_EQ(alfont_set_font_size(font.get(), 20), 0);
    previousMode = alfont_text_mode(-1);
  }
  void TearDown() override { alfont_text_mode(previousMode); }

  // Stays empty until SetUp. The deleter is fixed, so the pointer can be constructed holding null.
  Font font{nullptr, alfont_destroy_font};
  int previousMode = 0;
};

#endif
