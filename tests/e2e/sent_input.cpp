#include "sent_input.h"

#include <X11/Xlib.h>

#include <chrono>
#include <sstream>
#include <thread>

namespace {

// The fields a key or button event shares, for a pointer at (x, y) inside `window`.
template <typename Event>
void Address(Display* display, Window window, int x, int y, Event* event) {
  event->display = display;
  event->window = window;
  event->root = DefaultRootWindow(display);
  event->subwindow = None;
  event->time = CurrentTime;
  event->x = x;
  event->y = y;
  Window child;
  XTranslateCoordinates(display, window, event->root, x, y, &event->x_root, &event->y_root, &child);
  event->same_screen = True;
}

void Send(Display* display, Window window, long mask, XEvent* event) {
  XSendEvent(display, window, True, mask, event);
  XSync(display, False);
}

}  // namespace

void SendKeys(Display* display, unsigned long window, const std::string& keyNames) {
  std::istringstream names(keyNames);
  bool first = true;
  for (std::string name; names >> name; first = false) {
    // The pace xdotool types at, so that a program takes each key in its own turn.
    if (!first) std::this_thread::sleep_for(std::chrono::milliseconds(60));
    XEvent event{};
    Address(display, window, 1, 1, &event.xkey);
    event.xkey.keycode = XKeysymToKeycode(display, XStringToKeysym(name.c_str()));
    event.type = KeyPress;
    Send(display, window, KeyPressMask, &event);
    event.type = KeyRelease;
    Send(display, window, KeyReleaseMask, &event);
  }
}

void SendClick(Display* display, unsigned long window, int x, int y) {
  XEvent event{};
  Address(display, window, x, y, &event.xbutton);
  event.xbutton.button = Button1;
  event.type = ButtonPress;
  Send(display, window, ButtonPressMask, &event);
  event.xbutton.state = Button1Mask;
  event.type = ButtonRelease;
  Send(display, window, ButtonReleaseMask, &event);
}
