#include <algorithm>

#include "platform/window_record.h"

namespace {
std::vector<HWND>& Registry() {
  static std::vector<HWND> windows;
  return windows;
}
}  // namespace

void AddWindowRecord(HWND window) { Registry().push_back(window); }

bool IsLiveWindow(HWND window) {
  if (!window) return false;
  const auto& windows = Registry();
  return std::find(windows.begin(), windows.end(), window) != windows.end();
}

const std::vector<HWND>& LiveWindows() { return Registry(); }

void RemoveWindowRecord(HWND window) {
  auto& windows = Registry();
  windows.erase(std::remove(windows.begin(), windows.end(), window), windows.end());
}

HWND FindWindowByXWindow(::Window xWindow) {
  for (HWND window : Registry())
    if (window->xWindow == xWindow) return window;
  return nullptr;
}
