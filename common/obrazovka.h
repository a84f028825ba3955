// The screen size a program lays its screens out on. Each program that links
// the briefing or the shop defines these two itself: the game its fixed mode,
// the launcher its configured size.
#pragma once

extern int width;
extern int height;
