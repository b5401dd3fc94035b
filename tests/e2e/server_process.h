// What the servers a test starts (a private Xorg, its window manager, a Wayland compositor) have
// in common: their output goes to a file that tells why they did not come up, and a child that
// could not run its program at all is told apart from one that ran and ended.
#pragma once

#include <sys/types.h>

#include <string>

// The exit code of a child that could not run the program it was made for.
constexpr int kCannotRun = 127;

// In a child: sends its output to `file` instead of the test's own.
void OutputTo(const std::string& file);

// In a child: ends it (SIGTERM) once the test that started it has ended, however that ended (an
// alarm, Xlib ending the process on a lost connection), so that no server outlives its test.
void EndWithTheTest();

// True once `child` has ended; its exit status then goes to `status`.
bool Ended(pid_t child, int* status);

bool CouldNotRun(int status);

// The last lines of a log, indented, to say why a server did not come up; " (empty)" when it has
// none.
std::string EndOfLog(const std::string& file);
