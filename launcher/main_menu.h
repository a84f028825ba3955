// The main menu: seven labelled buttons and the invisible facts hot zone on
// the background picture, with the menu music, until Quit Game.
#pragma once

#include "drzaky.h"

// Set by QuitGame; the main loop ends at the end of that pass.
extern bool done;

// Quit Game's callback.
void QuitGame();

// Where the menu puts things at W x H.
struct RozlozenieMenu {
  int pismo;                           // menu text size
  int x;                               // left edge of every label
  int riadky[7];                       // tops of New Game .. Quit Game, as shown
  int faktyX, faktyY, faktyW, faktyH;  // the facts hot zone
};
RozlozenieMenu rozlozenieMenu(int W, int H);

// What the menu holds from its start to the end of the launcher. Building it
// loads the pictures, sounds and font and prepares the menu bitmap and the
// pointer; a missing file gets one console line and the menu runs without it.
struct ZdrojeMenu {
  ZdrojeMenu();
  ~ZdrojeMenu();
  Bitmapa kurzor, pozadie, snimok;
  Zvuk nadZvuk, klikZvuk;
  Pismo pismo;
};

// Starts the menu music (`baywatch`, opened by the caller before the
// resources), then runs the main loop until `done`.
void hlavneMenu(const ZdrojeMenu &zdroje);
