// The facts screen behind the menu's hidden hot zone: jokes about the
// commander, typed out by the briefing screen; the menu music then starts again.
#pragma once

// The heading, then six jokes, an empty line before each.
extern const char VELMOR_FAKTY[];

void VelmorFacts();
