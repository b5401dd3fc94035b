#include "platform/dialog_controls.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Round_Button.H>
#include <FL/fl_draw.H>

#include <string>

#include "platform/window_record.h"

namespace {

DWORD ButtonType(HWND control) { return control->style & BS_TYPEMASK; }
bool IsButtonClass(HWND control) { return control->className == "button"; }

void PushButtonClicked(Fl_Widget*, void* data) {
  HWND button = static_cast<HWND>(data);
  PostClicked(button->owner, button->controlId, button);
}

// An auto radio button checks itself and clears the other auto radio buttons of its group:
// the run of controls from the last WS_GROUP control at or before it up to the next one.
void AutoRadioClicked(Fl_Widget*, void* data) {
  HWND clicked = static_cast<HWND>(data);
  const std::vector<HWND>& controls = clicked->owner->controls;
  size_t index = 0;
  while (controls[index] != clicked) ++index;
  size_t start = index;
  while (start > 0 && !(controls[start]->style & WS_GROUP)) --start;
  size_t end = index + 1;
  while (end < controls.size() && !(controls[end]->style & WS_GROUP)) ++end;
  for (size_t i = start; i < end; ++i) {
    HWND control = controls[i];
    if (IsButtonClass(control) && ButtonType(control) == BS_AUTORADIOBUTTON)
      static_cast<Fl_Button*>(control->flWidget)->value(control == clicked ? 1 : 0);
  }
  // Notified on every click, also when the button was already checked.
  PostClicked(clicked->owner, clicked->controlId, clicked);
}

// The default push button wears a dark outline, the one that Enter presses.
class DefaultPushButton : public Fl_Button {
 public:
  using Fl_Button::Fl_Button;

 protected:
  void draw() override {
    Fl_Button::draw();
    fl_color(FL_BLACK);
    fl_rect(x(), y(), w(), h());
  }
};

// A group box: an etched frame whose title interrupts its top edge.
class GroupFrame : public Fl_Box {
 public:
  GroupFrame(int x, int y, int w, int h) : Fl_Box(x, y, w, h) {}

 protected:
  void draw() override {
    fl_font(labelfont(), labelsize());
    int textWidth = 0, textHeight = 0;
    measure_label(textWidth, textHeight);
    int lineY = y() + fl_height() / 2;
    draw_box(FL_ENGRAVED_FRAME, x(), lineY, w(), h() - (lineY - y()), color());
    if (textWidth == 0) return;
    int titleX = x() + 8;
    fl_color(color());
    fl_rectf(titleX - 2, y(), textWidth + 4, fl_height());
    draw_label(titleX, y(), textWidth, fl_height(), FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
  }
};

// A static text, drawn right up to its edges (FLTK's labels keep a margin by default);
// without prefix handling an ampersand is shown as it is.
class StaticText : public Fl_Box {
 public:
  StaticText(int x, int y, int w, int h, bool prefix) : Fl_Box(x, y, w, h) {
    if (!prefix) clear_flag(SHORTCUT_LABEL);
  }

 protected:
  void draw() override {
    draw_box();
    Fl_Boxtype frame = box();
    draw_label(x() + Fl::box_dx(frame), y() + Fl::box_dy(frame), w() - Fl::box_dw(frame),
               h() - Fl::box_dh(frame), align());
  }
};

Fl_Align StaticAlignment(DWORD style) {
  Fl_Align align = FL_ALIGN_INSIDE | FL_ALIGN_CLIP | FL_ALIGN_WRAP;
  switch (style & SS_TYPEMASK) {
    case SS_CENTER:
      break;
    case SS_RIGHT:
      align |= FL_ALIGN_RIGHT;
      break;
    default:
      align |= FL_ALIGN_LEFT;
      break;
  }
  if (!(style & SS_CENTERIMAGE)) align |= FL_ALIGN_TOP;
  return align;
}

Fl_Widget* MakeButton(HWND control, int x, int y, int w, int h) {
  switch (ButtonType(control)) {
    case BS_GROUPBOX:
      return new GroupFrame(x, y, w, h);
    case BS_AUTORADIOBUTTON: {
      auto* radio = new Fl_Round_Button(x, y, w, h);
      // A plain button type: checking is ours, by group runs rather than FLTK's parent groups.
      radio->type(FL_NORMAL_BUTTON);
      radio->callback(AutoRadioClicked, control);
      return radio;
    }
    default: {
      Fl_Button* button = ButtonType(control) == BS_DEFPUSHBUTTON
                              ? new DefaultPushButton(x, y, w, h)
                              : new Fl_Button(x, y, w, h);
      button->callback(PushButtonClicked, control);
      return button;
    }
  }
}

Fl_Widget* MakeStatic(HWND control, int x, int y, int w, int h) {
  auto* text = new StaticText(x, y, w, h, !(control->style & SS_NOPREFIX));
  if (control->style & WS_BORDER) {
    text->box(FL_BORDER_FRAME);
    text->color(FL_BLACK);  // a frame box is drawn in the widget's colour
  }
  text->align(StaticAlignment(control->style));
  return text;
}

// FLTK reads "@" as the start of a symbol; doubled it stands for itself.
std::string LabelText(const std::string& text) {
  std::string label;
  for (char c : text) {
    label += c;
    if (c == '@') label += '@';
  }
  return label;
}

}  // namespace

void PostClicked(HWND dialog, int id, HWND button) {
  PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

void CreateControlWidget(HWND control, int x, int y, int width, int height) {
  Fl_Widget* widget = IsButtonClass(control) ? MakeButton(control, x, y, width, height)
                                             : MakeStatic(control, x, y, width, height);
  widget->labelfont(FL_HELVETICA);
  widget->labelsize(kDialogFontSize);
  // Only tab stops take the keyboard focus.
  if (!(control->style & WS_TABSTOP)) widget->clear_visible_focus();
  if (!(control->style & WS_VISIBLE)) widget->hide();
  control->flWidget = widget;
  ShowControlText(control);
}

void ShowControlText(HWND control) {
  control->flWidget->copy_label(LabelText(control->title).c_str());
  control->flWidget->redraw();
  // A frame or a text without a box leaves its old text behind unless the parent repaints.
  if (control->flWidget->parent()) control->flWidget->parent()->redraw();
}

bool IsPushButton(HWND control) {
  return IsButtonClass(control) &&
         (ButtonType(control) == BS_PUSHBUTTON || ButtonType(control) == BS_DEFPUSHBUTTON);
}

bool IsCheckable(HWND control) {
  return IsButtonClass(control) && !IsPushButton(control) && ButtonType(control) != BS_GROUPBOX;
}
