#include "platform/screen_layout.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/randr_resources.h"
#include "platform/x_display.h"

namespace {

std::pair<int, int> ShownSize(const XRRModeInfo& mode, Rotation rotation) {
  const int width = static_cast<int>(mode.width), height = static_cast<int>(mode.height);
  return IsSideways(rotation) ? std::make_pair(height, width) : std::make_pair(width, height);
}

MonitorArea AreaOf(const XRRScreenResources& resources, const CrtcSetting& crtc) {
  const XRRModeInfo* mode = FindMode(resources, crtc.mode);
  if (!mode) return {crtc.x, crtc.y, 0, 0};
  const auto [width, height] = ShownSize(*mode, crtc.rotation);
  return {crtc.x, crtc.y, width, height};
}

std::vector<CrtcSetting> ReadCrtcSettings(Display* display, XRRScreenResources* resources) {
  std::vector<CrtcSetting> settings;
  for (int i = 0; i < resources->ncrtc; ++i) {
    const RRCrtc id = resources->crtcs[i];
    if (CrtcInfo info = CrtcInfoOf(display, resources, id)) {
      const XRRModeInfo* mode = FindMode(*resources, info->mode);
      settings.push_back({id, info->x, info->y, info->mode, mode ? TimingsOf(*mode) : ModeTimings{},
                          info->rotation,
                          std::vector<RROutput>(info->outputs, info->outputs + info->noutput)});
    }
  }
  return settings;
}

const CrtcSetting* FindCrtc(const std::vector<CrtcSetting>& crtcs, RRCrtc id) {
  for (const CrtcSetting& crtc : crtcs)
    if (crtc.crtc == id) return &crtc;
  return nullptr;
}

// The index in `crtcs` of the primary monitor's CRTC, or -1 when no monitor is lit.
int PrimaryIndex(Display* display, XRRScreenResources* resources, RROutput primary,
                 const std::vector<CrtcSetting>& crtcs) {
  const auto litIndex = [&](RRCrtc id) {
    for (size_t i = 0; i < crtcs.size(); ++i)
      if (crtcs[i].crtc == id && crtcs[i].mode != None) return static_cast<int>(i);
    return -1;
  };
  if (primary) {
    OutputInfo output = OutputInfoOf(display, resources, primary);
    if (output && output->crtc && litIndex(output->crtc) >= 0) return litIndex(output->crtc);
  }
  // Positions are never negative, so the monitor that holds the corner has its own there.
  for (size_t i = 0; i < crtcs.size(); ++i)
    if (crtcs[i].mode != None && crtcs[i].x == 0 && crtcs[i].y == 0) return static_cast<int>(i);
  for (int i = 0; i < resources->noutput; ++i) {
    OutputInfo output = OutputInfoOf(display, resources, resources->outputs[i]);
    if (output && output->crtc && litIndex(output->crtc) >= 0) return litIndex(output->crtc);
  }
  return -1;
}

// The modes a monitor's output offers, in the output's order, and its preferred one (null when it
// names none). A monitor driven by several outputs is told by its first. nullopt when the monitor
// has no output or the output cannot be read.
struct OfferedModes {
  std::vector<const XRRModeInfo*> modes;
  const XRRModeInfo* preferred = nullptr;
};

std::optional<OfferedModes> ModesOffered(Display* display, XRRScreenResources* resources,
                                         const CrtcSetting& monitor) {
  if (monitor.outputs.empty()) return std::nullopt;
  OutputInfo output = OutputInfoOf(display, resources, monitor.outputs.front());
  if (!output) return std::nullopt;
  OfferedModes offered;
  for (int i = 0; i < output->nmode; ++i)
    if (const XRRModeInfo* mode = FindMode(*resources, output->modes[i]))
      offered.modes.push_back(mode);
  if (output->npreferred > 0) offered.preferred = FindMode(*resources, output->modes[0]);
  return offered;
}

// The monitor's own mode that shows `width` × `height`, the one nearest its current rate among
// several; null when it has none.
const XRRModeInfo* ModeOfSize(Display* display, XRRScreenResources* resources,
                              const CrtcSetting& monitor, int width, int height) {
  const std::optional<OfferedModes> offered = ModesOffered(display, resources, monitor);
  if (!offered) return nullptr;
  const XRRModeInfo* current = FindMode(*resources, monitor.mode);
  const double currentRate = current ? RateOfMode(*current) : 0.0;
  const XRRModeInfo* nearest = nullptr;
  double nearestGap = 0.0;
  for (const XRRModeInfo* mode : offered->modes) {
    if (ShownSize(*mode, monitor.rotation) != std::make_pair(width, height)) continue;
    const double gap = std::fabs(RateOfMode(*mode) - currentRate);
    if (!nearest || gap < nearestGap) {
      nearest = mode;
      nearestGap = gap;
    }
  }
  return nearest;
}

// Millimetres for a new pixel count at the old density; a screen that reports no size in
// millimetres counts as 96 dots per inch.
int ScaledMillimetres(int pixels, int oldPixels, int oldMillimetres) {
  const double perPixel = oldPixels > 0 && oldMillimetres > 0
                              ? static_cast<double>(oldMillimetres) / oldPixels
                              : 25.4 / 96.0;
  return std::max(1, static_cast<int>(std::lround(pixels * perPixel)));
}

// Sizes the screen to just hold every lit monitor of `layout`, within what the server allows.
bool FitScreen(Display* display, const XRRScreenResources& resources, ScreenLayout* layout) {
  int width = 0, height = 0;
  for (const CrtcSetting& crtc : layout->crtcs) {
    if (crtc.mode == None) continue;
    const MonitorArea area = AreaOf(resources, crtc);
    width = std::max(width, area.x + area.width);
    height = std::max(height, area.y + area.height);
  }
  int minWidth, minHeight, maxWidth, maxHeight;
  if (!XRRGetScreenSizeRange(display, DefaultRootWindow(display), &minWidth, &minHeight, &maxWidth,
                             &maxHeight))
    return false;
  width = std::max(width, minWidth);
  height = std::max(height, minHeight);
  if (width > maxWidth || height > maxHeight) return false;
  layout->widthMm = ScaledMillimetres(width, layout->width, layout->widthMm);
  layout->heightMm = ScaledMillimetres(height, layout->height, layout->heightMm);
  layout->width = width;
  layout->height = height;
  return true;
}

// Xlib learns the screen's size in millimetres only when a connection opens (or from the
// server's notices), and no request asks for it: a connection of a moment tells it as it is.
bool ReadScreenSize(Display* display, ScreenLayout* layout) {
  Display* fresh = XOpenDisplay(DisplayString(display));
  if (!fresh) return false;
  const int screen = DefaultScreen(fresh);
  layout->width = DisplayWidth(fresh, screen);
  layout->height = DisplayHeight(fresh, screen);
  layout->widthMm = DisplayWidthMM(fresh, screen);
  layout->heightMm = DisplayHeightMM(fresh, screen);
  XCloseDisplay(fresh);
  return true;
}

// What lights a monitor whose output offers neither its saved mode nor one of the same timings:
// the output's preferred mode, or, where the screen cannot be made large enough for that, the
// mode the monitor has now.
enum class Fallback { kPreferredMode, kCurrentMode };

// The mode that lights a monitor of a saved layout: its saved mode while its output still offers
// it; else one of the output's modes with the same size and timings (the monitor replugged, its
// modes made anew under new ids); else the output's preferred mode, where `fallback` allows it
// and the output has one; else the mode the monitor has now. Null when there is none of these.
const XRRModeInfo* ModeFoundAgain(Display* display, XRRScreenResources* resources,
                                  const CrtcSetting& saved, Fallback fallback) {
  const std::optional<OfferedModes> offered = ModesOffered(display, resources, saved);
  if (!offered) return nullptr;
  const XRRModeInfo* sameTimings = nullptr;
  for (const XRRModeInfo* mode : offered->modes) {
    if (!(TimingsOf(*mode) == saved.timings)) continue;
    if (mode->id == saved.mode) return mode;
    if (!sameTimings) sameTimings = mode;
  }
  if (sameTimings) return sameTimings;
  if (fallback == Fallback::kPreferredMode && offered->preferred) return offered->preferred;
  const CrtcInfo current = CrtcInfoOf(display, resources, saved.crtc);
  return current ? FindMode(*resources, current->mode) : nullptr;
}

// Gives every lit monitor of `layout` the mode ModeFoundAgain finds for it; true when one of
// them changes size, so that the screen must be fitted to them again.
bool FindModesAgain(Display* display, XRRScreenResources* resources, Fallback fallback,
                    ScreenLayout* layout) {
  bool resized = false;
  for (CrtcSetting& crtc : layout->crtcs) {
    if (crtc.mode == None) continue;
    const XRRModeInfo* mode = ModeFoundAgain(display, resources, crtc, fallback);
    if (!mode) continue;
    resized = resized || mode->width != crtc.timings.width || mode->height != crtc.timings.height;
    crtc.mode = mode->id;
    crtc.timings = TimingsOf(*mode);
  }
  return resized;
}

// The pointer's place and the lit monitor it lies on.
struct PointerPlace {
  RRCrtc monitor = 0;
  int x = 0, y = 0;
};

std::optional<std::pair<int, int>> PointerPosition(Display* display) {
  Window root, child;
  int x, y, windowX, windowY;
  unsigned int buttons;
  if (!XQueryPointer(display, DefaultRootWindow(display), &root, &child, &x, &y, &windowX, &windowY,
                     &buttons))
    return std::nullopt;  // on another screen of the display
  return std::make_pair(x, y);
}

bool Holds(const MonitorArea& area, int x, int y) {
  return x >= area.x && x < area.x + area.width && y >= area.y && y < area.y + area.height;
}

std::optional<PointerPlace> PointerPlaceOn(Display* display, const XRRScreenResources& resources,
                                           const std::vector<CrtcSetting>& crtcs) {
  const std::optional<std::pair<int, int>> position = PointerPosition(display);
  if (!position) return std::nullopt;
  const auto [x, y] = *position;
  for (const CrtcSetting& crtc : crtcs)
    if (crtc.mode != None && Holds(AreaOf(resources, crtc), x, y))
      return PointerPlace{crtc.crtc, x, y};
  return std::nullopt;
}

// The server moves the pointer to another monitor when the one under it goes dark or shrinks
// away from it, as it does for a moment during every change. A mode change leaves the pointer on
// its own monitor: where it was while that place is still on it, else at the nearest point of it.
void KeepPointerOnItsMonitor(Display* display, XRRScreenResources* resources,
                             const PointerPlace& before) {
  const std::vector<CrtcSetting> after = ReadCrtcSettings(display, resources);
  const CrtcSetting* monitor = FindCrtc(after, before.monitor);
  if (!monitor || monitor->mode == None) return;
  const MonitorArea area = AreaOf(*resources, *monitor);
  if (area.width <= 0 || area.height <= 0) return;
  const int x = std::clamp(before.x, area.x, area.x + area.width - 1);
  const int y = std::clamp(before.y, area.y, area.y + area.height - 1);
  if (PointerPosition(display) != std::make_pair(x, y))
    XWarpPointer(display, None, DefaultRootWindow(display), 0, 0, 0, 0, x, y);
}

bool SetCrtc(Display* display, XRRScreenResources* resources, const CrtcSetting& crtc) {
  std::vector<RROutput> outputs = crtc.outputs;
  return XRRSetCrtcConfig(display, resources, crtc.crtc, CurrentTime, crtc.x, crtc.y, crtc.mode,
                          crtc.rotation, outputs.data(),
                          static_cast<int>(outputs.size())) == RRSetConfigSuccess;
}

// Sets as much of `layout` as the server grants: a monitor that cannot be set (unplugged since,
// say) leaves the others to be set all the same, and keeps the setting it had where it can.
bool SetWhileGrabbed(Display* display, const ScreenLayout& layout) {
  ScreenResources resources = CurrentScreenResources(display);
  if (!resources) return false;
  bool granted = true;
  const std::vector<CrtcSetting> before = ReadCrtcSettings(display, resources.get());
  std::vector<CrtcSetting> now = before;
  const std::optional<PointerPlace> pointer = PointerPlaceOn(display, *resources, before);
  // The screen can take its new size only once every lit monitor fits in it: a monitor that
  // changes goes dark first, and so does one that the new size would cut.
  for (CrtcSetting& crtc : now) {
    if (crtc.mode == None) continue;
    const CrtcSetting* wanted = FindCrtc(layout.crtcs, crtc.crtc);
    const MonitorArea area = AreaOf(*resources, crtc);
    const bool fits = area.x + area.width <= layout.width && area.y + area.height <= layout.height;
    if (wanted && *wanted == crtc && fits) continue;
    const CrtcSetting dark{crtc.crtc, 0, 0, None, {}, RR_Rotate_0, {}};
    if (SetCrtc(display, resources.get(), dark))
      crtc = dark;
    else
      granted = false;
  }
  const Window root = DefaultRootWindow(display);
  XRRSetScreenSize(display, root, layout.width, layout.height, layout.widthMm, layout.heightMm);
  for (const CrtcSetting& wanted : layout.crtcs) {
    const CrtcSetting* current = FindCrtc(now, wanted.crtc);
    if (wanted.mode == None || (current && *current == wanted) ||
        SetCrtc(display, resources.get(), wanted))
      continue;
    granted = false;
    // Refused (the screen could not take the size this setting needs, say), the monitor is lit
    // again as it was rather than left dark.
    const CrtcSetting* was = FindCrtc(before, wanted.crtc);
    if (was && was->mode != None) SetCrtc(display, resources.get(), *was);
  }
  if (XRRGetOutputPrimary(display, root) != layout.primary)
    XRRSetOutputPrimary(display, root, layout.primary);
  if (pointer) KeepPointerOnItsMonitor(display, resources.get(), *pointer);
  return granted;
}

}  // namespace

bool CrtcSetting::operator==(const CrtcSetting& other) const {
  return crtc == other.crtc && x == other.x && y == other.y && mode == other.mode &&
         timings == other.timings && rotation == other.rotation && outputs == other.outputs;
}

bool ScreenLayout::operator==(const ScreenLayout& other) const {
  return width == other.width && height == other.height && widthMm == other.widthMm &&
         heightMm == other.heightMm && primary == other.primary && crtcs == other.crtcs;
}

std::optional<ScreenLayout> ReadScreenLayout(Display* display) {
  if (!HasCurrentScreenResources(display)) return std::nullopt;
  std::optional<ScreenLayout> layout;
  const bool read = WithXErrorsTrappedOn(display, [&] {
    ScreenResources resources = CurrentScreenResources(display);
    if (!resources || resources->ncrtc == 0) return false;
    ScreenLayout now;
    now.crtcs = ReadCrtcSettings(display, resources.get());
    now.primary = XRRGetOutputPrimary(display, DefaultRootWindow(display));
    if (!ReadScreenSize(display, &now)) return false;
    layout = std::move(now);
    return true;
  });
  return read ? layout : std::nullopt;
}

std::optional<ScreenLayout> WithPrimaryMode(Display* display, const ScreenLayout& layout, int width,
                                            int height) {
  std::optional<ScreenLayout> changed;
  WithXErrorsTrappedOn(display, [&] {
    ScreenResources resources = CurrentScreenResources(display);
    if (!resources) return false;
    const int primary = PrimaryIndex(display, resources.get(), layout.primary, layout.crtcs);
    if (primary < 0) return false;
    const XRRModeInfo* mode =
        ModeOfSize(display, resources.get(), layout.crtcs[primary], width, height);
    if (!mode) return false;
    ScreenLayout wanted = layout;
    wanted.crtcs[primary].mode = mode->id;
    wanted.crtcs[primary].timings = TimingsOf(*mode);
    if (!FitScreen(display, *resources, &wanted)) return false;
    changed = std::move(wanted);
    return true;
  });
  return changed;
}

ScreenLayout WithModesFoundAgain(Display* display, const ScreenLayout& saved) {
  ScreenLayout found = saved;
  WithXErrorsTrappedOn(display, [&] {
    ScreenResources resources = CurrentScreenResources(display);
    if (!resources) return false;
    if (!FindModesAgain(display, resources.get(), Fallback::kPreferredMode, &found) ||
        FitScreen(display, *resources, &found))
      return true;
    // No screen the server allows holds the preferred modes: a monitor without its own mode
    // keeps the one it has now.
    found = saved;
    return !FindModesAgain(display, resources.get(), Fallback::kCurrentMode, &found) ||
           FitScreen(display, *resources, &found);
  });
  return found;
}

bool ApplyScreenLayout(Display* display, const ScreenLayout& layout) {
  return WithXErrorsTrappedOn(display, [&] {
    XGrabServer(display);
    const bool granted = SetWhileGrabbed(display, layout);
    XUngrabServer(display);
    return granted;
  });
}

std::optional<MonitorArea> PrimaryMonitorArea(Display* display) {
  if (!HasCurrentScreenResources(display)) return std::nullopt;
  std::optional<MonitorArea> area;
  WithXErrorsTrappedOn(display, [&] {
    ScreenResources resources = CurrentScreenResources(display);
    if (!resources) return false;
    const std::vector<CrtcSetting> crtcs = ReadCrtcSettings(display, resources.get());
    const int primary = PrimaryIndex(
        display, resources.get(), XRRGetOutputPrimary(display, DefaultRootWindow(display)), crtcs);
    if (primary >= 0) area = AreaOf(*resources, crtcs[primary]);
    return true;
  });
  return area;
}

std::vector<MonitorArea> LitMonitorAreas(Display* display) {
  std::vector<MonitorArea> areas;
  if (!HasCurrentScreenResources(display)) return areas;
  if (TellsOfMonitors(display)) {
    WithXErrorsTrappedOn(display, [&] {
      int count = 0;
      XRRMonitorInfo* monitors = XRRGetMonitors(display, DefaultRootWindow(display), True, &count);
      for (int i = 0; i < count; ++i)
        areas.push_back({monitors[i].x, monitors[i].y, monitors[i].width, monitors[i].height});
      if (monitors) XRRFreeMonitors(monitors);
      return true;
    });
    if (!areas.empty()) return areas;
  }
  WithXErrorsTrappedOn(display, [&] {
    ScreenResources resources = CurrentScreenResources(display);
    if (!resources) return false;
    // The server gives a CRTC's size as it shows on the screen, its transform applied.
    for (int i = 0; i < resources->ncrtc; ++i)
      if (CrtcInfo crtc = CrtcInfoOf(display, resources.get(), resources->crtcs[i]);
          crtc && crtc->mode != None)
        areas.push_back(
            {crtc->x, crtc->y, static_cast<int>(crtc->width), static_cast<int>(crtc->height)});
    return true;
  });
  return areas;
}
