// Keys and clicks handed to a window as events the test sends it, for servers where input from
// a device does not reach the program: a headless Wayland compositor gives no X window the focus,
// and Xwayland can crash on the pointer input xdotool fakes.
#pragma once

#include <string>

struct _XDisplay;

// Presses and releases each key, given by its X key name ("Return", "Escape"), in `window`.
void SendKeys(_XDisplay* display, unsigned long window, const std::string& keyNames);
// Presses and releases the first mouse button at (x, y) inside `window`.
void SendClick(_XDisplay* display, unsigned long window, int x, int y);
