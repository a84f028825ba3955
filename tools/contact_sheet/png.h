// A minimal PNG writer (stored, uncompressed deflate blocks), so the sheet
// needs no image library beyond Allegro.
#pragma once

#include <allegro.h>

#include <string>

// Writes a bitmap of any depth as 8-bit RGB PNG; false when it cannot.
bool savePng(BITMAP* bmp, const std::string& path);
