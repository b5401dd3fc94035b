#include "platform/window_dc.h"

#include "platform/window_record.h"

WindowDc* OwnDcOf(HWND window) {
  if (!window->dc) {
    window->dc = new WindowDc;
    window->dc->window = window;
  }
  return window->dc;
}

WindowDc* AsWindowDc(HDC dc) {
  if (!dc) return nullptr;
  for (HWND window : LiveWindows())
    if (window->dc == dc) return window->dc;
  return nullptr;
}

HDC GetDC(HWND window) { return IsLiveWindow(window) ? OwnDcOf(window) : nullptr; }

int ReleaseDC(HWND window, HDC dc) {
  // A window keeps its own context for its whole life; releasing it only checks the pair.
  return IsLiveWindow(window) && window->dc == dc ? 1 : 0;
}
