// The launcher's settings and menu texts: cfg/menu.cfg (screen size and
// full-screen flag), cfg/language.cfg (menu language) and the texts of the
// six languages. Every path is relative to the working directory.
#pragma once

#include <cstdio>
#include <optional>

#include "obrazovka.h"  // width, height: the configured screen size

// Set by GetResolution: the third value of cfg/menu.cfg as read, and whether
// it was 1 (never set back to false within a run).
extern int i;
extern bool fullscreen;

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

constexpr const char *RUN_CFG = "cfg/run.cfg";
constexpr const char *MENU_CFG = "cfg/menu.cfg";
constexpr const char *LANGUAGE_CFG = "cfg/language.cfg";
constexpr const char *LEVEL_CFG = "cfg/level.cfg";

// The first-run marker written to cfg/run.cfg (only its existence is tested).
constexpr const char *FIRST_RUN_MARKER = " $0xff#h *& @";

// Largest width or height taken from cfg/menu.cfg: the display driver accepts
// any size, so nonsense in the file is refused here.
constexpr int NAJVACSI_ROZMER = 8192;

// Creates or empties `subor` for writing; null, with one console line naming
// the file, when it cannot be written.
FILE *otvorNaZapis(const char *subor);

// Reads cfg/menu.cfg into width, height and i, setting fullscreen when i is
// 1. False when the file is missing or its width and height are not a usable
// screen size (1 to NAJVACSI_ROZMER each); the values read are kept anyway.
bool GetResolution();

// Reads the language code from cfg/language.cfg, with its two console lines;
// nothing when the file is missing or holds no number.
std::optional<int> GetLanguage();

// Fills the menu texts in language 1 Slovak, 2 Czech, 3 English, 4 German,
// 5 Spanish or 6 Hungarian; any other code prints and copies nothing.
void SetLanguage(int jazyk);
