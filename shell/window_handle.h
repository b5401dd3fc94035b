// The demo window's handle: the ASC reader's open-file dialog takes it as its owner, so it
// lives in a library of its own below both.
#pragma once

#include "platform/win32_types.h"

extern HWND hWnd;  // null until the window exists and after it is destroyed
