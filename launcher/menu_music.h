// The menu music shared by the main menu and the screens behind it.
#pragma once

#include "mp3file.h"

// The menu's track, as the main menu opens it.
constexpr const char *MENU_MUSIC_FILE = "sfx/music/menu.mp3";

// The menu music: null, or an open handle. Every close clears it.
extern MP3FILE *baywatch;

// Set by a screen as it ends to ask the main menu loop to reopen the menu
// music and play it from the start; the loop clears it.
extern bool change_function;

// Closes the menu music, if open, and sets `baywatch` to null.
void close_menu_music();
