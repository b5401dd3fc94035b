// The demo window's procedure; its paint handler is the show's frame sequencer.
#pragma once

#include "platform/win32.h"

LRESULT CALLBACK DemoWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Draws one frame of the current part and presents it, or shuts the show down once the
// sixth part has finished.
void RunFrameStep();
