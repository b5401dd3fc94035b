#include "platform/x_display.h"

#include <FL/Fl.H>
#include <FL/x.H>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <tuple>

#include "platform/x_window.h"

namespace {

bool errorSeen = false;
int (*previousErrorHandler)(Display*, XErrorEvent*) = nullptr;

int RecordXError(Display*, XErrorEvent*) {
  errorSeen = true;
  return 0;
}

// The server's extensions by their major opcode. Xlib's table knows only core requests by their
// number, and the error handler may make no request of its own, so the names are learnt when the
// display opens.
std::map<int, std::string> extensionNames;

void LearnExtensionNames(Display* display) {
  int count = 0;
  char** names = XListExtensions(display, &count);
  for (int i = 0; i < count; ++i) {
    int major, firstEvent, firstError;
    if (XQueryExtension(display, names[i], &major, &firstEvent, &firstError))
      extensionNames[major] = names[i];
  }
  if (names) XFreeExtensionList(names);
}

// `request`, followed by Xlib's name for it where its table has one under `key`.
std::string WithXlibName(Display* display, const std::string& request, const std::string& key) {
  char name[128];
  XGetErrorDatabaseText(display, "XRequest", key.c_str(), "", name, sizeof name);
  return name[0] ? request + " (" + name + ")" : request;
}

// A core request by its number, an extension's by the extension's name and its minor number;
// one of an extension the server did not list, by its two numbers.
std::string RequestOf(Display* display, const XErrorEvent& error) {
  const std::string major = std::to_string(error.request_code);
  const std::string minor = std::to_string(error.minor_code);
  if (error.request_code < 128) return WithXlibName(display, major, major);
  const auto extension = extensionNames.find(error.request_code);
  if (extension == extensionNames.end()) return major + "." + minor;
  return WithXlibName(display, extension->second + " " + minor, extension->second + "." + minor);
}

// Errors told so far, by their code and request. A request that keeps failing (every frame's,
// on a window another client destroyed) would otherwise fill the terminal with the same line.
std::set<std::tuple<int, int, int>> toldErrors;

// A request that fails outside the layer's traps (FLTK reading a window that another client has
// left behind, say) costs at most what it was for, never the show: the error is told on stderr,
// the first time only, and passed over. Xlib's default would end the process, and FLTK installs
// handlers of its own only on a display it opens itself.
int ReportUnaskedXError(Display* display, XErrorEvent* error) {
  if (!toldErrors.emplace(error->error_code, error->request_code, error->minor_code).second)
    return 0;
  char what[128];
  XGetErrorText(display, error->error_code, what, sizeof what);
  std::fprintf(stderr, "morvants: X error ignored: %s in request %s\n", what,
               RequestOf(display, *error).c_str());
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
    LearnExtensionNames(opened);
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

void FollowXEventsUntil(Display* display, std::chrono::milliseconds limit,
                        const std::function<void()>& take, const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    take();
    if (done() || std::chrono::steady_clock::now() > deadline) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    XSync(display, False);
  }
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
