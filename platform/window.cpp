#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>

#include "platform/dialog_window.h"
#include "platform/message_queue.h"
#include "platform/window_class.h"
#include "platform/window_dc.h"
#include "platform/window_record.h"
#include "platform/x_display.h"
#include "platform/x_window.h"

namespace {

HWND foregroundWindow = nullptr;

void SendSizeAndMove(HWND window) {
  SendMessageA(window, WM_SIZE, SIZE_RESTORED,
               MAKELPARAM(window->clientWidth, window->clientHeight));
  SendMessageA(window, WM_MOVE, 0, MAKELPARAM(window->x, window->y));
}

// Top-level windows that have no pixel format get an X window of the default visual when
// they are first shown.
bool EnsureXWindow(HWND window) {
  if (window->xWindow) return true;
  Display* display = PlatformDisplay();
  if (!display) return false;
  XVisualInfo wanted{};
  wanted.visualid = XVisualIDFromVisual(DefaultVisual(display, DefaultScreen(display)));
  int count = 0;
  XVisualInfo* visual = XGetVisualInfo(display, VisualIDMask, &wanted, &count);
  if (!visual) return false;
  bool created = CreateXWindow(window, *visual);
  XFree(visual);
  return created;
}

}  // namespace

HWND CreateWindowExA(DWORD, LPCSTR className, LPCSTR title, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU, HINSTANCE, void*) {
  const WNDCLASSA* windowClass = FindWindowClass(className);
  if (!windowClass || !PlatformDisplay()) return nullptr;
  // The window manager's frame lies outside the X window, so the outer size asked for is
  // the client size (see AdjustWindowRectEx).
  HWND window = NewWindowRecord(PlatformWindow::Kind::TopLevel, windowClass->lpfnWndProc, className,
                                title, style, parent, x, y, width, height);
  AddWindowRecord(window);

  if (SendMessageA(window, WM_CREATE, 0, 0) == -1) {
    DestroyWindow(window);
    return nullptr;
  }
  SendSizeAndMove(window);
  if (style & WS_VISIBLE) ShowWindow(window, SW_SHOW);
  return window;
}

BOOL DestroyWindow(HWND window) {
  if (!IsLiveWindow(window) || window->destroyed) return FALSE;
  window->destroyed = true;
  // Owned dialogs go first, as on the platform the show was made for; a dialog still open on
  // a dead owner would wait for an answer nobody can use.
  DestroyOwnedDialogs(window);
  SendMessageA(window, WM_DESTROY, 0, 0);
  SendMessageA(window, WM_NCDESTROY, 0, 0);
  ForgetMessagesFor(window);
  DestroyXWindow(window);
  if (window->flWindow) {
    window->flWindow->hide();
    Fl::delete_widget(window->flWindow);
    window->flWindow = nullptr;
  }
  if (foregroundWindow == window) foregroundWindow = nullptr;
  RemoveWindowRecord(window);
  return TRUE;
}

BOOL IsWindow(HWND window) { return IsLiveWindow(window) ? TRUE : FALSE; }

BOOL ShowWindow(HWND window, int showCode) {
  if (!IsLiveWindow(window)) return FALSE;
  BOOL wasVisible = window->visible ? TRUE : FALSE;
  if (showCode == SW_HIDE) {
    window->visible = false;
    if (window->xWindow) XUnmapWindow(PlatformDisplay(), window->xWindow);
    return wasVisible;
  }
  if (!EnsureXWindow(window)) return wasVisible;
  window->visible = true;
  window->updatePending = true;  // a window that appears has everything to paint
  MapXWindow(window);
  return wasVisible;
}

BOOL SetForegroundWindow(HWND window) {
  if (!IsLiveWindow(window)) return FALSE;
  foregroundWindow = window;
  FocusXWindow(window);
  return TRUE;
}

HWND SetFocus(HWND window) {
  HWND previous = foregroundWindow;
  if (IsLiveWindow(window)) FocusXWindow(window);
  return previous;
}

HWND GetForegroundWindow() { return IsLiveWindow(foregroundWindow) ? foregroundWindow : nullptr; }

BOOL EnableWindow(HWND window, BOOL enable) {
  if (!IsLiveWindow(window)) return FALSE;
  BOOL wasDisabled = window->enabled ? FALSE : TRUE;
  window->enabled = enable != FALSE;
  if (window->flWidget) {
    if (enable)
      window->flWidget->activate();
    else
      window->flWidget->deactivate();
  }
  return wasDisabled;
}

BOOL IsWindowEnabled(HWND window) { return IsLiveWindow(window) && window->enabled ? TRUE : FALSE; }

BOOL GetClientRect(HWND window, RECT* rect) {
  if (!IsLiveWindow(window) || !rect) return FALSE;
  *rect = RECT{0, 0, window->clientWidth, window->clientHeight};
  return TRUE;
}

BOOL AdjustWindowRectEx(RECT* rect, DWORD, BOOL, DWORD) {
  // On X the frame belongs to the window manager and surrounds the client window, so the
  // window rectangle equals the client rectangle.
  return rect ? TRUE : FALSE;
}

BOOL InvalidateRect(HWND window, const RECT*, BOOL) {
  if (!IsLiveWindow(window)) return FALSE;
  window->updatePending = true;
  return TRUE;
}

BOOL ValidateRect(HWND window, const RECT*) {
  if (!IsLiveWindow(window)) return FALSE;
  window->updatePending = false;
  return TRUE;
}

BOOL UpdateWindow(HWND window) {
  if (!IsLiveWindow(window)) return FALSE;
  if (window->visible && window->updatePending) SendMessageA(window, WM_PAINT, 0, 0);
  return TRUE;
}

LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) == SC_CLOSE) SendMessageA(window, WM_CLOSE, 0, 0);
      return 0;
    case WM_CLOSE:
      DestroyWindow(window);
      return 0;
    case WM_PAINT:
      ValidateRect(window, nullptr);
      return 0;
    case WM_NCCREATE:
      return TRUE;
    default:
      return 0;
  }
}
