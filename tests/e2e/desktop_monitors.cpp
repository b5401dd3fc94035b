#include "desktop_monitors.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "monitor_layout.h"

namespace {

using Resources = std::unique_ptr<XRRScreenResources, decltype(&XRRFreeScreenResources)>;
using OutputInfo = std::unique_ptr<XRROutputInfo, decltype(&XRRFreeOutputInfo)>;

constexpr int kMonitorWidth = 1024, kMonitorHeight = 768;
constexpr char kLeftOutput[] = "DUMMY0", kRightOutput[] = "DUMMY1";
// The modes of the configuration's monitor, the first preferred, which the driver gives each
// connected output.
constexpr const char* kModes[] = {"1024x768", "800x600"};

constexpr ScreenArea kLeftArea{0, 0, kMonitorWidth, kMonitorHeight};

// A mode as a modeline gives it: its dot clock, then across and down its size, sync start, sync
// end and total, and its flags.
struct Span {
  unsigned size, syncStart, syncEnd, total;
};
struct ModeLine {
  const char* name;
  unsigned long dotClock;
  Span across, down;
  XRRModeFlags flags;
};

// The right-hand monitor's modes of its own, within the configured monitor's sync ranges: VESA's
// 1152 × 864 at 75 Hz, and CVT's 960 × 600 at 60 Hz.
constexpr ModeLine kLargerOwnMode{"1152x864",
                                  108000000,
                                  {1152, 1216, 1344, 1600},
                                  {864, 865, 868, 900},
                                  RR_HSyncPositive | RR_VSyncPositive};
constexpr ModeLine kSmallerOwnMode{"960x600",
                                   45250000,
                                   {960, 1000, 1096, 1232},
                                   {600, 603, 609, 613},
                                   RR_HSyncNegative | RR_VSyncPositive};

// How two monitors are arranged: the primary output, the mode of its own that the right-hand
// monitor runs in (null: the configuration's first), and where its left edge lies.
struct TwoMonitors {
  Monitors monitors;
  const char* primary;
  const ModeLine* ownMode;
  int rightX = kMonitorWidth;
};

constexpr TwoMonitors kArrangements[] = {
    {Monitors::kTwoPrimaryLeft, kLeftOutput, nullptr},
    {Monitors::kTwoPrimaryRight, kRightOutput, nullptr},
    {Monitors::kTwoPrimaryRightInALargerModeOfItsOwn, kRightOutput, &kLargerOwnMode},
    {Monitors::kTwoPrimaryRightInASmallerModeOfItsOwn, kRightOutput, &kSmallerOwnMode},
    {Monitors::kTwoFarApartPrimaryRightInASmallerModeOfItsOwn, kRightOutput, &kSmallerOwnMode,
     kFarApartRightX},
};

XRRModeInfo ModeInfoOf(const ModeLine& line) {
  XRRModeInfo mode{};
  mode.width = line.across.size;
  mode.height = line.down.size;
  mode.dotClock = line.dotClock;
  mode.hSyncStart = line.across.syncStart;
  mode.hSyncEnd = line.across.syncEnd;
  mode.hTotal = line.across.total;
  mode.vSyncStart = line.down.syncStart;
  mode.vSyncEnd = line.down.syncEnd;
  mode.vTotal = line.down.total;
  mode.modeFlags = line.flags;
  mode.name = const_cast<char*>(line.name);
  mode.nameLength = std::strlen(line.name);
  return mode;
}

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

const XRRModeInfo* ModeNamed(const XRRScreenResources& resources, const std::string& name) {
  for (int i = 0; i < resources.nmode; ++i)
    if (std::string(resources.modes[i].name, resources.modes[i].nameLength) == name)
      return &resources.modes[i];
  return nullptr;
}

Resources CurrentResources(Display* display) {
  return Resources(XRRGetScreenResourcesCurrent(display, DefaultRootWindow(display)),
                   XRRFreeScreenResources);
}

// The resources once the driver has probed the outputs, as xrandr and desktops have it do.
Resources ProbedResources(Display* display) {
  return Resources(XRRGetScreenResources(display, DefaultRootWindow(display)),
                   XRRFreeScreenResources);
}

std::string NameOf(const XRRScreenResources& resources, RRMode id) {
  for (int i = 0; i < resources.nmode; ++i)
    if (resources.modes[i].id == id)
      return std::string(resources.modes[i].name, resources.modes[i].nameLength);
  return "";
}

// The names of the modes the output offers, in its order, its preferred ones first; how many
// are preferred goes to `preferred`.
std::vector<std::string> OfferedModeNames(Display* display, XRRScreenResources* resources,
                                          RROutput output, int* preferred = nullptr) {
  const OutputInfo info(XRRGetOutputInfo(display, resources, output), XRRFreeOutputInfo);
  std::vector<std::string> names;
  if (!info) return names;
  for (int i = 0; i < info->nmode; ++i) names.push_back(NameOf(*resources, info->modes[i]));
  if (preferred) *preferred = info->npreferred;
  return names;
}

bool Offers(Display* display, XRRScreenResources* resources, RROutput output,
            const std::string& modeName) {
  const std::vector<std::string> names = OfferedModeNames(display, resources, output);
  return std::find(names.begin(), names.end(), modeName) != names.end();
}

// Whether the output offers the configuration's modes with the first preferred, as a monitor
// plugged in has them.
bool OffersTheConfiguredModes(Display* display, XRRScreenResources* resources, RROutput output) {
  int preferred = 0;
  const std::vector<std::string> names = OfferedModeNames(display, resources, output, &preferred);
  if (preferred < 1 || names.empty() || names[0] != kModes[0]) return false;
  return std::all_of(std::begin(kModes), std::end(kModes), [&](const char* name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  });
}

// Where the right-hand monitor shows in `mode`, its left edge at `x`.
ScreenArea RightArea(const XRRModeInfo& mode, int x) {
  return {x, 0, static_cast<int>(mode.width), static_cast<int>(mode.height)};
}

// Lights the right-hand monitor in the mode `modeName`, its left edge at `x`, on a screen grown at
// the pixel density it started with, and makes `primary` the primary output. The screen may grow
// beyond the configuration's Virtual size, which only limits the modes the driver keeps at start.
// The server's refusals show in the layout read afterwards. The dummy driver counts an output as
// connected only while it is lit: until then it offers only the modes given to it, and once lit
// and probed it offers the configuration's modes too, its first preferred, as a monitor plugged
// in does.
std::string LightTheRightMonitor(Display* display, const std::string& modeName, int x,
                                 const std::string& primary) {
  const Resources resources = CurrentResources(display);
  if (!resources) return "the private Xorg gives no RandR screen resources";
  RROutput right = OutputNamed(display, resources.get(), kRightOutput);
  const RRCrtc crtc = right ? CrtcFor(display, resources.get(), right) : 0;
  if (!crtc) return std::string("the dummy driver has no output ") + kRightOutput + " with a CRTC";
  const XRRModeInfo* lit = ModeNamed(*resources, modeName);
  if (!lit) return "the private Xorg has no mode " + modeName;
  XRRAddOutputMode(display, right, lit->id);
  const ScreenArea area = RightArea(*lit, x);
  const int screen = DefaultScreen(display);
  const int width = area.x + area.width, height = std::max(kMonitorHeight, area.height);
  XRRSetScreenSize(display, DefaultRootWindow(display), width, height,
                   DisplayWidthMM(display, screen) * width / DisplayWidth(display, screen),
                   DisplayHeightMM(display, screen) * height / DisplayHeight(display, screen));
  XRRSetCrtcConfig(display, resources.get(), crtc, CurrentTime, area.x, area.y, lit->id,
                   RR_Rotate_0, &right, 1);
  XRRSetOutputPrimary(display, DefaultRootWindow(display),
                      OutputNamed(display, resources.get(), primary));
  XSync(display, False);
  const Resources probed = ProbedResources(display);
  if (!probed || !OffersTheConfiguredModes(display, probed.get(), right))
    return std::string("the dummy driver did not give ") + kRightOutput +
           " the configuration's modes, its first preferred";
  return "";
}

// Makes the right-hand monitor's mode of its own.
std::string MakeTheOwnMode(Display* display, const ModeLine& line) {
  XRRModeInfo own = ModeInfoOf(line);
  if (XRRCreateMode(display, DefaultRootWindow(display), &own)) return "";
  return std::string("the private Xorg did not make the mode ") + line.name;
}

bool HasBothMonitors(const MonitorLayout& layout, const std::string& primary,
                     const ScreenArea& rightArea) {
  const std::optional<LitOutput> left = layout.lit(kLeftOutput), right = layout.lit(kRightOutput);
  return layout.width == rightArea.x + rightArea.width &&
         layout.height == std::max(kMonitorHeight, rightArea.height) && layout.primary == primary &&
         left && left->area == kLeftArea && right && right->area == rightArea;
}

}  // namespace

std::string ArrangeMonitors(Display* display, const std::string& displayName, Monitors monitors) {
  const auto two = std::find_if(std::begin(kArrangements), std::end(kArrangements),
                                [&](const TwoMonitors& row) { return row.monitors == monitors; });
  if (two == std::end(kArrangements)) return "";  // the driver's first monitor alone
  if (two->ownMode) {
    if (std::string failure = MakeTheOwnMode(display, *two->ownMode); !failure.empty())
      return failure;
  }
  const std::string rightMode = two->ownMode ? two->ownMode->name : kModes[0];
  if (std::string failure = LightTheRightMonitor(display, rightMode, two->rightX, two->primary);
      !failure.empty())
    return failure;
  const ScreenArea rightArea = two->ownMode
                                   ? RightArea(ModeInfoOf(*two->ownMode), two->rightX)
                                   : ScreenArea{two->rightX, 0, kMonitorWidth, kMonitorHeight};
  const std::optional<MonitorLayout> layout = ReadMonitorLayout(displayName);
  if (layout && HasBothMonitors(*layout, two->primary, rightArea)) return "";
  std::ostringstream failure;
  failure << "the private Xorg did not take two monitors side by side, " << two->primary
          << " primary; its layout is ";
  if (layout)
    failure << *layout;
  else
    failure << "unreadable";
  return failure.str();
}

std::string ReplugMonitor(Display* display, const std::string& outputName,
                          const std::string& modeName, ModeAfterReplug after) {
  const Resources before = CurrentResources(display);
  const RROutput output = before ? OutputNamed(display, before.get(), outputName) : 0;
  const XRRModeInfo* old = before ? ModeNamed(*before, modeName) : nullptr;
  if (!output || !old) return "no output " + outputName + " with a mode " + modeName;
  XRRModeInfo timings = *old;
  std::string name = modeName;
  timings.name = name.data();
  XRRDeleteOutputMode(display, output, old->id);
  if (after != ModeAfterReplug::kNoLongerOffered) XRRDestroyMode(display, old->id);
  XSync(display, False);
  const Resources left = CurrentResources(display);
  if (!left) return "the private Xorg gives no RandR screen resources";
  if (Offers(display, left.get(), output, modeName))
    return outputName + " still offers the mode " + modeName;
  const bool kept = ModeNamed(*left, modeName) != nullptr;
  if (after == ModeAfterReplug::kNoLongerOffered)
    return kept ? "" : "the mode " + modeName + " went with the output's offer";
  if (kept) return "the mode " + modeName + " is still there";
  if (after == ModeAfterReplug::kGone) return "";
  const RRMode made = XRRCreateMode(display, DefaultRootWindow(display), &timings);
  if (!made) return "the private Xorg did not make the mode " + modeName + " anew";
  XRRAddOutputMode(display, output, made);
  XSync(display, False);
  const Resources anew = CurrentResources(display);
  const XRRModeInfo* now = anew ? ModeNamed(*anew, modeName) : nullptr;
  if (!now || now->id == old->id)
    return "the mode " + modeName + " did not come back under a new id";
  return "";
}

std::string SplitScreenInTwo(Display* display) {
  const Resources resources = CurrentResources(display);
  RROutput left = resources ? OutputNamed(display, resources.get(), kLeftOutput) : 0;
  if (!left) return std::string("the dummy driver has no output ") + kLeftOutput;
  const Window root = DefaultRootWindow(display);
  // The screen's size as the server has it now: Xlib's own follows a mode change only once the
  // client has taken the server's notice of it.
  XWindowAttributes screen{};
  XGetWindowAttributes(display, root, &screen);
  const int half = screen.width / 2, height = screen.height;
  struct Half {
    const char* name;
    int x;
    RROutput* output;
  } halves[] = {{"left-half", 0, &left}, {"right-half", half, nullptr}};
  for (const Half& part : halves) {
    XRRMonitorInfo* monitor = XRRAllocateMonitor(display, part.output ? 1 : 0);
    monitor->name = XInternAtom(display, part.name, False);
    monitor->x = part.x;
    monitor->width = half;
    monitor->height = height;
    if (part.output) monitor->outputs[0] = *part.output;
    XRRSetMonitor(display, root, monitor);
    XRRFreeMonitors(monitor);
  }
  int count = 0;
  XRRMonitorInfo* monitors = XRRGetMonitors(display, root, True, &count);
  const bool split = count == 2 && monitors[0].width == half && monitors[1].width == half;
  if (monitors) XRRFreeMonitors(monitors);
  if (split) return "";
  return "the server did not split the screen into two monitors of " + std::to_string(half) +
         " x " + std::to_string(height) + "; it tells of " + std::to_string(count);
}
