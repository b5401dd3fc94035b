// Drives a modal dialog or message box from inside its own modal loop: each step runs xdotool
// (an external program) against the innermost open dialog, lets the loop handle the input it
// caused, then runs the step's check on the dialog. The program stays single-threaded.
#pragma once

// GoogleTest before the X headers, whose macros clash with its names.
#include <gtest/gtest.h>
// clang-format off
#include <FL/Fl_Window.H>
#include <FL/x.H>
// clang-format on
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/window_record.h"
#include "platform/x_display.h"
#include "popup_window.h"
#include "private_display.h"
#include "show_harness.h"
#include "tests/support/shell_script.h"

struct UiStep {
  // Arguments of one xdotool run: "%W" stands for the dialog's X window and "%C<id>" for the
  // middle of its control <id>, in window coordinates. kCloseRequest instead sends the close
  // request that a window manager's close box sends; an empty input does nothing.
  std::string input;
  // Runs once the dialog has handled the input; unused when the input ends the dialog.
  std::function<void(HWND dialog)> check;
};

inline const std::string kCloseRequest = "(close request)";

namespace ui_script {

enum Probe : UINT { kRunStep = WM_USER + 1, kSettle, kCheck };
constexpr WPARAM kSettleRounds = 4;

inline std::vector<UiStep> steps;
inline size_t next = 0;

// The dialog that the innermost modal loop runs.
inline HWND OpenDialog() {
  HWND found = nullptr;
  for (HWND window : LiveWindows())
    if (window->kind == PlatformWindow::Kind::Dialog && window->visible && !window->dialogEnded)
      found = window;
  return found;
}

inline std::string ControlMiddle(HWND dialog, int id) {
  HWND control = GetDlgItem(dialog, id);
  if (!control) return "-1 -1";
  return std::to_string(control->x + control->clientWidth / 2) + " " +
         std::to_string(control->y + control->clientHeight / 2);
}

inline int RunXdotool(std::string arguments, HWND dialog) {
  for (size_t at; (at = arguments.find("%W")) != std::string::npos;)
    arguments.replace(at, 2, std::to_string(fl_xid(dialog->flWindow)));
  for (size_t at; (at = arguments.find("%C")) != std::string::npos;) {
    size_t end = arguments.find_first_not_of("-0123456789", at + 2);
    if (end == std::string::npos) end = arguments.size();
    int id = std::stoi(arguments.substr(at + 2, end - at - 2));
    arguments.replace(at, end - at, ControlMiddle(dialog, id));
  }
  return ShellScript("xdotool " + arguments).wait();
}

inline int SendCloseRequest(HWND dialog) {
  // From a connection of its own, as a window manager's would be.
  Display* display = XOpenDisplay(nullptr);
  if (!display) return -1;
  SendCloseBoxRequest(display, fl_xid(dialog->flWindow));
  XCloseDisplay(display);
  return 0;
}

inline int RunInput(const std::string& input, HWND dialog) {
  if (input.empty()) return 0;
  return input == kCloseRequest ? SendCloseRequest(dialog) : RunXdotool(input, dialog);
}

inline LRESULT CALLBACK ProbeProcedure(HWND probe, UINT message, WPARAM wParam, LPARAM lParam) {
  HWND dialog = OpenDialog();
  switch (message) {
    case kRunStep:
      if (!dialog) {
        ADD_FAILURE() << "no dialog open for step " << next;
        return 0;
      }
      EXPECT_EQ(RunInput(steps[next].input, dialog), 0) << steps[next].input;
      // Every event the input caused is in our queue once the server has answered.
      XSync(PlatformDisplay(), False);
      PostMessageA(probe, kSettle, kSettleRounds, 0);
      return 0;
    case kSettle:
      // The loop reads the X events before it takes the next message, so what they post to
      // the dialog is queued ahead of us; each round lets one more chain of messages that
      // those post in turn (a close command becomes a close, then a cancel) go first.
      PostMessageA(probe, wParam > 1 ? kSettle : kCheck, wParam - 1, 0);
      return 0;
    case kCheck:
      if (dialog && steps[next].check) steps[next].check(dialog);
      if (++next < steps.size()) PostMessageA(probe, kRunStep, 0, 0);
      return 0;
    default:
      return DefWindowProcA(probe, message, wParam, lParam);
  }
}

}  // namespace ui_script

// Calls `open`, which runs a modal dialog or box, while the steps run in its modal loop.
inline void RunWithSteps(const std::function<void()>& open, std::vector<UiStep> steps) {
  HWND probe = CreatePopupOf(ui_script::ProbeProcedure, "UiScriptProbe", 1, 1);
  ASSERT_NE(probe, nullptr);
  ui_script::steps = std::move(steps);
  ui_script::next = 0;
  // A dialog that never closes ends the test program instead of hanging it.
  alarm(60);
  PostMessageA(probe, ui_script::kRunStep, 0, 0);
  open();
  alarm(0);
  EXPECT_EQ(ui_script::next + 1, ui_script::steps.size()) << "the dialog ended early or late";
  DestroyWindow(probe);
}
