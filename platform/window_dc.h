// The device context that a top-level window owns for its whole life.
#pragma once

#include <GL/glx.h>

#include "platform/gdi_object.h"
#include "platform/win32.h"

struct WindowDc : PlatformDc {
  HWND window = nullptr;
  int pixelFormat = 0;  // 1-based index into the pixel formats; 0 until one is set
  GLXFBConfig config = nullptr;
  HPALETTE palette = nullptr;
};

// The window's own context, made on first use.
WindowDc* OwnDcOf(HWND window);
// A live window's context, or null for a handle that names none.
WindowDc* AsWindowDc(HDC dc);
