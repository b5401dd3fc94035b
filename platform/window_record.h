// The layer's record behind a window handle, and the registry of live windows.
#pragma once

#include <X11/Xlib.h>

#include <string>
#include <vector>

#include "platform/win32.h"

class Fl_Window;
class Fl_Widget;
struct WindowDc;

struct PlatformWindow {
  enum class Kind { TopLevel, Dialog, Control };

  Kind kind = Kind::TopLevel;
  // Every message to the window goes through this procedure: the class's window procedure
  // for top-level windows, the dialog manager's default procedure for dialogs.
  WNDPROC procedure = nullptr;
  std::string className;
  std::string title;
  DWORD style = 0;
  // The asked screen position: of the client area for a window without a frame, of the frame's
  // outer corner for a framed top-level window under a window manager.
  int x = 0, y = 0;
  int clientWidth = 0, clientHeight = 0;
  HWND owner = nullptr;  // owner of a top-level window or dialog, parent of a control
  int controlId = 0;

  bool visible = false;
  bool enabled = true;
  bool updatePending = false;  // the update region is not empty
  bool destroyed = false;

  // Top-level windows drawn with OpenGL: the X window exists once a pixel format is set.
  ::Window xWindow = 0;
  WindowDc* dc = nullptr;
  // Asked for the full-screen state when its X window was made. Told then, by its size, and kept:
  // once the window manager has placed it on a monitor, it may have any size.
  bool fullScreen = false;

  // Dialogs and their controls are FLTK widgets.
  Fl_Window* flWindow = nullptr;
  Fl_Widget* flWidget = nullptr;
  DLGPROC dialogProcedure = nullptr;
  std::vector<HWND> controls;
  // A message box's text, also published on its X window (_MORVANTS_MESSAGE_TEXT) so that
  // what the box says can be read from outside, as its FLTK drawing cannot.
  std::string messageText;
  bool dialogEnded = false;
  INT_PTR dialogResult = 0;
};

// A new record of the given kind with its name, style, owner, asked position and client size;
// not registered yet.
HWND NewWindowRecord(PlatformWindow::Kind kind, WNDPROC procedure, const char* className,
                     const char* title, DWORD style, HWND owner, int x, int y, int width,
                     int height);
// Registers a record made by the layer (top-level windows, dialogs, controls).
void AddWindowRecord(HWND window);
// True while the handle names a window that has not been destroyed.
bool IsLiveWindow(HWND window);
// Live windows in creation order.
const std::vector<HWND>& LiveWindows();
// Forgets a destroyed window. Its record is kept, so that a stale handle never names a new
// window and is recognised as dead.
void RemoveWindowRecord(HWND window);
HWND FindWindowByXWindow(::Window xWindow);
