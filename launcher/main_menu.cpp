#include "main_menu.h"

#include <allegro.h>

#include <vector>

#include "button.h"
#include "config.h"
#include "credits.h"
#include "facts.h"
#include "handover.h"
#include "high_score.h"
#include "layout.h"
#include "menu_music.h"
#include "obrazok.h"
#include "options.h"
#include "screen_resources.h"
#include "soundtrack.h"
#include "subory.h"
#include "texts.h"

bool done = false;

void QuitGame() {
  done = true;
}

RozlozenieMenu rozlozenieMenu(int W, int H) {
  RozlozenieMenu r{};
  r.pismo = H / 32 <= 15 ? 16 : H / 32;
  r.x = W / 2;
  for (int k = 0; k < 7; k++) r.riadky[k] = H / 2 + (k - 5) * (H / 20);
  r.faktyX = diel(W, 1.163636);
  r.faktyY = diel(H, 2.048);
  r.faktyW = diel(W, 7.111111);
  r.faktyH = diel(H, 4.096);
  return r;
}

ZdrojeMenu::ZdrojeMenu()
    : kurzor(nacitajBitmapu("gfx/menu/cursor.bmp")),
      pozadie(nacitajBitmapu("gfx/menu/background.tga")),
      snimok(create_bitmap(width, height)),
      nadZvuk(nacitajZvuk("sfx/menu/b1.wav")),
      klikZvuk(nacitajZvuk("sfx/menu/b1_c.wav")),
      pismo(nacitajPismo("data/fonts/copperlate.ttf")) {
  set_mouse_sprite(kurzor.get());
  clear_bitmap(snimok.get());
  roztiahniObrazok(pozadie.get(), snimok.get(), 1280, 1024, 0, 0, width, height);
  alfont_set_font_size(pismo.get(), rozlozenieMenu(width, height).pismo);
}

ZdrojeMenu::~ZdrojeMenu() {
  // The pointer must not go on showing pictures that are about to go.
  show_mouse(nullptr);
  set_mouse_sprite(nullptr);
}

namespace {

struct Polozka {
  const char *text;
  void (*callback)();
};

// The labelled buttons as shown, top to bottom.
std::vector<Polozka> polozky() {
  return {{s1, NewGame}, {s2, LoadGame}, {s4, HighScore}, {s10, SoundTrack},
          {s5, Options}, {s6, Credits},  {s7, QuitGame}};
}

// The eight buttons: the labels as shown, then the facts hot zone.
std::vector<Gombik> postavGombiky(const ZdrojeMenu &z) {
  RozlozenieMenu r = rozlozenieMenu(width, height);
  int nad = makecol(128, 128, 128);
  int normalna = makecol(182, 182, 182);
  ALFONT_FONT *pismo = z.pismo.get();
  std::vector<Gombik> g;
  std::vector<Polozka> p = polozky();
  for (int k = 0; k < 7; k++)
    g.emplace_back(p[k].text, p[k].text, p[k].callback, nullptr, nullptr, z.snimok.get(),
                   z.nadZvuk.get(), z.klikZvuk.get(), pismo, pismo, nad, normalna, r.x, r.riadky[k],
                   alfont_text_length(pismo, p[k].text), r.pismo, r.x, r.riadky[k]);
  g.emplace_back("", "", VelmorFacts, nullptr, nullptr, z.snimok.get(), nullptr, nullptr, pismo,
                 pismo, nad, normalna, r.faktyX, r.faktyY, r.faktyW, r.faktyH, 0, 0);
  return g;
}

// Credits is stepped before Options and Soundtrack, unlike their order on the screen.
constexpr int poradieKrokov[8] = {0, 1, 2, 5, 4, 3, 6, 7};

// A screen that ended asked for the menu music from its start; a track that
// has ended leaves the menu silent.
void obsluzHudbu() {
  if (change_function) {
    change_function = false;
    close_menu_music();
    baywatch = otvorHudbu(MENU_MUSIC_FILE);
    hrajHudbu(baywatch);
  }
  if (baywatch && poll_mp3_file(baywatch) != 0) close_menu_music();
}

}  // namespace

void hlavneMenu(const ZdrojeMenu &zdroje) {
  std::vector<Gombik> gombiky = postavGombiky(zdroje);
  hrajHudbu(baywatch);
  while (!done) {
    for (int k : poradieKrokov) gombiky[k].Krok();
    obsluzHudbu();
    show_mouse(zdroje.snimok.get());
    blit(zdroje.snimok.get(), screen, 0, 0, 0, 0, width, height);
  }
}
