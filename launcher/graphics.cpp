/*
 * Opens and closes each first-run chooser's window; if the library or the window cannot start, the
 * process ends.
 */
#include "graphics.h"

#include <allegro.h>

#include <cstdlib>

#include "grafika.h"

void otvorOknoVolby(int w, int h) {
  if (!spustiAllegro()) exit(1);
  install_mouse();
  if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, w, h, 0, 0) == 0) return;
  nemozemGrafiku();
  exit(1);
}

void zatvorOknoVolby() {
  while (mouse_b & 1) {
  }
  allegro_exit();
}
