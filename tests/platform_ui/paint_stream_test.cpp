// The show's paint stream around the information dialog, on the real demo window: the
// dialog stops the frames, a key press starts them again and Esc still ends the show.
#include "ui_script.h"
// clang-format off
#include <FL/x.H>
// clang-format on

#include "shell/demo_window.h"
#include "shell/parts.h"
#include "shell/window_procedure.h"

namespace {

// Types keys into the demo window as a user would.
void TypeIntoDemoWindow(const std::string& keys) {
  std::string window = std::to_string(hWnd->xWindow);
  std::string command =
      "xdotool windowfocus --sync " + window + " && xdotool key --window " + window + " " + keys;
  ASSERT_EQ(std::system(command.c_str()), 0);
  XSync(PlatformDisplay(), False);
}

// Handles the thread's messages until `done` holds; the paint stream keeps the queue busy.
void DispatchUntil(const std::function<bool()>& done) {
  MSG message;
  for (int handled = 0; !done() && handled < 100000 && GetMessageA(&message, nullptr, 0, 0);
       ++handled)
    DispatchMessageA(&message);
}

TEST(PaintStream, InformationDialogStopsTheFramesAndAKeyRestartsThem) {
  ASSERT_EQ(CreateDemoWindow("paint stream", 800, 600, 16, false), 1);
  // The show runs a while first, so the window's first exposure has long been handled.
  DispatchUntil([] { return introShade >= 20; });
  int shadeWhenOpened = -1;
  RunWithSteps([] { SendMessageA(hWnd, WM_COMMAND, 40002, 0); },
               {{"", [&](HWND) { shadeWhenOpened = introShade; }},
                {"sleep 0.5",
                 [&](HWND) {
                   EXPECT_FALSE(hWnd->updatePending);
                   EXPECT_EQ(introShade, shadeWhenOpened) << "frames were drawn behind the dialog";
                 }},
                {"key Return", nullptr}});

  // Uncovering the window may ask for a repaint of its own; without one nothing is drawn.
  ValidateRect(hWnd, nullptr);
  int shadeBeforeKey = introShade;
  TypeIntoDemoWindow("a");
  DispatchUntil([&] { return introShade != shadeBeforeKey; });
  EXPECT_NE(introShade, shadeBeforeKey) << "the key did not restart the frames";

  TypeIntoDemoWindow("Escape");
  DispatchUntil([] { return hWnd == nullptr; });
  EXPECT_EQ(hWnd, nullptr) << "Esc did not end the show";
}

}  // namespace
