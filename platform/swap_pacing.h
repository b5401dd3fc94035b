// Buffer swaps at the pace of the display, like a display that waits for the vertical blank.
#pragma once

#include <X11/Xlib.h>

// Swaps the window's buffers no more often than its display refreshes. The driver is asked
// to wait for the vertical blank; where it does not (software rasterisers, Xvfb), the swaps
// are held to the refresh rate here. Mesa's vblank_mode=0 turns all waiting off.
void SwapAtDisplayPace(Display* display, ::Window window);
