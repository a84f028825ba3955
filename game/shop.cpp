/*
 * Runs the between-mission shop as a loop over a screen-sized buffer. otvor loads the fonts,
 * pictures and icons and paints the dock once. Each pass reads the mouse, lets klik make at most
 * one purchase through the mozme_kupit latch and the price checks, repaints the panel, texts and
 * icons, and blits the buffer with the pointer on it. A click in CONTINUE ends the loop, and
 * zatvor then releases everything.
 */
#include "shop.h"

#include <allegro.h>

#include <cstdio>

#include "alfont.h"
#include "drzaky.h"
#include "layout.h"
#include "obrazok.h"
#include "pismo.h"
#include "subory.h"

std::atomic<bool> mozme_kupit{true};

namespace {

struct Ikony {
  Bitmapa volna, neaktivna, vybrana;
};

// The layout is computed once, from the global width and height, when the shop opens.
struct Obchod {
  const RozlozenieObchodu r = rozlozenieObchodu(width, height);
  Pismo copperlate, formal;
  Bitmapa buffer, dok, kurzor;
  Ikony torpedo, navnada;
  int farbaPokracuj = makecol(128, 128, 128);
};

Ikony nacitajIkony(const char *volna, const char *neaktivna, const char *vybrana) {
  Ikony i;
  i.volna.reset(nacitajBitmapu(volna));
  i.neaktivna.reset(nacitajBitmapu(neaktivna));
  i.vybrana.reset(nacitajBitmapu(vybrana));
  return i;
}

void otvor(Obchod &o) {
  o.copperlate.reset(nacitajPismo("data/fonts/copperlate.ttf"));
  o.formal.reset(nacitajPismo("data/fonts/formal.ttf"));
  alfont_set_font_size(o.copperlate.get(), standardnePismo(height));
  alfont_set_font_size(o.formal.get(), height / 30);
  o.buffer.reset(create_bitmap(width, height));
  o.dok.reset(nacitajBitmapu("gfx/shop/dock.tga"));
  o.kurzor.reset(nacitajBitmapu("gfx/shop/cursor.bmp"));
  o.torpedo = nacitajIkony("gfx/shop/torpedo_unselected.tga", "gfx/shop/torpedo_unactive.tga",
                           "gfx/shop/torpedo_selected.tga");
  o.navnada = nacitajIkony("gfx/shop/navnada_unselected.tga", "gfx/shop/navnada_unactive.tga",
                           "gfx/shop/navnada_selected.tga");
  set_mouse_sprite(o.kurzor.get());
  // The dock is stretched once from a 1280x1024 area; later passes repaint only the panel over it.
  roztiahniObrazok(o.dok.get(), o.buffer.get(), 1280, 1024, 0, 0, width, height);
  const Box &p = o.r.panel;
  rectfill(o.buffer.get(), p.x1, p.y1, p.x2, p.y2, makecol(0, 0, 0));
}

// The price off the money and one more in stock.
void kup(int *peniaze, int cena, int *zasoba) {
  *peniaze -= cena;
  ++*zasoba;
}

struct Nakup {
  int *peniaze, cenaTorpeda, cenaNavnady, *torpeda, *navnady;
};

// The left button's effect in one pass; true when CONTINUE was clicked.
bool klik(const Obchod &o, const Nakup &n, int mx, int my, bool torpedoOk, bool navnadaOk) {
  // Releasing the button re-arms the latch, so one press buys one item. While the button is held,
  // only shop_timer re-arms it, once a second.
  if (!(mouse_b & 1)) {
    mozme_kupit = true;
    return false;
  }
  if (o.r.torpedo.obsahuje(mx, my) && mozme_kupit && torpedoOk) {
    kup(n.peniaze, n.cenaTorpeda, n.torpeda);
    printf("Torpedo kupene\nPocet torped %d\nPeniaze %d\n", *n.torpeda, *n.peniaze);
    mozme_kupit = false;
  }
  // Both boxes include x = W/2 (512 at 1024 wide). There the torpedo is bought first, and its
  // cleared latch blocks the decoy in the same pass.
  if (o.r.navnada.obsahuje(mx, my) && mozme_kupit && navnadaOk) {
    kup(n.peniaze, n.cenaNavnady, n.navnady);
    printf("Navnada kupena\nPocet navnad %d\nPeniaze %d\n", *n.navnady, *n.peniaze);
    mozme_kupit = false;
  }
  return o.r.pokracuj.obsahuje(mx, my);
}

void drawTexts(const Obchod &o, const Nakup &n) {
  BITMAP *b = o.buffer.get();
  const RozlozenieObchodu &r = o.r;
  ALFONT_FONT *f = o.formal.get();
  // Blacking the panel first erases the last pass's anti-aliased text, which would otherwise pile
  // up and thicken.
  rectfill(b, r.panel.x1, r.panel.y1, r.panel.x2, r.panel.y2, makecol(0, 0, 0));
  rect(b, r.pokracuj.x1, r.pokracuj.y1, r.pokracuj.x2, r.pokracuj.y2, makecol(128, 128, 128));
  alfont_textout_centre_aa(b, o.copperlate.get(), "CONTINUE", r.pokracujX, r.pokracujY,
                           o.farbaPokracuj);
  const int cena = makecol(56, 176, 56), stav = makecol(176, 128, 56);
  alfont_textprintf_centre_aa(b, f, r.torpedoX, r.cenaY, cena, "$ %d", n.cenaTorpeda);
  alfont_textprintf_centre_aa(b, f, r.torpedoX, r.stavY, stav, "Current: %d", *n.torpeda);
  alfont_textprintf_centre_aa(b, f, r.navnadaX, r.cenaY, cena, "$ %d", n.cenaNavnady);
  alfont_textprintf_centre_aa(b, f, r.navnadaX, r.stavY, stav, "Current: %d", *n.navnady);
  alfont_textprintf_centre_aa(b, f, r.peniazeX, r.stavY, makecol(56, 128, 176), "Money: $ %d",
                              *n.peniaze);
}

// Unaffordable, hovered or plain, stretched from its 400x400 area.
void drawIcon(BITMAP *b, const Ikony &i, const Box &box, bool dostupna, int mx, int my) {
  const Bitmapa &obr = !dostupna ? i.neaktivna : box.obsahuje(mx, my) ? i.vybrana : i.volna;
  roztiahniObrazok(obr.get(), b, 400, 400, box.x1, box.y1, box.x2 - box.x1, box.y2 - box.y1);
}

// The timer is removed first so shop_timer stops running. The pointer is hidden and its sprite
// unset before the buffer and cursor they use are freed.
void zatvor(Obchod &o) {
  remove_int(shop_timer);
  show_mouse(nullptr);
  set_mouse_sprite(nullptr);
  o.dok.reset();
  o.kurzor.reset();
  o.torpedo = Ikony{};
  o.navnada = Ikony{};
  o.buffer.reset();
  o.copperlate.reset();
  o.formal.reset();
}

}  // namespace

void shop_timer() {
  mozme_kupit = true;
}

RozlozenieObchodu rozlozenieObchodu(int W, int H) {
  RozlozenieObchodu r{};
  const long double okraj = podiel(W, 6.4);
  // At 1024x768 the margin is 160, and each icon is 320 by 300 from y about 84; the torpedo icon
  // starts near x 192.
  const int ikonaY = diel(H, 9.142857), ikonaW = diel(W, 3.2), ikonaH = diel(H, 2.56);
  const int torpedoX = diel(W, 5.333333);
  r.panel = {orez(okraj), diel(H, 14.222222), orez(W - okraj), diel(H, 1.333333)};
  r.torpedo = {torpedoX, ikonaY, torpedoX + ikonaW, ikonaY + ikonaH};
  r.navnada = {W / 2, ikonaY, W / 2 + ikonaW, ikonaY + ikonaH};
  const long double pokracujY = podiel(H, 1.422222), polovicaVysky = podiel(H, 34.133333);
  r.pokracuj = {orez(W / 2 - okraj), orez(pokracujY - polovicaVysky), orez(W / 2 + okraj),
                orez(pokracujY + polovicaVysky)};
  r.pokracujX = W / 2;
  r.pokracujY = diel(H, 1.45);
  // W/2 - W/6.4 equals W/5.333 + W/6.4, the torpedo icon's centre (352 at 1024). W/2 + W/6.4 is
  // the decoy icon's centre (672).
  r.torpedoX = orez(W / 2 - okraj);
  r.navnadaX = orez(W / 2 + okraj);
  r.peniazeX = W / 2;
  r.cenaY = H / 2;
  r.stavY = orez(H / 2 + podiel(H, 25.6));
  return r;
}

void shop(int *peniaze, int cena_torpeda, int cena_navnady, int, int, int *torpeda, int *navnady) {
  Obchod o;
  otvor(o);
  const Nakup n{peniaze, cena_torpeda, cena_navnady, torpeda, navnady};
  bool hotovo = false;
  install_int(shop_timer, 1000);
  while (!hotovo) {
    // The pointer leaves the buffer before the repaint and returns just before the blit, so only
    // the screen copy carries it.
    show_mouse(nullptr);
    // Affordability is read before klik, so after buying the last affordable item its icon stays
    // active until the next pass.
    const bool torpedoOk = *peniaze >= cena_torpeda, navnadaOk = *peniaze >= cena_navnady;
    const int mx = mouse_x, my = mouse_y;
    hotovo = klik(o, n, mx, my, torpedoOk, navnadaOk);
    vsync();
    drawTexts(o, n);
    // This is set after drawTexts, so the CONTINUE highlight appears one pass after the pointer
    // enters the box.
    o.farbaPokracuj =
        o.r.pokracuj.obsahuje(mx, my) ? makecol(182, 182, 182) : makecol(128, 128, 128);
    drawIcon(o.buffer.get(), o.torpedo, o.r.torpedo, torpedoOk, mx, my);
    drawIcon(o.buffer.get(), o.navnada, o.r.navnada, navnadaOk, mx, my);
    show_mouse(o.buffer.get());
    blit(o.buffer.get(), screen, 0, 0, 0, 0, width, height);
  }
  zatvor(o);
}
