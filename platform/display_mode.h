// What the rest of the layer needs to know of the display mode the program has asked for.
#pragma once

// True from a granted ChangeDisplaySettingsA to a mode of this size until the mode is given
// back: a pop-up of that size is then the program's full-screen window, even where the screen
// keeps a size of its own (XWayland, whose mode changes are only emulated).
bool IsProgramModeSize(int width, int height);
