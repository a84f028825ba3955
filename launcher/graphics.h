// Starting the library and setting a graphics mode, for the choosers' small
// windows and the launcher's own screen. A failure shows the library's
// message instead of drawing on no screen.
#pragma once

// Back to text mode and the library's message: "Nemozem nastartovat grafiku"
// with its error text.
void nemozemGrafiku();

// install_allegro with the C library's atexit; false, after the message,
// when there is no system to start.
bool spustiAllegro();

// The library, the mouse and a window of w x h at the default depth, for a
// first-run chooser; the process ends with status 1 when there is none.
void otvorOknoVolby(int w, int h);

// Closes a chooser's window: first waits for the left mouse button to be
// released, since a window closed during a press leaves the next one reading
// the button as held.
void zatvorOknoVolby();

// The configured mode (`width` x `height`, full screen when `fullscreen`); a
// full screen that cannot be had becomes a window of the same size. False,
// after the message, when neither works.
bool nastavRezim();
