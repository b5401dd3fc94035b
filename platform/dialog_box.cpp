// Modal dialogs from the module's templates and the calls that read and change their controls.
#include <FL/Fl_Button.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/dialog_controls.h"
#include "platform/dialog_window.h"
#include "platform/resource_types.h"
#include "platform/window_record.h"
#include "platform/x_display.h"
#include "platform/x_window.h"

namespace {

// A dialog unit is a quarter of the dialog font's average character width across and an
// eighth of its line height down (about 3/2 and 13/8 of a pixel), so that texts fit the
// places that were laid out for them.
struct DialogBaseUnits {
  double across, down;
};

// Measured once, on first use, and kept for every later dialog; fl_font is set first so that
// fl_width and fl_height measure the dialog font.
const DialogBaseUnits& BaseUnits() {
  static const DialogBaseUnits units = [] {
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    fl_font(FL_HELVETICA, kDialogFontSize);
    // The average width is the 52 letters' total width divided by 52; sizeof counts the
    // terminating zero, hence the - 1.
    return DialogBaseUnits{fl_width(alphabet) / (sizeof alphabet - 1), double(fl_height())};
  }();
  return units;
}

// Example: with an average width of 6 pixels, 4 units across give lround(4 * 6 / 4) = 6 pixels.
int DialogUnitsAcross(int units) {
  return static_cast<int>(std::lround(units * BaseUnits().across / 4));
}
int DialogUnitsDown(int units) {
  return static_cast<int>(std::lround(units * BaseUnits().down / 8));
}

// Null for a handle that is not a live dialog or has no control with this id, so each caller below
// fails without touching anything.
HWND ControlOf(HWND dialog, int id) {
  if (!IsLiveWindow(dialog) || dialog->kind != PlatformWindow::Kind::Dialog) return nullptr;
  return FindDialogControl(dialog, id);
}

}  // namespace

INT_PTR DialogBoxParamA(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC dialogProc,
                        LPARAM param) {
  const DialogTemplate* dialogTemplate = FindDialogTemplate(instance, templateName);
  // Any of these missing makes the call fail with -1 before any window record is made.
  if (!dialogTemplate || !dialogProc || !PlatformDisplay()) return -1;

  // A dialog's position counts from its owner's client area, or from the screen's corner.
  int originX = 0, originY = 0;
  // An owner that is not live leaves the origin at the screen's corner.
  if (IsLiveWindow(owner)) ClientOriginOnScreen(owner, &originX, &originY);
  // The dialog's record and window exist before its controls are added, since each control's
  // widget goes into the dialog's window.
  HWND dialog = CreateDialogRecord(dialogTemplate->caption, dialogTemplate->style,
                                   originX + DialogUnitsAcross(dialogTemplate->x),
                                   originY + DialogUnitsDown(dialogTemplate->y),
                                   DialogUnitsAcross(dialogTemplate->width),
                                   DialogUnitsDown(dialogTemplate->height), owner, dialogProc);
  for (int i = 0; i < dialogTemplate->controlCount; ++i) {
    const DialogControlTemplate& control = dialogTemplate->controls[i];
    AddDialogControl(dialog, control.className, control.id, control.text, control.style,
                     DialogUnitsAcross(control.x), DialogUnitsDown(control.y),
                     DialogUnitsAcross(control.width), DialogUnitsDown(control.height));
  }
  // Returns the result given to EndDialog once the modal loop sees the dialog ended.
  return RunDialog(dialog, param);
}

BOOL EndDialog(HWND dialog, INT_PTR result) {
  if (!IsLiveWindow(dialog) || dialog->kind != PlatformWindow::Kind::Dialog) return FALSE;
  // Only marks the dialog: the modal loop stops on this flag and RunDialog then destroys the
  // dialog.
  dialog->dialogEnded = true;
  dialog->dialogResult = result;
  return TRUE;
}

HWND GetDlgItem(HWND dialog, int id) { return ControlOf(dialog, id); }

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
  HWND control = ControlOf(dialog, id);
  if (!control || !IsCheckable(control)) return FALSE;
  // Any check value other than BST_CHECKED clears the button.
  static_cast<Fl_Button*>(control->flWidget)->value(check == BST_CHECKED ? 1 : 0);
  return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
  HWND control = ControlOf(dialog, id);
  if (!control || !IsCheckable(control)) return BST_UNCHECKED;
  return static_cast<Fl_Button*>(control->flWidget)->value() ? BST_CHECKED : BST_UNCHECKED;
}

BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text) {
  HWND control = ControlOf(dialog, id);
  if (!control) return FALSE;
  // A null text is kept as an empty title.
  control->title = text ? text : "";
  ShowControlText(control);
  return TRUE;
}

UINT GetDlgItemTextA(HWND dialog, int id, LPSTR text, int capacity) {
  if (!text || capacity <= 0) return 0;
  // Emptied before the lookup, so a missing control still leaves an empty string.
  text[0] = '\0';
  HWND control = ControlOf(dialog, id);
  if (!control) return 0;
  // Example: capacity 5 with the title "Cancel" copies "Canc" and returns 4; one byte is kept for
  // the terminator.
  size_t length = std::min(control->title.size(), static_cast<size_t>(capacity - 1));
  std::memcpy(text, control->title.data(), length);
  text[length] = '\0';
  return static_cast<UINT>(length);
}
