// Worlds of listed objects of every kind, for the manager's benchmarks.
#pragma once

#include "spravca.h"

// Fills the manager's lists with n objects in a fixed mix of kinds: of every
// 20, 4 enemies, 4 player torpedoes, 4 enemy torpedoes, 3 decoys, 3 bullets
// and 2 explosions, scattered from a fixed seed over the visible water
// (x 0 to 1000, y 110 to 600), the player where it starts.
//
// Everything stands still (speed and top speed 0, the player too), so the
// world keeps its shape however many steps run: a step costs the same at any
// speed, the searches still find their targets and the homing objects still
// turn. Bullets lie clear of every enemy.
void naplnSvet(Spravca &s, int n);

// Steps a world may take before it needs omladSvet.
constexpr int KrokovDoOmladenia = 64;

// Makes every object young again: explosions back to their first step, every
// age counter back to 0. Without it explosions would count below 0 and draw
// ever wider rings, and bullets would expire and end the bullet pass early.
void omladSvet(Spravca &s);
