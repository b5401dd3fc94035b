// Clicks on the program's dialogs, placed from the dialog as it stands on the screen. The
// platform lays a dialog out in dialog units that follow whatever sans-serif font the machine
// has (a quarter of its average character width across, an eighth of its line height down), so
// no pixel position holds for every machine.
#pragma once

#include "show_harness.h"

// The launcher's controls that the tests click, by their ids in its template.
enum class LauncherControl { kOk = 1, kFullScreen = 1067 };

// Clicks the middle of the control in the launcher's window.
void ClickOnLauncher(ShowProcess& show, const WindowInfo& launcher, LauncherControl control);
