/*
 * Holds the menu music handle and the restart flag that every screen shares.
 */
#include "menu_music.h"

MP3FILE *baywatch = nullptr;
bool change_function = false;

void close_menu_music() {
  close_mp3_file(baywatch);
  baywatch = nullptr;
}
