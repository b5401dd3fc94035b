#include "platform/dialog_window.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Double_Window.H>
#include <FL/x.H>
#include <X11/Xutil.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/dialog_controls.h"
#include "platform/message_queue.h"
#include "platform/owner_disabled.h"
#include "platform/screen_layout.h"
#include "platform/window_record.h"
#include "platform/x_display.h"
#include "platform/x_window.h"

namespace {

bool IsInputEvent(int event) {
  switch (event) {
    case FL_PUSH:
    case FL_RELEASE:
    case FL_DRAG:
    case FL_MOUSEWHEEL:
    case FL_KEYBOARD:
    case FL_KEYUP:
    case FL_SHORTCUT:
      return true;
    default:
      return false;
  }
}

// The button that Enter presses: the push button that has the focus, else the default push
// button; without either Enter sends IDOK.
HWND EnterButton(HWND dialog) {
  HWND defaultButton = nullptr;
  for (HWND control : dialog->controls) {
    if (!IsPushButton(control)) continue;
    if (control->flWidget == Fl::focus()) return control;
    if (!defaultButton && (control->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
      defaultButton = control;
  }
  return defaultButton;
}

void PostCancel(HWND dialog) { PostClicked(dialog, IDCANCEL, FindDialogControl(dialog, IDCANCEL)); }

// Keys and the close command become messages posted to the dialog; its procedure runs when
// the modal loop dispatches them, never from inside FLTK's event handling.
class DialogWindow : public Fl_Double_Window {
 public:
  DialogWindow(HWND dialog, int x, int y, int w, int h)
      : Fl_Double_Window(x, y, w, h), dialog_(dialog) {
    callback(CloseRequested, dialog);
  }

  int handle(int event) override {
    if (IsInputEvent(event) && IsInputBlocked(dialog_)) return 1;
    if (event == FL_KEYBOARD || event == FL_SHORTCUT) {
      int key = Fl::event_key();
      if (key == FL_Enter || key == FL_KP_Enter) {
        HWND button = EnterButton(dialog_);
        PostClicked(dialog_, button ? button->controlId : IDOK, button);
        return 1;
      }
      if (key == FL_Escape) {
        PostCancel(dialog_);
        return 1;
      }
    }
    return Fl_Double_Window::handle(event);
  }

 private:
  static void CloseRequested(Fl_Widget*, void* data) {
    HWND dialog = static_cast<HWND>(data);
    if (!IsInputBlocked(dialog)) PostMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
  }

  HWND dialog_;
};

LRESULT CALLBACK DefaultDialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  INT_PTR result = dialog->dialogProcedure(dialog, message, wParam, lParam);
  if (result || message == WM_INITDIALOG) return result;
  switch (message) {
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) == SC_CLOSE) SendMessageA(dialog, WM_CLOSE, 0, 0);
      break;
    case WM_CLOSE:
      // A close the dialog procedure leaves alone is a press of Cancel.
      PostCancel(dialog);
      break;
    default:
      break;
  }
  return 0;
}

// The window a dialog stays above: its owner, or else the first visible top-level window
// (the demo window).
HWND StackingParent(HWND dialog) {
  if (IsLiveWindow(dialog->owner)) return dialog->owner;
  for (HWND window : LiveWindows())
    if (window != dialog && window->kind == PlatformWindow::Kind::TopLevel && window->visible &&
        window->xWindow)
      return window;
  return nullptr;
}

// Without WS_SYSMENU a dialog offers no close box: ask the window manager to leave out the
// close function (and resizing, unless the frame is a sizing one).
void LeaveOutCloseBox(HWND dialog, ::Window xWindow) {
  SetMotifHints(xWindow, kMotifFunctionsGiven,
                kMotifMove | (dialog->style & WS_THICKFRAME ? kMotifResize : 0ul), 0);
}

void FocusWindow(HWND window) {
  if (!window) return;
  if (window->xWindow) {
    SetFocus(window);
    return;
  }
  if (::Window xWindow = XWindowOf(window)) SetXInputFocus(xWindow);
}

void ShowDialog(HWND dialog, HWND stackingParent) {
  Fl_Window* window = dialog->flWindow;
  ResendFullScreenPictures();
  window->show();
  ::Window xWindow = fl_xid(window);
  if (stackingParent && XWindowOf(stackingParent))
    XSetTransientForHint(PlatformDisplay(), xWindow, XWindowOf(stackingParent));
  if (!(dialog->style & WS_SYSMENU)) LeaveOutCloseBox(dialog, xWindow);
  ApplyPointer(xWindow);
  if (!dialog->messageText.empty())
    SetUtf8Property(xWindow, "_MORVANTS_MESSAGE_TEXT", dialog->messageText);
  window->wait_for_expose();
  dialog->visible = true;
  FocusWindow(dialog);
}

struct ScreenArea {
  int left, top, right, bottom;
};

// The work area FLTK keeps can still be the one from before a display-mode change until the
// window manager publishes the new one, and FLTK learns the monitors' new places only when it
// next handles the server's notices, whereas XRandR tells the primary monitor as it is now: a
// centred dialog goes in the middle of what both allow, on the primary monitor.
ScreenArea CentringArea() {
  int x, y, width, height;
  Fl::screen_work_area(x, y, width, height, 0);
  Display* display = PlatformDisplay();
  Screen* screen = DefaultScreenOfDisplay(display);
  const MonitorArea primary = PrimaryMonitorArea(display).value_or(
      MonitorArea{0, 0, WidthOfScreen(screen), HeightOfScreen(screen)});
  ScreenArea area{std::max(x, primary.x), std::max(y, primary.y),
                  std::min(x + width, primary.x + primary.width),
                  std::min(y + height, primary.y + primary.height)};
  if (area.right <= area.left || area.bottom <= area.top)
    area = {primary.x, primary.y, primary.x + primary.width, primary.y + primary.height};
  return area;
}

void DestroyDialog(HWND dialog) {
  for (HWND control : dialog->controls) DestroyWindow(control);
  DestroyWindow(dialog);
}

}  // namespace

HWND CreateDialogRecord(const char* caption, DWORD style, int x, int y, int width, int height,
                        HWND owner, DLGPROC dialogProcedure) {
  if (style & DS_CENTER) {
    const ScreenArea area = CentringArea();
    x = area.left + (area.right - area.left - width) / 2;
    y = area.top + (area.bottom - area.top - height) / 2;
  }
  HWND dialog = NewWindowRecord(PlatformWindow::Kind::Dialog, DefaultDialogProcedure, "#32770",
                                caption, style, owner, x, y, width, height);
  dialog->dialogProcedure = dialogProcedure;

  auto* window = new DialogWindow(dialog, x, y, width, height);
  window->copy_label(dialog->title.c_str());
  window->xclass("morvants");
  if (style & WS_THICKFRAME) {
    // Sizing moves nothing: every control lies left of and above this empty anchor.
    window->resizable(new Fl_Box(width, height, 0, 0));
    window->size_range(1, 1);
  }
  window->end();
  dialog->flWindow = window;
  AddWindowRecord(dialog);
  return dialog;
}

HWND AddDialogControl(HWND dialog, const char* className, int id, const char* text, DWORD style,
                      int x, int y, int width, int height) {
  HWND control = NewWindowRecord(PlatformWindow::Kind::Control, DefWindowProcA, className, text,
                                 style, dialog, x, y, width, height);
  control->controlId = id;
  control->visible = (style & WS_VISIBLE) != 0;
  dialog->flWindow->begin();
  CreateControlWidget(control, x, y, width, height);
  dialog->flWindow->end();
  dialog->controls.push_back(control);
  AddWindowRecord(control);
  return control;
}

HWND FindDialogControl(HWND dialog, int id) {
  for (HWND control : dialog->controls)
    if (control->controlId == id) return control;
  return nullptr;
}

INT_PTR RunDialog(HWND dialog, LPARAM param) {
  HWND stackingParent = nullptr;
  {
    OwnerDisabled ownerDisabled(dialog->owner);
    stackingParent = StackingParent(dialog);
    HWND firstTabStop = nullptr;
    for (HWND control : dialog->controls)
      if (!firstTabStop && (control->style & WS_TABSTOP)) firstTabStop = control;
    LRESULT focusFirst =
        SendMessageA(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(firstTabStop), param);
    if (!dialog->dialogEnded) {
      ShowDialog(dialog, stackingParent);
      if (focusFirst && firstTabStop) firstTabStop->flWidget->take_focus();
      RunModalLoop(dialog, [dialog] { return dialog->dialogEnded; });
    }
  }
  // The block ends the owner's disabling before the dialog is destroyed and the focus handed back.
  INT_PTR result = dialog->dialogResult;
  DestroyDialog(dialog);
  if (IsLiveWindow(stackingParent)) FocusWindow(stackingParent);
  return result;
}

void DestroyOwnedDialogs(HWND owner) {
  // Destroying changes the list of live windows, so the owned ones are picked out first.
  std::vector<HWND> owned;
  for (HWND window : LiveWindows())
    if (window->kind == PlatformWindow::Kind::Dialog && window->owner == owner)
      owned.push_back(window);
  for (HWND dialog : owned) {
    if (!dialog->dialogEnded) EndDialog(dialog, IDCANCEL);
    DestroyDialog(dialog);
  }
}
