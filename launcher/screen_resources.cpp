/*
 * Small helpers the menu screens share: they open and start streamed music, make a black
 * off-screen frame of the screen's size and copy that frame to the screen.
 */
#include "screen_resources.h"

#include <cstdio>

#include "config.h"

MP3FILE *otvorHudbu(const char *subor) {
  MP3FILE *hudba = open_mp3_file(subor);
  if (!hudba) printf("Subor %s sa nepodarilo nacitat\n", subor);
  return hudba;
}

void hrajHudbu(MP3FILE *hudba) {
  play_mp3_file(hudba, 65536, 255, 128);
}

Bitmapa ciernySnimok() {
  Bitmapa snimok(create_bitmap(width, height));
  clear_to_color(snimok.get(), makecol(0, 0, 0));
  return snimok;
}

void ukazSnimok(BITMAP *snimok) {
  blit(snimok, screen, 0, 0, 0, 0, width, height);
}
