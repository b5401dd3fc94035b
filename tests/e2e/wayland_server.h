// A Wayland desktop, as most Linux desktops now are: a headless compositor with one 1024 × 768
// output that runs X programs such as the show through Xwayland and manages their windows.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

#include "show_harness.h"
#include "tests/support/test_files.h"

enum class Compositor {
  // weston on its headless backend: no input device, so no seat, and no window is ever
  // activated or given the keyboard.
  kWeston,
  // mutter headless, with a virtual monitor, as GNOME runs it.
  kMutter,
};

class WaylandServer : public XServer {
 public:
  explicit WaylandServer(Compositor compositor);
  ~WaylandServer() override;

  // Why the compositor could not be started; empty once it runs.
  const std::string& failure() const { return failure_; }
  // Xwayland can crash on the pointer input xdotool fakes, and a compositor without a seat
  // gives no X window the focus.
  bool takesSentInputOnly() const override { return true; }

  // Waits until the compositor shows `upper` above `lower` by its own account, for up to
  // kPatience; false when it never does. The account is its picture of the output (weston, whose X
  // stacking order does not follow what it shows) or its stacking list (mutter), and it takes a new
  // window in some time after the window is mapped, later still on a busy machine.
  bool waitUntilShownAbove(const WindowInfo& upper, const WindowInfo& lower);
  // Whether the compositor shows `upper` above `lower`, for a window that must stay below, where
  // the account can be looked at only once: it is looked at once the compositor has taken in what
  // `upper` drew, since until then it may leave `upper` out. `upper` must have drawn itself
  // already, as a box that waitForMessageBox gives has; the account is then a picture of the
  // output that has changed since (the window below keeps drawing) or a stacking list that holds
  // both windows; nullopt when that does not come within kPatience.
  std::optional<bool> showsAboveOnceTakenIn(const WindowInfo& upper, const WindowInfo& lower);

 private:
  bool Start();
  // Ends the compositor with everything it started.
  void Stop();
  // What the output shows, from weston's screenshooter; empty when it gives nothing.
  Screenshot OutputPicture();
  // Whether the compositor's account shows `upper` above `lower` now; nullopt when it gives none.
  std::optional<bool> showsAbove(const WindowInfo& upper, const WindowInfo& lower);
  // Whether `output`, a picture of the output, shows `upper` above `lower`; nullopt when it is
  // empty or `upper` has not drawn itself: a box not drawn yet, black all over, is found in any
  // black part of the show.
  std::optional<bool> pictureShowsAbove(const Screenshot& output, const WindowInfo& upper,
                                        const WindowInfo& lower);

  const Compositor compositor_;
  TempFolder folder_;
  pid_t group_ = 0;  // the compositor's process group, of which it is the leader
  std::string failure_;
};
