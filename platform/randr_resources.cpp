/*
 * Wraps the XRandR queries the layer uses. The version checks tell which requests the server
 * answers. Screen resources, output info and CRTC info come back in smart pointers that release
 * them with XRandR's own free functions; output and CRTC info must be read against resources
 * already fetched. Modes are looked up by id, compared by their timings alone, and turned into a
 * refresh rate.
 */
#include "platform/randr_resources.h"

#include <tuple>

namespace {

bool HasVersion(Display* display, int wantedMinor) {
  int eventBase, errorBase, major = 0, minor = 0;
  // The version is asked only once the extension is known present; major 2 passes whatever its
  // minor, while 1.2 fails a wanted minor of 3.
  return XRRQueryExtension(display, &eventBase, &errorBase) &&
         XRRQueryVersion(display, &major, &minor) &&
         (major > 1 || (major == 1 && minor >= wantedMinor));
}

}  // namespace

bool HasCurrentScreenResources(Display* display) { return HasVersion(display, 3); }

bool TellsOfMonitors(Display* display) { return HasVersion(display, 5); }

ScreenResources CurrentScreenResources(Display* display) {
  return ScreenResources(XRRGetScreenResourcesCurrent(display, DefaultRootWindow(display)),
                         XRRFreeScreenResources);
}

OutputInfo OutputInfoOf(Display* display, XRRScreenResources* resources, RROutput output) {
  return OutputInfo(XRRGetOutputInfo(display, resources, output), XRRFreeOutputInfo);
}

CrtcInfo CrtcInfoOf(Display* display, XRRScreenResources* resources, RRCrtc crtc) {
  return CrtcInfo(XRRGetCrtcInfo(display, resources, crtc), XRRFreeCrtcInfo);
}

// Linear scan that returns the first mode with a matching id.
const XRRModeInfo* FindMode(const XRRScreenResources& resources, RRMode id) {
  for (int i = 0; i < resources.nmode; ++i)
    if (resources.modes[i].id == id) return &resources.modes[i];
  return nullptr;
}

namespace {

// Compares every timing field in order and leaves out the mode's id.
auto Tied(const ModeTimings& t) {
  return std::tie(t.width, t.height, t.dotClock, t.hSyncStart, t.hSyncEnd, t.hTotal, t.hSkew,
                  t.vSyncStart, t.vSyncEnd, t.vTotal, t.flags);
}

}  // namespace

bool ModeTimings::operator==(const ModeTimings& other) const { return Tied(*this) == Tied(other); }

ModeTimings TimingsOf(const XRRModeInfo& mode) {
  return {mode.width, mode.height,     mode.dotClock, mode.hSyncStart, mode.hSyncEnd, mode.hTotal,
          mode.hSkew, mode.vSyncStart, mode.vSyncEnd, mode.vTotal,     mode.modeFlags};
}

double RateOfMode(const XRRModeInfo& mode) {
  // For example, a dot clock of 148500000 with hTotal 2200 and vTotal 1125 gives 148500000 /
  // 2475000 = 60.
  double lines = mode.vTotal;
  // A double-scan mode draws each line twice, and an interlaced one shows half its lines per
  // refresh.
  if (mode.modeFlags & RR_DoubleScan) lines *= 2;
  if (mode.modeFlags & RR_Interlace) lines /= 2;
  const double dotsPerRefresh = static_cast<double>(mode.hTotal) * lines;
  // Zero totals would divide by zero, so they yield 0.
  return dotsPerRefresh > 0 ? static_cast<double>(mode.dotClock) / dotsPerRefresh : 0.0;
}
