// The four TrueType fonts, copied from Debian font packages under the names
// the programs load, each with its package's copyright file beside it.
#pragma once

bool copyFonts();
