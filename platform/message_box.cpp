// Message boxes as small modal dialogs of our own: an icon, the text, a row of buttons.
#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/dialog_controls.h"
#include "platform/dialog_window.h"
#include "platform/message_box_icon.h"
#include "platform/window_record.h"
#include "platform/x_display.h"

namespace {

// The text's control id, as a box's text is found by dialog calls.
constexpr int kTextId = 0xFFFF;
constexpr int kMargin = 12;
constexpr int kButtonWidth = 75, kButtonHeight = 23, kButtonGap = 6;

struct BoxButton {
  int id;
  const char* text;
};

std::vector<BoxButton> ButtonsFor(UINT style) {
  switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL:
      return {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
    case MB_YESNO:
      return {{IDYES, "&Yes"}, {IDNO, "&No"}};
    default:
      return {{IDOK, "OK"}};
  }
}

// A button ends the box with its id. Esc and the close command arrive as IDCANCEL: they
// answer Cancel where there is one and OK where it is the only button, and do nothing in a
// Yes/No box.
INT_PTR CALLBACK MessageBoxProcedure(HWND box, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) return TRUE;
  if (message != WM_COMMAND) return FALSE;
  int id = LOWORD(wParam);
  if (id != kTextId && GetDlgItem(box, id))
    EndDialog(box, id);
  else if (id == IDCANCEL && GetDlgItem(box, IDOK))
    EndDialog(box, IDOK);
  return TRUE;
}

// Without a display no box can appear, and what it had to report would be lost with nothing to
// say what failed: its caption and text go to stderr instead, in one write.
void WriteBoxOnStderr(const char* caption, const char* text) {
  std::string line = std::string("morvants: ") + caption + ": " + text;
  if (line.back() != '\n') line += '\n';
  std::fputs(line.c_str(), stderr);
}

}  // namespace

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT style) {
  if (!text) text = "";
  if (!caption) caption = "Error";
  if (!PlatformDisplay()) {
    WriteBoxOnStderr(caption, text);
    return 0;
  }
  std::vector<BoxButton> buttons = ButtonsFor(style);
  bool hasIcon = (style & MB_ICONMASK) != 0;

  // The text keeps its line breaks and wraps only where a line would be too wide.
  fl_font(FL_HELVETICA, kDialogFontSize);
  int textWidth = 0, textHeight = 0;
  fl_measure(text, textWidth, textHeight, 0);
  int widest = Fl::w() * 5 / 8;
  if (textWidth > widest) {
    textWidth = widest;
    fl_measure(text, textWidth, textHeight, 0);
  }
  textWidth += 2;  // slack, so that the measured width never wraps when drawn
  // FLTK measures no line after a final line break; the box shows it as an empty last line.
  size_t length = std::strlen(text);
  if (length > 0 && text[length - 1] == '\n') textHeight += fl_height();

  int iconSpace = hasIcon ? kMessageBoxIconSize + kMargin : 0;
  int contentHeight = std::max(textHeight, hasIcon ? kMessageBoxIconSize : 0);
  int rowWidth = static_cast<int>(buttons.size()) * (kButtonWidth + kButtonGap) - kButtonGap;
  int width = std::max(iconSpace + textWidth, rowWidth) + 2 * kMargin;
  int buttonsY = kMargin + contentHeight + kMargin;
  int height = buttonsY + kButtonHeight + kMargin;

  // Without a Cancel or a lone OK button there is nothing for a close box to answer.
  bool closable = (style & MB_TYPEMASK) != MB_YESNO;
  HWND box =
      CreateDialogRecord(caption, WS_POPUP | WS_CAPTION | DS_CENTER | (closable ? WS_SYSMENU : 0),
                         0, 0, width, height, owner, MessageBoxProcedure);
  box->messageText = text;
  if (hasIcon) {
    box->flWindow->begin();
    new MessageBoxIcon(kMargin, kMargin, style);
    box->flWindow->end();
  }
  AddDialogControl(box, "static", kTextId, text, WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX,
                   kMargin + iconSpace, kMargin + (contentHeight - textHeight) / 2, textWidth,
                   textHeight);
  int buttonX = (width - rowWidth) / 2;
  for (size_t i = 0; i < buttons.size(); ++i) {
    AddDialogControl(box, "button", buttons[i].id, buttons[i].text,
                     WS_CHILD | WS_VISIBLE | WS_TABSTOP | (i == 0 ? BS_DEFPUSHBUTTON : 0), buttonX,
                     buttonsY, kButtonWidth, kButtonHeight);
    buttonX += kButtonWidth + kButtonGap;
  }
  return static_cast<int>(RunDialog(box, 0));
}

BOOL MessageBeep(UINT) {
  Display* display = PlatformDisplay();
  if (!display) return FALSE;
  XBell(display, 0);
  XFlush(display);
  return TRUE;
}
