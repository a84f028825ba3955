// Starting the library and setting a graphics mode, the same in both
// programs. A failure shows the library's message instead of drawing on no
// screen.
#pragma once

// Back to text mode and the library's message: "Nemozem nastartovat grafiku"
// with its error text.
void nemozemGrafiku();

// install_allegro with the C library's atexit; false, after the message,
// when there is no system to start.
bool spustiAllegro();

// The library, AllegroFont, keyboard, mouse, timer and sound, and the
// 16-bit colour depth; false, after the message, when there is no system.
bool spustiKniznicu();

// A mode of w x h, full screen when `naCelu`; a full screen that cannot be
// had becomes a window of the same size. False, after the message, when
// neither works.
bool nastavRezim(int w, int h, bool naCelu);
