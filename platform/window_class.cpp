#include "platform/window_class.h"

#include <map>
#include <string>

namespace {
std::map<std::string, WNDCLASSA>& Classes() {
  static std::map<std::string, WNDCLASSA> classes;
  return classes;
}
ATOM nextAtom = 0xC000;
}  // namespace

ATOM RegisterClassA(const WNDCLASSA* windowClass) {
  if (!windowClass || !windowClass->lpszClassName || !windowClass->lpfnWndProc) return 0;
  auto inserted = Classes().emplace(windowClass->lpszClassName, *windowClass);
  if (!inserted.second) return 0;  // already registered
  return nextAtom++;
}

BOOL UnregisterClassA(LPCSTR className, HINSTANCE) {
  if (!className) return FALSE;
  return Classes().erase(className) ? TRUE : FALSE;
}

const WNDCLASSA* FindWindowClass(LPCSTR className) {
  if (!className) return nullptr;
  auto found = Classes().find(className);
  return found == Classes().end() ? nullptr : &found->second;
}

// System icons and cursors are named by number and shared; the layer only needs to know
// that one was asked for, since it draws the stop sign and uses the arrow itself.
HICON LoadIconA(HINSTANCE, LPCSTR name) {
  static int systemIcon;
  return name ? reinterpret_cast<HICON>(&systemIcon) : nullptr;
}

HCURSOR LoadCursorA(HINSTANCE, LPCSTR name) {
  static int systemCursor;
  return name ? reinterpret_cast<HCURSOR>(&systemCursor) : nullptr;
}

HCURSOR SetCursor(HCURSOR cursor) {
  static HCURSOR current = nullptr;
  HCURSOR previous = current;
  current = cursor;
  return previous;
}
