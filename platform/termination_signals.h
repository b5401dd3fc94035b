// The ways a user or the desktop asks a program to end from outside: Ctrl+C (SIGINT), a closed
// terminal (SIGHUP), Ctrl+\ (SIGQUIT) and a plain kill or a session's end (SIGTERM).
#pragma once

#include <signal.h>

inline constexpr int kTerminationSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// From now on each of these signals is a close request to every top-level window, as its
// close box would send, so that the program's own shutdown runs (the display mode given back,
// the music stopped). The request is acted on by the program's own thread, inside whichever
// wait for events it is in: its message loop, a modal box's, or one during its shutdown. The
// process then ends through the same signal, so that whoever started it still sees how it
// ended. A signal that was ignored when the program started (a job put in the background by a
// shell) stays ignored.
void CloseWindowsOnTerminationSignals();

// Ends the process with `result`, or through a termination signal that has arrived and not been
// acted on yet (one sent during the program's own shutdown, after its last wait for events), as
// would any that arrives from now on.
[[noreturn]] void ExitUnlessSignalled(int result);
