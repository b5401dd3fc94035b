// The show draws into its full-screen window, and shows anything over it, once the window manager
// has placed the window, whatever place and size it gives. A compositor gives a full-screen window
// its output's size only after mapping it, and weston puts a full-screen window that changes size
// once shown back above every other window, a message box over it included; so on weston the
// window must have the output's size, and its procedure must hear of it, once ShowWindow returns.
// A tiling window manager that knows no full-screen state gives it a tile instead, and ShowWindow
// must return as soon as it has: a wait for a monitor's size that never comes would leave the
// window undrawn until the wait's limit.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "desktop_server.h"
#include "platform/win32.h"
#include "platform/x_window.h"
#include "popup_window.h"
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
  Size placed;  // what the window manager makes of the full-screen window
};

void PrintTo(const Placement& row, std::ostream* out) { *out << row.name; }

const Placement kPlacements[] = {
    // The mode is only emulated: the output keeps its 1024 x 768, which the window covers.
    {"WestonCoversItsOutput",
     [] { return std::make_unique<WaylandServer>(Compositor::kWeston); },
     {1024, 768}},
    // The mode really changes the screen to 800 x 600; the tile is that less its border.
    {"TilingManagerTilesIt",
     [] { return std::make_unique<DesktopServer>(Monitors::kOne, WindowManager::kTiling); },
     {798, 598}},
};

long long MillisecondsToShow(HWND window) {
  const auto asked = std::chrono::steady_clock::now();
  ShowWindow(window, SW_SHOW);
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                               asked)
      .count();
}

long long LimitMs() { return std::chrono::milliseconds(kPlacementWaitLimit).count(); }

class FullScreenWindowTest : public testing::TestWithParam<Placement> {};

TEST_P(FullScreenWindowTest, HasTheSizeItIsPlacedAtOnceShown) {
  const std::unique_ptr<XServer> desktop = GetParam().startDesktop();
  ASSERT_TRUE(desktop->ok()) << desktop->failure();
  // The layer opens its display on first use, from DISPLAY, as the program does.
  setenv("DISPLAY", desktop->name().c_str(), 1);

  DEVMODEA mode{};
  mode.dmSize = sizeof mode;
  mode.dmPelsWidth = kModeWidth;
  mode.dmPelsHeight = kModeHeight;
  mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
  ASSERT_EQ(ChangeDisplaySettingsA(&mode, CDS_FULLSCREEN), DISP_CHANGE_SUCCESSFUL);
  HWND window = CreatePopupOf(RecordSize, "FullScreenProbe", kModeWidth, kModeHeight);
  ASSERT_TRUE(window);

  // Judged against the wait's own limit, which a wait for what never comes runs out: a window
  // manager answers a map within a small part of it even on a loaded machine.
  EXPECT_LT(MillisecondsToShow(window), LimitMs())
      << "ShowWindow waited out its limit (ms) instead of returning once the window was placed";
  RECT client{};
  GetClientRect(window, &client);
  EXPECT_EQ((Size{client.right, client.bottom}), GetParam().placed);
  // The size waits in the queue, ahead of the paint that a newly shown window asks for.
  MSG message;
  ASSERT_TRUE(GetMessageA(&message, nullptr, 0, 0));
  DispatchMessageA(&message);
  EXPECT_EQ(sizeHeard, GetParam().placed);
  // Shown again while it is, the window is only raised: no notice of a map comes to wait for.
  EXPECT_LT(MillisecondsToShow(window), LimitMs())
      << "ShowWindow on the shown window waited for a map that never comes (ms)";

  DestroyWindow(window);
  ChangeDisplaySettingsA(nullptr, 0);
}

INSTANTIATE_TEST_SUITE_P(Desktops, FullScreenWindowTest, testing::ValuesIn(kPlacements),
                         [](const testing::TestParamInfo<Placement>& info) {
                           return info.param.name;
                         });

}  // namespace
