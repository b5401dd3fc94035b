// The monitors of a screen as XRandR 1.3 arranges them: each CRTC's mode, position, rotation
// and outputs, the screen's size and the primary output. A full-screen mode changes the primary
// monitor alone, as on the system the show was made for: the whole arrangement is saved first,
// every other monitor keeps its place and mode, and the saved arrangement is given back, exactly
// while every output still offers its mode.
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <optional>
#include <vector>

#include "platform/randr_resources.h"

struct CrtcSetting {
  RRCrtc crtc = 0;
  int x = 0, y = 0;
  RRMode mode = 0;      // 0 (None): switched off
  ModeTimings timings;  // of `mode`, which find it again should its id be gone
  Rotation rotation = RR_Rotate_0;
  std::vector<RROutput> outputs;
  bool operator==(const CrtcSetting& other) const;
};

struct ScreenLayout {
  int width = 0, height = 0;       // pixels
  int widthMm = 0, heightMm = 0;   // millimetres
  RROutput primary = 0;            // 0 (None) when no output is marked primary
  std::vector<CrtcSetting> crtcs;  // every CRTC of the screen, those switched off included
  bool operator==(const ScreenLayout& other) const;
};

struct MonitorArea {
  int x = 0, y = 0, width = 0, height = 0;
};

// The arrangement now; nullopt where the server has no XRandR 1.3 or no CRTC.
std::optional<ScreenLayout> ReadScreenLayout(Display* display);

// `layout` with the primary monitor switched to its own mode of `width` × `height` (of several
// rates, the one nearest its current rate) at its own corner, every other monitor as it is, and
// the screen just large enough for all of them, at its present pixel density. nullopt when the
// primary monitor offers no such mode or the screen cannot be that large.
std::optional<ScreenLayout> WithPrimaryMode(Display* display, const ScreenLayout& layout, int width,
                                            int height);

// `saved` with every lit monitor's mode as its output offers it now. The saved mode is kept while
// the output still offers it. A monitor unplugged and plugged in again since has its modes made
// anew under new ids: its saved mode is found by its size and timings; failing that, it takes its
// output's preferred mode, else keeps the one it has now, and the screen is sized for the
// monitors as they will be lit. Where no screen the server allows is large enough for a
// preferred mode, the monitor keeps the mode it has now instead.
ScreenLayout WithModesFoundAgain(Display* display, const ScreenLayout& saved);

// Sets the whole arrangement with the server grabbed, so that no other client sees it half
// changed; true when every request was granted. Monitors that `layout` keeps as they are stay
// lit throughout; a monitor whose new setting the server refuses is lit again as it was. A pointer
// that lay on a monitor still lit afterwards stays on it: where it was, or at the nearest point
// of it.
bool ApplyScreenLayout(Display* display, const ScreenLayout& layout);

// Where the primary monitor lies on the screen: the output marked primary, else the monitor
// that holds the screen's corner, else the first lit one. nullopt without XRandR 1.3 or without
// a lit monitor.
std::optional<MonitorArea> PrimaryMonitorArea(Display* display);

// The monitors a window manager makes a full-screen window cover. Since XRandR 1.5, those the
// server tells of, each lit output's by default, but one may span several CRTCs (a tiled panel)
// or share one with another (a screen split with `xrandr --setmonitor`). Before it, each lit
// CRTC's area as it shows its mode (rotated or scaled). Empty without XRandR 1.3.
std::vector<MonitorArea> LitMonitorAreas(Display* display);
