// The platform layer learns from the first swaps whether the driver holds them until the
// vertical blank. Software OpenGL draws a frame only when it is swapped, so a frame that is
// slow to draw makes a swap that lasts, like one the driver holds; it must not be taken for
// one, or every later frame would race.
#include <gtest/gtest.h>
// After GoogleTest: Xlib's macros (None, Bool) would clash with its names.
#include <GL/gl.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>

#include "shell/demo_window.h"

namespace {

using Clock = std::chrono::steady_clock;

// Full-window blended quads: the rasteriser's work, handed over at once and done at the swap.
void DrawLayers(int layers) {
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBegin(GL_QUADS);
  for (int layer = 0; layer < layers; ++layer) {
    glColor4f(layer % 2, 0.5f, 1.0f - layer % 2, 0.5f);
    glVertex2f(-1, -1), glVertex2f(1, -1), glVertex2f(1, 1), glVertex2f(-1, 1);
  }
  glEnd();
  glDisable(GL_BLEND);
}

// Window coordinates, nothing but flat colour.
void UseWindowCoordinates() {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  for (GLenum feature : {GL_DEPTH_TEST, GL_LIGHTING, GL_TEXTURE_2D, GL_CULL_FACE})
    glDisable(feature);
}

// Enough layers that drawing them takes well over a 60 Hz display's period, at best of three.
int SlowLayerCount() {
  int layers = 16;
  for (; layers < (1 << 16); layers *= 2) {
    Clock::duration fastest = Clock::duration::max();
    for (int attempt = 0; attempt < 3; ++attempt) {
      const Clock::time_point start = Clock::now();
      DrawLayers(layers);
      glFinish();
      fastest = std::min(fastest, Clock::now() - start);
    }
    if (fastest > std::chrono::milliseconds(30)) break;
  }
  return layers;
}

TEST(SwapPace, FramesSlowToDrawAtFirstDoNotLetLaterFramesRace) {
  unsetenv("vblank_mode");  // the display's pace, which the other tests turn off
  ASSERT_EQ(CreateDemoWindow("swap pace", 800, 600, 16, false), 1);
  UseWindowCoordinates();
  const int layers = SlowLayerCount();
  // More slow frames than the swaps the layer learns from.
  for (int frame = 0; frame < 30; ++frame) {
    DrawLayers(layers);
    SwapBuffers(hDC);
  }

  constexpr int kQuickFrames = 30;
  const Clock::time_point start = Clock::now();
  for (int frame = 0; frame < kQuickFrames; ++frame) {
    glClear(GL_COLOR_BUFFER_BIT);
    SwapBuffers(hDC);
  }
  // An upper bound only, as wide as the show's own pacing test allows: a loaded machine can
  // make the frames slower, never faster.
  const double perSecond =
      kQuickFrames / std::chrono::duration<double>(Clock::now() - start).count();
  EXPECT_LE(perSecond, 75) << "quick frames raced past the display's pace of 60";
  DestroyDemoWindow();
}

}  // namespace
