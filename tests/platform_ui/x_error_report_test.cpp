// X errors on the layer's display: a trap keeps the errors it asked for to itself, and an error
// that no trap asked for is told in one line on stderr, once, while the program goes on. An
// extension's request is named by its extension.
#include <gtest/gtest.h>

// After GoogleTest: Xlib's macros (None, Bool) would clash with its names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <functional>
#include <string>

#include "platform/x_display.h"
#include "private_display.h"

namespace {

void ReadAProperty(Display* display, Window window, Atom property) {
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  XGetWindowProperty(display, window, property, 0, 1, False, AnyPropertyType, &type, &format,
                     &count, &after, &data);
  if (data) XFree(data);
}

// A request the server refuses, and the line that tells it. The rows share an error code or a
// request with one another, so that each is told only where its code and whole request count.
struct RefusedRequest {
  const char* name;
  std::function<void(Display*, Window gone)> make;
  const char* report;
};

const RefusedRequest kRefusedRequests[] = {
    {"a core request on a gone window",
     [](Display* display, Window gone) { ReadAProperty(display, gone, XA_WM_NAME); },
     "BadWindow (invalid Window parameter) in request 20 (X_GetProperty)"},
    {"the same request with another error",
     [](Display* display, Window) {
       ReadAProperty(display, DefaultRootWindow(display), static_cast<Atom>(0x1fffffff));
     },
     "BadAtom (invalid Atom parameter) in request 20 (X_GetProperty)"},
    {"an extension's request",
     [](Display* display, Window gone) { XRRSelectInput(display, gone, RRScreenChangeNotifyMask); },
     "BadWindow (invalid Window parameter) in request RANDR 4 (RRSelectInput)"},
    {"another request of the same extension",
     [](Display* display, Window gone) {
       if (XRRScreenResources* resources = XRRGetScreenResources(display, gone))
         XRRFreeScreenResources(resources);
     },
     "BadWindow (invalid Window parameter) in request RANDR 8 (RRGetScreenResources)"},
};

// What making the request writes on stderr, with it trapped or not.
std::string StderrOf(Display* display, const RefusedRequest& request, Window gone, bool trapped) {
  testing::internal::CaptureStderr();
  if (trapped)
    EXPECT_FALSE(WithXErrorsTrapped([&] {
      request.make(display, gone);
      return true;
    })) << "the trap did not see the error";
  else
    request.make(display, gone);
  XSync(display, False);
  return testing::internal::GetCapturedStderr();
}

// The rows run in one program, one after another, since what has been told lasts for the run.
TEST(UnaskedXError, IsToldOnceInOneLineAndTheProgramGoesOnAfterATrap) {
  Display* display = PlatformDisplay();
  ASSERT_TRUE(display);
  int eventBase, errorBase;
  ASSERT_TRUE(XRRQueryExtension(display, &eventBase, &errorBase)) << "the server has no RANDR";
  const Window gone = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  XDestroyWindow(display, gone);
  for (const RefusedRequest& request : kRefusedRequests) {
    SCOPED_TRACE(request.name);
    EXPECT_EQ(StderrOf(display, request, gone, true), "") << "in a trap";
    EXPECT_EQ(StderrOf(display, request, gone, false),
              std::string("morvants: X error ignored: ") + request.report + "\n")
        << "the first time outside a trap";
    EXPECT_EQ(StderrOf(display, request, gone, false), "") << "again";
  }
}

}  // namespace
