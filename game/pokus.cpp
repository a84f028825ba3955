// The game program: start-up, the fixed mission script, the statistics.
#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "alfont.h"
#include "briefing.h"
#include "drzaky.h"
#include "hodiny.h"
#include "layout.h"
#include "misia.h"
#include "more.h"
#include "shop.h"
#include "spravca.h"
#include "statistika.h"

int width = 1024;
int height = 768;
std::atomic<int> ms{0};

namespace {

const char *const kUvitanie =
    "Vitaj na palube!!!\n\nVolam sa Velmor Quellan, a ododneska som tvojim\nnadriadenym.Budes "
    "plnit moje rozkazy,\na odmenou ti bude skvely pocit\nze si sluzil pod mojim velenim.\n\n"
    "Zverime ti do ruk najmodernejsiu\ndnesnu ponorku so skusenou posadkou,\na ty nam predvedies, "
    "co vies.\n\nTvojou prvou uloho bude znicit\nnepriatelsku ponorku.\n\nVela stastia!";
const char *const kPoPrvej =
    "VYNIKAJUCE!!!\n\nTeraz ta zavediem do obchodu,\nkde si za utrzene financie nakupis "
    "torpeda\na navnady, pretoze vedz, ze vlada ta \nzasobovat nebude.Od nej dostanes\nakurat "
    "100$ za kazdu ponorku,\nktoru znicis.\n\nHor sa nakupovat!!!";
const char *const kPredDruhou =
    "Vitam ta na dalsej misii!!!\n\nTvoj minuly vykon bol tak ohromujuci,\nze sa nasi nepriatelia "
    "rozhodli\ndostat ta za kazdu cenu.\n\nZ nasich tajnych zdrojov vieme,\nze sa na teba plavi "
    "pat-clenna flotila\nroznych druhov ponoriek.\nNiekolko rychlych,slabsich,\nale aj zopar "
    "tazko ozbrojenych,\nnalozenych vybusninami.\n\nPozor na ne!!!";
const char *const kNaKoniec = "Neskutocne!!!\n\nSkvela praca!!!";

void nemozemGrafiku() { allegro_message("Nemozem nastartovat grafiku\n%s\n", allegro_error); }

// Libraries, mode, seed and clock; false when the mode cannot be set. Without
// a system driver (no display to open) nothing else can start either, so that
// ends the same way before the keyboard is touched.
bool nastartuj() {
  if (install_allegro(SYSTEM_AUTODETECT, &errno, atexit) != 0) {
    nemozemGrafiku();
    return false;
  }
  alfont_init();
  install_keyboard();
  install_mouse();
  install_sound(DIGI_AUTODETECT, MIDI_NONE, nullptr);
  set_color_depth(16);
  if (set_gfx_mode(GFX_AUTODETECT_FULLSCREEN, width, height, 0, 0) != 0) {
    set_gfx_mode(GFX_TEXT, 0, 0, 0, 0);
    nemozemGrafiku();
    return false;
  }
  srand(time(nullptr));
  install_int(dalsia, 1);
  ido = 0;
  return true;
}

// Money and stocks go through the shop and back into the player.
void obchod(Ponorka &hrac) {
  int peniaze = hrac.GetMoney(), torpeda = hrac.GetTorpedo(), navnady = hrac.GetNavnada();
  shop(&peniaze, 50, 10, 0, 0, &torpeda, &navnady);
  hrac.SetMoney(peniaze);
  hrac.SetTorpedo(torpeda);
  hrac.SetNavnada(navnady);
}

void druhaMisiaNepriatelia(Spravca &s) {
  struct Nepriatel {
    double py, rychlost;
    int zdravie, vybuch;
  };
  const Nepriatel flotila[] = {
      {100, 1.0, 1000, 50}, {200, 0.3, 2000, 200}, {300, 0.5, 1500, 100},
      {400, 0.3, 2000, 200}, {500, 1.0, 1000, 50},
  };
  for (const Nepriatel &n : flotila)
    s.Pridaj(TypNepr1, 2048, n.py, n.rychlost, n.rychlost, 270, n.zdravie, n.zdravie, 0.2,
             n.vybuch);
}

struct Beh {
  Spravca &spravca;
  BITMAP *more, *status_bar;
  ALFONT_FONT *hud, *pismo;
  int pocet_vypoctov;  // mission-loop iterations of the whole run
};

void scenar(Beh &b) {
  briefing(b.pismo, makecol(176, 128, 128), kUvitanie);
  b.spravca.Pridaj(TypNepr1, 1024, 384, 0.3, 0.3, 270, 1500, 1500, 0.2, 100);
  misia(b.spravca, b.more, b.status_bar, b.hud, b.pocet_vypoctov);
  briefing(b.pismo, makecol(76, 176, 76), kPoPrvej);
  obchod(b.spravca.Hrac);
  briefing(b.pismo, makecol(76, 176, 76), kPredDruhou);
  druhaMisiaNepriatelia(b.spravca);
  misia(b.spravca, b.more, b.status_bar, b.hud, b.pocet_vypoctov);
  briefing(b.pismo, makecol(76, 128, 176), kNaKoniec);
  obchod(b.spravca.Hrac);
}

}  // namespace

int main() {
  if (!nastartuj()) return 1;
  Spravca spravca;
  spravca.Hrac.SetHealth(10000);
  spravca.Hrac.SetMax_health(10000);
  BITMAP *more = create_bitmap(1024, 768);
  create_more(more, 1024, 768, makecol(9, 0, 26));
  Pismo hud(alfont_load_font("data/fonts/formal.ttf"));
  Pismo pismo(alfont_load_font("data/fonts/trebuchet.ttf"));
  alfont_set_font_size(hud.get(), diel(SCREEN_H, 36.923076));
  alfont_set_font_size(pismo.get(), diel(SCREEN_H, 36.923076));
  BITMAP *status_bar = create_bitmap(SCREEN_W, diel(SCREEN_H, 10.0));
  clear_bitmap(status_bar);
  Beh beh{spravca, more, status_bar, hud.get(), pismo.get(), 0};
  scenar(beh);
  printf("%s", statistika(beh.pocet_vypoctov, ido, spravca.Hrac.GetHealth()).c_str());
  fflush(stdout);  // the last line has no line break: out now, before any shut-down report
  destroy_bitmap(more);
  destroy_bitmap(status_bar);
  return 0;
}
END_OF_MAIN()
