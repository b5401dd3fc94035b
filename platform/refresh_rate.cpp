#include "platform/refresh_rate.h"

#include <X11/extensions/Xrandr.h>

namespace {

constexpr double kUnknownRefreshRate = 60.0;
// No display refreshes outside this band; a mode that claims to (1 Hz, say) would pace the
// show absurdly, so its rate counts as unknown, like the 0 that plain Xvfb reports.
constexpr double kSlowestRefreshRate = 20.0;
constexpr double kFastestRefreshRate = 1000.0;

double RateOfMode(const XRRScreenResources& resources, RRMode id) {
  for (int i = 0; i < resources.nmode; ++i) {
    const XRRModeInfo& mode = resources.modes[i];
    if (mode.id != id) continue;
    double lines = mode.vTotal;
    if (mode.modeFlags & RR_DoubleScan) lines *= 2;
    if (mode.modeFlags & RR_Interlace) lines /= 2;
    const double dotsPerRefresh = static_cast<double>(mode.hTotal) * lines;
    return dotsPerRefresh > 0 ? static_cast<double>(mode.dotClock) / dotsPerRefresh : 0.0;
  }
  return 0.0;
}

// The screen resources of the current configuration need XRandR 1.3.
bool HasCurrentResources(Display* display) {
  int eventBase, errorBase, major = 0, minor = 0;
  return XRRQueryExtension(display, &eventBase, &errorBase) &&
         XRRQueryVersion(display, &major, &minor) && (major > 1 || (major == 1 && minor >= 3));
}

double RateAt(Display* display, ::Window root, int x, int y) {
  XRRScreenResources* resources = XRRGetScreenResourcesCurrent(display, root);
  if (!resources) return 0.0;
  double rate = 0.0;
  for (int i = 0; i < resources->ncrtc && rate == 0.0; ++i) {
    XRRCrtcInfo* crtc = XRRGetCrtcInfo(display, resources, resources->crtcs[i]);
    if (!crtc) continue;
    const bool holds = crtc->mode != None && x >= crtc->x && y >= crtc->y &&
                       x < crtc->x + static_cast<int>(crtc->width) &&
                       y < crtc->y + static_cast<int>(crtc->height);
    if (holds) rate = RateOfMode(*resources, crtc->mode);
    XRRFreeCrtcInfo(crtc);
  }
  XRRFreeScreenResources(resources);
  return rate;
}

}  // namespace

double RefreshRateOf(Display* display, ::Window window) {
  XWindowAttributes attributes;
  if (!HasCurrentResources(display) || !XGetWindowAttributes(display, window, &attributes))
    return kUnknownRefreshRate;
  int x = 0, y = 0;
  ::Window child;
  XTranslateCoordinates(display, window, attributes.root, attributes.width / 2,
                        attributes.height / 2, &x, &y, &child);
  const double rate = RateAt(display, attributes.root, x, y);
  return rate >= kSlowestRefreshRate && rate <= kFastestRefreshRate ? rate : kUnknownRefreshRate;
}
