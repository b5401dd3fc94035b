#include "shell/launcher.h"

namespace {

enum ModeButton { kWindowed = 1066, kFullscreen = 1067 };

}  // namespace

bool fullscreen = false;

void ApplyModeChoice(int controlId) {
  if (controlId == kWindowed) fullscreen = false;
  if (controlId == kFullscreen) fullscreen = true;
}

INT_PTR CALLBACK LauncherDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      CheckDlgButton(dialog, kWindowed, BST_CHECKED);
      return TRUE;
    case WM_COMMAND:
      if (HIWORD(wParam) == BN_CLICKED) ApplyModeChoice(LOWORD(wParam));
      // There is no way back: Esc starts the show just as the button does.
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) EndDialog(dialog, 1);
      return FALSE;
    default:
      return FALSE;
  }
}
