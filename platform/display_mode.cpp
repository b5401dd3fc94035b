// Full-screen display modes through XRandR. X cannot change the colour depth, so a depth is
// met by any screen depth at least as deep.
#include "platform/display_mode.h"

#include <X11/Xatom.h>
#include <X11/extensions/Xrandr.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include "platform/display_mode_guard.h"
#include "platform/win32.h"
#include "platform/x_display.h"
#include "platform/x_window.h"

namespace {

struct SavedMode {
  bool changed = false;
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
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  Screen* screen = DefaultScreenOfDisplay(display);
  XEvent notice;
  bool noticed = false;
  for (;;) {
    while (XCheckTypedEvent(display, eventBase + RRScreenChangeNotify, &notice)) {
      XRRUpdateConfiguration(&notice);
      noticed = true;
    }
    if ((WidthOfScreen(screen) == width && HeightOfScreen(screen) == height) ||
        std::chrono::steady_clock::now() > deadline)
      break;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    XSync(display, False);
  }
  if (noticed) XPutBackEvent(display, &notice);
}

LONG SetScreenSize(Display* display, XRRScreenConfiguration* config, SizeID size,
                   Rotation rotation) {
  int eventBase, sizeCount = 0;
  XRRScreenSize* sizes = XRRConfigSizes(config, &sizeCount);
  if (size >= sizeCount || !HasRandr(display, &eventBase)) return DISP_CHANGE_FAILED;
  Window root = DefaultRootWindow(display);
  XRRSelectInput(display, root, RRScreenChangeNotifyMask);
  Status status = XRRSetScreenConfig(display, config, root, size, rotation, CurrentTime);
  XSync(display, False);
  if (status != RRSetConfigSuccess) return DISP_CHANGE_FAILED;
  const XRRScreenSize& wanted = sizes[size];
  const bool sideways = rotation & (RR_Rotate_90 | RR_Rotate_270);
  FollowScreenChange(display, eventBase, sideways ? wanted.height : wanted.width,
                     sideways ? wanted.width : wanted.height);
  return DISP_CHANGE_SUCCESSFUL;
}

// Sets the saved mode again; used by the program and by its guard, each on its own connection.
void SetSavedMode(Display* display) {
  if (ScreenConfig config = ScreenInfo(display))
    SetScreenSize(display, config.get(), saved.size, saved.rotation);
}

void RestoreSavedMode() {
  if (!saved.changed) return;
  saved.changed = false;
  if (Display* display = PlatformDisplay()) SetSavedMode(display);
  DismissDisplayModeGuard();
}

using ScreenResources = std::unique_ptr<XRRScreenResources, decltype(&XRRFreeScreenResources)>;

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
  ScreenResources resources(XRRGetScreenResourcesCurrent(display, DefaultRootWindow(display)),
                            XRRFreeScreenResources);
  if (!resources) return false;
  for (int i = 0; i < resources->noutput; ++i)
    if (MarkedEmulated(display, resources->outputs[i], mark)) return true;
  return false;
}

LONG ChangeTo(Display* display, const DEVMODEA& mode) {
  if ((mode.dmFields & DM_BITSPERPEL) &&
      static_cast<DWORD>(DefaultDepth(display, DefaultScreen(display))) < mode.dmBitsPerPel)
    return DISP_CHANGE_BADMODE;
  int eventBase;
  if (!HasRandr(display, &eventBase)) return DISP_CHANGE_BADMODE;
  ScreenConfig config = ScreenInfo(display);
  if (!config) return DISP_CHANGE_BADMODE;
  int sizeCount = 0;
  XRRScreenSize* sizes = XRRConfigSizes(config.get(), &sizeCount);
  int wanted = -1;
  for (int i = 0; i < sizeCount; ++i)
    if (static_cast<DWORD>(sizes[i].width) == mode.dmPelsWidth &&
        static_cast<DWORD>(sizes[i].height) == mode.dmPelsHeight)
      wanted = i;
  Rotation rotation;
  SizeID current = XRRConfigCurrentConfiguration(config.get(), &rotation);
  if (wanted < 0) return DISP_CHANGE_BADMODE;
  // Where the change would only be emulated, the display keeps its mode: the show's full-screen
  // window covers the output at the output's own size, and there is nothing to give back.
  if (wanted == current || ModeChangesAreEmulated(display)) return DISP_CHANGE_SUCCESSFUL;
  const bool leavesOwnMode = !saved.changed;
  if (leavesOwnMode) {
    saved = SavedMode{true, current, rotation};
    // The show changes the mode before it has a rendering context or music, while it still
    // runs on one thread.
    StartDisplayModeGuard(DisplayString(display), SetSavedMode);
    static bool restoreAtExit = (std::atexit(RestoreSavedMode), true);
    (void)restoreAtExit;
  }
  LONG result = SetScreenSize(display, config.get(), static_cast<SizeID>(wanted), rotation);
  if (result != DISP_CHANGE_SUCCESSFUL && leavesOwnMode) {
    saved.changed = false;
    DismissDisplayModeGuard();
  }
  return result;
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
