// Tells when a window manager that a test started manages windows: some (openbox) announce
// themselves before they do, and a window mapped in between is never shown.
#pragma once

#include <chrono>

struct _XDisplay;

// A probe window of the test's own: the window manager gives every window it manages WM_STATE.
// A map request lost before the manager took the screen is made again. Where the manager
// announces itself (EWMH), the probe waits for that first.
class ManagementProbe {
 public:
  explicit ManagementProbe(_XDisplay* display, bool announcesItself = true);
  ~ManagementProbe();
  ManagementProbe(const ManagementProbe&) = delete;
  ManagementProbe& operator=(const ManagementProbe&) = delete;

  bool Managed();

 private:
  _XDisplay* display_;
  bool announcesItself_;
  unsigned long window_;
  std::chrono::steady_clock::time_point mapped_{};
};
