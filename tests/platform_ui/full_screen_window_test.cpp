// The show draws into its full-screen window, and shows anything over it, once the window manager
// has placed the window, whatever place and size it gives. A compositor gives a full-screen window
// its output's size only after mapping it, and weston puts a full-screen window that changes size
// once shown back above every other window, a message box over it included; so the window must
// have the monitor's size, and its procedure must hear of it, once ShowWindow returns, whichever
// monitor the manager chose, as the server tells of monitors (a screen split in two included).
// A tiling window manager that knows no full-screen state gives it a tile instead, and ShowWindow
// must return as soon as it has: a wait for a monitor's size that never comes would leave the
// window undrawn until the wait's limit.
//
// The program opens its display once, on first use, and keeps it; so each test here starts its
// desktop in a process of its own, as ctest runs them. By hand, run one test at a time.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>

#include "desktop_monitors.h"
#include "desktop_server.h"
#include "drawn_before_map.h"
#include "platform/win32.h"
#include "platform/x_window.h"
#include "popup_window.h"
#include "ui_script.h"
#include "wayland_server.h"

namespace {

constexpr int kModeWidth = 800, kModeHeight = 600;

struct Size {
  int width = 0, height = 0;
  bool operator==(const Size& other) const {
    return width == other.width && height == other.height;
  }
  friend std::ostream& operator<<(std::ostream& out, const Size& size) {
    return out << size.width << " x " << size.height;
  }
};

Size sizeHeard;

LRESULT CALLBACK RecordSize(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SIZE) sizeHeard = {LOWORD(lParam), HIWORD(lParam)};
  return DefWindowProcA(window, message, wParam, lParam);
}

struct Placement {
  const char* name;
  std::function<std::unique_ptr<XServer>()> startDesktop;
  bool splitScreen;  // in two monitors side by side, once in the program's mode
  Size placed;       // what the window manager makes of the full-screen window
};

void PrintTo(const Placement& row, std::ostream* out) { *out << row.name; }

std::unique_ptr<XServer> DesktopUnder(WindowManager windowManager) {
  return std::make_unique<DesktopServer>(Monitors::kOne, windowManager);
}

const Placement kPlacements[] = {
    // The mode is only emulated: the output keeps its 1024 x 768, which the window covers.
    {"WestonCoversItsOutput",
     [] { return std::make_unique<WaylandServer>(Compositor::kWeston); },
     false,
     {1024, 768}},
    // The mode really changes the screen to 800 x 600; the tile is that less its border.
    {"TilingManagerTilesIt",
     [] { return DesktopUnder(WindowManager::kTiling); },
     false,
     {798, 598}},
    // The full-screen window covers one of the halves, which no CRTC lights alone.
    {"OpenboxCoversHalfASplitScreen",
     [] { return DesktopUnder(WindowManager::kOpenbox); },
     true,
     {400, 600}},
    // The window has its own size at its map, and the half's only later.
    {"LateFullScreenCoversHalfASplitScreen",
     [] { return DesktopUnder(WindowManager::kLateFullScreen); },
     true,
     {400, 600}},
};

// The program's display is opened once, on first use, from DISPLAY, and kept: a second desktop in
// the same process would find it connected to the first, which has gone.
testing::AssertionResult FirstDesktopOfTheProcess() {
  static bool started = false;
  if (!std::exchange(started, true)) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << "the program's display is the first desktop's, which has gone: run each test of this "
            "program on its own (as ctest does), e.g. with --gtest_filter";
}

long long MillisecondsToShow(HWND window) {
  const auto asked = std::chrono::steady_clock::now();
  ShowWindow(window, SW_SHOW);
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                               asked)
      .count();
}

long long LimitMs() { return std::chrono::milliseconds(kPlacementWaitLimit).count(); }

Size ClientSize(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  return {client.right, client.bottom};
}

// A desktop for the program's display, in the show's mode.
class DesktopInTheShowsMode {
 public:
  // Skips the test, saying why, where the program's display is already another desktop's.
  void Start(const std::function<std::unique_ptr<XServer>()>& startDesktop) {
    const testing::AssertionResult first = FirstDesktopOfTheProcess();
    if (!first) GTEST_SKIP() << first.message();
    desktop_ = startDesktop();
    ASSERT_TRUE(desktop_->ok()) << desktop_->failure();
    setenv("DISPLAY", desktop_->name().c_str(), 1);
    DEVMODEA mode{};
    mode.dmSize = sizeof mode;
    mode.dmPelsWidth = kModeWidth;
    mode.dmPelsHeight = kModeHeight;
    mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
    ASSERT_EQ(ChangeDisplaySettingsA(&mode, CDS_FULLSCREEN), DISP_CHANGE_SUCCESSFUL);
  }
  ~DesktopInTheShowsMode() {
    if (desktop_ && desktop_->ok()) ChangeDisplaySettingsA(nullptr, 0);
  }
  XServer& server() { return *desktop_; }

 private:
  std::unique_ptr<XServer> desktop_;
};

class FullScreenWindowTest : public testing::TestWithParam<Placement> {};

TEST_P(FullScreenWindowTest, HasTheSizeItIsPlacedAtOnceShown) {
  DesktopInTheShowsMode desktop;
  ASSERT_NO_FATAL_FAILURE(desktop.Start(GetParam().startDesktop));
  if (IsSkipped()) return;
  if (GetParam().splitScreen) {
    const std::string failure = SplitScreenInTwo(desktop.server().display());
    ASSERT_TRUE(failure.empty()) << failure;
  }
  HWND window = CreatePopupOf(RecordSize, "FullScreenProbe", kModeWidth, kModeHeight);
  ASSERT_TRUE(window);

  // Judged against the wait's own limit, which a wait for what never comes runs out: a window
  // manager answers a map within a small part of it even on a loaded machine.
  EXPECT_LT(MillisecondsToShow(window), LimitMs())
      << "ShowWindow waited out its limit (ms) instead of returning once the window was placed";
  EXPECT_EQ(ClientSize(window), GetParam().placed);
  // The size waits in the queue, ahead of the paint that a newly shown window asks for.
  MSG message;
  ASSERT_TRUE(GetMessageA(&message, nullptr, 0, 0));
  DispatchMessageA(&message);
  EXPECT_EQ(sizeHeard, GetParam().placed);
  // Shown again while it is, the window is only raised: no notice of a map comes to wait for.
  EXPECT_LT(MillisecondsToShow(window), LimitMs())
      << "ShowWindow on the shown window waited for a map that never comes (ms)";

  DestroyWindow(window);
}

INSTANTIATE_TEST_SUITE_P(Desktops, FullScreenWindowTest, testing::ValuesIn(kPlacements),
                         [](const testing::TestParamInfo<Placement>& info) {
                           return info.param.name;
                         });

// The tiling manager gives the window its tile and maps it at once, so the notices of both come
// close together, now and then in the same read. A wait that took the map's notice ahead of the
// tile's, sent before it, returned with the window's old size in one show in ten or so here.
constexpr int kShows = 2000;

TEST(FullScreenWindowShownAgainAndAgain, HasItsTileEachTimeShowWindowReturns) {
  DesktopInTheShowsMode desktop;
  ASSERT_NO_FATAL_FAILURE(desktop.Start([] { return DesktopUnder(WindowManager::kTiling); }));
  if (IsSkipped()) return;
  int untiled = 0;
  Size lastUntiled;
  for (int show = 0; show < kShows; ++show) {
    HWND window = CreatePopupOf(DefWindowProcA, "FullScreenAgain", kModeWidth, kModeHeight);
    ASSERT_TRUE(window);
    ShowWindow(window, SW_SHOW);
    if (const Size size = ClientSize(window); !(size == Size{798, 598})) {
      ++untiled;
      lastUntiled = size;
    }
    DestroyWindow(window);
  }
  EXPECT_EQ(untiled, 0) << untiled << " of " << kShows
                        << " shows returned before the window had its tile, the last with "
                        << lastUntiled;
}

// weston with two outputs puts the full-screen window on one of them, where it has neither the
// mode's size nor the screen's. It is the program's full-screen window all the same, which sends
// its picture again before a box maps, lest weston put it back above the box.
TEST(FullScreenWindowOnOneOfTwoOutputs, IsDrawnIntoBeforeABoxMaps) {
  DesktopInTheShowsMode desktop;
  ASSERT_NO_FATAL_FAILURE(desktop.Start(
      [] { return std::make_unique<WaylandServer>(Compositor::kWeston, WestonOutputs::kTwo); }));
  if (IsSkipped()) return;
  HWND window = CreatePopupOf(DefWindowProcA, "FullScreenUnderABox", kModeWidth, kModeHeight);
  ASSERT_TRUE(window);
  ShowWindow(window, SW_SHOW);
  ASSERT_EQ(ClientSize(window), (Size{1024, 768})) << "not placed on one output";

  DrawnBeforeMapWatch watch(PlatformDisplay(), window->xWindow);
  ASSERT_EQ(watch.failure(), "");
  // Within the alarm that ends a box left open.
  const auto limit = std::chrono::duration_cast<std::chrono::milliseconds>(kPatience / 2);
  RunWithSteps([] { MessageBoxA(nullptr, "Can't play the file", "Error", MB_OK); },
               {{"", [&](HWND) { EXPECT_TRUE(watch.DrawnIntoBeforeAnotherWindowMaps(limit)); }},
                // Typed keys go wherever weston has put the keyboard, not yet on the box on a
                // loaded machine; the close request reaches the box itself.
                {kCloseRequest, nullptr}});
  DestroyWindow(window);
}

}  // namespace
