// A tiling window manager of the tests' own, as small as those some users run and placing windows
// as xmonad's default configuration does: every window fills the screen less a 1-pixel border,
// but for one that is transient for another or of a fixed size (a dialog, a message box), which
// stays where and as large as it asks. It knows no EWMH, so no full-screen state: a full-screen
// window is tiled like any other. Each window it manages gets WM_STATE, by which the tests see
// that it manages windows.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <set>

namespace {

bool refused = false;

int NoteRefusal(Display*, XErrorEvent*) {
  refused = true;
  return 0;
}

// A window may be gone before the manager's request about it arrives.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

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

void Manage(Display* display, Window window, std::set<Window>* tiled) {
  if (!Floats(display, window)) {
    Tile(display, window);
    tiled->insert(window);
  }
  const Atom wmState = XInternAtom(display, "WM_STATE", False);
  const long normalState[2] = {NormalState, 0};
  XChangeProperty(display, window, wmState, wmState, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(normalState), 2);
  XMapWindow(display, window);
  XSetInputFocus(display, window, RevertToPointerRoot, CurrentTime);
}

// A tiled window keeps its tile; any other gets what it asks.
void Answer(Display* display, const XConfigureRequestEvent& request,
            const std::set<Window>& tiled) {
  if (tiled.count(request.window)) return;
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
void ManageThoseShown(Display* display, std::set<Window>* tiled) {
  Window root, parent, *children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return;
  for (unsigned int i = 0; i < count; ++i) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, children[i], &attributes) &&
        attributes.map_state == IsViewable && !attributes.override_redirect)
      Manage(display, children[i], tiled);
  }
  if (children) XFree(children);
}

}  // namespace

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 1;
  XSetErrorHandler(NoteRefusal);
  XSelectInput(display, DefaultRootWindow(display),
               SubstructureRedirectMask | SubstructureNotifyMask);
  XSync(display, False);
  if (refused) return 1;  // another window manager has the screen
  XSetErrorHandler(IgnoreError);
  std::set<Window> tiled;
  ManageThoseShown(display, &tiled);
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == MapRequest)
      Manage(display, event.xmaprequest.window, &tiled);
    else if (event.type == ConfigureRequest)
      Answer(display, event.xconfigurerequest, tiled);
    else if (event.type == DestroyNotify)
      tiled.erase(event.xdestroywindow.window);
  }
}
