/*
 * Draws a standard message-box icon as a fixed-size FLTK widget. The constructor keeps only the
 * style's icon bits, and draw() switches on them and passes the widget's corner to helpers that
 * paint a disc, a triangle and a centred sign. A value that matches none of the four icons draws
 * nothing.
 */
#include "platform/message_box_icon.h"

#include <FL/fl_draw.H>

namespace {

// The circle is filled first and then outlined in black, so the outline stays on top of the fill's
// edge.
void DrawDisc(int x, int y, Fl_Color fill) {
  fl_color(fill);
  fl_pie(x, y, kMessageBoxIconSize, kMessageBoxIconSize, 0, 360);
  fl_color(FL_BLACK);
  fl_arc(x, y, kMessageBoxIconSize, kMessageBoxIconSize, 0, 360);
}

void DrawSign(int x, int y, int width, int height, const char* sign, Fl_Color colour) {
  fl_color(colour);
  fl_font(FL_HELVETICA_BOLD, 20);
  fl_draw(sign, x, y, width, height, FL_ALIGN_CENTER, nullptr, 0);
}

void DrawStop(int x, int y) {
  DrawDisc(x, y, FL_RED);
  fl_color(FL_WHITE);
  fl_line_style(FL_SOLID | FL_CAP_ROUND, 4);
  fl_line(x + 10, y + 10, x + 22, y + 22);
  fl_line(x + 22, y + 10, x + 10, y + 22);
  // The 4-pixel round-capped pen is reset to the default so that later FLTK drawing does not
  // inherit it.
  fl_line_style(0);
}

void DrawWarning(int x, int y) {
  fl_color(FL_YELLOW);
  fl_polygon(x + 16, y + 1, x + 31, y + 30, x + 1, y + 30);
  fl_color(FL_BLACK);
  fl_loop(x + 16, y + 1, x + 31, y + 30, x + 1, y + 30);
  // The sign's box starts 8 pixels down and is 8 pixels shorter, so the "!" centres in the wider
  // lower part of the triangle rather than near its apex.
  DrawSign(x, y + 8, kMessageBoxIconSize, kMessageBoxIconSize - 8, "!", FL_BLACK);
}

}  // namespace

MessageBoxIcon::MessageBoxIcon(int x, int y, UINT icon)
    : Fl_Widget(x, y, kMessageBoxIconSize, kMessageBoxIconSize), icon_(icon & MB_ICONMASK) {}

void MessageBoxIcon::draw() {
  switch (icon_) {
    case MB_ICONHAND:
      DrawStop(x(), y());
      break;
    case MB_ICONQUESTION:
      DrawDisc(x(), y(), FL_BLUE);
      DrawSign(x(), y(), w(), h(), "?", FL_WHITE);
      break;
    case MB_ICONEXCLAMATION:
      DrawWarning(x(), y());
      break;
    case MB_ICONASTERISK:
      DrawDisc(x(), y(), FL_BLUE);
      DrawSign(x(), y(), w(), h(), "i", FL_WHITE);
      break;
    default:
      break;
  }
}
