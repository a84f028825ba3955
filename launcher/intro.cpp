/*
 * Plays the opening logos as timed phases. ciernaSekunda and druheLogo count whole seconds from
 * intro_timer, each installing it afresh and removing it when done, while prveLogo times itself
 * with the clock from cakanie.
 */
#include "intro.h"

#include <allegro.h>

#include "config.h"
#include "drzaky.h"
#include "layout.h"
#include "obrazok.h"
#include "sleep.h"
#include "subory.h"

std::atomic<int> sekundy{0};

void intro_timer() {
  sekundy++;
}

BoxLoga boxDruhehoLoga(int W, int H) {
  int w2 = W / 2;
  int h2 = H / 2;
  return {orez(w2 - podiel(w2, 1.6)), orez(h2 - podiel(h2, 5.12)), orez(podiel(w2, 1.6) * 2),
          orez(podiel(h2, 5.12) * 2)};
}

namespace {

// Counts the timer from 0 again.
void spustiSekundy() {
  // Reset before installing, so a count left from the previous phase cannot end the wait at once.
  sekundy = 0;
  install_int(intro_timer, 1000);
}

void ciernaSekunda() {
  spustiSekundy();
  while (sekundy < 1) clear_to_color(screen, makecol(0, 0, 0));
  remove_int(intro_timer);
}

void celaObrazovka(BITMAP *obrazok) {
  roztiahniObrazok(obrazok, screen, 1280, 1024, 0, 0, width, height);
}

// Black for 800 ms, then the logo redrawn after ever shorter pauses, for 3 s.
void prveLogo(BITMAP *logo) {
  long long koniec = cakanie::hodiny() + 3000;
  unsigned int pauza = 800;
  while (cakanie::hodiny() < koniec) {
    // The pauses run 800, 400, 200, 100, 50, 25, 12, 6 and 3 ms, 1596 ms in all; from then on
    // pauza is 1 or 0 and the logo is redrawn without pause until the 3 s are up.
    if (pauza > 1) cakanie::sleep(pauza);
    pauza /= 2;
    celaObrazovka(logo);
  }
}

void druheLogo(BITMAP *logo, SAMPLE *voda) {
  clear_to_color(screen, makecol(102, 125, 255));
  spustiSekundy();
  if (voda) play_sample(voda, 255, 128, 1000, 0);
  BoxLoga box = boxDruhehoLoga(width, height);
  bool preskoc = false;
  while (sekundy < 3 && !preskoc) {
    if (logo) stretch_sprite(screen, logo, box.x, box.y, box.w, box.h);
    preskoc = key[KEY_ENTER] || key[KEY_SPACE];
  }
  remove_int(intro_timer);
}

}  // namespace

void intro() {
  Zvuk voda(nacitajZvuk("sfx/intro/water.wav"));
  Bitmapa tembra(nacitajBitmapu("media/tembra.tga"));
  Bitmapa logo(nacitajBitmapu("media/logo.tga"));
  ciernaSekunda();
  prveLogo(tembra.get());
  ciernaSekunda();
  druheLogo(logo.get(), voda.get());
}
