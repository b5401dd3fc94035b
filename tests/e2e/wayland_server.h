// A Wayland desktop, as most Linux desktops now are: a compositor with 1024 × 768 outputs (one, or
// weston's two side by side) that runs X programs such as the show through Xwayland and manages
// their windows.
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <memory>
#include <string>

#include "show_harness.h"
#include "tests/support/test_files.h"

enum class Compositor {
  // weston in a window of an X server of the test's own (its x11 backend), as it runs nested in
  // a session: that server's keyboard and pointer give it a seat, as a user's weston has, so it
  // activates new windows and gives them the keyboard.
  kWeston,
  // mutter headless, with a virtual monitor, as GNOME runs it.
  kMutter,
};

// How many outputs weston has, each 1024 × 768. weston lays two side by side, its first on the
// left; Xwayland then makes them two monitors, XWAYLAND0 and XWAYLAND1, of one 2048 × 768 screen.
// mutter has one only.
enum class WestonOutputs { kOne, kTwo };

class WaylandServer : public XServer {
 public:
  explicit WaylandServer(Compositor compositor, WestonOutputs outputs = WestonOutputs::kOne);
  ~WaylandServer() override;

  std::string failure() const override { return failure_; }
  // Xwayland can crash on the pointer input xdotool fakes.
  bool takesSentInputOnly() const override { return true; }
  // What the outputs show, side by side as weston lays them out, so that a window shows at its
  // place on the screen (weston's window for each output, on its X server); empty for mutter, whose
  // headless output the test cannot see.
  Screenshot outputPicture() const override;
  // weston's outputs; under mutter, the picture put together from its windows as it stacks them.
  std::string keptPictureNote() const override;

  // Waits until the compositor shows `upper` above `lower` by its own account, for up to
  // kPatience. The account is what the output shows (weston, whose X stacking order does not
  // follow it): the whole of `upper`, which `lower` then hides nowhere; or its stacking list
  // (mutter). It takes a new window in some time after the window is mapped, later still on a
  // busy machine. When it never does, the failure says what the account last was, and keeps a
  // picture of the output.
  testing::AssertionResult waitUntilShownAbove(const WindowInfo& upper, const WindowInfo& lower);

 private:
  bool Start();
  // Ends the compositor with everything it started.
  void Stop();
  // Whether the compositor's account shows `upper` above `lower` now; `account` says what it
  // shows otherwise.
  bool showsAbove(const WindowInfo& upper, const WindowInfo& lower, std::string* account);
  bool stackedAbove(const WindowInfo& upper, const WindowInfo& lower, std::string* account);
  // Whether the output shows the whole of what `window` draws, so that no other window hides any
  // of it.
  bool outputShowsWhole(const WindowInfo& window, std::string* account);

  // Puts weston's windows for its outputs side by side on its X server, as it lays the outputs;
  // false while it has not made them all.
  bool placeOutputWindows();

  const Compositor compositor_;
  const int outputCount_;
  TempFolder folder_;
  // The X server that weston shows its outputs on, as wide as they are side by side; none for
  // mutter.
  std::unique_ptr<XvfbServer> host_;
  pid_t group_ = 0;  // the compositor's process group, of which it is the leader
  std::string failure_;
};
