// MP3 encoding of a rendered track with fixed LAME settings, so the same
// samples always give the same bytes.
#pragma once

#include <string>

#include "synth.h"

bool writeMp3(const Track& track, const std::string& relative);
