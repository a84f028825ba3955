// The Options screen: one of twelve screen modes on F1 to F12, applied by
// writing cfg/menu.cfg and restarting the launcher; Esc goes back unchanged.
#pragma once

// The launcher itself, run again from the working directory by the restart.
constexpr const char *DRAVUNEL_PROGRAM = "./Dravunel";

// One mode of the screen: its size, the full-screen flag written to
// cfg/menu.cfg (1 full screen, 0 a window) and its line on the screen.
struct RezimObrazovky {
  int sirka, vyska, naCelu;
  const char *riadok;
};

// The modes of keys F1 to F12, in that order.
extern const RezimObrazovky rezimy[12];

// Where the screen puts things at W x H: sizes, then positions (title centred
// on its x, the rest left-aligned at the column).
struct RozlozenieMoznosti {
  int nadpis, hlavicka, polozka;  // sizes of the title, heading and mode lines
  int nadpisX, nadpisY;
  int stlpec;  // x of the heading, the mode lines and the Esc line
  int hlavickaY;
  int rezimY[12];  // mode line of F1 to F12
  int spatY;       // the Esc line
};
RozlozenieMoznosti rozlozenieMoznosti(int W, int H);

// The key held now: 0 for Esc, k for Fk, the last held of Esc, F1 .. F12
// winning; -1 when none is held.
int vybranaVolba();

// Writes the mode's width, height and flag, one per line, into `subor`
// (cfg/menu.cfg); a file that cannot be written gets one console line instead.
void zapisRezim(const char *subor, const RezimObrazovky &rezim);

// Runs the screen. Returns after Esc; on F1 to F12 the process ends and the
// launcher starts again in the chosen mode.
void Options();

// The exit handler of the restart: shuts Allegro down, then runs the launcher
// again from the working directory and waits for it to end.
void resize();
