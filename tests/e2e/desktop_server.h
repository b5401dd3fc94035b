// A desktop like the ones users play the show on, which bare Xvfb is not: a private Xorg with
// the dummy video driver, whose monitors (one, or two side by side) offer the display modes
// 1024 × 768 and 800 × 600 at depth 24, with a window manager framing and placing its windows.
#pragma once

#include <sys/types.h>

#include <string>

#include "desktop_monitors.h"
#include "show_harness.h"
#include "tests/support/test_files.h"

// openbox gives the keyboard to the window clicked or made; twm, as X itself does, to whichever
// window is under the pointer. The tests' own tiling manager (tiling_window_manager.cpp) knows no
// full-screen state and fills the screen with every window but dialogs; as kLateFullScreen, it
// takes the full-screen state, but makes a window cover its monitor only some time after mapping
// it. kNone runs the desktop with no window manager at all.
enum class WindowManager { kOpenbox, kTwm, kTiling, kLateFullScreen, kNone };

// The dummy driver's video memory, in KiB, bounds the screen: it refuses a screen of W × H pixels
// unless its 4 × W × H bytes are fewer. Ample for every layout the tests set up.
constexpr int kAmpleVideoMemory = 16384;
// The least video memory that holds a screen of `width` × `height` pixels.
constexpr int VideoMemoryFor(int width, int height) { return width * height * 4 / 1024 + 1; }

class DesktopServer : public XServer {
 public:
  explicit DesktopServer(Monitors monitors = Monitors::kOne,
                         WindowManager windowManager = WindowManager::kOpenbox,
                         int videoMemory = kAmpleVideoMemory);
  ~DesktopServer() override;

  std::string failure() const override { return failure_; }

  // Kills the window manager with SIGKILL, so that it leaves behind what it had published on
  // the root window, and waits for it.
  void EndWindowManagerAbruptly();

 private:
  bool StartXorg(int videoMemory);
  // Sets the monitors up before the window manager starts, so that it places windows on them.
  bool StartMonitors(Monitors monitors);
  bool StartWindowManager(WindowManager windowManager);

  TempFolder folder_;
  pid_t xorg_ = 0, windowManager_ = 0;
  std::string failure_;
};
