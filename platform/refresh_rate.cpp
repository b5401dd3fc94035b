#include "platform/refresh_rate.h"

#include "platform/randr_resources.h"

namespace {

constexpr double kUnknownRefreshRate = 60.0;
// No display refreshes outside this band; a mode that claims to (1 Hz, say) would pace the
// show absurdly, so its rate counts as unknown, like the 0 that plain Xvfb reports.
constexpr double kSlowestRefreshRate = 20.0;
constexpr double kFastestRefreshRate = 1000.0;

double RateAt(Display* display, int x, int y) {
  ScreenResources resources = CurrentScreenResources(display);
  if (!resources) return 0.0;
  for (int i = 0; i < resources->ncrtc; ++i) {
    CrtcInfo crtc = CrtcInfoOf(display, resources.get(), resources->crtcs[i]);
    const bool holds = crtc && crtc->mode != None && x >= crtc->x && y >= crtc->y &&
                       x < crtc->x + static_cast<int>(crtc->width) &&
                       y < crtc->y + static_cast<int>(crtc->height);
    if (!holds) continue;
    const XRRModeInfo* mode = FindMode(*resources, crtc->mode);
    return mode ? RateOfMode(*mode) : 0.0;
  }
  return 0.0;
}

}  // namespace

double RefreshRateOf(Display* display, ::Window window) {
  XWindowAttributes attributes;
  if (!HasCurrentScreenResources(display) || !XGetWindowAttributes(display, window, &attributes))
    return kUnknownRefreshRate;
  int x = 0, y = 0;
  ::Window child;
  XTranslateCoordinates(display, window, attributes.root, attributes.width / 2,
                        attributes.height / 2, &x, &y, &child);
  const double rate = RateAt(display, x, y);
  return rate >= kSlowestRefreshRate && rate <= kFastestRefreshRate ? rate : kUnknownRefreshRate;
}
