// The first-run choosers' small windows; the library's start-up and the
// launcher's own mode are the shared ones (grafika.h).
#pragma once

// The library, the mouse and a window of w x h at the default depth, for a
// first-run chooser; the process ends with status 1 when there is none.
void otvorOknoVolby(int w, int h);

// Closes a chooser's window: first waits for the left mouse button to be
// released, since a window closed during a press leaves the next one reading
// the button as held.
void zatvorOknoVolby();
