#include "drawn_before_map.h"

#include "show_harness.h"

// After GoogleTest, which the header brings: Xlib's macros (None, Bool) would clash with its names.
// clang-format off
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
// clang-format on
#include <poll.h>

#include <sstream>

namespace {

using Clock = std::chrono::steady_clock;

// The child of the root window that holds `window`: the window itself, or the frame a window
// manager put it in.
Window RootChildHolding(Display* display, Window window) {
  for (;;) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count)) return window;
    if (children) XFree(children);
    if (parent == root || !parent) return window;
    window = parent;
  }
}

// A mapped root child as a failure names it: by its title, or by its window's where it is a
// window manager's (untitled) frame.
std::string Described(Display* display, Window mapped) {
  std::ostringstream text;
  text << "window 0x" << std::hex << mapped << std::dec;
  if (const std::string title = TextProperty(display, mapped, "WM_NAME"); !title.empty())
    return text.str() + " \"" + title + "\"";
  Window root = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  if (XQueryTree(display, mapped, &root, &parent, &children, &count) && children) {
    for (unsigned i = 0; i < count; ++i)
      if (const std::string title = TextProperty(display, children[i], "WM_NAME"); !title.empty()) {
        text << " (the frame of 0x" << std::hex << children[i] << std::dec << " \"" << title
             << "\")";
        break;
      }
    XFree(children);
  }
  return text.str();
}

// The next event, waiting for it until `deadline`; false when none has come by then.
bool NextEvent(Display* display, Clock::time_point deadline, XEvent* event) {
  while (!XPending(display)) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    pollfd connection = {ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, static_cast<int>(left));
  }
  XNextEvent(display, event);
  return true;
}

}  // namespace

DrawnBeforeMapWatch::DrawnBeforeMapWatch(Display* program, unsigned long window) : window_(window) {
  XSync(program, False);
  display_ = XOpenDisplay(DisplayString(program));
  if (!display_) {
    failure_ = std::string("no connection of the test's own to ") + DisplayString(program);
    return;
  }
  int damageError = 0;
  if (!XDamageQueryExtension(display_, &damageEventBase_, &damageError)) {
    failure_ = "the X server has no Damage extension";
    return;
  }
  holder_ = RootChildHolding(display_, window_);
  XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
  // The server reports the whole window as drawn into at once; that and any drawing before is
  // taken away from what the watch counts, along with every notice so far.
  damage_ = XDamageCreate(display_, window_, XDamageReportNonEmpty);
  XDamageSubtract(display_, damage_, None, None);
  XSync(display_, True);
}

DrawnBeforeMapWatch::~DrawnBeforeMapWatch() {
  if (display_) XCloseDisplay(display_);
}

bool DrawnBeforeMapWatch::NoteDrawing(const XEvent& event) {
  if (event.type != damageEventBase_ + XDamageNotify ||
      reinterpret_cast<const XDamageNotifyEvent&>(event).damage != damage_)
    return false;
  drawn_ = true;
  return true;
}

testing::AssertionResult DrawnBeforeMapWatch::DrawnIntoBeforeAnotherWindowMaps(
    std::chrono::milliseconds limit) {
  if (!failure_.empty()) return testing::AssertionFailure() << failure_;
  const auto deadline = Clock::now() + limit;
  const Window root = DefaultRootWindow(display_);
  Window mapped = 0;
  XEvent event;
  while (!mapped && NextEvent(display_, deadline, &event)) {
    if (NoteDrawing(event)) continue;
    if (event.type == MapNotify && event.xmap.event == root && event.xmap.window != holder_)
      mapped = event.xmap.window;
  }
  std::ostringstream watched;
  watched << "window 0x" << std::hex << window_;
  if (!mapped)
    return testing::AssertionFailure()
           << "no other window was mapped within " << limit.count() << " ms; the watched "
           << watched.str() << (drawn_ ? " was drawn into" : " was not drawn into either");
  if (drawn_) return testing::AssertionSuccess();
  // Only to tell what came after the map: whatever has come by now.
  XSync(display_, False);
  bool drawnSince = false;
  while (XCheckTypedEvent(display_, damageEventBase_ + XDamageNotify, &event))
    drawnSince |= NoteDrawing(event);
  return testing::AssertionFailure()
         << Described(display_, mapped) << " was mapped before the watched " << watched.str()
         << " was drawn into"
         << (drawnSince ? ", which was drawn into only after that"
                        : ", which had not been drawn into even by the time this was told");
}
