// A window manager that was killed leaves its check window named on the root, and the window is
// gone: the program, started after it on that desktop, reads it (FLTK does, untrapped, on the
// launcher's first focus), and the server's error must cost no more than one line on stderr.
#include <gtest/gtest.h>

// After GoogleTest: Xlib's macros (None, Bool) would clash with its names.
#include <X11/Xlib.h>

#include <string>
#include <vector>

#include "desktop_server.h"
#include "show_harness.h"

namespace {

// True once `window` is gone from the server; the test's connection ignores the error.
bool WindowGone(Display* display, long window) {
  XWindowAttributes attributes;
  return XGetWindowAttributes(display, static_cast<Window>(window), &attributes) == 0;
}

using StaleWindowManager = ShowOnDesktopTest<DesktopServer>;

TEST_F(StaleWindowManager, ItsGoneCheckWindowIsReportedAndTheShowRunsOn) {
  desktop.EndWindowManagerAbruptly();
  const std::vector<long> check = LongProperty(
      desktop.display(), DefaultRootWindow(desktop.display()), "_NET_SUPPORTING_WM_CHECK");
  ASSERT_EQ(check.size(), 1u) << "the killed window manager left no check window on the root";
  // The server destroys the manager's windows once it sees its connection closed.
  ASSERT_TRUE(WaitUntil([&] { return WindowGone(desktop.display(), check[0]); }, kPatience))
      << "the killed window manager's check window is still there";

  ShowOptions options;
  options.captureStderr = true;
  Start(options);
  auto demo = StartWindowed(*show);
  ASSERT_TRUE(demo) << "no demo window; the program wrote:\n" << show->stderrText();
  show->typeKeys(*demo, "Escape");
  EXPECT_EQ(show->waitForExit(), 0);

  const std::string written = show->stderrText();
  const std::string report =
      "morvants: X error ignored: BadWindow (invalid Window parameter) in request 20 "
      "(X_GetProperty)\n";
  EXPECT_NE(written.find(report), std::string::npos) << written;
  const std::string ignored = "X error ignored";
  size_t reports = 0;
  for (size_t at = written.find(ignored); at != std::string::npos;
       at = written.find(ignored, at + 1))
    ++reports;
  EXPECT_EQ(reports, 1u) << written;
}

}  // namespace
