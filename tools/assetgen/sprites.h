// The mission's sprites: the player's submarine (both facings), the enemy,
// the torpedo and the machine-gun bullet, all masked.
#pragma once

#include "image.h"

bool paintSprites();

// The player's submarine, bow right, its 100x25 drawing scaled by k with its
// top-left corner at (x, y).
void drawPlayerSubmarine(Image& img, float x, float y, float k);
// The enemy, bow left, its 50x25 drawing scaled likewise.
void drawEnemySubmarine(Image& img, float x, float y, float k);
// The torpedo, pointing right, its 20x10 drawing scaled likewise.
void drawTorpedo(Image& img, float x, float y, float k);
