// The Soundtrack screen: keys 1 to 6 of the main row play one of six tracks;
// Esc goes back, and the menu music then starts again from its beginning.
#pragma once

#include "mp3file.h"

// The track playing on this screen; open only while the screen runs.
extern MP3FILE *music;

// One track: its file and its line on the screen.
struct Skladba {
  const char *subor;
  const char *riadok;
};

// The tracks of keys 1 to 6, in that order.
extern const Skladba skladby[6];

// Sizes and positions at W x H (title centred on its x, the rest left-aligned).
struct RozlozenieSoundtracku {
  int nadpis, vyzva, polozka;  // sizes of the title, the prompt and the track lines
  int nadpisX, nadpisY;
  int stlpec;  // x of the prompt and the track lines
  int vyzvaY;
  int skladbaY[6];  // track line of key 1 to 6
};
RozlozenieSoundtracku rozlozenieSoundtracku(int W, int H);

// The track to start in this pass from the keys 1 to 6 held now, 0 for none.
// `zamok` is set when a track starts and cleared once no number key is held,
// so a held key starts its track once; the lowest held number wins.
int novaSkladba(bool &zamok);

// Runs the screen until Esc.
void SoundTrack();
