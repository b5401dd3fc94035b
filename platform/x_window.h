// The X side of top-level windows: creation with a chosen visual, mapping, focus, cursor,
// and the translation of X events into the window's messages.
#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "platform/win32.h"

// Creates the (unmapped) X window of a top-level window with the given visual. Returns
// false when the server refuses it.
bool CreateXWindow(HWND window, const XVisualInfo& visual);
void MapXWindow(HWND window);
void DestroyXWindow(HWND window);
void FocusXWindow(HWND window);
// Shows or hides the pointer over every window of the program: top-level windows, dialogs
// and message boxes, those shown later included.
void SetPointerHidden(bool hidden);
// Gives a newly shown X window of the program the pointer its other windows have.
void ApplyPointer(::Window xWindow);

// Handles an X event addressed to one of the layer's own windows; false for other events.
bool HandleXWindowEvent(const XEvent& event);
