// The monitors of a test's desktop, a private Xorg whose dummy video driver lights one monitor,
// DUMMY0, at the screen's corner when it starts, and can light others beside it.
#pragma once

#include <string>

struct _XDisplay;

// One 1024 × 768 monitor, or two side by side, DUMMY0 on the left and DUMMY1 on the right, each
// at 1024 × 768 and offering 800 × 600 too, with the primary on either.
enum class Monitors { kOne, kTwoPrimaryLeft, kTwoPrimaryRight };

// Lights the monitors beyond the driver's first and makes the wanted one primary, on the test's
// connection to the server `displayName`. Empty once the layout is in place; otherwise why not.
std::string ArrangeMonitors(_XDisplay* display, const std::string& displayName, Monitors monitors);
