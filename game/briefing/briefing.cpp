/*
 * Lays the briefing out as fractions of the screen size and then runs its loop. Each 8 ms tick,
 * counted in ms by briefing_timer, steps the prompt's pulse and reveals one more character. Every
 * pass redraws the portrait, the text and the prompt into an off-screen buffer and then copies the
 * buffer whole to the screen.
 */
#include "briefing.h"

#include <allegro.h>

#include <cstring>

#include "drzaky.h"
#include "layout.h"
#include "subory.h"

namespace {

// The pulse of the prompt's grey: up to 128, down to 0, and up again.
struct Pulz {
  // seda climbs 0..128, and stupa flips at 128; it then falls back to 0, so one full cycle takes
  // 256 ticks, about two seconds.
  int seda = 0;
  bool stupa = true;
  void krok() {
    seda += stupa ? 1 : -1;
    if (seda > 127) stupa = false;
    if (seda <= 0) stupa = true;
  }
};

bool enterDrzany() {
  return key[KEY_ENTER] || key[KEY_ENTER_PAD];
}

}  // namespace

RozlozenieBriefingu rozlozenieBriefingu(int W, int H) {
  RozlozenieBriefingu r{};
  r.pismo = diel(H, 36.923);
  r.textX = diel(W, 1.82);
  r.textY = diel(H, 5.12);
  r.riadok = r.pismo + 2;
  // For example, at W 1024 and pismo 20 this gives 984, so wrapping starts two text sizes from the
  // right edge.
  r.okraj = W - 2 * r.pismo;
  r.vyzva = diel(H, 21.333333);
  r.portretX = diel(W, 12.8);
  r.portretY = diel(H, 6.4);
  r.portretW = diel(W, 2.31);
  r.portretH = diel(H, 1.47);
  r.vyzvaX = W / 2;
  r.vyzvaY = H - H / 10;
  return r;
}

void napisText(BITMAP *bmp, ALFONT_FONT *pismo, int farba, const char *text, int ukazane,
               const RozlozenieBriefingu &r) {
  int x = r.textX, y = r.textY;
  for (int i = 0; i < ukazane; i++) {
    // This one-character string lets alfont_text_length measure just this glyph's advance.
    const char znak[2] = {text[i], '\0'};
    if (znak[0] == '\n') {
      x = r.textX;
      y += r.riadok;
      continue;
    }
    // The test uses the pen position before drawing, so a wide glyph that starts just short of
    // okraj can still extend past it.
    if (x >= r.okraj) {
      x = r.textX;
      y += r.riadok;
    }
    alfont_textprintf_aa(bmp, pismo, x, y, farba, "%c", znak[0]);
    x += alfont_text_length(pismo, znak);
  }
}

void briefing_timer() {
  ++ms;
}

void briefing(ALFONT_FONT *font, int farba, const char *text) {
  const RozlozenieBriefingu r = rozlozenieBriefingu(width, height);
  alfont_set_font_size(font, r.pismo);
  int ukazane = 0;
  Pulz pulz;
  Pismo vyzva(nacitajPismo("data/fonts/copperlate.ttf"));
  alfont_set_font_size(vyzva.get(), r.vyzva);
  Zvuk beat(nacitajZvuk("sfx/briefing/beat.wav"));
  Bitmapa buffer(create_bitmap(width, height));
  Bitmapa portret(nacitajBitmapu("gfx/briefing/velmor.tga"));
  clear_to_color(buffer.get(), makecol(0, 0, 0));
  install_int(briefing_timer, 8);
  if (beat) play_sample(beat.get(), 128, 128, 1000, 1);
  const int dlzka = static_cast<int>(strlen(text));
  while (!enterDrzany()) {
    // All pending ticks are taken up as one step, so slow passes reveal one character per pass
    // rather than catching up.
    if (ms.load() != 0) {
      pulz.krok();
      ms = 0;
      if (ukazane < dlzka) ukazane++;
    }
    if (portret)
      stretch_sprite(buffer.get(), portret.get(), r.portretX, r.portretY, r.portretW, r.portretH);
    napisText(buffer.get(), font, farba, text, ukazane, r);
    const int seda = makecol(pulz.seda, pulz.seda, pulz.seda);
    alfont_textout_centre_aa(buffer.get(), vyzva.get(), "Press ENTER to continue", r.vyzvaX,
                             r.vyzvaY, seda);
    blit(buffer.get(), screen, 0, 0, 0, 0, width, height);
  }
  remove_int(briefing_timer);
  vyzva.reset();
  buffer.reset();
  portret.reset();
  beat.reset();
}
