// The one X display connection, shared with FLTK.
#pragma once

#include <X11/Xlib.h>

// Opens FLTK's display on first use and hooks the layer's handling of X events for its own
// windows into FLTK's event dispatch. Returns null when no display can be opened.
Display* PlatformDisplay();

// Processes pending X and FLTK events; with wait set, blocks until at least one arrives.
void PumpEvents(bool wait);

// Calls `call` with X errors trapped; returns false when the server reported an error.
template <typename Call>
bool WithXErrorsTrapped(Call call);

bool BeginXErrorTrap();
bool EndXErrorTrap();  // syncs; false when an error arrived since BeginXErrorTrap

template <typename Call>
bool WithXErrorsTrapped(Call call) {
  BeginXErrorTrap();
  bool ok = call();
  return EndXErrorTrap() && ok;
}
