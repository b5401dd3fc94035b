// The FLTK widgets behind dialog controls: push buttons, group frames, auto radio buttons and
// static texts, with the notifications they send to their dialog.
#pragma once

#include "platform/win32.h"

// The dialogs' 8-point sans font: FLTK's sans face at 10 pixels, whose average character
// width and line height (about 6 and 13 pixels) are what dialog layouts are made for.
constexpr int kDialogFontSize = 10;

// Makes the widget of a control record whose class, style, id, text and owner (the dialog)
// are set, at a position in pixels inside the dialog's window; the widget is added to the
// dialog's FLTK window, which must be the current group.
void CreateControlWidget(HWND control, int x, int y, int width, int height);

// Shows the record's text on its widget.
void ShowControlText(HWND control);

// Posts the dialog the command of a click on the button with this id. `button` is the
// control's record, or null when a key stands for a button the dialog does not have.
void PostClicked(HWND dialog, int id, HWND button);

bool IsPushButton(HWND control);
bool IsCheckable(HWND control);
