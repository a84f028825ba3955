#include "credits.h"

#include <allegro.h>

#include <cstdio>
#include <iterator>
#include <string>
#include <tuple>

#include "alfont.h"
#include "config.h"
#include "drzaky.h"
#include "layout.h"
#include "menu_music.h"
#include "screen_resources.h"

MP3FILE *ruto = nullptr;
std::atomic<bool> credits_bool{false};

void credits_timer() {
  credits_bool = true;
}

namespace {

// The project is credited by role: it names nobody who did not make it. Only
// lines 4, 5, 6, 10, 11, 15 and 19 are ours to fill; the four before the
// dedication stay empty. The fonts stand with the graphics, whose letters
// they draw, as the thanks have one line only.
constexpr const char *textyTitulkov[] = {
    "Dravunel",
    "",
    "",
    "Programmers",
    "The Dravunel team",
    "",
    "",
    "",
    "",
    "Graphics designer",
    "The Dravunel generator; fonts DejaVu,",
    "Open Sans, Old Standard, Routed Gothic",
    "",
    "",
    "Music & Audio by",
    "The Dravunel generator",
    "",
    "",
    "Special Thanks to",
    "Allegro, FreeType, mpg123 and LAME",
    "",
    "",
    "",
    "",
    "Dedicated to Velmor",
};
static_assert(std::size(textyTitulkov) == std::tuple_size_v<Titulky>);

constexpr bool vojduSa() {
  for (const char *text : textyTitulkov)
    if (std::char_traits<char>::length(text) >= sizeof(RiadokTitulkov::text)) return false;
  return true;
}
static_assert(vojduSa(), "a credits line is longer than its 39 characters");

// The colours and size the installation ships, for a file that lacks them.
const NastavenieTitulkov predvoleneTitulky = {{6, 12, 28}, {226, 206, 156}, 24, 20};

// The largest size the text layer takes (alfont_set_font_size).
constexpr int NAJVACSIE_PISMO = 1024;

void drawCredits(BITMAP *snimok, ALFONT_FONT *pismo, const Titulky &titulky, int pozadie,
                 int farba) {
  clear_to_color(snimok, pozadie);
  for (const RiadokTitulkov &riadok : titulky)
    alfont_textprintf_centre_aa(snimok, pismo, width / 2, riadok.y, farba, "%s", riadok.text);
}

bool ukonceneKlavesou() {
  return key[KEY_ESC] || key[KEY_SPACE] || key[KEY_ENTER];
}

// Scrolls the lines to their end, one step per timer tick, then closes the music.
void rolujTitulky(BITMAP *snimok, ALFONT_FONT *pismo, const NastavenieTitulkov &n) {
  const RozlozenieTitulkov r = rozlozenieTitulkov(height, n.pismo);
  Titulky titulky = postavTitulky(height, r.riadok);
  const int pozadie = makecol(n.pozadie[0], n.pozadie[1], n.pozadie[2]);
  const int farba = makecol(n.text[0], n.text[1], n.text[2]);
  show_mouse(nullptr);
  clear_to_color(snimok, pozadie);
  hrajHudbu(ruto);
  bool koniec = false;
  while (!koniec) {
    poll_mp3_file(ruto);
    vsync();
    if (credits_bool) {
      posunTitulky(titulky, r.krok);
      drawCredits(snimok, pismo, titulky, pozadie, farba);
      credits_bool = false;
    }
    ukazSnimok(snimok);
    koniec = dobehli(titulky, n.pismo) || ukonceneKlavesou();
  }
  close_mp3_file(ruto);
  ruto = nullptr;
}

}  // namespace

namespace {

// makecol takes channels of 0 to 255; anything else would spill into the
// neighbouring channels, so such a value gives way to the built-in one.
bool opravKanaly(int (&kanaly)[3], const int (&predvolene)[3]) {
  bool opravene = false;
  for (int k = 0; k < 3; k++) {
    if (kanaly[k] >= 0 && kanaly[k] <= 255) continue;
    kanaly[k] = predvolene[k];
    opravene = true;
  }
  return opravene;
}

void opravFarby(const char *subor, NastavenieTitulkov &n) {
  const bool pozadie = opravKanaly(n.pozadie, predvoleneTitulky.pozadie);
  const bool text = opravKanaly(n.text, predvoleneTitulky.text);
  if (pozadie || text) printf("Subor %s ma farbu mimo 0 az 255, plati predvolena\n", subor);
}

}  // namespace

NastavenieTitulkov citajNastavenieTitulkov(const char *subor) {
  NastavenieTitulkov n = predvoleneTitulky;
  FILE *f = fopen(subor, "r");
  if (!f) {
    printf("Subor %s sa nepodarilo nacitat, titulky maju predvolene hodnoty\n", subor);
    return n;
  }
  int *const hodnoty[8] = {&n.pozadie[0], &n.pozadie[1], &n.pozadie[2], &n.text[0],
                           &n.text[1],    &n.text[2],    &n.posledny,   &n.pismo};
  int precitane = 0;
  while (precitane < 8 && fscanf(f, "%d\n", hodnoty[precitane]) == 1) precitane++;
  fclose(f);
  if (precitane < 8) {
    printf("Subor %s ma len %d z 8 hodnot, ostatne su predvolene\n", subor, precitane);
  } else if (n.pismo < 1 || n.pismo > NAJVACSIE_PISMO) {
    printf("Subor %s: velkost pisma %d nejde, plati %d\n", subor, n.pismo, predvoleneTitulky.pismo);
    n.pismo = predvoleneTitulky.pismo;
  }
  opravFarby(subor, n);
  return n;
}

RozlozenieTitulkov rozlozenieTitulkov(int H, int pismo) {
  return {H / 50 + pismo, diel(H, 480)};
}

Titulky postavTitulky(int H, int riadok) {
  Titulky titulky{};
  for (int i = 0; i < 25; i++) {
    snprintf(titulky[i].text, sizeof titulky[i].text, "%s", textyTitulkov[i]);
    titulky[i].y = H + i * riadok;
  }
  return titulky;
}

void posunTitulky(Titulky &titulky, int krok) {
  for (RiadokTitulkov &riadok : titulky) riadok.y -= krok;
}

bool dobehli(const Titulky &titulky, int pismo) {
  return titulky[24].y <= -pismo;
}

void Credits() {
  close_menu_music();
  ruto = otvorHudbu("sfx/credits/ruto.mp3");
  install_int(credits_timer, 25);
  {
    Bitmapa snimok(create_bitmap(width, height));
    Pismo pismo(nacitajPismo("data/fonts/credits.ttf"));
    const NastavenieTitulkov n = citajNastavenieTitulkov(CREDITS_CFG);
    alfont_set_font_size(pismo.get(), n.pismo);
    rolujTitulky(snimok.get(), pismo.get(), n);
    show_mouse(screen);
  }
  remove_int(credits_timer);
  change_function = true;
}
