// X errors on the layer's display: a trap keeps the errors it asked for to itself, and an error
// that no trap asked for is told in one line on stderr while the program goes on, before a trap
// as after it.
#include <gtest/gtest.h>

// After GoogleTest: Xlib's macros (None, Bool) would clash with its names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <string>

#include "platform/x_display.h"
#include "private_display.h"

namespace {

void ReadAProperty(Display* display, Window window) {
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  XGetWindowProperty(display, window, XA_WM_NAME, 0, 1, False, AnyPropertyType, &type, &format,
                     &count, &after, &data);
  if (data) XFree(data);
}

// What reading a property of `window` writes on stderr, with the read trapped or not.
std::string StderrOfARead(Display* display, Window window, bool trapped) {
  testing::internal::CaptureStderr();
  if (trapped)
    EXPECT_FALSE(WithXErrorsTrapped([&] {
      ReadAProperty(display, window);
      return true;
    })) << "the trap did not see the error";
  else
    ReadAProperty(display, window);
  XSync(display, False);
  return testing::internal::GetCapturedStderr();
}

TEST(UnaskedXError, IsToldInOneLineAndTheProgramGoesOnBeforeAndAfterATrap) {
  Display* display = PlatformDisplay();
  ASSERT_TRUE(display);
  const Window gone = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  XDestroyWindow(display, gone);
  const std::string report =
      "morvants: X error ignored: BadWindow (invalid Window parameter) in request 20 "
      "(X_GetProperty)\n";
  EXPECT_EQ(StderrOfARead(display, gone, false), report) << "before a trap";
  EXPECT_EQ(StderrOfARead(display, gone, true), "") << "in a trap";
  EXPECT_EQ(StderrOfARead(display, gone, false), report) << "after a trap";
}

}  // namespace
