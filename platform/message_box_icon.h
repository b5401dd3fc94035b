// The pictures of the message-box icons, drawn with FLTK.
#pragma once

#include <FL/Fl_Widget.H>

#include "platform/win32.h"

// Side of the icon in pixels.
constexpr int kMessageBoxIconSize = 32;

// Draws the icon that MB_ICONHAND, MB_ICONQUESTION, MB_ICONEXCLAMATION or MB_ICONASTERISK
// asks for (the style's icon bits).
class MessageBoxIcon : public Fl_Widget {
 public:
  MessageBoxIcon(int x, int y, UINT icon);

 protected:
  void draw() override;

 private:
  UINT icon_;
};
