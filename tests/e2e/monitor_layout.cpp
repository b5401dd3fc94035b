/*
 * Reads an X server's monitor arrangement through RandR into a MonitorLayout, and gives each part
 * value equality and printing so two layouts can be compared and shown on failure.
 * ReadMonitorLayout opens its own connection, takes the screen's size from Xlib, then walks the
 * server's outputs: each one that matches the primary names it, and each that a CRTC drives adds a
 * LitOutput built from that CRTC and its mode. Every RandR reply is owned by a unique_ptr with its
 * matching free function, so an early return on a failed reading frees what was already taken.
 */
#include "monitor_layout.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <memory>
#include <sstream>
#include <tuple>
#include <utility>

namespace {

using OwnConnection = std::unique_ptr<Display, decltype(&XCloseDisplay)>;
using Resources = std::unique_ptr<XRRScreenResources, decltype(&XRRFreeScreenResources)>;
using OutputInfo = std::unique_ptr<XRROutputInfo, decltype(&XRRFreeOutputInfo)>;
using CrtcInfo = std::unique_ptr<XRRCrtcInfo, decltype(&XRRFreeCrtcInfo)>;

// The primary output and CRTCs' outputs need RandR 1.3.
bool HasRandr13(Display* display) {
  // Pairs compare by major first, then minor: 1.5 and 2.0 pass, 1.2 fails.
  int eventBase, errorBase, major = 0, minor = 0;
  return XRRQueryExtension(display, &eventBase, &errorBase) &&
         XRRQueryVersion(display, &major, &minor) &&
         std::make_pair(major, minor) >= std::make_pair(1, 3);
}

// A linear search of the server's mode list; nullptr when the CRTC's mode id is not in it, which
// leaves that output's mode name and timings empty.
const XRRModeInfo* FindMode(const XRRScreenResources& resources, RRMode mode) {
  for (int i = 0; i < resources.nmode; ++i)
    if (resources.modes[i].id == mode) return &resources.modes[i];
  return nullptr;
}

// std::hex is set last so that only the flags print in hex, and the stream is local, so the
// setting goes with it.
std::string TimingsOf(const XRRModeInfo& mode) {
  std::ostringstream timings;
  timings << mode.dotClock << " Hz " << mode.width << " " << mode.hSyncStart << " " << mode.hSyncEnd
          << " " << mode.hTotal << " skew " << mode.hSkew << " " << mode.height << " "
          << mode.vSyncStart << " " << mode.vSyncEnd << " " << mode.vTotal << " flags 0x"
          << std::hex << mode.modeFlags;
  return timings.str();
}

}  // namespace

bool operator==(const ScreenArea& a, const ScreenArea& b) {
  return std::tie(a.x, a.y, a.width, a.height) == std::tie(b.x, b.y, b.width, b.height);
}

std::ostream& operator<<(std::ostream& out, const ScreenArea& area) {
  // A sign goes only before non-negative offsets, since negative ones carry their own: 1024 by 768
  // at x 0 and y -10 prints as 1024x768+0-10.
  return out << area.width << "x" << area.height << (area.x < 0 ? "" : "+") << area.x
             << (area.y < 0 ? "" : "+") << area.y;
}

bool operator==(const LitOutput& a, const LitOutput& b) {
  return std::tie(a.name, a.area, a.rotation, a.modeName, a.modeTimings) ==
         std::tie(b.name, b.area, b.rotation, b.modeName, b.modeTimings);
}

std::ostream& operator<<(std::ostream& out, const LitOutput& output) {
  return out << output.name << " " << output.area << " mode " << output.modeName << " ("
             << output.modeTimings << ") rotation " << output.rotation;
}

std::optional<LitOutput> MonitorLayout::lit(const std::string& name) const {
  for (const LitOutput& output : outputs)
    if (output.name == name) return output;
  return std::nullopt;
}

bool operator==(const MonitorLayout& a, const MonitorLayout& b) {
  return std::tie(a.width, a.height, a.widthMm, a.heightMm, a.primary, a.outputs) ==
         std::tie(b.width, b.height, b.widthMm, b.heightMm, b.primary, b.outputs);
}

std::ostream& operator<<(std::ostream& out, const MonitorLayout& layout) {
  out << "screen " << layout.width << "x" << layout.height << " (" << layout.widthMm << "x"
      << layout.heightMm << " mm), primary " << (layout.primary.empty() ? "none" : layout.primary);
  for (const LitOutput& output : layout.outputs) out << "; " << output;
  return out << (layout.outputs.empty() ? "; no output lit" : "");
}

std::optional<MonitorLayout> ReadMonitorLayout(const std::string& displayName) {
  const OwnConnection display(XOpenDisplay(displayName.c_str()), XCloseDisplay);
  if (!display || !HasRandr13(display.get())) return std::nullopt;
  Screen* screen = DefaultScreenOfDisplay(display.get());
  const Window root = RootWindowOfScreen(screen);
  MonitorLayout layout;
  layout.width = WidthOfScreen(screen);
  layout.height = HeightOfScreen(screen);
  layout.widthMm = WidthMMOfScreen(screen);
  layout.heightMm = HeightMMOfScreen(screen);
  // The current resources are what the server already has, without making it probe the outputs
  // again.
  const Resources resources(XRRGetScreenResourcesCurrent(display.get(), root),
                            XRRFreeScreenResources);
  if (!resources) return std::nullopt;
  // When no primary is set, no output's id matches it and layout.primary stays empty.
  const RROutput primary = XRRGetOutputPrimary(display.get(), root);
  for (int i = 0; i < resources->noutput; ++i) {
    const OutputInfo output(XRRGetOutputInfo(display.get(), resources.get(), resources->outputs[i]),
                            XRRFreeOutputInfo);
    if (!output) return std::nullopt;
    const std::string name(output->name, output->nameLen);
    // The primary is named even when no CRTC drives it, so an unlit primary still counts in the
    // comparison.
    if (resources->outputs[i] == primary) layout.primary = name;
    if (!output->crtc) continue;
    const CrtcInfo crtc(XRRGetCrtcInfo(display.get(), resources.get(), output->crtc),
                        XRRFreeCrtcInfo);
    // Any refused reading drops the whole layout rather than returning part of one.
    if (!crtc) return std::nullopt;
    const XRRModeInfo* mode = FindMode(*resources, crtc->mode);
    layout.outputs.push_back(
        {name,
         {crtc->x, crtc->y, static_cast<int>(crtc->width), static_cast<int>(crtc->height)},
         crtc->rotation,
         mode ? std::string(mode->name, mode->nameLength) : "",
         mode ? TimingsOf(*mode) : ""});
  }
  return layout;
}
