/*
 * Starts Allegro with its input, timer, sound and font add-ons, and sets a graphics mode,
 * reporting a failure through allegro_message. spustiKniznicu goes on only once spustiAllegro
 * succeeds.
 */
#include "grafika.h"

#include <allegro.h>

#include <cerrno>
#include <cstdlib>

#include "alfont.h"

namespace {

void ohlasChybuGrafiky() {
  allegro_message("Nemozem nastartovat grafiku\n%s\n", allegro_error);
}

}  // namespace

void nemozemGrafiku() {
  // Leaves any graphics mode before the message is shown.
  set_gfx_mode(GFX_TEXT, 0, 0, 0, 0);
  ohlasChybuGrafiky();
}

bool spustiAllegro() {
  if (install_allegro(SYSTEM_AUTODETECT, &errno, atexit) == 0) return true;
  // No system yet, so no text mode to return to.
  ohlasChybuGrafiky();
  return false;
}

bool spustiKniznicu() {
  if (!spustiAllegro()) return false;
  alfont_init();
  install_keyboard();
  install_mouse();
  install_timer();
  install_sound(DIGI_AUTODETECT, MIDI_NONE, nullptr);
  set_color_depth(16);
  return true;
}

bool nastavRezim(int w, int h, bool naCelu) {
  int karta = naCelu ? GFX_AUTODETECT_FULLSCREEN : GFX_AUTODETECT_WINDOWED;
  if (set_gfx_mode(karta, w, h, 0, 0) == 0) return true;
  // A failed windowed request gets no second try.
  if (naCelu && set_gfx_mode(GFX_AUTODETECT_WINDOWED, w, h, 0, 0) == 0) return true;
  nemozemGrafiku();
  return false;
}
