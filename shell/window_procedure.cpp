/*
 * Routes the demo window's messages. Each WM_PAINT runs one frame step: it reads the clock,
 * renders the current part through kShowOrder and swaps buffers. A part that returns nonzero moves
 * currentPart on, and once currentPart is past the last part the next step destroys the window.
 * Other keys repaint, Escape quits, menu commands open dialogs or quit, and palette messages keep
 * the demo's palette realised.
 */
#include "shell/window_procedure.h"

#include <iterator>

#include "asc/asc_scene.h"
#include "shell/demo_window.h"
#include "shell/frame_clock.h"
#include "shell/info_dialogs.h"
#include "shell/parts.h"
#include "shell/scene.h"
#include "shell/settings.h"

namespace {

enum Command { kQuit = 40001, kInfoDialog = 40002, kNewsDialog = 40015 };

// currentPart counts from 1; one past the last part means the show has finished.
constexpr int kFinishedPart = static_cast<int>(std::size(kShowOrder)) + 1;

void OpenDialog(HWND window, int templateId, DLGPROC procedure) {
  // With the update region emptied the show stands still behind the dialog until something
  // invalidates the window again.
  ValidateRect(window, nullptr);
  DialogBoxParamA(hInstance, MAKEINTRESOURCEA(templateId), window, procedure, 0);
}

void HandleCommand(HWND window, WORD command) {
  switch (command) {
    case kQuit:
      DestroyDemoWindow();
      break;
    case kInfoDialog:
      OpenDialog(window, 102, GlInfoDlgProc);
      break;
    case kNewsDialog:
      OpenDialog(window, 109, NewsDlgProc);
      break;
    default:
      break;
  }
}

// Returns how many entries were realised, which answers WM_QUERYNEWPALETTE; 0 when there is no
// palette.
LRESULT RealizeOurPalette(HWND window) {
  if (!hPalette) return 0;
  SelectPalette(hDC, hPalette, FALSE);
  UINT realized = RealizePalette(hDC);
  InvalidateRect(window, nullptr, FALSE);
  return realized;
}

}  // namespace

void RunFrameStep() {
  // Once a shutdown is under way the window and its context are going or gone.
  if (ShutdownStarted()) return;
  // DWORD subtraction is modular, so show time stays right across a wrap of the tick counter.
  nowTicks = GetTicks();
  demoTime = nowTicks - startTicks;
  if (clockHeld) demoTime = 0;
  if (currentPart == kFinishedPart) {
    DestroyDemoWindow();
    return;
  }
  // Advancing comes after the finishing frame is drawn, so the next part's first frame waits for
  // the next paint.
  if (kShowOrder[currentPart - 1].render()) currentPart = currentPart + 1;
  SwapBuffers(hDC);
}

LRESULT CALLBACK DemoWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      InvalidateRect(window, nullptr, FALSE);
      return 0;
    case WM_DESTROY:
      ReleaseAscScene();
      PostQuitMessage(0);
      return 0;
    case WM_SIZE:
      ResizeScene(static_cast<int>(LOWORD(lParam)), static_cast<int>(HIWORD(lParam)));
      return 0;
    // No BeginPaint here, so the update region stays non-empty and Windows keeps sending WM_PAINT;
    // this drives the frames.
    case WM_PAINT:
      RunFrameStep();
      return 0;
    case WM_CLOSE:
      DestroyDemoWindow();
      return 0;
    case WM_KEYDOWN:
      if (wParam == VK_ESCAPE)
        DestroyDemoWindow();
      else
        InvalidateRect(window, nullptr, FALSE);
      return 0;
    case WM_COMMAND:
      HandleCommand(window, LOWORD(wParam));
      return 0;
    case WM_QUERYNEWPALETTE:
      return RealizeOurPalette(window);
    case WM_PALETTECHANGED:
      // Skipped when this window caused the change; otherwise realising would trigger yet another
      // change.
      if (hPalette && reinterpret_cast<HWND>(wParam) != window) {
        SelectPalette(hDC, hPalette, FALSE);
        RealizePalette(hDC);
        UpdateColors(hDC);
      }
      return 0;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}
