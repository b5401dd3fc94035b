// Tells whether a window of the program was drawn into before another window was mapped: the order
// in which a compositor hears of them, which decides which of their pictures it takes in first.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string>

struct _XDisplay;
union _XEvent;

// Watches one window of the program from a connection of the test's own, reading the server's
// notices in the order it sent them: drawing into the window (Damage) and the map of any other
// child of the root window. Without a window manager that child is the mapped window itself; under
// one that reparents (weston's), it is the frame, which the manager maps only once the window has
// asked to be mapped. Either way the notice comes after whatever the program drew before that
// request. Without a window manager it also comes before whatever the program draws after the
// request; a manager maps the frame only once it has handled the request, so drawing sent just
// after the request can still come ahead of the frame's map.
class DrawnBeforeMapWatch {
 public:
  // Starts watching `window`, an X window of the program's connection `program`, once the
  // window's appearance has settled: whatever the program has asked of the server so far is done
  // first, and none of that drawing counts.
  DrawnBeforeMapWatch(_XDisplay* program, unsigned long window);
  ~DrawnBeforeMapWatch();
  DrawnBeforeMapWatch(const DrawnBeforeMapWatch&) = delete;
  DrawnBeforeMapWatch& operator=(const DrawnBeforeMapWatch&) = delete;

  // Why the watch could not start; empty once it runs.
  const std::string& failure() const { return failure_; }

  // Waits, for up to `limit`, until another window is mapped (any root child but the one that
  // holds the watched window), and succeeds when the watched window was drawn into since the watch
  // started and before that map. Otherwise it says what came in which order.
  testing::AssertionResult DrawnIntoBeforeAnotherWindowMaps(std::chrono::milliseconds limit);

 private:
  // Notes a notice of drawing into the watched window; false for any other event.
  bool NoteDrawing(const _XEvent& event);

  _XDisplay* display_ = nullptr;
  unsigned long window_;
  unsigned long holder_ = 0;  // the root child that holds the window (itself, or its frame)
  unsigned long damage_ = 0;
  int damageEventBase_ = 0;
  bool drawn_ = false;
  std::string failure_;
};
