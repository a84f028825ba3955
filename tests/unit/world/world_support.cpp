/*
 * Test helpers for the world tests: one-colour bitmaps, a self-destroying canvas, the bounding box
 * of non-zero pixels, a reset of Allegro's keyboard state, and a scratch working folder.
 * SpriteFolder remembers the current directory, creates a unique folder under /tmp, switches into
 * it and writes five sprite files by the relative paths they are loaded from. Its destructor
 * switches back and deletes the folder.
 */
#include "world_support.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

BITMAP *solidSprite(int w, int h, int farba) {
  BITMAP *b = create_bitmap(w, h);
  clear_to_color(b, farba);
  return b;
}

BitmapHolder blankCanvas(int w, int h) {
  BitmapHolder b(create_bitmap(w, h), destroy_bitmap);
  clear_to_color(b.get(), 0);
  return b;
}

void giveSprite(Objekt &o, int w, int h) {
  destroy_bitmap(o.GetObrazok());
  o.SetObrazok(solidSprite(w, h, makecol(255, 255, 255)));
}

Box paintedBox(BITMAP *b) {
  Box box;
  for (int y = 0; y < b->h; y++)
    for (int x = 0; x < b->w; x++)
      if (getpixel(b, x, y) != 0) {
        // The box starts inverted, so with nothing painted x2 stays -1 and empty() is true; a
        // single pixel at (3, 7) gives x1 = x2 = 3 and y1 = y2 = 7.
        box.x1 = std::min(box.x1, x), box.y1 = std::min(box.y1, y);
        box.x2 = std::max(box.x2, x), box.y2 = std::max(box.y2, y);
      }
  return box;
}

void releaseAllKeys() {
  for (int i = 0; i < KEY_MAX; i++) key[i] = 0;
  clear_keybuf();
}

void pressKey() {
  // simulate_keypress takes the scancode shifted left by 8, ORed with the ASCII code.
  simulate_keypress((KEY_A << 8) | 'a');
}

namespace {
void saveSprite(const std::string &path, int w, int h, int farba) {
  BITMAP *b = solidSprite(w, h, farba);
  ASSERT_EQ(save_bitmap(path.c_str(), b, nullptr), 0) << path;
  destroy_bitmap(b);
}
}  // namespace

int SpriteFolder::rightColour() {
  return makecol(0, 255, 0);
}
int SpriteFolder::leftColour() {
  return makecol(0, 0, 255);
}

SpriteFolder::SpriteFolder() {
  old_ = std::filesystem::current_path().string();
  char tmpl[] = "/tmp/world-sprites-XXXXXX";
  dir_ = mkdtemp(tmpl);
  std::filesystem::create_directories(dir_ + "/gfx/submarine");
  // Switching directory before saving puts the relative sprite paths inside the new folder.
  std::filesystem::current_path(dir_);
  saveSprite("gfx/submarine/sub_player_right.tga", 100, 25, rightColour());
  saveSprite("gfx/submarine/sub_player_left.tga", 100, 25, leftColour());
  saveSprite("gfx/submarine/nepriatel.tga", 50, 25, makecol(255, 0, 0));
  saveSprite("gfx/torpedo.tga", 20, 10, makecol(255, 0, 0));
  saveSprite("gfx/gulomet.tga", 12, 6, makecol(255, 0, 0));
}

SpriteFolder::~SpriteFolder() {
  std::filesystem::current_path(old_);
  std::filesystem::remove_all(dir_);
}
