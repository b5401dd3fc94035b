// The guard a full-screen show leaves beside itself, seen from a test: ended first, it leaves
// the program's own shutdown the only way for the display's mode to come back.
#pragma once

#include <string>

#include "show_harness.h"

// Kills the program's guard, the one other process on its executable on this display (it
// ignores the termination signals), and waits for it; true once it is gone. A failure says how
// many guards there were.
bool EndTheModeGuard(const ShowProcess& show, const std::string& displayName);
