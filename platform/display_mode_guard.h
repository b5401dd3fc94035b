// A full-screen mode is a temporary change: the display's own mode must come back however the
// program ends. Ends that the program cannot catch (SIGKILL, a crash) are covered by a guard,
// a small process forked when the mode is changed. It waits on a pipe whose other end only the
// program holds; when the program ends, the pipe closes, and unless the program has dismissed
// it, the guard gives the display its mode back on a connection of its own, then ends.
#pragma once

#include <X11/Xlib.h>

// Forks the guard for the display named `displayName`; `restore` runs in the guard, on its own
// connection, if the program ends without dismissing it. Call it while the program has a single
// thread. Without a guard (the fork failed) the change goes on unguarded.
void StartDisplayModeGuard(const char* displayName, void (*restore)(Display*));

// Tells the guard that the program has given the mode back itself, and waits for it to end.
void DismissDisplayModeGuard();
