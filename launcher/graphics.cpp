#include "graphics.h"

#include <allegro.h>

#include <cerrno>
#include <cstdlib>

#include "config.h"

void nemozemGrafiku() {
  set_gfx_mode(GFX_TEXT, 0, 0, 0, 0);
  allegro_message("Nemozem nastartovat grafiku\n%s\n", allegro_error);
}

bool spustiAllegro() {
  if (install_allegro(SYSTEM_AUTODETECT, &errno, atexit) == 0) return true;
  allegro_message("Nemozem nastartovat grafiku\n%s\n", allegro_error);
  return false;
}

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

bool nastavRezim() {
  int karta = fullscreen ? GFX_AUTODETECT_FULLSCREEN : GFX_AUTODETECT_WINDOWED;
  if (set_gfx_mode(karta, width, height, 0, 0) == 0) return true;
  if (fullscreen && set_gfx_mode(GFX_AUTODETECT_WINDOWED, width, height, 0, 0) == 0) return true;
  nemozemGrafiku();
  return false;
}
