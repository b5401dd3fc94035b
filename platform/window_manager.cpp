#include "platform/window_manager.h"

#include <X11/Xatom.h>

#include <algorithm>
#include <vector>

#include "platform/x_display.h"

namespace {

// A property of 32-bit items (windows, atoms) of `type`; empty when the window has none, or when
// the window is gone.
std::vector<unsigned long> LongsOf(Display* display, Window window, const char* name, Atom type) {
  std::vector<unsigned long> items;
  WithXErrorsTrappedOn(display, [&] {
    Atom actualType;
    int format;
    unsigned long count, remaining;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1024, False, type,
                           &actualType, &format, &count, &remaining, &data) != Success)
      return false;
    if (data && actualType == type && format == 32) {
      const auto* longs = reinterpret_cast<const unsigned long*>(data);
      items.assign(longs, longs + count);
    }
    if (data) XFree(data);
    return true;
  });
  return items;
}

// The window through which a running window manager announces itself: the root names it, and
// it names itself. A manager that has ended leaves the root naming a window that is gone.
bool WindowManagerAnnounced(Display* display) {
  const std::vector<unsigned long> check =
      LongsOf(display, DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
  return check.size() == 1 &&
         LongsOf(display, check[0], "_NET_SUPPORTING_WM_CHECK", XA_WINDOW) == check;
}

}  // namespace

bool WindowManagerTakesFullScreenState(Display* display) {
  if (!WindowManagerAnnounced(display)) return false;
  const std::vector<unsigned long> supported =
      LongsOf(display, DefaultRootWindow(display), "_NET_SUPPORTED", XA_ATOM);
  const Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
  return std::find(supported.begin(), supported.end(), fullScreen) != supported.end();
}
