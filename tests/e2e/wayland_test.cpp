// The show on Wayland desktops, where it runs through Xwayland: a compositor manages its
// windows, the display mode is only emulated, and the full-screen show covers the output at the
// output's own size.
#include <gtest/gtest.h>
#include <signal.h>

// After GoogleTest: Xlib's macros (None, Bool) would clash with its names.
#include <X11/Xlib.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>

#include "show_harness.h"
#include "wayland_server.h"

namespace {

using namespace std::chrono_literals;

struct Desktop {
  const char* name;
  Compositor compositor;
};

void PrintTo(const Desktop& desktop, std::ostream* out) { *out << desktop.name; }

const Desktop kDesktops[] = {{"Weston", Compositor::kWeston}, {"Mutter", Compositor::kMutter}};

std::string DesktopName(const testing::TestParamInfo<Desktop>& info) { return info.param.name; }

constexpr int kOutputWidth = 1024, kOutputHeight = 768;

// The middle between the leftmost and the rightmost lit column of a picture that is lit on both
// sides of its own middle; nullopt while one side is dark.
std::optional<int> MiddleOfBothHalvesLit(const Screenshot& picture) {
  const int half = picture.width / 2;
  if (picture.litPixels(0, 0, half, picture.height) < 100 ||
      picture.litPixels(half, 0, picture.width, picture.height) < 100)
    return std::nullopt;
  const auto lit = [&](int x) { return picture.litPixels(x, 0, x + 1, picture.height) > 0; };
  int left = 0, right = picture.width - 1;
  while (!lit(left)) ++left;
  while (!lit(right)) --right;
  return (left + right) / 2;
}

// Whether the window lies over the whole output in the full-screen state; where it lies when not.
testing::AssertionResult CoversTheOutput(Display* display, const WindowInfo& window) {
  if (window.x != 0 || window.y != 0 || window.width != kOutputWidth ||
      window.height != kOutputHeight)
    return testing::AssertionFailure() << "the window covers " << window.width << " x "
                                       << window.height << " at " << window.x << ", " << window.y;
  if (!HasFullScreenState(display, window))
    return testing::AssertionFailure() << "the window is not in the full-screen state";
  return testing::AssertionSuccess();
}

bool HasKeyboardFocus(Display* display, const WindowInfo& window) {
  Window focus;
  int revertTo;
  XGetInputFocus(display, &focus, &revertTo);
  return focus == window.id;
}

// The program on a Wayland desktop of its own, with the music on ALSA's null device.
using WaylandShowTest = ShowOnDesktopTest<WaylandServer>;

class OnEachDesktop : public testing::WithParamInterface<Desktop>, public WaylandShowTest {
 protected:
  OnEachDesktop() : WaylandShowTest(GetParam().compositor) {}
};

using WindowedOnWayland = OnEachDesktop;

TEST_P(WindowedOnWayland, AppearsAndEscapeEndsIt) {
  Start();
  auto demo = StartWindowed(*show);
  ASSERT_TRUE(demo) << "no demo window";
  EXPECT_EQ(demo->width, 800);
  EXPECT_EQ(demo->height, 600);
  EXPECT_FALSE(HasFullScreenState(desktop.display(), *demo));
  EXPECT_TRUE(WaitUntilTheIntroShows(*show, desktop.display(), *demo));

  show->typeKeys(*demo, "Escape");
  EXPECT_EQ(show->waitForExit(), 0);
  EXPECT_TRUE(NoProgramProcessWithin(desktop.name()));
}

// Over a window that is not full screen every compositor shows a new box above it.
TEST_P(WindowedOnWayland, ItsBoxShowsAboveIt) {
  const PicturesWithoutMusic pictures;
  ASSERT_TRUE(pictures.linked);
  Start(pictures.Options());
  auto demo = StartWindowed(*show);
  ASSERT_TRUE(demo) << "no demo window";
  auto box = show->waitForMessageBox("Error", "Can't play the file");
  ASSERT_TRUE(box) << "no report of the missing music: " << box.lastSeen;
  EXPECT_TRUE(desktop.waitUntilShownAbove(*box, *demo)) << "the box's place";

  show->typeKeys(*box, "Return");
  ASSERT_TRUE(show->waitForWindowGone("Error"));
  show->typeKeys(*demo, "Escape");
  EXPECT_EQ(show->waitForExit(), 0);
}

INSTANTIATE_TEST_SUITE_P(Wayland, WindowedOnWayland, testing::ValuesIn(kDesktops), DesktopName);

using FullScreenOnWayland = OnEachDesktop;

// The mode change is only emulated under Xwayland: the show must neither wait for a screen
// size that never comes nor lie in a corner of the output. A box over it stands above it and
// takes the keyboard.
TEST_P(FullScreenOnWayland, CoversTheOutputAtOnceAndTheCompositorRaisesItsBox) {
  const PicturesWithoutMusic pictures;
  ASSERT_TRUE(pictures.linked);
  Start(pictures.Options());
  auto demo = StartFullScreen(*show);
  ASSERT_TRUE(demo) << "no demo window";
  // A mode change taken for real would have started the guard that gives it back, and waited a
  // second for a screen size that never comes.
  EXPECT_EQ(ProgramProcesses(desktop.name()).size(), 1u) << "the show left the output's mode";

  auto box = show->waitForMessageBox("Error", "Can't play the file");
  ASSERT_TRUE(box) << "no report of the missing music: " << box.lastSeen;
  // The compositor makes the window cover the output some time after it has mapped it.
  testing::AssertionResult covers = testing::AssertionFailure();
  WaitUntil(
      [&] {
        demo = show->waitForWindow(kDemoTitle);
        covers = demo ? CoversTheOutput(desktop.display(), *demo)
                      : testing::AssertionFailure() << "the demo window went";
        return static_cast<bool>(covers);
      },
      kPatience, 100ms);
  ASSERT_TRUE(covers);
  EXPECT_TRUE(desktop.waitUntilShownAbove(*box, *demo)) << "the box's place";
  EXPECT_TRUE(WaitUntil([&] { return HasKeyboardFocus(desktop.display(), *box); }, kPatience))
      << "the box's keyboard";

  show->typeKeys(*box, "Return");
  ASSERT_TRUE(show->waitForWindowGone("Error"));
  // The show draws at the size the compositor gave its window: once the intro's two corner bars
  // show, they lie about the middle of the output, not about the middle of the 800 × 600 it
  // asked for.
  std::optional<int> middle;
  WaitUntil(
      [&] {
        middle = MiddleOfBothHalvesLit(ScreenshotOf(desktop.display(), *demo));
        return middle.has_value();
      },
      kPatience, 200ms);
  ASSERT_TRUE(middle) << "the intro's second corner bar never showed";
  EXPECT_NEAR(*middle, kOutputWidth / 2, kOutputWidth / 20) << "the picture's middle";
  show->typeKeys(*demo, "Escape");
  EXPECT_EQ(show->waitForExit(), 0);
}

INSTANTIATE_TEST_SUITE_P(Wayland, FullScreenOnWayland, testing::ValuesIn(kDesktops), DesktopName);

// How a full-screen show ends: the user's Esc, a terminal's Ctrl+C, and a kill that the program
// cannot catch.
struct Ending {
  const char* name;
  int signalNumber;  // 0 for Esc
  int status;        // 128 + the signal for a process that a signal ended
};

void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }

const Ending kEndings[] = {
    {"Escape", 0, 0}, {"Interrupt", SIGINT, 128 + SIGINT}, {"Kill", SIGKILL, 128 + SIGKILL}};

class FullScreenEndingsOnWayland : public testing::WithParamInterface<std::tuple<Desktop, Ending>>,
                                   public WaylandShowTest {
 protected:
  FullScreenEndingsOnWayland() : WaylandShowTest(std::get<0>(GetParam()).compositor) {}
};

TEST_P(FullScreenEndingsOnWayland, GiveTheirStatusAndLeaveNoProcess) {
  Start();
  auto demo = StartFullScreen(*show);
  ASSERT_TRUE(demo) << "no demo window";
  ASSERT_TRUE(WaitUntilTheIntroShows(*show, desktop.display(), *demo));
  EXPECT_EQ(ProgramProcesses(desktop.name()).size(), 1u)
      << "no guard where the mode change is only emulated";

  const Ending& ending = std::get<1>(GetParam());
  if (ending.signalNumber)
    show->sendSignal(ending.signalNumber);
  else
    show->typeKeys(*demo, "Escape");
  EXPECT_EQ(show->waitForExit(), ending.status);
  EXPECT_TRUE(NoProgramProcessWithin(desktop.name()));
}

INSTANTIATE_TEST_SUITE_P(Wayland, FullScreenEndingsOnWayland,
                         testing::Combine(testing::ValuesIn(kDesktops),
                                          testing::ValuesIn(kEndings)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  std::get<1>(info.param).name;
                         });

}  // namespace
