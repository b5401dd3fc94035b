// The monitors of a test's desktop, a private Xorg whose dummy video driver lights one monitor,
// DUMMY0, at the screen's corner when it starts, and can light others beside it.
#pragma once

#include <string>

struct _XDisplay;

// One 1024 × 768 monitor, or two side by side, DUMMY0 on the left and DUMMY1 on the right, with
// the primary on either. DUMMY0 runs at 1024 × 768; DUMMY1 too, or, primary, in a mode of its
// own that only it offers, 1152 × 864, as a monitor of another make would. Both offer 800 × 600.
enum class Monitors { kOne, kTwoPrimaryLeft, kTwoPrimaryRight, kTwoPrimaryRightInAModeOfItsOwn };

// Lights the monitors beyond the driver's first and makes the wanted one primary, on the test's
// connection to the server `displayName`. Empty once the layout is in place; otherwise why not.
std::string ArrangeMonitors(_XDisplay* display, const std::string& displayName, Monitors monitors);

// What unplugging a monitor and plugging it in again can do to its mode `modeName`: the mode is
// taken from the output and destroyed (as `xrandr --delmode` and `--rmmode` do), then, where the
// monitor still offers it, made anew with the same name and timings under another id and given
// back to the output (`--newmode`, `--addmode`).
enum class ModeAfterReplug { kMadeAnew, kGone };

// Empty once done; otherwise why not.
std::string ReplugMonitor(_XDisplay* display, const std::string& outputName,
                          const std::string& modeName, ModeAfterReplug after);
