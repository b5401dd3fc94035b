// The show on a desktop as users have it, with a window manager and display modes to switch
// between: the window's frame on the screen, full screen on the smaller mode, and the display's
// own mode back however the program ends; on two monitors, the show on the primary one alone and
// the whole layout back.
#include <gtest/gtest.h>
#include <signal.h>

// After GoogleTest: Xlib's macros (None, Bool) would clash with its names.
#include <X11/Xlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "desktop_server.h"
#include "mode_guard.h"
#include "monitor_layout.h"
#include "show_harness.h"

namespace {

struct Size {
  int width, height;
  bool operator==(const Size& other) const {
    return width == other.width && height == other.height;
  }
};

std::ostream& operator<<(std::ostream& out, const Size& size) {
  return out << size.width << " x " << size.height;
}

// The screen's size as the server has it now (the test's Xlib keeps the size it connected
// with).
Size ScreenSize(Display* display) {
  XWindowAttributes root;
  XGetWindowAttributes(display, DefaultRootWindow(display), &root);
  return {root.width, root.height};
}

// Reads `read` until it gives `wanted`, for up to kPatience; what it gave last.
template <typename Value>
Value ReadUntil(const std::function<Value()>& read, const Value& wanted) {
  Value value{};
  WaitUntil([&] { return (value = read()) == wanted; }, kPatience);
  return value;
}

// The window manager's frame around a window: left, right, top and bottom widths.
std::vector<long> FrameExtents(Display* display, const WindowInfo& window) {
  return LongProperty(display, window.id, "_NET_FRAME_EXTENTS");
}

// Whether the window manager has framed the window, title bar included, with the frame's outer
// corner at (x, y).
testing::AssertionResult FramedWithItsCornerAt(Display* display, const WindowInfo& window, int x,
                                               int y) {
  const std::vector<long> frame = FrameExtents(display, window);
  if (frame.size() != 4u)
    return testing::AssertionFailure() << "the window manager has not framed the window";
  if (frame[2] <= 0) return testing::AssertionFailure() << "no title bar";
  const long cornerX = window.x - frame[0], cornerY = window.y - frame[2];
  if (cornerX != x || cornerY != y)
    return testing::AssertionFailure() << "the frame's outer corner is at " << cornerX << ", "
                                       << cornerY << " instead of " << x << ", " << y;
  return testing::AssertionSuccess();
}

ScreenArea AreaOf(const WindowInfo& window) {
  return {window.x, window.y, window.width, window.height};
}

// Where the output shows on the screen; nullopt while it is off.
std::optional<ScreenArea> AreaOf(const MonitorLayout& layout, const std::string& output) {
  const std::optional<LitOutput> lit = layout.lit(output);
  return lit ? std::optional<ScreenArea>(lit->area) : std::nullopt;
}

// The point of `area` nearest to `point`.
ScreenPoint NearestPointOf(const ScreenArea& area, const ScreenPoint& point) {
  return {std::clamp(point.x, area.x, area.x + area.width - 1),
          std::clamp(point.y, area.y, area.y + area.height - 1)};
}

bool Contains(const ScreenArea& outer, const ScreenArea& inner) {
  return inner.x >= outer.x && inner.y >= outer.y &&
         inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

// What `pkill -9 morvants` and `killall -9 morvants` do, kept to this display so that tests
// running beside this one are spared: SIGKILL to every process named as the program.
void KillByTheProgramsName(const std::string& displayName) {
  const std::string name = std::filesystem::path(MORVANTS_PROGRAM).filename();
  for (int pid : ProcessesOnDisplay(
           displayName, [&](const ProcessStatus& process) { return process.name == name; }))
    kill(pid, SIGKILL);
}

constexpr Size kDesktopSize{1024, 768}, kShowSize{800, 600};

// The program on a desktop of its own, with the music on ALSA's null device.
using DesktopShowTest = ShowOnDesktopTest<DesktopServer>;

using Windowed = DesktopShowTest;

// The window's position is its frame's corner, so the title bar and the close box are on the
// screen; the window manager's close request ends the show as the close box does.
TEST_F(Windowed, FrameSitsAtTheCornerAndTheWindowManagersCloseEndsTheShow) {
  Start();
  auto demo = StartWindowed(*show);
  ASSERT_TRUE(demo) << "no demo window";
  EXPECT_TRUE(FramedWithItsCornerAt(desktop.display(), *demo, 0, 0));
  EXPECT_EQ(demo->width, 800);
  EXPECT_EQ(demo->height, 600);
  EXPECT_EQ(ProgramProcesses(desktop.name()).size(), 1u) << "a windowed show needs no guard";

  AskWindowManagerToClose(desktop.display(), demo->id);
  EXPECT_EQ(show->waitForExit(), 0);
}

// The program's position (0, 0) is the corner of the primary monitor, wherever that stands.
class WindowedOnTwoMonitors : public DesktopShowTest {
 protected:
  WindowedOnTwoMonitors() : DesktopShowTest(Monitors::kTwoPrimaryRight) {}
};

TEST_F(WindowedOnTwoMonitors, FrameSitsAtThePrimaryMonitorsCornerAndEscapeEndsTheShow) {
  const std::optional<MonitorLayout> layout = ReadMonitorLayout(desktop.name());
  ASSERT_TRUE(layout) << "the monitors' layout cannot be read";
  const std::optional<ScreenArea> primary = AreaOf(*layout, layout->primary);
  ASSERT_TRUE(primary) << "no primary monitor lit: " << *layout;
  Start();
  auto demo = StartWindowed(*show);
  ASSERT_TRUE(demo) << "no demo window";
  EXPECT_TRUE(FramedWithItsCornerAt(desktop.display(), *demo, primary->x, primary->y));
  EXPECT_EQ(demo->width, 800);
  EXPECT_EQ(demo->height, 600);
  EXPECT_TRUE(Contains(*primary, AreaOf(*demo)))
      << "the client area " << AreaOf(*demo) << " is not on the primary monitor " << *primary;

  show->typeKeys(*demo, "Escape");
  EXPECT_EQ(show->waitForExit(), 0);
}

// The monitors of a full-screen show, and the screen it has while the primary one takes the
// show's mode: just large enough to hold every monitor.
struct FullScreenDesktop {
  const char* name;
  Monitors monitors;
  Size screenDuringTheShow;
};

void PrintTo(const FullScreenDesktop& row, std::ostream* out) { *out << row.name; }

class FullScreen : public testing::WithParamInterface<FullScreenDesktop>, public DesktopShowTest {
 protected:
  FullScreen() : DesktopShowTest(GetParam().monitors) {}
};

// Without the music the set-up reports it in a box, which must be centred on the show's monitor
// in its new mode; the show then covers that monitor without a frame, in the full-screen state.
TEST_P(FullScreen, CoversThePrimaryMonitorAndCentresItsBoxes) {
  const std::optional<MonitorLayout> layout = ReadMonitorLayout(desktop.name());
  ASSERT_TRUE(layout) << "the monitors' layout cannot be read";
  const std::optional<ScreenArea> primary = AreaOf(*layout, layout->primary);
  ASSERT_TRUE(primary) << "no primary monitor lit: " << *layout;
  const ScreenArea showArea{primary->x, primary->y, kShowSize.width, kShowSize.height};
  const PicturesWithoutMusic pictures;
  ASSERT_TRUE(pictures.linked);
  Start(pictures.Options());
  auto demo = StartFullScreen(*show);
  ASSERT_TRUE(demo) << "no demo window";
  auto box = show->waitForMessageBox("Error", "Can't play the file");
  ASSERT_TRUE(box) << "no report of the missing music: " << box.lastSeen;
  EXPECT_EQ(ScreenSize(desktop.display()), GetParam().screenDuringTheShow);
  EXPECT_NEAR(box->x + box->width / 2, showArea.x + showArea.width / 2, 2);
  EXPECT_NEAR(box->y + box->height / 2, showArea.y + showArea.height / 2, 2);
  show->typeKeys(*box, "Return");
  ASSERT_TRUE(show->waitForWindowGone("Error"));

  demo = show->waitForWindow(kDemoTitle);
  ASSERT_TRUE(demo);
  EXPECT_EQ(AreaOf(*demo), showArea) << "the demo window";
  EXPECT_EQ(FrameExtents(desktop.display(), *demo), (std::vector<long>{0, 0, 0, 0}));
  EXPECT_TRUE(HasFullScreenState(desktop.display(), *demo));

  show->typeKeys(*demo, "Escape");
  EXPECT_EQ(show->waitForExit(), 0);
}

INSTANTIATE_TEST_SUITE_P(Desktop, FullScreen,
                         testing::Values(FullScreenDesktop{"OneMonitor", Monitors::kOne, kShowSize},
                                         FullScreenDesktop{"TwoMonitorsPrimaryRight",
                                                           Monitors::kTwoPrimaryRight,
                                                           Size{1024 + kShowSize.width, 768}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Who ends the show: the user with Esc (typed into the show's window, or to whichever window has
// the keyboard), kill(1) sending a signal to the program, a shell's `kill -9 %1` to its job's
// process group, or `pkill -9`/`killall -9` by the program's name.
enum class Sender {
  kEscapeKey,
  kEscapeKeyToTheFocus,
  kSignalToTheProgram,
  kKillTheGroup,
  kKillByName
};

// How a full-screen show can end: the user's Esc, the signals a terminal, a desktop or a kill
// sends, and the ends that the program cannot catch.
struct Ending {
  const char* name;
  Sender sender;
  int signalNumber;  // for kSignalToTheProgram
  // The exit status, 128 + the signal for a process that a signal ended. A crash's status is
  // not checked: under the sanitizers of the test build it is reported and ends with theirs.
  std::optional<int> status;
  // Where the program's own shutdown must give the mode back, its guard is ended first, so
  // that the mode cannot come back any other way.
  bool guardEndedFirst;
};

void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }

void Send(const Ending& ending, ShowProcess& show, const WindowInfo& demo,
          const std::string& displayName) {
  switch (ending.sender) {
    case Sender::kEscapeKey:
      show.typeKeys(demo, "Escape");
      break;
    case Sender::kEscapeKeyToTheFocus:
      show.typeKeysToTheFocus("Escape");
      break;
    case Sender::kSignalToTheProgram:
      show.sendSignal(ending.signalNumber);
      break;
    case Sender::kKillTheGroup:
      kill(-show.pid(), SIGKILL);
      break;
    case Sender::kKillByName:
      KillByTheProgramsName(displayName);
      break;
  }
}

// Ends the show as `ending` does, its guard first where the ending asks for that; false when the
// guard did not end.
bool EndTheShow(const Ending& ending, ShowProcess& show, const WindowInfo& demo,
                const std::string& displayName) {
  if (ending.guardEndedFirst && !EndTheModeGuard(show, displayName)) return false;
  Send(ending, show, demo, displayName);
  return true;
}

class ShowEndings : public DesktopShowTest, public testing::WithParamInterface<Ending> {};

TEST_P(ShowEndings, GiveTheDisplayItsModeBackAndLeaveNoProcess) {
  ShowOptions options;
  options.captureStderr = true;  // a crash's report is expected here, not news
  Start(options);
  auto demo = StartFullScreen(*show);
  ASSERT_TRUE(demo) << "no demo window";
  ASSERT_EQ(ScreenSize(desktop.display()), kShowSize);
  ASSERT_TRUE(WaitUntilTheIntroShows(*show, desktop.display(), *demo));

  const Ending& ending = GetParam();
  ASSERT_TRUE(EndTheShow(ending, *show, *demo, desktop.name())) << "the guard did not end";
  const std::optional<int> status = show->waitForExit();
  ASSERT_TRUE(status) << "the program did not end";
  if (ending.status) {
    EXPECT_EQ(*status, *ending.status);
  }
  EXPECT_EQ(ReadUntil<Size>([&] { return ScreenSize(desktop.display()); }, kDesktopSize),
            kDesktopSize);
  EXPECT_TRUE(NoProgramProcessWithin(desktop.name()));
}

constexpr int kKilled = 128 + SIGKILL;
const Ending kEscape{"Escape", Sender::kEscapeKey, 0, 0, true};
const Ending kKill{"Kill", Sender::kSignalToTheProgram, SIGKILL, kKilled, false};

INSTANTIATE_TEST_SUITE_P(
    Desktop, ShowEndings,
    testing::Values(kEscape,
                    Ending{"Interrupt", Sender::kSignalToTheProgram, SIGINT, 128 + SIGINT, true},
                    Ending{"Terminate", Sender::kSignalToTheProgram, SIGTERM, 128 + SIGTERM, true},
                    Ending{"HangUp", Sender::kSignalToTheProgram, SIGHUP, 128 + SIGHUP, true},
                    Ending{"Quit", Sender::kSignalToTheProgram, SIGQUIT, 128 + SIGQUIT, true},
                    kKill,
                    Ending{"Crash", Sender::kSignalToTheProgram, SIGSEGV, std::nullopt, false},
                    Ending{"KillTheGroup", Sender::kKillTheGroup, 0, kKilled, false},
                    Ending{"KillByName", Sender::kKillByName, 0, kKilled, false}),
    [](const auto& info) { return std::string(info.param.name); });

const Ending kEscapeToTheFocus{"EscapeToTheFocus", Sender::kEscapeKeyToTheFocus, 0, 0, true};

// Where the primary monitor cannot have its own mode again, the mode it must come back in at its
// place, by name and size, and the screen that then just holds both monitors.
struct PrimaryInAnotherMode {
  const char* mode;
  Size size;
  Size screen;
};

// Its output's preferred mode, which the dummy driver takes from the configuration, beside the
// other monitor; or, where the screen cannot be made that large, the show's mode it has then,
// beside the other monitor or far from it.
const PrimaryInAnotherMode kInItsPreferredMode{"1024x768", kDesktopSize, {2048, 768}};
const PrimaryInAnotherMode kInTheShowsMode{"800x600", kShowSize, {1824, 768}};
const PrimaryInAnotherMode kInTheShowsModeFarApart{
    "800x600", kShowSize, {kFarApartRightX + kShowSize.width, 768}};

// Whether `pixels` take `millimetres` at the density of `pixelsBefore` in `millimetresBefore`,
// to the millimetre.
bool AtTheDensityOf(int millimetres, int pixels, int millimetresBefore, int pixelsBefore) {
  return std::abs(millimetres * pixelsBefore - millimetresBefore * pixels) <= pixelsBefore;
}

// Whether `after` is `before` with `monitor` at its place in `back`'s mode, told by its name and
// size, and the screen of `back`'s size at the density it had.
testing::AssertionResult InAnotherModeAtItsPlace(const MonitorLayout& after,
                                                 const MonitorLayout& before,
                                                 const std::string& monitor,
                                                 const PrimaryInAnotherMode& back) {
  if (!AtTheDensityOf(after.widthMm, after.width, before.widthMm, before.width) ||
      !AtTheDensityOf(after.heightMm, after.height, before.heightMm, before.height))
    return testing::AssertionFailure() << "the screen's size in millimetres left its density";
  MonitorLayout expected = before, seen = after;
  expected.width = back.screen.width;
  expected.height = back.screen.height;
  expected.widthMm = after.widthMm;
  expected.heightMm = after.heightMm;
  for (LitOutput& output : expected.outputs) {
    if (output.name != monitor) continue;
    output.area.width = back.size.width;
    output.area.height = back.size.height;
    output.modeName = back.mode;
    output.modeTimings.clear();
  }
  for (LitOutput& output : seen.outputs)
    if (output.name == monitor) output.modeTimings.clear();
  if (seen == expected) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "expected " << expected;
}

// A full-screen show on two monitors, how the user has the desktop, and how the show ends: by the
// program's own shutdown, or by the guard's after a kill.
struct TwoMonitorShow {
  const char* name;
  Monitors monitors;
  Ending ending;
  // Where the user leaves the pointer as the show starts, from the primary monitor's corner.
  ScreenPoint pointer;
  // What becomes of the primary monitor's own mode when the monitor is unplugged and plugged in
  // again during the show; nullopt: it stays plugged.
  std::optional<ModeAfterReplug> replug = std::nullopt;
  // How the primary monitor comes back where its output no longer offers its mode; nullopt: the
  // whole layout comes back exactly.
  std::optional<PrimaryInAnotherMode> primaryBack = std::nullopt;
  WindowManager windowManager = WindowManager::kOpenbox;
  KeysTo keys = KeysTo::kTheWindow;  // for the launcher's Return
  int videoMemory = kAmpleVideoMemory;
};

void PrintTo(const TwoMonitorShow& row, std::ostream* out) { *out << row.name; }

class FullScreenOnTwoMonitors : public testing::WithParamInterface<TwoMonitorShow>,
                                public DesktopShowTest {
 protected:
  FullScreenOnTwoMonitors()
      : DesktopShowTest(GetParam().monitors, GetParam().windowManager, GetParam().videoMemory) {}
};

// Only the primary monitor takes the show's mode, at its own corner, and the show covers that
// monitor alone; the other keeps its mode and place. The pointer stays on the primary monitor,
// at the nearest point of it that the show's mode keeps. The ending gives back the whole layout;
// a primary monitor whose output no longer offers its mode comes back lit at its place, in a mode
// the output offers, and stays the primary one.
TEST_P(FullScreenOnTwoMonitors, SwitchOnlyThePrimaryAndTheEndingGivesTheLayoutBack) {
  const std::optional<MonitorLayout> before = ReadMonitorLayout(desktop.name());
  ASSERT_TRUE(before) << "the monitors' layout cannot be read";
  ASSERT_EQ(before->outputs.size(), 2u) << *before;
  const std::optional<LitOutput> primary = before->lit(before->primary);
  ASSERT_TRUE(primary) << "no primary monitor lit: " << *before;
  const LitOutput& other = before->outputs[before->outputs[0].name == primary->name ? 1 : 0];
  const TwoMonitorShow& row = GetParam();
  const ScreenPoint pointer{primary->area.x + row.pointer.x, primary->area.y + row.pointer.y};
  Start();
  auto demo = StartFullScreen(*show, pointer, row.keys);
  ASSERT_TRUE(demo) << "no demo window";
  ASSERT_TRUE(WaitUntilTheIntroShows(*show, desktop.display(), *demo));

  const ScreenArea showArea{primary->area.x, primary->area.y, kShowSize.width, kShowSize.height};
  const ScreenPoint pointerOnTheShow = NearestPointOf(showArea, pointer);
  EXPECT_EQ(PointerPosition(desktop.display()), pointerOnTheShow)
      << "the pointer left " << pointer << " for another place than the nearest on the primary";
  const std::optional<MonitorLayout> during = ReadMonitorLayout(desktop.name());
  ASSERT_TRUE(during) << "the monitors' layout cannot be read during the show";
  EXPECT_EQ(AreaOf(*during, primary->name), showArea) << "the primary monitor; " << *during;
  EXPECT_EQ(during->lit(other.name), other) << "the other monitor; " << *during;
  demo = show->waitForWindow(kDemoTitle);
  ASSERT_TRUE(demo) << "the demo window went";
  EXPECT_EQ(AreaOf(*demo), showArea) << "the demo window";
  EXPECT_TRUE(HasFullScreenState(desktop.display(), *demo));
  if (row.replug) {
    ASSERT_EQ(ReplugMonitor(desktop.display(), primary->name, primary->modeName, *row.replug), "");
  }

  const Ending& ending = row.ending;
  ASSERT_TRUE(EndTheShow(ending, *show, *demo, desktop.name())) << "the guard did not end";
  const std::optional<int> status = show->waitForExit();
  ASSERT_TRUE(status) << "the program did not end";
  EXPECT_EQ(status, ending.status);
  // The program gives the layout back before it ends, and its guard before it goes.
  ASSERT_TRUE(NoProgramProcessWithin(desktop.name()));
  const std::optional<MonitorLayout> after = ReadMonitorLayout(desktop.name());
  ASSERT_TRUE(after) << "the monitors' layout cannot be read after the show";
  if (row.primaryBack) {
    EXPECT_TRUE(InAnotherModeAtItsPlace(*after, *before, primary->name, *row.primaryBack))
        << "\nbefore the show: " << *before << "\nafter: " << *after;
  } else {
    EXPECT_EQ(*after, *before);
  }
  // The place the pointer had during the show is on the primary monitor in every mode.
  EXPECT_EQ(PointerPosition(desktop.display()), pointerOnTheShow) << "the pointer after the ending";
}

// Pointers inside and outside the show's 800 × 600; the launcher's middle, where the pointer
// stays for the launcher to keep the keyboard under twm, is inside.
constexpr ScreenPoint kInsideTheShow{400, 300}, kBelowTheShow{352, 700}, kBeyondTheShow{1000, 800},
    kOnTheLauncher{512, 384};

INSTANTIATE_TEST_SUITE_P(
    Desktop, FullScreenOnTwoMonitors,
    testing::Values(
        TwoMonitorShow{"PrimaryLeftEscape", Monitors::kTwoPrimaryLeft, kEscape, kBelowTheShow},
        TwoMonitorShow{"PrimaryRightKill", Monitors::kTwoPrimaryRight, kKill, kInsideTheShow},
        TwoMonitorShow{"TwmEscapeToTheFocus", Monitors::kTwoPrimaryRight, kEscapeToTheFocus,
                       kOnTheLauncher, std::nullopt, std::nullopt, WindowManager::kTwm,
                       KeysTo::kTheFocus},
        TwoMonitorShow{"ReplugEscape", Monitors::kTwoPrimaryRightInALargerModeOfItsOwn, kEscape,
                       kBeyondTheShow, ModeAfterReplug::kMadeAnew},
        TwoMonitorShow{"ReplugKill", Monitors::kTwoPrimaryRightInALargerModeOfItsOwn, kKill,
                       kInsideTheShow, ModeAfterReplug::kMadeAnew},
        TwoMonitorShow{"ReplugNoLongerOfferingItsModeEscape",
                       Monitors::kTwoPrimaryRightInALargerModeOfItsOwn, kEscape, kBeyondTheShow,
                       ModeAfterReplug::kNoLongerOffered, kInItsPreferredMode},
        TwoMonitorShow{"ReplugNoLongerOfferingItsModeKill",
                       Monitors::kTwoPrimaryRightInALargerModeOfItsOwn, kKill, kBelowTheShow,
                       ModeAfterReplug::kNoLongerOffered, kInItsPreferredMode},
        TwoMonitorShow{"ReplugWithoutItsModeEscape",
                       Monitors::kTwoPrimaryRightInALargerModeOfItsOwn, kEscape, kBelowTheShow,
                       ModeAfterReplug::kGone, kInItsPreferredMode},
        // The video memory holds the screen the desktop starts with, DUMMY1 at 960 × 600 beside
        // DUMMY0, but not the one DUMMY1's preferred 1024 × 768 would need there.
        TwoMonitorShow{"ReplugWithoutItsModeNoScreenForItsPreferredKill",
                       Monitors::kTwoPrimaryRightInASmallerModeOfItsOwn, kKill, kInsideTheShow,
                       ModeAfterReplug::kGone, kInTheShowsMode, WindowManager::kOpenbox,
                       KeysTo::kTheWindow, VideoMemoryFor(1024 + 960, 768)},
        // There the screen cannot be made large enough because DUMMY1 lies so far right that its
        // preferred mode would pass the widest screen the server makes, though the video memory
        // would hold it: the restore must plan the mode DUMMY1 has instead of asking for a screen
        // that the server refuses.
        TwoMonitorShow{"FarApartReplugWithoutItsModeEscape",
                       Monitors::kTwoFarApartPrimaryRightInASmallerModeOfItsOwn, kEscape,
                       kInsideTheShow, ModeAfterReplug::kGone, kInTheShowsModeFarApart,
                       WindowManager::kOpenbox, KeysTo::kTheWindow,
                       VideoMemoryFor(kFarApartRightX + kDesktopSize.width, 768)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
