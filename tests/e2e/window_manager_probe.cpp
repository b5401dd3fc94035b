#include "window_manager_probe.h"

#include "show_harness.h"

// After GoogleTest, which the harness brings: Xlib's macros (None, Bool) would clash with its
// names.
#include <X11/Xlib.h>

namespace {

constexpr auto kMapAgainAfter = std::chrono::milliseconds(500);

// An EWMH window manager announces itself on the root window once it has taken the screen.
bool WindowManagerAnnounced(Display* display) {
  return !LongProperty(display, DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK").empty();
}

}  // namespace

ManagementProbe::ManagementProbe(Display* display, bool announcesItself)
    : display_(display),
      announcesItself_(announcesItself),
      window_(XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 16, 16, 0, 0, 0)) {}

ManagementProbe::~ManagementProbe() {
  XDestroyWindow(display_, window_);
  XSync(display_, False);
}

bool ManagementProbe::Managed() {
  if (announcesItself_ && !WindowManagerAnnounced(display_)) return false;
  if (!LongProperty(display_, window_, "WM_STATE").empty()) return true;
  const auto now = std::chrono::steady_clock::now();
  if (now - mapped_ > kMapAgainAfter) {
    XMapWindow(display_, window_);
    XSync(display_, False);
    mapped_ = now;
  }
  return false;
}
