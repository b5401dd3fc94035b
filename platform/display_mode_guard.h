// A full-screen mode is a temporary change: the display's own mode must come back however the
// program ends. Ends that the program cannot catch (SIGKILL, a crash, a kill of its whole
// process group or of every process by its name) are covered by a guard, a small process forked
// when the mode is changed. It waits on a socket pair whose other end only the program holds;
// when the program ends, that end closes, and unless the program has dismissed it, the guard
// gives the display its mode back on a connection of its own, then ends.
#pragma once

#include <X11/Xlib.h>

// The guard's process name: not the program's, so that a kill by the program's name misses it.
inline constexpr char kDisplayModeGuardName[] = "mode-guard";

// Forks the guard for the display named `displayName`; `restore` runs in the guard, on its own
// connection, if the program ends without dismissing it. Call it while the program has a single
// thread. Without a guard (the fork failed) the change goes on unguarded.
void StartDisplayModeGuard(const char* displayName, void (*restore)(Display*));

// Tells the guard that the program has given the mode back itself, and waits for it to end.
void DismissDisplayModeGuard();
