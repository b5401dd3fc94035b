#include "desktop_monitors.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <memory>
#include <sstream>

#include "monitor_layout.h"

namespace {

using Resources = std::unique_ptr<XRRScreenResources, decltype(&XRRFreeScreenResources)>;
using OutputInfo = std::unique_ptr<XRROutputInfo, decltype(&XRRFreeOutputInfo)>;

constexpr int kMonitorWidth = 1024, kMonitorHeight = 768;
constexpr char kLeftOutput[] = "DUMMY0", kRightOutput[] = "DUMMY1";
// The modes of the configuration's monitor, which the driver gives only its first output.
constexpr const char* kModes[] = {"1024x768", "800x600"};

constexpr ScreenArea kLeftArea{0, 0, kMonitorWidth, kMonitorHeight};
constexpr ScreenArea kRightArea{kMonitorWidth, 0, kMonitorWidth, kMonitorHeight};

RROutput OutputNamed(Display* display, XRRScreenResources* resources, const std::string& name) {
  for (int i = 0; i < resources->noutput; ++i) {
    const OutputInfo output(XRRGetOutputInfo(display, resources, resources->outputs[i]),
                            XRRFreeOutputInfo);
    if (output && std::string(output->name, output->nameLen) == name) return resources->outputs[i];
  }
  return 0;
}

// The first CRTC that can drive `output`; 0 when none can.
RRCrtc CrtcFor(Display* display, XRRScreenResources* resources, RROutput output) {
  const OutputInfo info(XRRGetOutputInfo(display, resources, output), XRRFreeOutputInfo);
  return info && info->ncrtc > 0 ? info->crtcs[0] : 0;
}

RRMode ModeNamed(const XRRScreenResources& resources, const std::string& name) {
  for (int i = 0; i < resources.nmode; ++i)
    if (std::string(resources.modes[i].name, resources.modes[i].nameLength) == name)
      return resources.modes[i].id;
  return 0;
}

// Lights the right-hand monitor in the left one's mode, on a screen widened at the pixel density
// it started with, and makes `primary` the primary output. The screen may grow beyond the
// configuration's Virtual size, which only limits the modes the driver keeps at start. The
// server's refusals show in the layout read afterwards.
std::string LightTheRightMonitor(Display* display, const std::string& primary) {
  const Window root = DefaultRootWindow(display);
  const Resources resources(XRRGetScreenResourcesCurrent(display, root), XRRFreeScreenResources);
  if (!resources) return "the private Xorg gives no RandR screen resources";
  RROutput right = OutputNamed(display, resources.get(), kRightOutput);
  const RRCrtc crtc = right ? CrtcFor(display, resources.get(), right) : 0;
  if (!crtc) return std::string("the dummy driver has no output ") + kRightOutput + " with a CRTC";
  for (const char* name : kModes) {
    const RRMode mode = ModeNamed(*resources, name);
    if (!mode) return std::string("the private Xorg has no mode ") + name;
    XRRAddOutputMode(display, right, mode);
  }
  const int screen = DefaultScreen(display);
  const int width = kRightArea.x + kRightArea.width;
  XRRSetScreenSize(display, root, width, kMonitorHeight,
                   DisplayWidthMM(display, screen) * width / DisplayWidth(display, screen),
                   DisplayHeightMM(display, screen));
  XRRSetCrtcConfig(display, resources.get(), crtc, CurrentTime, kRightArea.x, kRightArea.y,
                   ModeNamed(*resources, kModes[0]), RR_Rotate_0, &right, 1);
  XRRSetOutputPrimary(display, root, OutputNamed(display, resources.get(), primary));
  XSync(display, False);
  return "";
}

bool HasBothMonitors(const MonitorLayout& layout, const std::string& primary) {
  const std::optional<LitOutput> left = layout.lit(kLeftOutput), right = layout.lit(kRightOutput);
  return layout.width == kRightArea.x + kRightArea.width && layout.height == kMonitorHeight &&
         layout.primary == primary && left && left->area == kLeftArea && right &&
         right->area == kRightArea;
}

}  // namespace

std::string ArrangeMonitors(Display* display, const std::string& displayName, Monitors monitors) {
  if (monitors == Monitors::kOne) return "";
  const std::string primary = monitors == Monitors::kTwoPrimaryRight ? kRightOutput : kLeftOutput;
  if (std::string failure = LightTheRightMonitor(display, primary); !failure.empty())
    return failure;
  const std::optional<MonitorLayout> layout = ReadMonitorLayout(displayName);
  if (layout && HasBothMonitors(*layout, primary)) return "";
  std::ostringstream failure;
  failure << "the private Xorg did not take two monitors side by side, " << primary
          << " primary; its layout is ";
  if (layout)
    failure << *layout;
  else
    failure << "unreadable";
  return failure.str();
}
