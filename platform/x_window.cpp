#include "platform/x_window.h"

#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <X11/Xatom.h>
#include <X11/cursorfont.h>
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/display_mode.h"
#include "platform/message_queue.h"
#include "platform/screen_layout.h"
#include "platform/window_manager.h"
#include "platform/window_record.h"
#include "platform/x_display.h"
#include "platform/x_icons.h"

namespace {

bool pointerHidden = false;

Atom InternAtom(const char* name) { return XInternAtom(PlatformDisplay(), name, False); }

Cursor BlankCursor() {
  static Cursor blank = [] {
    Display* display = PlatformDisplay();
    static const char noBits[1] = {0};
    Pixmap empty = XCreateBitmapFromData(display, DefaultRootWindow(display), noBits, 1, 1);
    XColor black{};
    Cursor cursor = XCreatePixmapCursor(display, empty, empty, &black, &black, 0, 0);
    XFreePixmap(display, empty);
    return cursor;
  }();
  return blank;
}

Cursor ArrowCursor() {
  static Cursor arrow = XCreateFontCursor(PlatformDisplay(), XC_left_ptr);
  return arrow;
}

void SetTitle(HWND window) {
  Display* display = PlatformDisplay();
  XStoreName(display, window->xWindow, window->title.c_str());
  SetUtf8Property(window->xWindow, "_NET_WM_NAME", window->title);
}

void SetClassHint(HWND window) {
  XClassHint hint;
  std::string instanceName = "morvants";
  hint.res_name = instanceName.data();
  hint.res_class = window->className.data();
  XSetClassHint(PlatformDisplay(), window->xWindow, &hint);
}

// Positions count from the primary monitor's corner, where the coordinates of the system the
// show was made for start; X counts from the corner of the screen that holds every monitor.
void RootPositionOf(HWND window, int* x, int* y) {
  const std::optional<MonitorArea> primary = PrimaryMonitorArea(PlatformDisplay());
  *x = window->x + (primary ? primary->x : 0);
  *y = window->y + (primary ? primary->y : 0);
}

// A framed window's position is where the outer corner of its frame goes, as on the system the
// show was made for, so that a window asked at (0, 0) keeps its title bar and close box on the
// screen; the window manager then puts the client area inside the frame (NorthWestGravity, the
// ICCCM default). A pop-up has no frame: its client area lands exactly where it was asked.
void SetPlacementHints(HWND window, int rootX, int rootY) {
  XSizeHints* hints = XAllocSizeHints();
  hints->flags = USPosition | USSize | PPosition | PSize | PWinGravity;
  hints->x = rootX;
  hints->y = rootY;
  hints->width = window->clientWidth;
  hints->height = window->clientHeight;
  hints->win_gravity = (window->style & WS_POPUP) ? StaticGravity : NorthWestGravity;
  XSetWMNormalHints(PlatformDisplay(), window->xWindow, hints);
  XFree(hints);
}

// A pop-up that covers the whole screen, or that has the size of the mode the program runs in,
// is the program's full-screen window: where the mode change is only emulated (XWayland), the
// screen keeps the output's size and the compositor makes the window cover it.
bool HasFullScreenSize(HWND window) {
  Screen* screen = DefaultScreenOfDisplay(PlatformDisplay());
  return IsProgramModeSize(window->clientWidth, window->clientHeight) ||
         (window->clientWidth >= WidthOfScreen(screen) &&
          window->clientHeight >= HeightOfScreen(screen));
}

// A pop-up has no frame; a full-screen one asks for the full-screen state.
void SetPopupHints(HWND window) {
  SetMotifHints(window->xWindow, kMotifDecorationsGiven, 0, 0);
  window->fullScreen = HasFullScreenSize(window);
  if (!window->fullScreen) return;
  Atom fullscreenState = InternAtom("_NET_WM_STATE_FULLSCREEN");
  XChangeProperty(PlatformDisplay(), window->xWindow, InternAtom("_NET_WM_STATE"), XA_ATOM, 32,
                  PropModeReplace, reinterpret_cast<unsigned char*>(&fullscreenState), 1);
}

// The monitors a full-screen window may be made to cover: those XRandR lights, or the whole
// screen where it tells of none.
std::vector<MonitorArea> MonitorsOrScreen(Display* display) {
  std::vector<MonitorArea> monitors = LitMonitorAreas(display);
  if (monitors.empty()) {
    Screen* screen = DefaultScreenOfDisplay(display);
    monitors.push_back({0, 0, WidthOfScreen(screen), HeightOfScreen(screen)});
  }
  return monitors;
}

bool HasTheSizeOfOneOf(const PlatformWindow& window, const std::vector<MonitorArea>& monitors) {
  return std::any_of(monitors.begin(), monitors.end(), [&](const MonitorArea& monitor) {
    return window.clientWidth == monitor.width && window.clientHeight == monitor.height;
  });
}

bool IsMapped(::Window xWindow) {
  XWindowAttributes attributes{};
  return WithXErrorsTrapped(
             [&] { return XGetWindowAttributes(PlatformDisplay(), xWindow, &attributes) != 0; }) &&
         attributes.map_state != IsUnmapped;
}

// The window's notices of its size and of its map. Taken in the order they came: a notice of one
// kind taken ahead of an earlier one of the other would end the wait at the map with the size the
// window had before it.
Bool IsPlacementNotice(Display*, XEvent* event, XPointer xWindow) {
  return event->xany.window == *reinterpret_cast<const ::Window*>(xWindow) &&
         (event->type == ConfigureNotify || event->type == MapNotify);
}

// A compositor makes a full-screen window cover its output only after mapping it, and weston puts
// a full-screen window that changes size once shown back above every other window, a message box
// over it included. So the program first draws into the window, and shows anything over it, once
// the window manager has placed it, as its notices say (the window procedure learns the size
// through WM_SIZE): once it has mapped the window and, where it takes the full-screen state, made
// it cover a monitor, whichever monitor that is and whatever its size (where the mode really
// changed, the window covers the primary one already). A manager that knows no full-screen state
// (a tiling one) gives the window its place and size before it maps it, whatever they are, and
// without a manager the window is placed as it is mapped. The wait never outlasts its limit.
void AwaitPlacement(HWND window) {
  Display* display = PlatformDisplay();
  // Without a window manager that takes the full-screen state, no monitor's size is waited for.
  const std::vector<MonitorArea> monitors = WindowManagerTakesFullScreenState(display)
                                                ? MonitorsOrScreen(display)
                                                : std::vector<MonitorArea>{};
  ::Window xWindow = window->xWindow;
  bool mapped = false;
  FollowXEventsUntil(
      display, kPlacementWaitLimit,
      [&] {
        XEvent notice;
        while (window->xWindow && XCheckIfEvent(display, &notice, IsPlacementNotice,
                                                reinterpret_cast<XPointer>(&xWindow))) {
          if (notice.type == MapNotify)
            mapped = true;
          else
            HandleXWindowEvent(notice);
        }
      },
      [&] {
        return !window->xWindow ||
               (mapped && (monitors.empty() || HasTheSizeOfOneOf(*window, monitors)));
      });
}

// The code a key with no virtual key of its own is reported with (a dead key, a
// national letter): not Esc, so it counts as "any other key".
constexpr UINT kNoParticularKey = 0xFF;

// Keys by their unshifted symbol, so that a key gives the same code whatever the modifiers.
UINT VirtualKeyOf(KeySym key) {
  if (key >= XK_a && key <= XK_z) return static_cast<UINT>('A' + (key - XK_a));
  if (key >= XK_A && key <= XK_Z) return static_cast<UINT>('A' + (key - XK_A));
  if (key >= XK_0 && key <= XK_9) return static_cast<UINT>('0' + (key - XK_0));
  if (key >= XK_KP_0 && key <= XK_KP_9) return static_cast<UINT>(VK_NUMPAD0 + (key - XK_KP_0));
  if (key >= XK_F1 && key <= XK_F24) return static_cast<UINT>(VK_F1 + (key - XK_F1));
  static const struct {
    KeySym key;
    UINT virtualKey;
  } table[] = {
      {XK_Escape, VK_ESCAPE},
      {XK_Return, VK_RETURN},
      {XK_KP_Enter, VK_RETURN},
      {XK_space, VK_SPACE},
      {XK_Tab, VK_TAB},
      {XK_BackSpace, VK_BACK},
      {XK_Left, VK_LEFT},
      {XK_Right, VK_RIGHT},
      {XK_Up, VK_UP},
      {XK_Down, VK_DOWN},
      {XK_Prior, VK_PRIOR},
      {XK_Next, VK_NEXT},
      {XK_Home, VK_HOME},
      {XK_End, VK_END},
      {XK_Insert, VK_INSERT},
      {XK_Delete, VK_DELETE},
      {XK_Shift_L, VK_SHIFT},
      {XK_Shift_R, VK_SHIFT},
      {XK_Control_L, VK_CONTROL},
      {XK_Control_R, VK_CONTROL},
      {XK_Alt_L, VK_MENU},
      {XK_Alt_R, VK_MENU},
      {XK_Pause, VK_PAUSE},
      {XK_Caps_Lock, VK_CAPITAL},
      {XK_Print, VK_SNAPSHOT},
      {XK_Super_L, VK_LWIN},
      {XK_Super_R, VK_RWIN},
      {XK_Menu, VK_APPS},
      {XK_Num_Lock, VK_NUMLOCK},
      {XK_Scroll_Lock, VK_SCROLL},
      // The keypad without Num Lock is the cursor block.
      {XK_KP_Left, VK_LEFT},
      {XK_KP_Right, VK_RIGHT},
      {XK_KP_Up, VK_UP},
      {XK_KP_Down, VK_DOWN},
      {XK_KP_Prior, VK_PRIOR},
      {XK_KP_Next, VK_NEXT},
      {XK_KP_Home, VK_HOME},
      {XK_KP_End, VK_END},
      {XK_KP_Insert, VK_INSERT},
      {XK_KP_Delete, VK_DELETE},
      {XK_KP_Begin, kNoParticularKey},
      {XK_KP_Multiply, VK_MULTIPLY},
      {XK_KP_Add, VK_ADD},
      {XK_KP_Subtract, VK_SUBTRACT},
      {XK_KP_Decimal, VK_DECIMAL},
      {XK_KP_Divide, VK_DIVIDE},
      {XK_semicolon, VK_OEM_1},
      {XK_equal, VK_OEM_PLUS},
      {XK_comma, VK_OEM_COMMA},
      {XK_minus, VK_OEM_MINUS},
      {XK_period, VK_OEM_PERIOD},
      {XK_slash, VK_OEM_2},
      {XK_grave, VK_OEM_3},
      {XK_bracketleft, VK_OEM_4},
      {XK_backslash, VK_OEM_5},
      {XK_bracketright, VK_OEM_6},
      {XK_apostrophe, VK_OEM_7},
      {XK_less, VK_OEM_102},
  };
  for (const auto& entry : table)
    if (entry.key == key) return entry.virtualKey;
  return kNoParticularKey;
}

// Every key press reaches the window procedure, which tells Esc from any other key.
void PostKeyDown(HWND window, XKeyEvent keyEvent) {
  if (IsInputBlocked(window)) return;
  KeySym key = XLookupKeysym(&keyEvent, 0);
  LPARAM keyData = 1 | (static_cast<LPARAM>(keyEvent.keycode & 0xFF) << 16);
  PostMessageA(window, WM_KEYDOWN, VirtualKeyOf(key), keyData);
}

}  // namespace

bool CreateXWindow(HWND window, const XVisualInfo& visual) {
  Display* display = PlatformDisplay();
  if (!display) return false;
  int x, y;
  RootPositionOf(window, &x, &y);
  return WithXErrorsTrapped([&] {
    Window root = RootWindow(display, visual.screen);
    XSetWindowAttributes attributes{};
    attributes.colormap = XCreateColormap(display, root, visual.visual, AllocNone);
    attributes.border_pixel = 0;
    attributes.background_pixmap = None;
    attributes.event_mask = ExposureMask | KeyPressMask | StructureNotifyMask | FocusChangeMask;
    window->xWindow = XCreateWindow(
        display, root, x, y, std::max(1, window->clientWidth), std::max(1, window->clientHeight), 0,
        visual.depth, InputOutput, visual.visual,
        CWColormap | CWBorderPixel | CWBackPixmap | CWEventMask, &attributes);
    if (!window->xWindow) return false;
    Atom deleteWindow = InternAtom("WM_DELETE_WINDOW");
    XSetWMProtocols(display, window->xWindow, &deleteWindow, 1);
    SetTitle(window);
    SetClassHint(window);
    SetPlacementHints(window, x, y);
    if (window->style & WS_POPUP) SetPopupHints(window);
    SetStopSignIcon(window->xWindow);
    ApplyPointer(window->xWindow);
    return true;
  });
}

void MapXWindow(HWND window) {
  if (!window->xWindow) return;
  // A full-screen window shown again while it is mapped is only raised: it was placed when it
  // was first mapped, and no notice of a map comes.
  const bool awaitsPlacement = window->fullScreen && !IsMapped(window->xWindow);
  XMapRaised(PlatformDisplay(), window->xWindow);
  XFlush(PlatformDisplay());
  if (awaitsPlacement) AwaitPlacement(window);
}

void DestroyXWindow(HWND window) {
  // Forgotten before it goes, so that the notice of its end is never taken for another client's
  // doing.
  const ::Window xWindow = std::exchange(window->xWindow, 0);
  if (!xWindow) return;
  WithXErrorsTrapped([&] {
    XDestroyWindow(PlatformDisplay(), xWindow);
    return true;
  });
}

void FocusXWindow(HWND window) {
  if (!window->xWindow || !window->visible) return;
  SetXInputFocus(window->xWindow);
}

void ClientOriginOnScreen(HWND window, int* x, int* y) {
  Display* display = PlatformDisplay();
  ::Window xWindow = XWindowOf(window);
  ::Window child;
  const bool translated =
      xWindow && WithXErrorsTrapped([&] {
        return XTranslateCoordinates(display, xWindow, DefaultRootWindow(display), 0, 0, x, y,
                                     &child) != 0;
      });
  if (!translated) RootPositionOf(window, x, y);
}

::Window XWindowOf(HWND window) {
  if (window->xWindow) return window->xWindow;
  if (window->flWindow && window->flWindow->shown()) return fl_xid(window->flWindow);
  return 0;
}

void SetXInputFocus(::Window xWindow) {
  WithXErrorsTrapped([&] {
    XSetInputFocus(PlatformDisplay(), xWindow, RevertToParent, CurrentTime);
    return true;
  });
}

void SetMotifHints(::Window xWindow, unsigned long flags, unsigned long functions,
                   unsigned long decorations) {
  struct {
    unsigned long flags, functions, decorations;
    long inputMode;
    unsigned long status;
  } hints = {flags, functions, decorations, 0, 0};
  Atom motif = InternAtom("_MOTIF_WM_HINTS");
  XChangeProperty(PlatformDisplay(), xWindow, motif, motif, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(&hints), 5);
}

void SetUtf8Property(::Window xWindow, const char* name, const std::string& text) {
  XChangeProperty(PlatformDisplay(), xWindow, InternAtom(name), InternAtom("UTF8_STRING"), 8,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(text.data()),
                  static_cast<int>(text.size()));
}

void ApplyPointer(::Window xWindow) {
  XDefineCursor(PlatformDisplay(), xWindow, pointerHidden ? BlankCursor() : ArrowCursor());
}

void SetPointerHidden(bool hidden) {
  pointerHidden = hidden;
  for (HWND window : LiveWindows())
    if (::Window xWindow = XWindowOf(window)) ApplyPointer(xWindow);
  XFlush(PlatformDisplay());
}

bool HandleXWindowEvent(const XEvent& event) {
  HWND window = FindWindowByXWindow(event.xany.window);
  if (!window) return false;
  switch (event.type) {
    case Expose:
      window->updatePending = true;
      break;
    case KeyPress:
      PostKeyDown(window, event.xkey);
      break;
    case ConfigureNotify:
      if (event.xconfigure.width != window->clientWidth ||
          event.xconfigure.height != window->clientHeight) {
        window->clientWidth = event.xconfigure.width;
        window->clientHeight = event.xconfigure.height;
        PostMessageA(window, WM_SIZE, SIZE_RESTORED,
                     MAKELPARAM(window->clientWidth, window->clientHeight));
      }
      break;
    case DestroyNotify:
      // Another client destroyed the window: there is nothing left to draw in, and an X window
      // of that id is no longer the program's to act on. The show ends as its close box ends it,
      // and unlike the close box even while a modal box blocks the window, since once the box
      // is answered there would be no show to go back to.
      if (event.xdestroywindow.window == window->xWindow) {
        window->xWindow = 0;
        PostMessageA(window, WM_CLOSE, 0, 0);
      }
      break;
    case ClientMessage:
      if (static_cast<Atom>(event.xclient.data.l[0]) == InternAtom("WM_DELETE_WINDOW") &&
          !IsInputBlocked(window))
        PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
      break;
    default:
      break;
  }
  return true;
}

void ResendFullScreenPictures() {
  Display* display = PlatformDisplay();
  for (HWND window : LiveWindows()) {
    if (!window->xWindow || !window->visible || !window->fullScreen) continue;
    // A pixel copied onto itself changes nothing the user sees, yet it is drawing, which
    // Xwayland sends on to the compositor as a new picture of the window.
    WithXErrorsTrapped([&] {
      // Nothing of the window is hidden from itself to be drawn anew: no notice of that is asked.
      XGCValues noExposures{};
      noExposures.graphics_exposures = False;
      GC gc = XCreateGC(display, window->xWindow, GCGraphicsExposures, &noExposures);
      XCopyArea(display, window->xWindow, window->xWindow, gc, 0, 0, 1, 1, 0, 0);
      XFreeGC(display, gc);
      return true;
    });
  }
}
