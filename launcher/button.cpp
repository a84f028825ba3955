/*
 * Draws a menu button each frame and reacts to the mouse. isHovered remembers the last frame's
 * hover so that the hover sound plays only on entering the box. A press is read from the current
 * button state, so the callback runs on every Krok while the left button is held over the box.
 */
#include "button.h"

Gombik::Gombik(const char *hoverText, const char *normalText, void (*pressCallback)(),
               BITMAP *hoverImage, BITMAP *normalImage, BITMAP *targetBitmap, SAMPLE *hoverSound,
               SAMPLE *clickSound, ALFONT_FONT *hoverFont, ALFONT_FONT *normalFont, int hoverColor,
               int normalColor, int x, int y, int w, int h, int textX, int textY)
    : pressCallback(pressCallback),
      boxLeft(x),
      boxRight(x + w),
      boxTop(y),
      boxBottom(y + h),
      textX(textX),
      textY(textY),
      hoverImage(hoverImage),
      normalImage(normalImage),
      targetBitmap(targetBitmap),
      hoverSound(hoverSound),
      clickSound(clickSound),
      hoverFont(hoverFont),
      normalFont(normalFont),
      hoverColor(hoverColor),
      normalColor(normalColor),
      hoverText(hoverText),
      normalText(normalText) {}

namespace {

void zahraj(SAMPLE *zvuk) {
  if (zvuk) play_sample(zvuk, 255, 128, 1000, 0);
}

}  // namespace

void Gombik::Krok() {
  Nakresli();
  if (!Zmacknute()) return;
  zahraj(clickSound);
  // Blocks for 100 ms between the click sound and the callback.
  rest(100);
  if (pressCallback) pressCallback();
}

void Gombik::Nakresli() {
  bool nad = JeNadoMnouMys();
  // Plays only on the frame the pointer enters, not on every frame it stays inside.
  if (nad && !isHovered) zahraj(hoverSound);
  isHovered = nad;
  BITMAP *obrazok = nad ? hoverImage : normalImage;
  if (obrazok) draw_sprite(targetBitmap, obrazok, boxLeft, boxTop);
  // No pointer image may sit in the bitmap while the text is drawn.
  show_mouse(nullptr);
  // -1 leaves the background behind the text undrawn.
  alfont_text_mode(-1);
  alfont_textout_aa(targetBitmap, nad ? hoverFont : normalFont, nad ? hoverText : normalText, textX,
                    textY, nad ? hoverColor : normalColor);
}

bool Gombik::JeNadoMnouMys() const {
  // Edges are inclusive: x 10 and w 100 accept mouse_x from 10 to 110.
  return boxLeft <= mouse_x && mouse_x <= boxRight && boxTop <= mouse_y && mouse_y <= boxBottom;
}

bool Gombik::Zmacknute() const {
  // Bit 0 of mouse_b is the left button.
  return (mouse_b & 1) && JeNadoMnouMys();
}
