// The menu texts of the six languages.
#pragma once

// Menu texts, filled at most once per run by SetLanguage; empty until then.
// The labels hold at most 19 characters, the two High Score texts 59.
constexpr int POPIS_DLZKA = 20;
constexpr int SKORE_TEXT_DLZKA = 60;
extern char s1[POPIS_DLZKA];       // New Game
extern char s2[POPIS_DLZKA];       // Load Game
extern char s4[POPIS_DLZKA];       // High Score label and title
extern char s5[POPIS_DLZKA];       // Options label and title
extern char s6[POPIS_DLZKA];       // Credits
extern char s7[POPIS_DLZKA];       // Quit Game
extern char s8[SKORE_TEXT_DLZKA];  // best-time caption
extern char s9[SKORE_TEXT_DLZKA];  // no best time yet
extern char s10[POPIS_DLZKA];      // Soundtrack label and title

// Fills the menu texts in language 1 Slovak, 2 Czech, 3 English, 4 German,
// 5 Spanish or 6 Hungarian; any other code prints and copies nothing.
void SetLanguage(int jazyk);
