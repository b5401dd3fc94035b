// The system's stop-sign icon, which the demo window's class asks for.
#pragma once

#include <X11/Xlib.h>

// Gives the window the stop-sign icon (a white cross on a red disc) for window managers.
void SetStopSignIcon(::Window xWindow);
