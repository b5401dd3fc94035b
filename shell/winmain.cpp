/*
 * Starts the program: the launcher dialog, then the demo window, the scene set-up and the clock,
 * and then a message loop that runs until the window posts quit.
 */
#include "shell/demo_window.h"
#include "shell/frame_clock.h"
#include "shell/launcher.h"
#include "shell/scene.h"
#include "shell/settings.h"

DWORD GetTicks() { return timeGetTime(); }

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  // hWnd is still null here, so the launcher has no owner window.
  DialogBoxParamA(instance, MAKEINTRESOURCEA(117), hWnd, LauncherDlgProc, 0);
  if (!CreateDemoWindow("'MORVANTS' by :: Ondrix - Varmund:: (our 1st demo)", screenWidth,
                        screenHeight, screenBits, fullscreen))
    return 0;
  InitScene();
  startTicks = GetTicks();
  // Released only now, so any frames painted during set-up ran at time 0.
  clockHeld = 0;
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return static_cast<int>(message.wParam);
}
