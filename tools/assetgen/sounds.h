// The sound effects: menu hover and click, the briefing's looping beat and
// the intro's water splash.
#pragma once

bool synthesiseSounds();
