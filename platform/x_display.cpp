#include "platform/x_display.h"

#include <FL/Fl.H>
#include <FL/x.H>

#include <cstdio>
#include <string>

#include "platform/x_window.h"

namespace {

bool errorSeen = false;
int (*previousErrorHandler)(Display*, XErrorEvent*) = nullptr;

int RecordXError(Display*, XErrorEvent*) {
  errorSeen = true;
  return 0;
}

// A request that fails outside the layer's traps (FLTK reading a window that another client has
// left behind, say) costs at most what it was for, never the show: the error is told on stderr
// and passed over. Xlib's default would end the process, and FLTK installs handlers of its own
// only on a display it opens itself.
int ReportUnaskedXError(Display* display, XErrorEvent* error) {
  char what[128];
  XGetErrorText(display, error->error_code, what, sizeof what);
  const std::string major = std::to_string(error->request_code);
  char name[128];
  XGetErrorDatabaseText(display, "XRequest", major.c_str(), "", name, sizeof name);
  // Xlib's table knows core requests by their number; an extension's is told by its two codes.
  const std::string request =
      error->request_code < 128 ? major : major + "." + std::to_string(error->minor_code);
  const std::string named = name[0] ? " (" + std::string(name) + ")" : "";
  std::fprintf(stderr, "morvants: X error ignored: %s in request %s%s\n", what, request.c_str(),
               named.c_str());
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
    // Only refused requests are passed over: a lost connection still ends the process through
    // Xlib's default handler, since without its display the show can do nothing more.
    XSetErrorHandler(ReportUnaskedXError);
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
