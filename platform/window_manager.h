// What the window manager running on the display says of itself, as window managers announce it
// (the Extended Window Manager Hints).
#pragma once

#include <X11/Xlib.h>

// Whether a window manager runs and takes the full-screen state: it makes a window that asks for
// it cover a whole monitor. False without a window manager, under one that knows no such state
// (a tiling manager that places every window itself), and where the one that announced itself
// has since ended.
bool WindowManagerTakesFullScreenState(Display* display);
