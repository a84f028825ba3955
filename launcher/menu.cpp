// The launcher: first run, settings, intro, main menu, thanks picture.
#include <allegro.h>

#include <cstdio>
#include <optional>

#include "chooser.h"
#include "config.h"
#include "grafika.h"
#include "intro.h"
#include "main_menu.h"
#include "menu_music.h"
#include "outgame.h"
#include "screen_resources.h"
#include "texts.h"

namespace {

// Without cfg/run.cfg this is a first run: marker, then both choosers.
void prveSpustenie() {
  if (FILE *znacka = fopen(RUN_CFG, "r")) {
    fclose(znacka);
    return;
  }
  FILE *znacka = otvorNaZapis(RUN_CFG);
  if (znacka) fputs(FIRST_RUN_MARKER, znacka);
  launcher();
  language_launcher();
  if (znacka) fclose(znacka);
}

// A settings file that is missing or unusable gets its chooser again, as on
// a first run. False when no usable screen size can be had.
bool nacitajNastavenia() {
  if (!GetResolution()) {
    printf("Subor %s chyba alebo nema pouzitelne rozlisenie, vyber ho znova\n", MENU_CFG);
    launcher();
    if (!GetResolution()) {
      printf("Subor %s nema pouzitelne rozlisenie: %d x %d\n", MENU_CFG, width, height);
      return false;
    }
  }
  std::optional<int> jazyk = GetLanguage();
  if (!jazyk) {
    printf("Subor %s chyba alebo sa neda precitat, vyber jazyk znova\n", LANGUAGE_CFG);
    language_launcher();
    jazyk = GetLanguage();
  }
  SetLanguage(jazyk.value_or(0));
  return true;
}

}  // namespace

int main() {
  prveSpustenie();
  if (!nacitajNastavenia() || !spustiKniznicu() || !nastavRezim(width, height, fullscreen))
    return 1;
  intro();
  baywatch = otvorHudbu(MENU_MUSIC_FILE);
  ZdrojeMenu zdroje;
  hlavneMenu(zdroje);
  close_menu_music();
  outgame();
  return 0;
}
END_OF_MAIN()
