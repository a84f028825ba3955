// Helpers for the world tests: small sprites, what was painted, held keys.
#pragma once

#include <allegro.h>

#include <memory>
#include <string>

#include "objekt.h"

// A solid sprite of one colour; the caller or the object it is given to owns it.
BITMAP *solidSprite(int w, int h, int farba);

using BitmapHolder = std::unique_ptr<BITMAP, decltype(&destroy_bitmap)>;
// A memory bitmap cleared to 0.
BitmapHolder blankCanvas(int w, int h);

// Gives an object a plain white image of its own, replacing what it loaded.
void giveSprite(Objekt &o, int w, int h);

// The box of every pixel that is not 0.
struct Box {
  int x1 = 9999, y1 = 9999, x2 = -1, y2 = -1;
  bool empty() const { return x2 < 0; }
};
Box paintedBox(BITMAP *b);

// Releases every key and empties the keyboard buffer, which closes the
// keypressed() gate again; pressKey puts one press in the buffer.
void releaseAllKeys();
void pressKey();

// A folder with the game's sprite files, made current for the fixture's life.
class SpriteFolder {
 public:
  SpriteFolder();
  ~SpriteFolder();
  // Colours the files were drawn in.
  static int rightColour();
  static int leftColour();

 private:
  std::string old_;
  std::string dir_;
};
