// Modal dialog windows on FLTK, shared by dialogs from templates and by message boxes: the
// records, the keys and close command they turn into messages, and the modal run.
#pragma once

#include "platform/win32.h"

// Makes a hidden dialog record with its FLTK window. The position is the screen position of
// the client area, all in pixels; with DS_CENTER in the style the dialog is centred on the
// screen instead. The dialog's procedure is `dialogProcedure`, called by the default dialog
// handling.
HWND CreateDialogRecord(const char* caption, DWORD style, int x, int y, int width, int height,
                        HWND owner, DLGPROC dialogProcedure);

// Adds a control of class "button" or "static" at a position in pixels inside the dialog.
HWND AddDialogControl(HWND dialog, const char* className, int id, const char* text, DWORD style,
                      int x, int y, int width, int height);

// The dialog's control with the given id, or null.
HWND FindDialogControl(HWND dialog, int id);

// Disables the owner, sends WM_INITDIALOG with `param`, shows the dialog, dispatches the
// thread's messages until EndDialog, then re-enables the owner, destroys the dialog and
// returns the result given to EndDialog.
INT_PTR RunDialog(HWND dialog, LPARAM param);

// Ends every dialog and message box that `owner` owns as a cancel (its modal loop returns
// IDCANCEL) and destroys it, so that none outlives its owner.
void DestroyOwnedDialogs(HWND owner);
