// The show itself, watched from outside: the intro's pieces on their marks, the music
// failure box with frames going on behind it, and the whole show running to its own end.
#include <gtest/gtest.h>

#include <thread>

#include "show_harness.h"

namespace {

using namespace std::chrono_literals;

struct Quadrants {
  int upperLeft, upperRight, lowerLeft, lowerRight;
};

Quadrants LitQuadrants(const Screenshot& shot, const WindowInfo& window) {
  int x0 = window.x, y0 = window.y, mx = x0 + window.width / 2, my = y0 + window.height / 2;
  int x1 = x0 + window.width, y1 = y0 + window.height;
  return {shot.litPixels(x0, y0, mx, my), shot.litPixels(mx, y0, x1, my),
          shot.litPixels(x0, my, mx, y1), shot.litPixels(mx, my, x1, y1)};
}

// Grey pixels (all channels close and bright) in the middle of the window: the core.
int GreyPixelsInCentre(const Screenshot& shot, const WindowInfo& window) {
  int grey = 0;
  for (int y = window.y + window.height / 3; y < window.y + 2 * window.height / 3; ++y)
    for (int x = window.x + window.width / 4; x < window.x + 3 * window.width / 4; ++x) {
      Rgb c = shot.at(x, y);
      if (c.r > 60 && std::abs(c.r - c.g) < 12 && std::abs(c.g - c.b) < 12) ++grey;
    }
  return grey;
}

// What the window shows until `seen` holds of it, for up to kPatience; what it showed last.
Quadrants LitQuadrantsOnceThey(ShowProcess& show, const WindowInfo& window,
                               bool (*seen)(const Quadrants&)) {
  Quadrants lit{};
  WaitUntil(
      [&] {
        lit = LitQuadrants(show.screenshot(), window);
        return seen(lit);
      },
      kPatience, 100ms);
  return lit;
}

bool FirstBarLit(const Quadrants& lit) { return lit.upperLeft > 500; }
bool OtherBarsLit(const Quadrants& lit) {
  return lit.upperRight > 500 && lit.lowerLeft > 500 && lit.lowerRight > 500;
}

using Intro = WindowedShowTest;

TEST_F(Intro, UpperLeftBarFirstThenTheGreyCore) {
  // The first frame that shows anything shows the first bar alone. This judges how soon the test
  // looks: the second bar comes 3.5 s of show time after the first, and it looks every 100 ms.
  Quadrants lit = LitQuadrantsOnceThey(show, *demo, FirstBarLit);
  EXPECT_GT(lit.upperLeft, 500);
  EXPECT_LT(lit.upperRight, 20);
  EXPECT_LT(lit.lowerLeft, 20);
  EXPECT_LT(lit.lowerRight, 20);
  EXPECT_EQ(GreyPixelsInCentre(show.screenshot(), *demo), 0);

  // The core comes at 13.3 s of show time; the clock started a little after the window.
  int mostGrey = 0;
  WaitUntil(
      [&] {
        mostGrey = std::max(mostGrey, GreyPixelsInCentre(show.screenshot(), *demo));
        return mostGrey >= 2000;
      },
      kPatience);
  EXPECT_GE(mostGrey, 2000) << "no grey core in the centre";
  show.typeKeys(*demo, "Escape");
  EXPECT_EQ(show.waitForExit(), 0);
}

TEST(MissingMusic, OneBoxWithFramesAtTimeZeroBehindItThenTheClockStarts) {
  XvfbServer server;
  ASSERT_TRUE(server.ok());
  const PicturesWithoutMusic pictures;
  EXPECT_TRUE(pictures.linked);
  ShowProcess show(server, pictures.Options());
  auto demo = StartWindowed(show);
  ASSERT_TRUE(demo);
  auto box = show.waitForMessageBox("Error", "Can't play the file");
  ASSERT_TRUE(box) << "no report: " << box.lastSeen;
  int boxes = 0;
  for (const WindowInfo& window : show.viewableWindows()) boxes += window.title == "Error";
  EXPECT_EQ(boxes, 1);

  // Behind the box the intro runs at time 0: only the first bar, its colour pulsing. The clock,
  // were it running, would bring the next bars within the pause.
  const Screenshot first = show.screenshot();
  std::this_thread::sleep_for(4500ms);
  Screenshot later;
  WaitUntil(
      [&] {
        later = show.screenshot();
        return later.rgb != first.rgb && FirstBarLit(LitQuadrants(later, *demo));
      },
      kPatience, 100ms);
  Quadrants lit = LitQuadrants(later, *demo);
  EXPECT_GT(lit.upperLeft, 500);
  EXPECT_LT(lit.upperRight, 20) << "the clock ran behind the box";
  EXPECT_NE(first.rgb, later.rgb) << "no frames behind the box";

  show.typeKeys(*box, "Return");
  ASSERT_TRUE(show.waitForWindowGone("Error"));
  lit = LitQuadrantsOnceThey(show, *demo, OtherBarsLit);
  EXPECT_GT(lit.upperRight, 500) << "the clock did not start";
  EXPECT_GT(lit.lowerLeft, 500);
  EXPECT_GT(lit.lowerRight, 500);
  show.typeKeys(*demo, "Escape");
  EXPECT_EQ(show.waitForExit(), 0);
}

// Pixels of a colour family anywhere in the window.
int PixelsWhere(const Screenshot& shot, const WindowInfo& window, bool (*matches)(Rgb)) {
  int count = 0;
  for (int y = window.y; y < window.y + window.height; ++y)
    for (int x = window.x; x < window.x + window.width; ++x) count += matches(shot.at(x, y));
  return count;
}

bool TitleMagenta(Rgb c) { return c.r > 120 && c.b > 100 && c.g < 80; }
bool LyricsNavy(Rgb c) { return c.b > 70 && c.b > c.r + 40 && c.b > c.g + 20; }

// Runs at Xvfb's full speed; the pictures of the title backdrop and of the lyrics cubes
// must show on the way.
using WholeShow = WindowedShowTest;

TEST_F(WholeShow, RunsFromTheLauncherToItsOwnEndShowingThePictures) {
  int mostMagenta = 0, mostNavy = 0;
  const auto deadline = std::chrono::steady_clock::now() + 20min;
  while (show.running()) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the show did not end";
    Screenshot shot = show.screenshot();
    mostMagenta = std::max(mostMagenta, PixelsWhere(shot, *demo, TitleMagenta));
    mostNavy = std::max(mostNavy, PixelsWhere(shot, *demo, LyricsNavy));
    std::this_thread::sleep_for(1s);
  }
  EXPECT_EQ(show.waitForExit(), 0);
  EXPECT_GT(mostMagenta, 5000) << "the title picture never showed";
  EXPECT_GT(mostNavy, 5000) << "the lyrics pictures never showed";
}

}  // namespace
