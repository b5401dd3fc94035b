// How often the display that shows a window refreshes, as XRandR reports it.
#pragma once

#include <X11/Xlib.h>

// Refreshes per second of the output whose area holds the window's centre; 60 when XRandR
// reports no rate for it (Xvfb reports none, and neither does a server without XRandR).
double RefreshRateOf(Display* display, ::Window window);
