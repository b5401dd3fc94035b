// The one X display connection, shared with FLTK.
#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <functional>

// Opens FLTK's display on first use and hooks the layer's handling of X events for its own
// windows into FLTK's event dispatch. Returns null when no display can be opened. From then on
// an X error outside the traps below is told on stderr in one line, the first time that error
// (its code and request) comes, and passed over.
Display* PlatformDisplay();

// Processes pending X and FLTK events; with wait set, blocks until at least one arrives.
void PumpEvents(bool wait);

// For what the server or the window manager answers in its own time (a mode change, a window's
// full-screen size): takes the events that answer with `take` until `done` holds, or for at most
// `limit`. Every other event stays queued for FLTK.
void FollowXEventsUntil(Display* display, std::chrono::milliseconds limit,
                        const std::function<void()>& take, const std::function<bool()>& done);

// Calls `call` with X errors trapped on `display`; returns false when the server reported an
// error. The display-mode guard traps errors on a connection of its own.
template <typename Call>
bool WithXErrorsTrappedOn(Display* display, Call call);
// The same on the layer's own display.
template <typename Call>
bool WithXErrorsTrapped(Call call);

bool BeginXErrorTrap(Display* display);
bool EndXErrorTrap(Display* display);  // syncs; false when an error arrived since the begin

template <typename Call>
bool WithXErrorsTrappedOn(Display* display, Call call) {
  BeginXErrorTrap(display);
  bool ok = call();
  return EndXErrorTrap(display) && ok;
}

template <typename Call>
bool WithXErrorsTrapped(Call call) {
  return WithXErrorsTrappedOn(PlatformDisplay(), call);
}
