// The launcher's settings files: the readers of cfg/menu.cfg (screen size and
// full-screen flag) and cfg/language.cfg (menu language), and the path of
// every file under cfg/.
#pragma once

#include <cstdio>
#include <optional>

#include "obrazovka.h"  // width, height: the configured screen size

// Set by GetResolution: the third value of cfg/menu.cfg as read, and whether
// it was 1 (never set back to false within a run).
extern int i;
extern bool fullscreen;

// The files under cfg/, relative to the working directory.
constexpr const char *RUN_CFG = "cfg/run.cfg";
constexpr const char *MENU_CFG = "cfg/menu.cfg";
constexpr const char *LANGUAGE_CFG = "cfg/language.cfg";
constexpr const char *LEVEL_CFG = "cfg/level.cfg";
constexpr const char *SCORE_CFG = "cfg/score.cfg";
constexpr const char *CREDITS_CFG = "cfg/credits.cfg";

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
