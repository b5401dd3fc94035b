/*
 * Keeps live window handles in one vector made on first use. A record made by NewWindowRecord
 * becomes live only once AddWindowRecord appends it, and stops being live when RemoveWindowRecord
 * drops it, which does not delete the record. Lookups scan the vector linearly, in creation order.
 */
#include <algorithm>

#include "platform/window_record.h"

namespace {
std::vector<HWND>& Registry() {
  static std::vector<HWND> windows;
  return windows;
}
}  // namespace

HWND NewWindowRecord(PlatformWindow::Kind kind, WNDPROC procedure, const char* className,
                     const char* title, DWORD style, HWND owner, int x, int y, int width,
                     int height) {
  HWND window = new PlatformWindow;
  window->kind = kind;
  window->procedure = procedure;
  window->className = className;
  // A null title becomes empty; className is copied unchecked, so it must not be null.
  window->title = title ? title : "";
  window->style = style;
  window->owner = owner;
  window->x = x;
  window->y = y;
  window->clientWidth = width;
  window->clientHeight = height;
  return window;
}

void AddWindowRecord(HWND window) { Registry().push_back(window); }

bool IsLiveWindow(HWND window) {
  if (!window) return false;
  const auto& windows = Registry();
  return std::find(windows.begin(), windows.end(), window) != windows.end();
}

const std::vector<HWND>& LiveWindows() { return Registry(); }

void RemoveWindowRecord(HWND window) {
  auto& windows = Registry();
  // Erases every occurrence, so a handle added twice is wholly removed.
  windows.erase(std::remove(windows.begin(), windows.end(), window), windows.end());
}

HWND FindWindowByXWindow(::Window xWindow) {
  // Dialogs, and a window whose X window is gone, have none: no event names them.
  if (!xWindow) return nullptr;
  for (HWND window : Registry())
    if (window->xWindow == xWindow) return window;
  return nullptr;
}
