// The monitors of a test's desktop, a private Xorg whose dummy video driver lights one monitor,
// DUMMY0, at the screen's corner when it starts, and can light others beside it.
#pragma once

#include <string>

struct _XDisplay;

// One 1024 × 768 monitor, or two side by side, DUMMY0 on the left and DUMMY1 on the right, with
// the primary on either. Both offer the configuration's modes, 1024 × 768 (preferred) and
// 800 × 600. DUMMY0 runs at 1024 × 768; DUMMY1 too, or, primary, in a mode of its own that only it
// offers, as a monitor of another make would: larger than its preferred mode, 1152 × 864, or
// smaller, 960 × 600. DUMMY1 starts where DUMMY0 ends, or, far apart, at the far end of the
// widest screen the server makes (32767 pixels), where its 960 × 600 and the show's 800 × 600 fit
// but not its preferred 1024 × 768.
enum class Monitors {
  kOne,
  kTwoPrimaryLeft,
  kTwoPrimaryRight,
  kTwoPrimaryRightInALargerModeOfItsOwn,
  kTwoPrimaryRightInASmallerModeOfItsOwn,
  kTwoFarApartPrimaryRightInASmallerModeOfItsOwn
};

// Where DUMMY1's left edge lies when the monitors are far apart.
constexpr int kFarApartRightX = 31 * 1024;

// Lights the monitors beyond the driver's first and makes the wanted one primary, on the test's
// connection to the server `displayName`. Empty once the layout is in place; otherwise why not.
std::string ArrangeMonitors(_XDisplay* display, const std::string& displayName, Monitors monitors);

// What unplugging a monitor and plugging it in again can do to its mode `modeName`. The monitor
// plugged in again no longer offers it: the mode is taken from the output (as `xrandr --delmode`
// does), but lives on, since the user made it or another output offers it. Or the mode is gone:
// destroyed too (`--rmmode`). Or it is made anew: destroyed, then made again with the same name
// and timings under another id and given back to the output (`--newmode`, `--addmode`).
enum class ModeAfterReplug { kNoLongerOffered, kGone, kMadeAnew };

// Empty once done; otherwise why not.
std::string ReplugMonitor(_XDisplay* display, const std::string& outputName,
                          const std::string& modeName, ModeAfterReplug after);

// Splits the screen as it is now into two monitors side by side, as `xrandr --setmonitor` does
// (and as a display made of two tiled panels presents itself, the other way round): the left
// half keeps DUMMY0, the right half has no output of its own. Window managers make a full-screen
// window cover one half. Empty once the server tells of both halves; otherwise why not.
std::string SplitScreenInTwo(_XDisplay* display);
