// The demo window with its device context, pixel format, palette and OpenGL context, and
// the ordered shutdown that releases them.
#pragma once

#include "platform/win32.h"
#include "shell/window_handle.h"

extern HINSTANCE hInstance;
extern HDC hDC;
extern HGLRC hRC;
extern HPALETTE hPalette;
extern PIXELFORMATDESCRIPTOR pixelFormat;

int CreateDemoWindow(const char* title, int width, int height, int bits, bool fullscreenFlag);
void DestroyDemoWindow();
HPALETTE SetupPalette(HDC dc);
// Fills one entry per colour index from the format's channel sizes and shifts.
void FillPaletteEntries(const PIXELFORMATDESCRIPTOR& format, LOGPALETTE* palette, int entries);
// True from the moment a shutdown starts; a later or nested shutdown then does nothing.
bool ShutdownStarted();
