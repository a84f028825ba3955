/*
 * Shows the thanks picture for three seconds, counted by a one-second Allegro timer that the
 * drawing loop polls between redraws.
 */
#include "outgame.h"

#include <allegro.h>

#include "config.h"
#include "drzaky.h"
#include "obrazok.h"
#include "subory.h"

std::atomic<int> outgame_sekundy{0};

void outgame_timer() {
  outgame_sekundy++;
}

void outgame() {
  Bitmapa dakujem(nacitajBitmapu("gfx/thanks.tga"));
  install_int(outgame_timer, 1000);
  while (outgame_sekundy < 3)
    roztiahniObrazok(dakujem.get(), screen, 1280, 1024, 0, 0, width, height);
  remove_int(outgame_timer);
}
