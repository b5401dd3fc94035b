// A compositor gives a full-screen window its output's size only after mapping it, and weston puts
// a full-screen window that changes size once shown back above every other window, a message box
// over it included. So on weston, where the display mode is only emulated, the show's full-screen
// window must have the output's size, and its procedure must hear of it, once ShowWindow returns:
// before the show draws into it or shows anything over it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/win32.h"
#include "popup_window.h"
#include "wayland_server.h"

namespace {

constexpr int kOutputWidth = 1024, kOutputHeight = 768;
constexpr int kModeWidth = 800, kModeHeight = 600;

struct Size {
  int width = 0, height = 0;
};

Size sizeHeard;

LRESULT CALLBACK RecordSize(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SIZE) sizeHeard = {LOWORD(lParam), HIWORD(lParam)};
  return DefWindowProcA(window, message, wParam, lParam);
}

TEST(FullScreenWindowOnWeston, HasTheOutputsSizeOnceShown) {
  WaylandServer desktop(Compositor::kWeston);
  ASSERT_TRUE(desktop.ok()) << desktop.failure();
  // The layer opens its display on first use, from DISPLAY, as the program does.
  setenv("DISPLAY", desktop.name().c_str(), 1);

  DEVMODEA mode{};
  mode.dmSize = sizeof mode;
  mode.dmPelsWidth = kModeWidth;
  mode.dmPelsHeight = kModeHeight;
  mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
  ASSERT_EQ(ChangeDisplaySettingsA(&mode, CDS_FULLSCREEN), DISP_CHANGE_SUCCESSFUL);
  HWND window = CreatePopupOf(RecordSize, "FullScreenProbe", kModeWidth, kModeHeight);
  ASSERT_TRUE(window);

  ShowWindow(window, SW_SHOW);
  RECT client{};
  GetClientRect(window, &client);
  EXPECT_EQ(client.right, kOutputWidth);
  EXPECT_EQ(client.bottom, kOutputHeight);
  // The size waits in the queue, ahead of the paint that a newly shown window asks for.
  MSG message;
  ASSERT_TRUE(GetMessageA(&message, nullptr, 0, 0));
  DispatchMessageA(&message);
  EXPECT_EQ(sizeHeard.width, kOutputWidth);
  EXPECT_EQ(sizeHeard.height, kOutputHeight);

  DestroyWindow(window);
  ChangeDisplaySettingsA(nullptr, 0);
}

}  // namespace
