// Every end-to-end test finds the show's windows by their titles, and a title alone does not make
// a window the show's: a compositor's frame, or any other client's window, can carry it too. Here
// the test's own windows carry the show's titles, made before the show's, and the harness must
// still hand back the show's own.
#include <gtest/gtest.h>

// After GoogleTest: Xlib's macros (None, Bool) would clash with its names.
#include <X11/Xlib.h>

#include <optional>

#include "show_harness.h"

namespace {

// A small top-level window of the test's own with this title and place, mapped before this
// returns.
Window MapDecoy(Display* display, const char* title, int x, int y) {
  const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), x, y, 160, 120, 0,
                                            0, WhitePixel(display, 0));
  XStoreName(display, window, title);
  XMapWindow(display, window);
  XSync(display, False);
  return window;
}

TEST(WindowsOfTheShowsTitles, TheHarnessTakesTheShowsOwnNotAnotherClients) {
  XvfbServer server;
  ASSERT_TRUE(server.ok());
  // Made first, they lie beneath the show's windows, where a search by title meets them first.
  const Window launcherDecoy = MapDecoy(server.display(), kLauncherTitle, 860, 20);
  const Window demoDecoy = MapDecoy(server.display(), kDemoTitle, 860, 620);

  ShowProcess show(server);
  const std::optional<WindowInfo> demo = StartWindowed(show);
  ASSERT_TRUE(demo) << "no demo window";
  EXPECT_NE(demo->id, demoDecoy) << "the test's own window was taken for the show's";
  EXPECT_EQ(demo->width, 800);
  EXPECT_EQ(demo->height, 600);
  for (const WindowInfo& window : show.viewableWindows())
    EXPECT_TRUE(window.id != launcherDecoy && window.id != demoDecoy)
        << "the test's own \"" << window.title << "\" was counted as the show's";

  show.typeKeys(*demo, "Escape");
  EXPECT_EQ(show.waitForExit(), 0);
}

}  // namespace
