// The OpenGL information dialog (template 102) and the news dialog (template 109), opened by
// window commands 40002 and 40015.
#pragma once

#include "platform/win32.h"

INT_PTR CALLBACK GlInfoDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK NewsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
