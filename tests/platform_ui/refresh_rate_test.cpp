// The refresh rate that swaps are paced to, read through XRandR from the mode of the output
// that shows the window. A private server lets the test set that mode's timing freely.
#include <gtest/gtest.h>

// After GoogleTest: Xlib's macros (None, Bool) would clash with its names.
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <string>

#include "platform/refresh_rate.h"
#include "show_harness.h"

namespace {

constexpr unsigned kScreenWidth = 1024, kScreenHeight = 768;
// Lines and dots per line of every test mode: its dot clock, which XRandR carries in 32 bits,
// is then a million times its rate.
constexpr unsigned kTotal = 1000;

// Makes a mode of the screen's size that refreshes `rate` times a second and shows it on the
// server's one output. False when the server refused.
bool ShowModeOfRate(Display* display, double rate) {
  const ::Window root = DefaultRootWindow(display);
  XRRScreenResources* resources = XRRGetScreenResourcesCurrent(display, root);
  if (!resources || resources->ncrtc < 1 || resources->noutput < 1) return false;
  std::string name = "rate " + std::to_string(rate);
  XRRModeInfo mode{};
  mode.width = kScreenWidth;
  mode.height = kScreenHeight;
  mode.hTotal = kTotal;
  mode.vTotal = kTotal;
  mode.dotClock = static_cast<unsigned long>(rate * kTotal * kTotal);
  mode.name = name.data();
  mode.nameLength = static_cast<unsigned>(name.size());
  const RRMode id = XRRCreateMode(display, root, &mode);
  XRRAddOutputMode(display, resources->outputs[0], id);
  const Status status = XRRSetCrtcConfig(display, resources, resources->crtcs[0], CurrentTime, 0, 0,
                                         id, RR_Rotate_0, resources->outputs, 1);
  XRRFreeScreenResources(resources);
  XSync(display, False);
  return status == RRSetConfigSuccess;
}

TEST(RefreshRate, RatesNoDisplayHasCountAsUnknown) {
  XvfbServer server;
  ASSERT_TRUE(server.ok());
  Display* display = server.display();
  const ::Window window =
      XCreateSimpleWindow(display, DefaultRootWindow(display), 100, 100, 400, 300, 0, 0, 0);
  XMapWindow(display, window);
  XSync(display, False);

  // Xvfb's own mode has no timing at all.
  EXPECT_EQ(RefreshRateOf(display, window), 60.0);
  const struct {
    double reported, paced;
  } cases[] = {{75, 75},   {144, 144}, {20, 20},   {1000, 1000}, {50.5, 50.5},
               {19.5, 60}, {1, 60},    {1001, 60}, {4000, 60}};
  for (const auto& c : cases) {
    SCOPED_TRACE("a mode of " + std::to_string(c.reported) + " Hz");
    ASSERT_TRUE(ShowModeOfRate(display, c.reported));
    EXPECT_DOUBLE_EQ(RefreshRateOf(display, window), c.paced);
  }
  XDestroyWindow(display, window);
}

}  // namespace
