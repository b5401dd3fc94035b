// A top-level window of the layer's own for a test to show, with a procedure of the test's.
#pragma once

#include "platform/win32.h"

// A top-level popup window of `className`, which `procedure` answers, titled with the class
// name; the class is registered on first use. Null when the window cannot be made.
inline HWND CreatePopupOf(WNDPROC procedure, const char* className, int width, int height,
                          DWORD extraStyle = 0) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = procedure;
  windowClass.lpszClassName = className;
  RegisterClassA(&windowClass);  // refused, harmlessly, once the class is there
  return CreateWindowExA(0, className, className, WS_POPUP | extraStyle, 0, 0, width, height,
                         nullptr, nullptr, nullptr, nullptr);
}
