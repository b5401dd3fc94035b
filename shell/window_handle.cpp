/*
 * The one shared window handle, null until the window exists.
 */
#include "shell/window_handle.h"

HWND hWnd = nullptr;
