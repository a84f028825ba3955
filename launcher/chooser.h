// The first-run choosers: each opens a small window of its own, waits for
// the player's choice with the mouse, writes its file and shuts the library
// down again.
#pragma once

// A resolution row of the chooser: its label and the label's y, the centre
// of its circle and the size it writes.
struct RiadokRozlisenia {
  const char *text;
  int textY;
  int kruhX, kruhY;
  int sirka, vyska;
};
extern const RiadokRozlisenia riadkyRozlisenia[6];

// The row (1 to 6) whose hit area holds (x, y), or 0.
int riadokNaMieste(int x, int y);
// (x, y) lies on the OK button.
bool naTlacidleOK(int x, int y);

// The language code (1 to 6) of the flag whose hit area holds (x, y), or 0.
int jazykNaMieste(int x, int y);

// Writes "%d\n" width, "%d\n" height and "1\n" into `subor` (cfg/menu.cfg);
// one console line when the file cannot be written.
void zapisRozlisenie(const char *subor, const RiadokRozlisenia &riadok);
// Writes the language code with "%d\n" into `subor` (cfg/language.cfg).
void zapisJazyk(const char *subor, int jazyk);

// The resolution chooser (200x300 window); writes cfg/menu.cfg.
void launcher();
// The language chooser (300x150 window); writes cfg/language.cfg.
void language_launcher();
