// The show's paint stream around the information dialog, on the real demo window: the
// dialog stops the frames, any key press starts them again and Esc still ends the show.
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
  ASSERT_EQ(ShellScript(command).wait(), 0);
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

  // Any key but Esc restarts the frames: letters, punctuation, the keypad, keys with no
  // character. Uncovering the window may ask for a repaint of its own, so each key starts
  // from a stopped stream.
  for (const char* key : {"a", "period", "KP_1", "bracketleft", "Menu"}) {
    ValidateRect(hWnd, nullptr);
    int shadeBeforeKey = introShade;
    TypeIntoDemoWindow(key);
    // A key that never arrives leaves nothing to dispatch: end the program, not hang it.
    alarm(30);
    DispatchUntil([&] { return introShade != shadeBeforeKey; });
    alarm(0);
    EXPECT_NE(introShade, shadeBeforeKey) << key << " did not restart the frames";
  }

  TypeIntoDemoWindow("Escape");
  DispatchUntil([] { return hWnd == nullptr; });
  EXPECT_EQ(hWnd, nullptr) << "Esc did not end the show";
}

}  // namespace
