// The game program: start-up, the fixed mission script, the statistics.
#include <allegro.h>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "alfont.h"
#include "briefing.h"
#include "drzaky.h"
#include "grafika.h"
#include "hodiny.h"
#include "layout.h"
#include "misia.h"
#include "more.h"
#include "pismo.h"
#include "scenar.h"
#include "shop.h"
#include "spravca.h"
#include "statistika.h"
#include "subory.h"

int width = 1024;
int height = 768;
std::atomic<int> ms{0};

namespace {

// Libraries, mode, seed and clock; false when the mode cannot be set. Without
// a system driver (no display to open) nothing else can start either, so that
// ends the same way before the keyboard is touched.
bool nastartuj() {
  if (!spustiKniznicu() || !nastavRezim(width, height, true)) return false;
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

struct Beh {
  Spravca &spravca;
  BITMAP *more, *status_bar;
  ALFONT_FONT *hud, *pismo;
  int pocet_vypoctov;  // mission-loop iterations of the whole run
};

void scenar(Beh &b) {
  briefing(b.pismo, makecol(176, 128, 128), kUvitanie);
  prvaMisiaNepriatel(b.spravca);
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
  // The briefings and shops make and free screen-sized buffers; served by
  // mmap they go back to the system instead of lingering in the heap.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  if (!nastartuj()) return 1;
  Spravca spravca;
  spravca.Hrac.SetHealth(10000);
  spravca.Hrac.SetMax_health(10000);
  // Declared in reverse of their release: the sea, the status bar, the
  // fonts, then the manager. Made in the order the run needs them.
  Pismo hud, pismo;
  Bitmapa status_bar;
  Bitmapa more(create_bitmap(1024, 768));
  create_more(more.get(), 1024, 768, makecol(9, 0, 26));
  hud.reset(nacitajPismo("data/fonts/formal.ttf"));
  pismo.reset(nacitajPismo("data/fonts/trebuchet.ttf"));
  alfont_set_font_size(hud.get(), standardnePismo(SCREEN_H));
  alfont_set_font_size(pismo.get(), standardnePismo(SCREEN_H));
  status_bar.reset(create_bitmap(SCREEN_W, diel(SCREEN_H, 10.0)));
  clear_bitmap(status_bar.get());
  Beh beh{spravca, more.get(), status_bar.get(), hud.get(), pismo.get(), 0};
  scenar(beh);
  printf("%s", statistika(beh.pocet_vypoctov, ido, spravca.Hrac.GetHealth()).c_str());
  fflush(stdout);  // the last line has no line break: out now, before any shut-down report
  return 0;
}
END_OF_MAIN()
