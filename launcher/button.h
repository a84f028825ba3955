// The menu button: a hot box on a bitmap with a text (and optionally a
// picture) in a normal and a hovered look, a sound on entering the box, and a
// callback run while the left mouse button is down over it.
#pragma once

#include <allegro.h>

#include "alfont.h"

class Gombik {
 public:
  // The box covers x to x + w and y to y + h, edges included; the text's
  // top-left corner is (textX, textY). The button keeps pointers only: texts,
  // pictures, sounds, fonts and the target must outlive it. Pictures and
  // sounds may be null; the callback may be null (a press then only sounds).
  Gombik(const char *hoverText, const char *normalText, void (*pressCallback)(), BITMAP *hoverImage,
         BITMAP *normalImage, BITMAP *targetBitmap, SAMPLE *hoverSound, SAMPLE *clickSound,
         ALFONT_FONT *hoverFont, ALFONT_FONT *normalFont, int hoverColor, int normalColor, int x,
         int y, int w, int h, int textX, int textY);

  // One frame: draw, then, if pressed, click sound, 100 ms rest and callback.
  void Krok();
  // Draws the current look; plays the hover sound when the pointer enters.
  void Nakresli();
  // The pointer is inside the box.
  bool JeNadoMnouMys() const;
  // The left mouse button is down with the pointer inside the box.
  bool Zmacknute() const;

 private:
  void (*pressCallback)();
  int boxLeft, boxRight, boxTop, boxBottom;
  int textX, textY;
  BITMAP *hoverImage;
  BITMAP *normalImage;
  BITMAP *targetBitmap;
  SAMPLE *hoverSound;
  SAMPLE *clickSound;
  ALFONT_FONT *hoverFont;
  ALFONT_FONT *normalFont;
  int hoverColor, normalColor;
  const char *hoverText;
  const char *normalText;
  bool isHovered = false;
};
