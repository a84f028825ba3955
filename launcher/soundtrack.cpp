/*
 * Runs the jukebox screen. It first closes the menu music, then each pass reads Esc and the number
 * keys, swaps the open track for a newly chosen one, feeds the playing stream and redraws the
 * whole frame. The global music holds the one open track and the local hra flag says whether it is
 * open; zastavSkladbu closes it and clears the pointer.
 */
#include "soundtrack.h"

#include <allegro.h>

#include "alfont.h"
#include "config.h"
#include "drzaky.h"
#include "menu_music.h"
#include "screen_resources.h"
#include "texts.h"

MP3FILE *music = nullptr;

const Skladba skladby[6] = {
    {"sfx/music/menu.mp3", "[1] Survivor"},
    {"sfx/credits/ruto.mp3", "[2] Ruto`s beat"},
    {"sfx/music/mix1.mp3", "[3] Mix 1"},
    {"sfx/music/mix2.mp3", "[4] Mix 2"},
    {"sfx/music/mix3.mp3", "[5] Mix 3"},
    {"sfx/music/wine.mp3", "[6] Sound of Wine (nenachadza sa v hre)"},
};

namespace {

struct PismaSoundtracku {
  Pismo nadpis, vyzva, polozka;
};

// The frame is redrawn from black every pass. The title is s10, which stays empty until
// SetLanguage has run.
void drawSoundTrack(BITMAP *snimok, const PismaSoundtracku &p, const RozlozenieSoundtracku &r) {
  clear_to_color(snimok, makecol(0, 0, 0));
  alfont_textout_centre_aa(snimok, p.nadpis.get(), s10, r.nadpisX, r.nadpisY,
                           makecol(176, 128, 76));
  alfont_textout_aa(snimok, p.vyzva.get(),
                    "Stlac na klavesnici cislo skladby, ktoru si chces vypocut:", r.stlpec,
                    r.vyzvaY, makecol(76, 128, 255));
  const int seda = makecol(128, 128, 128);
  for (int k = 0; k < 6; k++)
    alfont_textout_aa(snimok, p.polozka.get(), skladby[k].riadok, r.stlpec, r.skladbaY[k], seda);
}

void zastavSkladbu() {
  close_mp3_file(music);
  music = nullptr;
}

}  // namespace

// At 1024x768: title size 38, prompt size 25, title at (512, 57), column 102, prompt at y 153, and
// key 1's line at 153 + 25 + 10 = 188; each further line adds the line size and 10 more.
RozlozenieSoundtracku rozlozenieSoundtracku(int W, int H) {
  RozlozenieSoundtracku r{};
  r.nadpis = H / 20;
  r.vyzva = H / 30;
  r.polozka = standardnePismo(H);
  r.nadpisX = W / 2;
  r.nadpisY = (H / 20) / 2 + H / 20;
  r.stlpec = W / 10;
  r.vyzvaY = H / 5;
  for (int k = 1; k <= 6; k++) r.skladbaY[k - 1] = H / 5 + H / 30 + (k - 1) * r.polozka + 10 * k;
  return r;
}

int novaSkladba(bool &zamok) {
  for (int k = 1; k <= 6; k++) {
    if (!key[KEY_1 + k - 1]) continue;
    // While locked, a held key gives 0 and keeps the lock, so no track starts until every number
    // key has been released.
    if (zamok) return 0;
    zamok = true;
    return k;
  }
  zamok = false;
  return 0;
}

namespace {

// The jukebox's loop until Esc, with the screen's resources; the track still
// open is closed before they are released.
void hrajSkladby() {
  bool hra = false, zamok = false;
  const RozlozenieSoundtracku r = rozlozenieSoundtracku(width, height);
  Bitmapa snimok = ciernySnimok();
  const PismaSoundtracku pisma{nacitajPismo("data/fonts/formal.ttf", r.nadpis),
                               nacitajPismo("data/fonts/formal.ttf", r.vyzva),
                               nacitajPismo("data/fonts/credits.ttf", r.polozka)};
  bool koniec = false;
  while (!koniec) {
    // Esc is read at the top of the pass, so the pass that sees it still handles the keys and
    // draws once more before the loop ends.
    koniec = key[KEY_ESC];
    if (const int k = novaSkladba(zamok)) {
      // The track already open is closed before the pointer is overwritten by the new one.
      if (hra) zastavSkladbu();
      music = otvorHudbu(skladby[k - 1].subor);
      hrajHudbu(music);
      hra = true;
    }
    if (hra) poll_mp3_file(music);
    drawSoundTrack(snimok.get(), pisma, r);
    ukazSnimok(snimok.get());
  }
  // A track chosen last is still open at Esc and is closed here, before the frame and fonts go out
  // of scope.
  if (hra) zastavSkladbu();
}

}  // namespace

void SoundTrack() {
  close_menu_music();
  hrajSkladby();
  // This is set only after the jukebox has closed its track and released its resources.
  change_function = true;
}
