// The show keeps the display's pace. Xvfb's display nominally refreshes 60 times a second and
// its software OpenGL never waits for the vertical blank, so without vblank_mode the program
// must pace its swaps itself; with vblank_mode=0 it swaps as fast as it draws. Swaps are
// counted from outside, as the damage that each new frame does to the window.
#include <gtest/gtest.h>
#include <poll.h>

// After GoogleTest: Xlib's macros (None, Bool) would clash with its names.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <limits>

#include "show_harness.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Watches a window on a connection of its own. Software OpenGL puts each swapped frame into
// the window with one drawing request, which the X server reports as one damage operation.
class SwapCounter {
 public:
  SwapCounter(const std::string& displayName, unsigned long window)
      : display_(XOpenDisplay(displayName.c_str())) {
    int errorBase = 0;
    if (!display_ || !XDamageQueryExtension(display_, &eventBase_, &errorBase)) return;
    damage_ = XDamageCreate(display_, window, XDamageReportRawRectangles);
    XSync(display_, False);
  }
  ~SwapCounter() {
    if (damage_) XDamageDestroy(display_, damage_);
    if (display_) XCloseDisplay(display_);
  }
  SwapCounter(const SwapCounter&) = delete;
  SwapCounter& operator=(const SwapCounter&) = delete;

  bool ok() const { return damage_ != 0; }

  // Swaps seen during `span` from now; those reported before now are dropped.
  int CountDuring(std::chrono::milliseconds span) {
    TakeReported();
    return CountUntil(Clock::now() + span, std::numeric_limits<int>::max());
  }

  // Whether `swaps` more are seen within `patience`.
  bool AwaitSwaps(int swaps, std::chrono::seconds patience) {
    return CountUntil(Clock::now() + patience, swaps) >= swaps;
  }

 private:
  // Swaps seen from now until `end`, or until `enough` of them have been seen.
  int CountUntil(Clock::time_point end, int enough) {
    int swaps = 0;
    for (auto now = Clock::now(); now < end && swaps < enough; now = Clock::now()) {
      pollfd connection{ConnectionNumber(display_), POLLIN, 0};
      poll(&connection, 1,
           static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(end - now).count()));
      swaps += TakeReported();
    }
    return swaps;
  }

  // Damage operations reported so far; one operation may come as several rectangles, the
  // last of which says that no more follow.
  int TakeReported() {
    int operations = 0;
    while (XPending(display_)) {
      XEvent event;
      XNextEvent(display_, &event);
      if (event.type == eventBase_ + XDamageNotify &&
          !reinterpret_cast<const XDamageNotifyEvent&>(event).more)
        ++operations;
    }
    return operations;
  }

  Display* display_;
  int eventBase_ = 0;
  Damage damage_ = 0;
};

struct PaceCase {
  const char* name;
  SwapPace pace;
  double fewestPerSecond, mostPerSecond;
};

void PrintTo(const PaceCase& pace, std::ostream* out) { *out << pace.name; }

class DisplayPace : public testing::TestWithParam<PaceCase> {};

// A few seconds of the intro, once the program has learnt over its first swaps whether the
// driver waits, however long its set-up took on a loaded machine. The band around 60 is wide
// so that a loaded machine does not fail it.
TEST_P(DisplayPace, SwapsPerSecondDuringTheIntro) {
  const PaceCase& pace = GetParam();
  XvfbServer server;
  ASSERT_TRUE(server.ok());
  ShowOptions options;
  options.pace = pace.pace;
  ShowProcess show(server, options);
  const std::optional<WindowInfo> demo = StartWindowed(show);
  ASSERT_TRUE(demo);
  SwapCounter swaps(server.name(), demo->id);
  ASSERT_TRUE(swaps.ok());
  // More than the swaps the program learns from, so that counting starts on its settled pace.
  constexpr int kLearningSwaps = 30;
  ASSERT_TRUE(swaps.AwaitSwaps(kLearningSwaps, kPatience)) << "the show did not start swapping";
  constexpr auto kSpan = 4s;
  const double perSecond = swaps.CountDuring(kSpan) / std::chrono::duration<double>(kSpan).count();
  EXPECT_GE(perSecond, pace.fewestPerSecond);
  EXPECT_LE(perSecond, pace.mostPerSecond);
  show.typeKeys(*demo, "Escape");
  EXPECT_EQ(show.waitForExit(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    , DisplayPace,
    testing::Values(PaceCase{"AtTheDisplaysRefreshRate", SwapPace::kDisplay, 45, 75},
                    PaceCase{"FarFasterWithVblankModeZero", SwapPace::kFullSpeed, 150,
                             std::numeric_limits<double>::infinity()}),
    [](const testing::TestParamInfo<PaceCase>& info) { return info.param.name; });

}  // namespace
