// The block of run statistics printed when the game ends.
#pragma once

#include <string>

// Iterations, elapsed milliseconds, their ratios and the frames per whole
// second, then the player's health, with no line break after it. A run shorter
// than a second shows an infinite or undefined frame rate instead of trapping.
std::string statistika(int pocet_vypoctov, int ido, int zdravie);
