// The X side of top-level windows: creation with a chosen visual, mapping, focus, cursor,
// and the translation of X events into the window's messages.
#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <string>

#include "platform/win32.h"

// Creates the (unmapped) X window of a top-level window with the given visual. Returns
// false when the server refuses it.
bool CreateXWindow(HWND window, const XVisualInfo& visual);
// The longest that mapping the program's full-screen window waits for the window manager to
// place it before the program draws into it.
inline constexpr std::chrono::seconds kPlacementWaitLimit{1};
// Maps the window; a full-screen pop-up returns once the window manager has placed it (or its
// wait has reached kPlacementWaitLimit).
void MapXWindow(HWND window);
void DestroyXWindow(HWND window);
void FocusXWindow(HWND window);
// Where the window's client area lies on the screen: under a window manager, inside the frame
// that surrounds the asked position; the asked position while the window has no X window.
void ClientOriginOnScreen(HWND window, int* x, int* y);
// The X window of a top-level window or of a shown dialog; 0 when it has none yet.
::Window XWindowOf(HWND window);
// Gives an X window of the program the input focus. Under a window manager the window may
// not be viewable yet; the manager then gives it the focus itself, so a refusal is harmless.
void SetXInputFocus(::Window xWindow);

// What the Motif hints ask of the window manager: `flags` says whether the frame's functions,
// its decorations or both are given.
constexpr unsigned long kMotifFunctionsGiven = 1, kMotifDecorationsGiven = 2;
constexpr unsigned long kMotifResize = 2, kMotifMove = 4;
void SetMotifHints(::Window xWindow, unsigned long flags, unsigned long functions,
                   unsigned long decorations);
// Writes `text` to the X window's property `name` as a UTF-8 string.
void SetUtf8Property(::Window xWindow, const char* name, const std::string& text);

// Shows or hides the pointer over every window of the program: top-level windows, dialogs
// and message boxes, those shown later included.
void SetPointerHidden(bool hidden);
// Gives a newly shown X window of the program the pointer its other windows have.
void ApplyPointer(::Window xWindow);

// Handles an X event addressed to one of the layer's own windows; false for other events.
bool HandleXWindowEvent(const XEvent& event);

// Has every shown full-screen window of the program send its picture to the compositor once
// more. weston (10) takes a window's first picture as its map, and at the second it puts a
// full-screen window back above every other window, a box already over it included (it compares
// that picture's size with one it never noted at the map). Called before a box or dialog shows,
// it makes the compositor take in that second picture ahead of the box's first: where the
// full-screen window had drawn only once, the box would otherwise end up behind it at its next
// frame.
void ResendFullScreenPictures();
