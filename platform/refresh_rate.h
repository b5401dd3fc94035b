// How often the display that shows a window refreshes, as XRandR reports it.
#pragma once

#include <X11/Xlib.h>

// Refreshes per second of the output whose area holds the window's centre; 60 when XRandR
// reports no rate for it (Xvfb reports none, and neither does a server without XRandR) or a
// rate outside 20 to 1000, which no display has.
double RefreshRateOf(Display* display, ::Window window);
