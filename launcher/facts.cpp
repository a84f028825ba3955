/*
 * Shows the jokes about the commander through the briefing screen, in colour 128, 182, 182 with
 * its own font, after closing the menu music. Setting change_function on return makes the main
 * menu loop reopen the music from its start. It also defines the briefing's tick counter ms.
 */
#include "facts.h"

#include <allegro.h>

#include <atomic>

#include "alfont.h"
#include "briefing.h"
#include "drzaky.h"
#include "menu_music.h"
#include "subory.h"

// The briefing's tick count, as each program that shows the briefing defines it.
std::atomic<int> ms{0};

const char VELMOR_FAKTY[] =
    "Facts about Velmor:\n"
    "\n"
    "Velmor does not dive. He waits,\n"
    "and the sea rises over his boat.\n"
    "\n"
    "Sonar never finds Velmor. Velmor finds sonar.\n"
    "\n"
    "When Velmor's torpedo misses, the\n"
    "enemy turns and swims into it,\n"
    "so as not to upset the commander.\n"
    "\n"
    "Velmor once counted to infinity,\n"
    "twice, while holding his breath.\n"
    "\n"
    "Enemy captains check their bunks\n"
    "for Velmor every night. Velmor\n"
    "only checks for his slippers.\n"
    "\n"
    "The sea is salty from his foes' tears.";

void VelmorFacts() {
  close_menu_music();
  Pismo pismo(nacitajPismo("data/fonts/trebuchet.ttf"));
  briefing(pismo.get(), makecol(128, 182, 182), VELMOR_FAKTY);
  pismo.reset();
  change_function = true;
}
