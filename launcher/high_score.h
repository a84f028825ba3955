// The High Score screen: the best completion time from cfg/score.cfg as
// minutes and seconds, or the not-completed text; Esc goes back.
#pragma once

// The best time as the screen shows it.
struct NajlepsiCas {
  bool je;              // the file exists
  int minuty, sekundy;  // t / 60 and t % 60 of the seconds read (0 when none is readable)
};

// Reads the time from `subor` (cfg/score.cfg).
NajlepsiCas citajNajlepsiCas(const char *subor);

// Sizes and positions at W x H; all three texts are centred on x.
struct RozlozenieSkore {
  int nadpis, popis, cas;  // sizes of the title, the caption and the time
  int x;
  int nadpisY, casY, popisY;  // tops of the texts
};
RozlozenieSkore rozlozenieSkore(int W, int H);

// Runs the screen until Esc.
void HighScore();
