// What the layer reads of XRandR's screen resources: its outputs, CRTCs and modes.
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <memory>

// Whether the server answers the requests for the current resources and the primary output,
// which came with XRandR 1.3.
bool HasCurrentScreenResources(Display* display);
// Whether the server tells of its monitors as such, apart from the CRTCs that light them, which
// came with XRandR 1.5.
bool TellsOfMonitors(Display* display);

using ScreenResources = std::unique_ptr<XRRScreenResources, decltype(&XRRFreeScreenResources)>;
using OutputInfo = std::unique_ptr<XRROutputInfo, decltype(&XRRFreeOutputInfo)>;
using CrtcInfo = std::unique_ptr<XRRCrtcInfo, decltype(&XRRFreeCrtcInfo)>;

// The resources of the screen's current configuration, without probing the outputs; null when
// the server gives none.
ScreenResources CurrentScreenResources(Display* display);
OutputInfo OutputInfoOf(Display* display, XRRScreenResources* resources, RROutput output);
CrtcInfo CrtcInfoOf(Display* display, XRRScreenResources* resources, RRCrtc crtc);

// The mode `id` among the resources' modes; null when it is not there.
const XRRModeInfo* FindMode(const XRRScreenResources& resources, RRMode id);

// What makes a mode what it is, whatever its id: a monitor that is unplugged and plugged in again
// gets its modes made anew, with the same size and timings under new ids.
struct ModeTimings {
  unsigned width = 0, height = 0;
  unsigned long dotClock = 0;
  unsigned hSyncStart = 0, hSyncEnd = 0, hTotal = 0, hSkew = 0;
  unsigned vSyncStart = 0, vSyncEnd = 0, vTotal = 0;
  XRRModeFlags flags = 0;
  bool operator==(const ModeTimings& other) const;
};
ModeTimings TimingsOf(const XRRModeInfo& mode);

// Whether a monitor with this rotation shows its mode's height across.
inline bool IsSideways(Rotation rotation) { return rotation & (RR_Rotate_90 | RR_Rotate_270); }
// Refreshes per second of a mode, from its dot clock and totals; 0 when it has no totals.
double RateOfMode(const XRRModeInfo& mode);
