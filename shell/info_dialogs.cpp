#include "shell/info_dialogs.h"

#include <GL/gl.h>
#include <GL/glu.h>

namespace {

enum InfoControl {
  kVendor = 1000,
  kRenderer = 1001,
  kVersion = 1002,
  kExtensions = 1003,
  kGluVersion = 1005,
  kGluExtensions = 1006,
  kFirstErrorLine = 1007,
};
constexpr int kErrorLines = 6;

const char* Text(const GLubyte* string) { return reinterpret_cast<const char*>(string); }

// The strings are shown as the libraries return them, unchecked.
void FillInfo(HWND dialog) {
  SetDlgItemTextA(dialog, kVendor, Text(glGetString(GL_VENDOR)));
  SetDlgItemTextA(dialog, kRenderer, Text(glGetString(GL_RENDERER)));
  SetDlgItemTextA(dialog, kVersion, Text(glGetString(GL_VERSION)));
  SetDlgItemTextA(dialog, kExtensions, Text(glGetString(GL_EXTENSIONS)));
  SetDlgItemTextA(dialog, kGluVersion, Text(gluGetString(GLU_VERSION)));
  SetDlgItemTextA(dialog, kGluExtensions, Text(gluGetString(GLU_EXTENSIONS)));
  // Errors in the order OpenGL reports them; the first "no error" is shown and ends the list.
  int line = 0;
  GLenum error;
  do {
    error = glGetError();
    SetDlgItemTextA(dialog, kFirstErrorLine + line, Text(gluErrorString(error)));
    ++line;
  } while (line < kErrorLines && error != GL_NO_ERROR);
}

// Both dialogs end only with their button, Enter or a close; Esc does nothing.
INT_PTR EndOnOkOrClose(HWND dialog, UINT message, WPARAM wParam) {
  if (message == WM_CLOSE || (message == WM_COMMAND && LOWORD(wParam) == IDOK))
    EndDialog(dialog, 1);
  return FALSE;
}

}  // namespace

INT_PTR CALLBACK GlInfoDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) {
    FillInfo(dialog);
    return TRUE;
  }
  return EndOnOkOrClose(dialog, message, wParam);
}

INT_PTR CALLBACK NewsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) return TRUE;
  return EndOnOkOrClose(dialog, message, wParam);
}
