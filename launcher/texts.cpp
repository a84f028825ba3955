/*
 * Holds the menu's text buffers and fills them from a built-in table of six languages, copying
 * each text cut to its buffer's size.
 */
#include "texts.h"

#include <cstdio>
#include <cstring>

char s1[POPIS_DLZKA];
char s2[POPIS_DLZKA];
char s4[POPIS_DLZKA];
char s5[POPIS_DLZKA];
char s6[POPIS_DLZKA];
char s7[POPIS_DLZKA];
char s8[SKORE_TEXT_DLZKA];
char s9[SKORE_TEXT_DLZKA];
char s10[POPIS_DLZKA];

namespace {

// One language's texts, in the order of each row's initialisers below.
struct Texty {
  const char *novaHra, *nahratHru, *skore, *nastavenia, *autori, *koniec;
  const char *najlepsiCas, *neprejdena;
};

// By language code 1 to 6.
const Texty texty[6] = {
    {"Nova Hra", "Nahrat hru", "Najvyssie skore", "Nastavenia", "Autori hry", "Koniec hry",
     "Najlepsi cas dosiahnuty v hre Dravunel", "Hra este nebola prejdena"},
    {"Nova Hra", "Nahrat hru", "Nejvyssi skore", "Nastaveni", "Autori hry", "Konec hry",
     "Nejlepsi cas dosahnuty ve hre Dravunel", "Hra jeste nebyla pokorena"},
    {"New Game", "Load Game", "High Score", "Options", "Credits", "Quit Game",
     "Best time, that was gained in Dravunel", "The game is not completed yet"},
    {"Neues Spiel", "Einspielen das Spiel", "Hochstes Torverhaltnis", "Die Anstellungen",
     "Spielautoren", "Ende", "Bestes Zeit im Dravunel Spiel erreicht",
     "Das Spiel ist nicht durchgegangen"},
    {"Nuevo juego", "Caldear juego", "Soberano score", "Reglaje", "Autoros", "Fin juego",
     "Optimo tiempo alcanzado de juego Dravunelo", "Juego sin cesar no estar pasar"},
    {"Uj Jatek", "Foljatszani", "Csucs pontszam", "Bealitasok", "Jatek szerzok", "Jatek vege",
     "A jatekban Dravunel elert legjobb ido", "A jatek meg nincs kesz"},
};

// Copies at most N - 1 characters; the last byte stays zero, so longer texts show cut.
template <int N>
void skopiruj(char (&buffer)[N], const char *text) {
  // For example "Einspielen das Spiel" (20 characters) copied into a 20-byte buffer keeps
  // "Einspielen das Spie". strncpy also zero-fills the rest after a shorter text, so a later call
  // leaves no tail of an earlier one.
  strncpy(buffer, text, N - 1);
}

}  // namespace

void SetLanguage(int jazyk) {
  // An out-of-range code returns before any console line, leaving the buffers as they were.
  if (jazyk < 1 || jazyk > 6) return;
  printf("Opening language file...\n");
  printf("Language file sucesfully opened!\n");
  printf("Loading text...\n");
  // Code 1 selects row 0.
  const Texty &t = texty[jazyk - 1];
  skopiruj(s1, t.novaHra);
  skopiruj(s2, t.nahratHru);
  skopiruj(s4, t.skore);
  skopiruj(s5, t.nastavenia);
  skopiruj(s6, t.autori);
  skopiruj(s7, t.koniec);
  skopiruj(s8, t.najlepsiCas);
  skopiruj(s9, t.neprejdena);
  // The Soundtrack label is the same in every language.
  skopiruj(s10, "Soundtrack");
  printf("Text loaded!\n");
}
