// Full-screen display modes through XRandR. X cannot change the colour depth, so a depth is
// met by any screen depth at least as deep.
#include <X11/extensions/Xrandr.h>

#include <cstdlib>
#include <memory>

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

bool HasRandr(Display* display) {
  int eventBase, errorBase;
  return XRRQueryExtension(display, &eventBase, &errorBase);
}

using ScreenConfig = std::unique_ptr<XRRScreenConfiguration, decltype(&XRRFreeScreenConfigInfo)>;

// The screen's sizes and current size; null when the server gives none.
ScreenConfig ScreenInfo(Display* display) {
  return ScreenConfig(XRRGetScreenInfo(display, DefaultRootWindow(display)),
                      XRRFreeScreenConfigInfo);
}

LONG SetScreenSize(Display* display, XRRScreenConfiguration* config, SizeID size,
                   Rotation rotation) {
  Status status =
      XRRSetScreenConfig(display, config, DefaultRootWindow(display), size, rotation, CurrentTime);
  XSync(display, False);
  return status == RRSetConfigSuccess ? DISP_CHANGE_SUCCESSFUL : DISP_CHANGE_FAILED;
}

void RestoreSavedMode() {
  if (!saved.changed) return;
  saved.changed = false;
  Display* display = PlatformDisplay();
  if (!display) return;
  if (ScreenConfig config = ScreenInfo(display))
    SetScreenSize(display, config.get(), saved.size, saved.rotation);
}

LONG ChangeTo(Display* display, const DEVMODEA& mode) {
  if ((mode.dmFields & DM_BITSPERPEL) &&
      static_cast<DWORD>(DefaultDepth(display, DefaultScreen(display))) < mode.dmBitsPerPel)
    return DISP_CHANGE_BADMODE;
  if (!HasRandr(display)) return DISP_CHANGE_BADMODE;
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
  if (wanted == current) return DISP_CHANGE_SUCCESSFUL;
  if (!saved.changed) {
    saved = SavedMode{true, current, rotation};
    static bool restoreAtExit = (std::atexit(RestoreSavedMode), true);
    (void)restoreAtExit;
  }
  return SetScreenSize(display, config.get(), static_cast<SizeID>(wanted), rotation);
}

}  // namespace

LONG ChangeDisplaySettingsA(DEVMODEA* mode, DWORD) {
  Display* display = PlatformDisplay();
  if (!display) return DISP_CHANGE_FAILED;
  if (!mode) {
    RestoreSavedMode();
    return DISP_CHANGE_SUCCESSFUL;
  }
  if (!(mode->dmFields & DM_PELSWIDTH) || !(mode->dmFields & DM_PELSHEIGHT))
    return DISP_CHANGE_BADMODE;
  return ChangeTo(display, *mode);
}

int ShowCursor(BOOL show) {
  static int displayCount = 0;
  displayCount += show ? 1 : -1;
  if (PlatformDisplay()) SetPointerHidden(displayCount < 0);
  return displayCount;
}
