#include "platform/x_display.h"

#include <FL/Fl.H>
#include <FL/x.H>

#include "platform/x_window.h"

namespace {

bool errorSeen = false;
int (*previousErrorHandler)(Display*, XErrorEvent*) = nullptr;

int RecordXError(Display*, XErrorEvent*) {
  errorSeen = true;
  return 0;
}

// FLTK sees every X event first through this hook; events of the layer's own windows stop
// here, everything else goes on to FLTK's widgets.
int RouteXEvent(void* event, void*) {
  return HandleXWindowEvent(*static_cast<XEvent*>(event)) ? 1 : 0;
}

}  // namespace

Display* PlatformDisplay() {
  static Display* display = [] {
    // FLTK ends the process when it cannot open a display; open it here so that a missing
    // display is an ordinary failure instead.
    Display* opened = XOpenDisplay(nullptr);
    if (!opened) return static_cast<Display*>(nullptr);
    fl_open_display(opened);
    Fl::add_system_handler(RouteXEvent, nullptr);
    return opened;
  }();
  return display;
}

void PumpEvents(bool wait) {
  if (!PlatformDisplay()) return;
  if (wait)
    Fl::wait();
  else
    Fl::wait(0.0);
}

bool BeginXErrorTrap(Display* display) {
  if (!display) return false;
  XSync(display, False);
  errorSeen = false;
  previousErrorHandler = XSetErrorHandler(RecordXError);
  return true;
}

bool EndXErrorTrap(Display* display) {
  if (!display) return false;
  XSync(display, False);
  XSetErrorHandler(previousErrorHandler);
  return !errorSeen;
}
