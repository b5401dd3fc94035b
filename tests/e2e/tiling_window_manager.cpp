// A tiling window manager of the tests' own, as small as those some users run and placing windows
// as xmonad's default configuration does: every window fills the screen less a 1-pixel border,
// but for one that is transient for another or of a fixed size (a dialog, a message box), which
// stays where and as large as it asks. It knows no EWMH, so no full-screen state: a full-screen
// window is tiled like any other. Each window it manages gets WM_STATE, by which the tests see
// that it manages windows.
//
// Run with --late-full-screen, it announces itself as an EWMH manager that takes the full-screen
// state, and makes a window that asks for it cover the monitor (as the server tells of monitors)
// that holds its corner, but only some time after mapping it, as a compositor does once the window
// has drawn: a client that stops waiting at the map sees its own size, not the monitor's.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xrandr.h>
#include <unistd.h>

#include <cstring>
#include <set>

namespace {

bool refused = false;

int NoteRefusal(Display*, XErrorEvent*) {
  refused = true;
  return 0;
}

// A window may be gone before the manager's request about it arrives.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

bool lateFullScreen = false;
// Long after a map, for a client: its notice of the map comes well before the size.
constexpr useconds_t kFullScreenDelay = 100 * 1000;

Atom AtomOf(Display* display, const char* name) { return XInternAtom(display, name, False); }

// As an EWMH manager does: a window of its own that names itself, and what it supports.
void Announce(Display* display) {
  const Window root = DefaultRootWindow(display);
  Window check = XCreateSimpleWindow(display, root, -1, -1, 1, 1, 0, 0, 0);
  for (Window window : {root, check})
    XChangeProperty(display, window, AtomOf(display, "_NET_SUPPORTING_WM_CHECK"), XA_WINDOW, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&check), 1);
  const Atom supported[] = {AtomOf(display, "_NET_WM_STATE"),
                            AtomOf(display, "_NET_WM_STATE_FULLSCREEN")};
  XChangeProperty(display, root, AtomOf(display, "_NET_SUPPORTED"), XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(supported), 2);
}

bool AsksFullScreen(Display* display, Window window) {
  Atom type;
  int format;
  unsigned long count, remaining;
  unsigned char* data = nullptr;
  bool asks = false;
  if (XGetWindowProperty(display, window, AtomOf(display, "_NET_WM_STATE"), 0, 32, False, XA_ATOM,
                         &type, &format, &count, &remaining, &data) == Success &&
      data && format == 32) {
    const auto* states = reinterpret_cast<const Atom*>(data);
    for (unsigned long i = 0; i < count; ++i)
      asks = asks || states[i] == AtomOf(display, "_NET_WM_STATE_FULLSCREEN");
  }
  if (data) XFree(data);
  return asks;
}

// The monitor that holds the window's corner, as the server tells of monitors; the screen where
// none does.
XWindowChanges MonitorOf(Display* display, Window window) {
  XWindowAttributes attributes{};
  XGetWindowAttributes(display, window, &attributes);
  XWindowChanges area{};
  area.width = DisplayWidth(display, DefaultScreen(display));
  area.height = DisplayHeight(display, DefaultScreen(display));
  int count = 0;
  XRRMonitorInfo* monitors = XRRGetMonitors(display, DefaultRootWindow(display), True, &count);
  for (int i = 0; i < count; ++i) {
    const XRRMonitorInfo& monitor = monitors[i];
    if (attributes.x >= monitor.x && attributes.x < monitor.x + monitor.width &&
        attributes.y >= monitor.y && attributes.y < monitor.y + monitor.height) {
      area = XWindowChanges{monitor.x, monitor.y, monitor.width, monitor.height, 0, 0, 0};
      break;
    }
  }
  if (monitors) XRRFreeMonitors(monitors);
  return area;
}

void CoverItsMonitorLater(Display* display, Window window) {
  XSync(display, False);
  usleep(kFullScreenDelay);
  XWindowChanges area = MonitorOf(display, window);
  XConfigureWindow(display, window, CWX | CWY | CWWidth | CWHeight | CWBorderWidth, &area);
}

bool Floats(Display* display, Window window) {
  Window owner;
  if (XGetTransientForHint(display, window, &owner)) return true;
  XSizeHints hints;
  long supplied;
  return XGetWMNormalHints(display, window, &hints, &supplied) && (hints.flags & PMinSize) &&
         (hints.flags & PMaxSize) && hints.min_width == hints.max_width &&
         hints.min_height == hints.max_height;
}

// The tile: the screen as it is now (a mode change may have resized it), less the border.
void Tile(Display* display, Window window) {
  Window root;
  int x, y;
  unsigned int width, height, border, depth;
  XGetGeometry(display, DefaultRootWindow(display), &root, &x, &y, &width, &height, &border,
               &depth);
  XWindowChanges tile{};
  tile.width = static_cast<int>(width) - 2;
  tile.height = static_cast<int>(height) - 2;
  tile.border_width = 1;
  XConfigureWindow(display, window, CWX | CWY | CWWidth | CWHeight | CWBorderWidth, &tile);
}

void Manage(Display* display, Window window, std::set<Window>* keptInPlace) {
  const bool fullScreen = lateFullScreen && AsksFullScreen(display, window);
  if (fullScreen || !Floats(display, window)) keptInPlace->insert(window);
  if (!fullScreen && !Floats(display, window)) Tile(display, window);
  const Atom wmState = XInternAtom(display, "WM_STATE", False);
  const long normalState[2] = {NormalState, 0};
  XChangeProperty(display, window, wmState, wmState, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(normalState), 2);
  XMapWindow(display, window);
  XSetInputFocus(display, window, RevertToPointerRoot, CurrentTime);
  if (fullScreen) CoverItsMonitorLater(display, window);
}

// A tiled or full-screen window keeps its place; any other gets what it asks.
void Answer(Display* display, const XConfigureRequestEvent& request,
            const std::set<Window>& keptInPlace) {
  if (keptInPlace.count(request.window)) return;
  XWindowChanges changes{};
  changes.x = request.x;
  changes.y = request.y;
  changes.width = request.width;
  changes.height = request.height;
  changes.border_width = request.border_width;
  changes.sibling = request.above;
  changes.stack_mode = request.detail;
  XConfigureWindow(display, request.window, static_cast<unsigned int>(request.value_mask),
                   &changes);
}

// Windows mapped before the manager took the screen are managed as they stand, as every window
// manager does at its start.
void ManageThoseShown(Display* display, std::set<Window>* keptInPlace) {
  Window root, parent, *children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return;
  for (unsigned int i = 0; i < count; ++i) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, children[i], &attributes) &&
        attributes.map_state == IsViewable && !attributes.override_redirect)
      Manage(display, children[i], keptInPlace);
  }
  if (children) XFree(children);
}

}  // namespace

int main(int argc, char** argv) {
  lateFullScreen = argc > 1 && std::strcmp(argv[1], "--late-full-screen") == 0;
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 1;
  XSetErrorHandler(NoteRefusal);
  XSelectInput(display, DefaultRootWindow(display),
               SubstructureRedirectMask | SubstructureNotifyMask);
  XSync(display, False);
  if (refused) return 1;  // another window manager has the screen
  XSetErrorHandler(IgnoreError);
  if (lateFullScreen) Announce(display);
  std::set<Window> keptInPlace;  // tiled or full screen
  ManageThoseShown(display, &keptInPlace);
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == MapRequest)
      Manage(display, event.xmaprequest.window, &keptInPlace);
    else if (event.type == ConfigureRequest)
      Answer(display, event.xconfigurerequest, keptInPlace);
    else if (event.type == DestroyNotify)
      keptInPlace.erase(event.xdestroywindow.window);
  }
}
