// The launcher dialog (template 117): windowed or full-screen, then the show starts.
#pragma once

#include "platform/win32.h"

// The launcher's choice: false (windowed) at start. The demo window clears it when it falls
// back to a window.
extern bool fullscreen;

INT_PTR CALLBACK LauncherDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Moves `fullscreen` to the value of the radio button with this control id; other ids leave
// it as it is.
void ApplyModeChoice(int controlId);
