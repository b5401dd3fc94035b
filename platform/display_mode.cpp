// Full-screen display modes through XRandR. X cannot change the colour depth, so a depth is
// met by any screen depth at least as deep.
#include "platform/display_mode.h"

#include <X11/Xatom.h>
#include <X11/extensions/Xrandr.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>

#include "platform/display_mode_guard.h"
#include "platform/randr_resources.h"
#include "platform/screen_layout.h"
#include "platform/win32.h"
#include "platform/x_display.h"
#include "platform/x_window.h"

namespace {

// What the program has to give back once it has left the display's own mode.
struct SavedMode {
  bool changed = false;
  // The monitors' whole arrangement, where the server has CRTCs.
  std::optional<ScreenLayout> layout;
  // Otherwise the screen's size and rotation as the older XRandR requests know them.
  SizeID size = 0;
  Rotation rotation = RR_Rotate_0;
};
SavedMode saved;

// The size of the mode the program runs in, from a granted change until the mode is given back.
struct ProgramMode {
  bool set = false;
  int width = 0, height = 0;
};
ProgramMode programMode;

// Whether the server has XRandR; its first event number goes to `eventBase`.
bool HasRandr(Display* display, int* eventBase) {
  int errorBase;
  return XRRQueryExtension(display, eventBase, &errorBase);
}

using ScreenConfig = std::unique_ptr<XRRScreenConfiguration, decltype(&XRRFreeScreenConfigInfo)>;

// The screen's sizes and current size; null when the server gives none.
ScreenConfig ScreenInfo(Display* display) {
  return ScreenConfig(XRRGetScreenInfo(display, DefaultRootWindow(display)),
                      XRRFreeScreenConfigInfo);
}

// Xlib keeps the screen size it learnt when the connection opened. The server's notices of the
// change bring it up to date (a mode change can send one for the CRTC, still at the old size,
// before the one for the new size), so that windows made right after the change are measured
// against the new size. The last notice then goes back to the queue: FLTK takes its screens and
// work area from it when it next handles events.
void FollowScreenChange(Display* display, int eventBase, int width, int height) {
  Screen* screen = DefaultScreenOfDisplay(display);
  XEvent notice;
  bool noticed = false;
  FollowXEventsUntil(
      display, std::chrono::seconds(1),
      [&] {
        while (XCheckTypedEvent(display, eventBase + RRScreenChangeNotify, &notice)) {
          XRRUpdateConfiguration(&notice);
          noticed = true;
        }
      },
      [&] { return WidthOfScreen(screen) == width && HeightOfScreen(screen) == height; });
  if (noticed) XPutBackEvent(display, &notice);
}

// Calls `change`, which gives the screen `width` × `height`, with the server's notices of it
// selected, then follows the change; false when the change was refused.
template <typename Change>
bool ChangeAndFollow(Display* display, int width, int height, Change change) {
  int eventBase;
  if (!HasRandr(display, &eventBase)) return false;
  XRRSelectInput(display, DefaultRootWindow(display), RRScreenChangeNotifyMask);
  if (!change()) return false;
  FollowScreenChange(display, eventBase, width, height);
  return true;
}

bool SetLayout(Display* display, const ScreenLayout& layout) {
  return ChangeAndFollow(display, layout.width, layout.height,
                         [&] { return ApplyScreenLayout(display, layout); });
}

// The older request, for servers without CRTCs: it sets the whole screen to one size.
bool SetScreenSize(Display* display, XRRScreenConfiguration* config, SizeID size,
                   Rotation rotation) {
  int sizeCount = 0;
  XRRScreenSize* sizes = XRRConfigSizes(config, &sizeCount);
  if (size >= sizeCount) return false;
  const XRRScreenSize& wanted = sizes[size];
  const bool sideways = IsSideways(rotation);
  return ChangeAndFollow(display, sideways ? wanted.height : wanted.width,
                         sideways ? wanted.width : wanted.height, [&] {
                           Status status =
                               XRRSetScreenConfig(display, config, DefaultRootWindow(display), size,
                                                  rotation, CurrentTime);
                           XSync(display, False);
                           return status == RRSetConfigSuccess;
                         });
}

// Sets the saved mode again; used by the program and by its guard, each on its own connection.
// A monitor replugged during the show may come back with its modes under new ids, or without its
// mode: each monitor takes the mode its output offers now.
void SetSavedMode(Display* display) {
  if (saved.layout) {
    SetLayout(display, WithModesFoundAgain(display, *saved.layout));
  } else if (ScreenConfig config = ScreenInfo(display)) {
    SetScreenSize(display, config.get(), saved.size, saved.rotation);
  }
}

void RestoreSavedMode() {
  if (!saved.changed) return;
  saved.changed = false;
  if (Display* display = PlatformDisplay()) SetSavedMode(display);
  DismissDisplayModeGuard();
}

// Whether the output carries XWayland's mark of an emulated mode change.
bool MarkedEmulated(Display* display, RROutput output, Atom mark) {
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  const bool marked = XRRGetOutputProperty(display, output, mark, 0, 1, False, False, XA_INTEGER,
                                           &type, &format, &count, &after, &data) == Success &&
                      data && format == 32 && count == 1 &&
                      *reinterpret_cast<const long*>(data) != 0;
  if (data) XFree(data);
  return marked;
}

// XWayland only emulates mode changes, for each client apart: the server says yes and sends
// its notice, but the output, the root window and every size a client reads keep the output's
// own size, and a window gets the whole output from the compositor, not from a mode. XWayland
// marks such outputs with the property "RANDR Emulation".
bool ModeChangesAreEmulated(Display* display) {
  const Atom mark = XInternAtom(display, "RANDR Emulation", True);
  if (mark == None) return false;
  ScreenResources resources = CurrentScreenResources(display);
  if (!resources) return false;
  for (int i = 0; i < resources->noutput; ++i)
    if (MarkedEmulated(display, resources->outputs[i], mark)) return true;
  return false;
}

// Makes `change`, which leaves the mode `own`. The first change away from the display's own
// mode saves it and starts the guard; a refused one gives the saved mode back at once.
template <typename Change>
LONG ChangeFrom(Display* display, const SavedMode& own, Change change) {
  const bool leavesOwnMode = !saved.changed;
  if (leavesOwnMode) {
    saved = own;
    saved.changed = true;
    // The show changes the mode before it has a rendering context or music, while it still
    // runs on one thread.
    StartDisplayModeGuard(DisplayString(display), SetSavedMode);
    static bool restoreAtExit = (std::atexit(RestoreSavedMode), true);
    (void)restoreAtExit;
  }
  if (change()) return DISP_CHANGE_SUCCESSFUL;
  if (leavesOwnMode) RestoreSavedMode();
  return DISP_CHANGE_FAILED;
}

// Switches the primary monitor alone, as the system the show was made for does. Where the change
// would only be emulated, the display keeps its mode: the show's full-screen window covers the
// output at the output's own size, and there is nothing to give back.
LONG ChangePrimaryMonitor(Display* display, const ScreenLayout& own, int width, int height) {
  const std::optional<ScreenLayout> wanted = WithPrimaryMode(display, own, width, height);
  if (!wanted) return DISP_CHANGE_BADMODE;
  if (wanted->crtcs == own.crtcs || ModeChangesAreEmulated(display)) return DISP_CHANGE_SUCCESSFUL;
  SavedMode ownMode;
  ownMode.layout = own;
  return ChangeFrom(display, ownMode, [&] { return SetLayout(display, *wanted); });
}

// Servers without CRTCs have one screen size for everything.
LONG ChangeScreenSize(Display* display, int width, int height) {
  ScreenConfig config = ScreenInfo(display);
  if (!config) return DISP_CHANGE_BADMODE;
  int sizeCount = 0;
  XRRScreenSize* sizes = XRRConfigSizes(config.get(), &sizeCount);
  int wanted = -1;
  for (int i = 0; i < sizeCount; ++i)
    if (sizes[i].width == width && sizes[i].height == height) wanted = i;
  Rotation rotation;
  SizeID current = XRRConfigCurrentConfiguration(config.get(), &rotation);
  if (wanted < 0) return DISP_CHANGE_BADMODE;
  if (wanted == current || ModeChangesAreEmulated(display)) return DISP_CHANGE_SUCCESSFUL;
  SavedMode ownMode;
  ownMode.size = current;
  ownMode.rotation = rotation;
  return ChangeFrom(display, ownMode, [&] {
    return SetScreenSize(display, config.get(), static_cast<SizeID>(wanted), rotation);
  });
}

LONG ChangeTo(Display* display, const DEVMODEA& mode) {
  if ((mode.dmFields & DM_BITSPERPEL) &&
      static_cast<DWORD>(DefaultDepth(display, DefaultScreen(display))) < mode.dmBitsPerPel)
    return DISP_CHANGE_BADMODE;
  int eventBase;
  if (!HasRandr(display, &eventBase)) return DISP_CHANGE_BADMODE;
  const int width = static_cast<int>(mode.dmPelsWidth),
            height = static_cast<int>(mode.dmPelsHeight);
  if (std::optional<ScreenLayout> own = ReadScreenLayout(display))
    return ChangePrimaryMonitor(display, *own, width, height);
  return ChangeScreenSize(display, width, height);
}

}  // namespace

LONG ChangeDisplaySettingsA(DEVMODEA* mode, DWORD) {
  Display* display = PlatformDisplay();
  if (!display) return DISP_CHANGE_FAILED;
  if (!mode) {
    programMode = ProgramMode{};
    RestoreSavedMode();
    return DISP_CHANGE_SUCCESSFUL;
  }
  if (!(mode->dmFields & DM_PELSWIDTH) || !(mode->dmFields & DM_PELSHEIGHT))
    return DISP_CHANGE_BADMODE;
  const LONG result = ChangeTo(display, *mode);
  if (result == DISP_CHANGE_SUCCESSFUL)
    programMode = ProgramMode{true, static_cast<int>(mode->dmPelsWidth),
                              static_cast<int>(mode->dmPelsHeight)};
  return result;
}

bool IsProgramModeSize(int width, int height) {
  return programMode.set && programMode.width == width && programMode.height == height;
}

int ShowCursor(BOOL show) {
  static int displayCount = 0;
  displayCount += show ? 1 : -1;
  if (PlatformDisplay()) SetPointerHidden(displayCount < 0);
  return displayCount;
}
